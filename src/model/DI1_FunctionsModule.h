#pragma once

#include <cstdint>
#include <vector>

// The copy buffers of the sound groups: one list of values per group, shared
// by every program and kept for the whole run. A buffer holds the values of
// its group's members in ascending byte order, as its last copy left them;
// until then it holds a single 0, which no paste accepts.
namespace DI1_FunctionsModule {

using CopyBuffer = std::vector<std::int64_t>;

inline CopyBuffer Copy_OSC1 { 0 };
inline CopyBuffer Copy_OSC2 { 0 };
inline CopyBuffer Copy_VCA { 0 };
inline CopyBuffer Copy_Mix { 0 };
inline CopyBuffer Copy_DIST { 0 };
// Effect 1 and effect 2 share one buffer: copying either replaces the other's
// values.
inline CopyBuffer Copy_fx { 0 };
inline CopyBuffer Copy_LFO { 0 };
inline CopyBuffer Copy_pres { 0 };
inline CopyBuffer Copy_Poly { 0 };
inline CopyBuffer Copy_FLT_HP { 0 };
inline CopyBuffer Copy_FLT_LP { 0 };
inline CopyBuffer Copy_FLT_EV { 0 };
inline CopyBuffer Copy_GLID { 0 };
inline CopyBuffer Copy_MISC { 0 };
inline CopyBuffer Copy_Slider { 0 };
inline CopyBuffer Copy_SeqA { 0 };
// Also the buffer of the Edit menu's "Copy Arp" and "Paste Arp"; whichever
// copy ran last decides what either paste finds.
inline CopyBuffer Copy_ARP { 0 };
inline CopyBuffer Copy_ARPNOTE { 0 };

// The buffer of a group, or nullptr for a group without one (the clock
// group 17 among them).
CopyBuffer* bufferOfGroup(std::int64_t group);

} // namespace DI1_FunctionsModule
