#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the simulated instrument holds when it starts: for every slot a
// program made from the project's initial program with a name of its own
// ("SIM U1-01" .. "SIM F5-99"), a category and a few sound values that differ
// from slot to slot (each inside its parameter's range); and a set of global
// values.
namespace InstrumentContents {

using Bytes = std::vector<std::uint8_t>;

// "SIM U2-15" for bank 1, program 14.
std::string slotName(int bank, int program);
Bytes slotImage(int bank, int program);
// Entries 0..47: tuning centred, channel 1, quick slots 1..13 on U-1 1..13,
// everything else 0.
Bytes globals();

} // namespace InstrumentContents
