#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The framing of every message the instrument sends or reads, built from the
// instrument's own constants and packing. Tests use the builders to play the
// editor's side against the instrument as well.
namespace InstrumentMessages {

using Bytes = std::vector<std::uint8_t>;

Bytes header();
// Header, command, F7.
Bytes shortRequest(std::uint8_t command);
Bytes programRequest(int bank, int program);
// The 1184-byte dump (or write) of a slot and the 1182-byte edit-buffer
// dump; empty for an image that is not 1024 bytes.
Bytes programDump(int bank, int program, const Bytes& image);
Bytes editBufferDump(const Bytes& image);
// Header, 0F, the entries, F7.
Bytes globalDump(const Bytes& globals);
Bytes deviceInquiry();
Bytes identityReply(std::uint8_t device, std::uint8_t mainVersion, std::uint8_t voiceMinor, std::uint8_t voiceMajor);
// Controllers 99, 98, 6, 38 on a channel 0..15, number and value split into
// their high and low seven bits.
Bytes nrpn(int channel, std::int64_t number, std::int64_t value);

// True when the message opens with the nine header bytes.
bool hasHeader(const Bytes& message);
// The image inside a whole program dump or write (1184 bytes) or edit-buffer
// dump (1182 bytes) with the header, the right command and F7 at the end.
std::optional<Bytes> imageOf(const Bytes& message);

// Upper-case hexadecimal, two digits a byte, nothing between them.
std::string toHex(const Bytes& bytes);
std::optional<Bytes> fromHex(std::string_view text);

} // namespace InstrumentMessages
