/*
 * Brings the shared period into a slider's range and formats numbers and captions for both pacing
 * windows.
 */
#include "transfer/core/WinPrgSend_supportModule.h"

namespace WinPrgSend_supportModule {

int openSlider(int layoutValue)
{
    // A period already set in one window carries over to the other.
    if (TimerSpoolPeriod < kPeriodMinimum || TimerSpoolPeriod > kPeriodMaximum)
        TimerSpoolPeriod = layoutValue;
    return static_cast<int>(TimerSpoolPeriod);
}

std::vector<std::int64_t> numbers(std::int64_t first, std::int64_t last)
{
    std::vector<std::int64_t> list;
    // numbers(3, 5) gives {3, 4, 5}; numbers(5, 3) gives none.
    for (std::int64_t number = first; number <= last; ++number)
        list.push_back(number);
    return list;
}

std::string periodCaption(std::int64_t period)
{
    return std::to_string(period) + " mS";
}

} // namespace WinPrgSend_supportModule
