#pragma once

#include "globals/VirMainCont.h"
#include "midi/GlobalValues.h"
#include "model/Hook.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

// The instrument's global settings: their descriptors and drawn controls, the
// received global dump, and one global edit on its way to the instrument.
// The values as last received live in MAIN_PAR (midi/GlobalValues.h); page
// edits never write them.
namespace Global_Module {

// Entry i describes and draws global parameter i; every entry holds an
// object once the definitions were built, described or not.
inline std::array<std::unique_ptr<VirMainCont>, kGlobalValueCount> MprV;

// The global MIDI channel: 0 all channels, 1..16 one channel.
inline constexpr std::size_t kChannelIndex = 2;

// Whether a global channel value names a channel (0..16); any other value
// leaves the editor's channel alone.
bool isGlobalChannel(std::int64_t channel);
// The editor's channel for a global channel: c - 1, and 0 (channel 1) for all
// channels.
std::int64_t editorChannelFor(std::int64_t channel);

// One edit of global parameter `index`. Kind 99 asks the value from the
// pop-up of the format's texts and stops when it is dismissed. The value is
// then shown on the page and, when `send` is true and no received data is
// being applied, sent as its NRPN on the channel in force; an edit of the
// channel then moves the editor's channel with it.
void SendGlobalChange(
    std::int64_t kind, std::int64_t index, std::int64_t format, std::int64_t nrpn, std::int64_t value, bool send);

// A received global dump from its seventh byte on (01 08 10 0F, then one
// byte per global value and the closing F7, which is stored too). Entries
// past the last global value are not stored; a message too short for its
// prefix is ignored. Sets the editor's channel from the dump, shows it in
// the MIDI Setup window when one exists, and redisplays the page.
void Main_Dump(std::string_view message);

// A quick-program slot (0..12) takes a bank and then a program through its
// descriptors, sending each when `send` is true.
void SelectQuickProgram(std::int64_t slot, std::int64_t bank, std::int64_t program, bool send);

// A value shown on its control alone, as it is without a page.
void showOnControl(std::int64_t index, std::int64_t value);

// The page's display path, connected while a page exists: one value on one
// control, and every stored value.
inline Hook<void(std::int64_t index, std::int64_t value)> showOnPage { "Global_Module::showOnPage",
    Hooks::setByMainWindow, &showOnControl };
inline Hook<void()> displayPage { "Global_Module::displayPage", Hooks::setByMainWindow, Hooks::doNothing };

// The control of entry `index`, or null outside 0..100 or before the
// definitions were built.
VirMainCont* control(std::int64_t index);

} // namespace Global_Module
