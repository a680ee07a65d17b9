#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builders and recognisers of the messages exchanged with the instrument.
// Pure functions: nothing is sent or stored. A builder refuses (returns an
// empty message) an image that is not 1024 bytes or a slot outside the
// instrument's banks 0..9 and programs 0..98, so nothing malformed can leave
// through it; every byte between F0 and F7 of a built message is below 80.
namespace SysexMessages {

// The nine header bytes that open every message.
std::string header();

// Header, 05, bank, program, F7.
std::string programRequest(std::int64_t bank, std::int64_t program);
// Header, 06, F7.
std::string editBufferRequest();
// Header, 0E, F7.
std::string globalRequest();

// Header, 02, bank, program, packed image, F7: 1184 bytes.
std::string programWrite(std::string_view image, std::int64_t bank, std::int64_t program);
std::string programWrite(const std::vector<std::uint8_t>& image, std::int64_t bank, std::int64_t program);
// Header, 03, packed image, F7: 1182 bytes.
std::string editBufferDump(std::string_view image);
std::string editBufferDump(const std::vector<std::uint8_t>& image);

// Starts with the nine header bytes and ends in F7, with room for a command.
bool isInstrumentMessage(std::string_view message);
// F0 7E <device> 06 02 ... F7: the universal identity reply.
bool isIdentityReply(std::string_view message);

} // namespace SysexMessages
