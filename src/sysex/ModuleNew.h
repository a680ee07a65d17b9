#pragma once

#include "model/Hook.h"

#include <cstdint>

namespace ModuleNew {

// Kind of a change whose value the user picks from the value pop-up.
inline constexpr std::int64_t kAskForValue = 99;

// One edit of the edit buffer: stores the value in byte `byte`, shows it, and
// sends it to the instrument as NRPN `nrpn`. With kind 99 the value comes
// from the value pop-up of value-text code `format` instead, and a dismissed
// pop-up changes and sends nothing. The value is limited to the parameter's
// range before it is stored, and the value stored is the one sent, so editor
// and instrument agree. Nothing is sent without send or while received data
// is being applied. Switching the arpeggiator on marks the sequencer off
// first, without telling the instrument (it does that itself).
void SendParamChange(
    std::int64_t kind, std::int64_t byte, std::int64_t format, std::int64_t nrpn, std::int64_t value, bool send);

// The value pop-up of value-text code `code`, listing the values up to
// `maximum`: answers the chosen value, or -1 when nothing was chosen. The
// pop-up is drawn on the screen side, which start-up connects here.
inline Hook<std::int64_t(std::int64_t code, std::int64_t maximum)> valuePopUp { "ModuleNew::valuePopUp",
    Hooks::mustBeSet };

} // namespace ModuleNew
