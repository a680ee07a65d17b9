#pragma once

#include "model/Hook.h"

#include <QRect>
#include <array>
#include <cstdint>
#include <functional>

class QWidget;

// A quick-program slot of the global settings page: one of thirteen tiles,
// laid out like the keys of one octave, each showing and picking the bank and
// program of one of the instrument's quick-program slots. The tiles are made
// by the program pickers; the page hosts them and calls them here.
class QuickProgramSlot {
public:
    virtual ~QuickProgramSlot() = default;

    // Shows `bank` and `program` in slot `slot`: sets the slot's bank and
    // program descriptors (Global_Module::SelectQuickProgram, sending each
    // when `send` is true), then repaints the tile.
    virtual void SelectItem(std::int64_t slot, std::int64_t bank, std::int64_t program, bool send) = 0;
};

namespace QuickProgramSlots {

inline constexpr int kCount = 13;
inline constexpr int kWidth = 120;
inline constexpr int kHeight = 64;

struct Place {
    int left;
    int top;
    bool black;
};

// One octave from C to the next C; the black keys stand higher.
inline constexpr std::array<Place, kCount> kPlaces { { { 10, 403, false }, { 71, 333, true }, { 134, 403, false },
    { 195, 333, true }, { 258, 403, false }, { 382, 403, false }, { 444, 333, true }, { 506, 403, false },
    { 568, 333, true }, { 631, 403, false }, { 692, 333, true }, { 755, 403, false }, { 879, 403, false } } };

// Makes the tile of slot 0..12 as a child of the page, at its place; the
// program pickers connect it at start-up. Unset, the page has no tiles and
// received quick-program values are only stored.
inline Hook<QuickProgramSlot*(QWidget* page, int slot)> make { "QuickProgramSlots::make", Hooks::setAtStartUp,
    Hooks::doNothing };

} // namespace QuickProgramSlots
