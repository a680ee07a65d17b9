#pragma once

#include "sysex/formats/SysexLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace RUD_MIDI_Module {

// Request types the editor sends.
inline constexpr std::int64_t kProgramRequest = SysexLayout::kProgramRequestCommand;
inline constexpr std::int64_t kEditBufferRequest = SysexLayout::kEditBufferRequestCommand;
inline constexpr std::int64_t kGlobalRequest = SysexLayout::kGlobalRequestCommand;

// Builds the request into the send buffer and sends it: type 5 a program
// (bank and program matter only here), type 6 the edit buffer (after marking
// the instrument off-line until it answers), type 14 the global data. Any
// other type, or a program request for a slot the instrument does not have,
// sends nothing.
void Dump_Request(std::int64_t type, std::int64_t bank, std::int64_t program);

// Routes one received SysEx message, F0 to F7, to where it belongs: the
// identity check, the program dump, edit-buffer dump or global dump handler.
// Only messages from the instrument (its nine header bytes, F7 at the end)
// and universal identity replies are taken; anything else is dropped. While
// a message is applied received-data mode is on, so nothing is echoed; it
// is back to what it was afterwards, whatever happens.
void MIDIExclRec(std::string_view message);
void MIDIExclRec(const std::vector<std::uint8_t>& message);

// The bytes as upper-case hexadecimal without leading zeros, one blank
// between bytes: 01 08 10 02 reads "1 8 10 2".
std::string Display_Excl(std::string_view bytes);

} // namespace RUD_MIDI_Module
