/*
 * Period helpers: openSlider replaces an out-of-range TimerSpoolPeriod with the layout value and
 * returns it; periodCaption turns 100 into "100 mS".
 */
#include "transfer/WinPrgSend_supportModule.h"

namespace WinPrgSend_supportModule {

int openSlider(int layoutValue)
{
    if (TimerSpoolPeriod < kPeriodMinimum || TimerSpoolPeriod > kPeriodMaximum)
        TimerSpoolPeriod = layoutValue;
    return static_cast<int>(TimerSpoolPeriod);
}

std::string periodCaption(std::int64_t period)
{
    return std::to_string(period) + " mS";
}

} // namespace WinPrgSend_supportModule
