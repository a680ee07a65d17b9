#pragma once

#include "model/MenuEntry.h"

#include <cstdint>
#include <string>

// The modulation destinations (value-text code 7) and sources (code 17): the
// text of every value, and the grouped menus that offer them.
namespace Vozavor_DI1_Module {

inline constexpr std::int64_t kDestinationCount = 144; // values 0..143
inline constexpr std::int64_t kSourceCount = 52; // values 0..51

// The text of a destination, "Off" for 0; the empty text for any value
// outside 0..143, negative values included.
std::string ValDes_Destination(std::int64_t value);

// The text of a source, "Off" for 0; the empty text outside 0..51.
std::string ValDes_Sources(std::int64_t value);

// The destination menu: "Off", then the destinations grouped by section, in
// ascending value order, each item tagged with its value. Destination 143
// ("Sequencer Note") has a text but is offered by no item.
MenuEntry destinationMenu();

// The source menu, grouped the same way; it offers every source 0..51.
MenuEntry sourceMenu();

} // namespace Vozavor_DI1_Module
