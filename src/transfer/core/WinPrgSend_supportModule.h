#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The pause between two paced program writes, shared by the Send and the
// Transmit window: whichever opens first brings it into range with its own
// slider, and from then on both show and change the same value. It is not
// saved between runs.
namespace WinPrgSend_supportModule {

inline constexpr int kPeriodMinimum = 1;
inline constexpr int kPeriodMaximum = 1000;
inline constexpr int kSliderPageStep = 20;

// Milliseconds from the return of one write's send to the start of the next;
// 0 until a window opens.
inline std::int64_t TimerSpoolPeriod = 0;

// A window's slider opens on the shared period when it lies in the slider's
// range; otherwise the period takes the slider's layout value. Returns the
// value the slider shows.
int openSlider(int layoutValue);

// The numbers first..last, ascending; none when first is above last. The
// slots of a range write and the banks of a multi-bank transfer.
std::vector<std::int64_t> numbers(std::int64_t first, std::int64_t last);

// The period button's caption: "150 mS".
std::string periodCaption(std::int64_t period);

} // namespace WinPrgSend_supportModule
