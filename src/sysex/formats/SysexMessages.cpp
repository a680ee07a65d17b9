/*
 * Builds the instrument's request, program-write and edit-buffer messages by appending to the
 * header and command byte from headerWith, with images packed through RUD_Zip. It recognises
 * instrument messages and identity replies by bytes at fixed positions. Each builder checks its
 * inputs before building, so a refusal gives an empty string and never a partial message.
 */
#include "sysex/formats/SysexMessages.h"

#include "model/Declarations.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexLayout.h"

#include <cstring>

namespace SysexMessages {

namespace {

using namespace SysexLayout;

std::string_view bytesOf(const std::vector<std::uint8_t>& image)
{
    return { reinterpret_cast<const char*>(image.data()), image.size() };
}

std::string headerWith(std::uint8_t command, std::size_t length)
{
    std::string message;
    // Reserving the final length lets callers append the bank, program, packed image and F7
    // without reallocating.
    message.reserve(length);
    message.append(reinterpret_cast<const char*>(Declarations::kHeaderBytes), kHeaderLength);
    message.push_back(static_cast<char>(command));
    return message;
}

std::uint8_t at(std::string_view message, std::size_t position)
{
    return static_cast<std::uint8_t>(message[position]);
}

} // namespace

std::string header()
{
    return { reinterpret_cast<const char*>(Declarations::kHeaderBytes), kHeaderLength };
}

std::string programRequest(std::int64_t bank, std::int64_t program)
{
    if (!isInstrumentSlot(bank, program)) {
        return {};
    }
    // Nine header bytes, the command, bank, program and F7 make the 13 reserved bytes.
    std::string message = headerWith(kProgramRequestCommand, kProgramRequestLength);
    message.push_back(static_cast<char>(bank));
    message.push_back(static_cast<char>(program));
    message.push_back(static_cast<char>(kSysexEnd));
    return message;
}

std::string editBufferRequest()
{
    // Ten bytes of header and command plus the F7 give the 11 bytes of kShortRequestLength.
    std::string message = headerWith(kEditBufferRequestCommand, kShortRequestLength);
    message.push_back(static_cast<char>(kSysexEnd));
    return message;
}

std::string globalRequest()
{
    std::string message = headerWith(kGlobalRequestCommand, kShortRequestLength);
    message.push_back(static_cast<char>(kSysexEnd));
    return message;
}

std::string programWrite(std::string_view image, std::int64_t bank, std::int64_t program)
{
    if (!isInstrumentSlot(bank, program)) {
        return {};
    }
    // The slot is checked before packing, and packing refuses any image that is not 1024 bytes
    // long, so either failure yields an empty message.
    const std::string packed = RUD_Zip::PackData(image);
    if (packed.empty()) {
        return {};
    }
    // 10 header and command bytes, bank, program, 1171 packed bytes and F7 make 1184.
    std::string message = headerWith(kProgramDumpCommand, kProgramDumpLength);
    message.push_back(static_cast<char>(bank));
    message.push_back(static_cast<char>(program));
    message += packed;
    message.push_back(static_cast<char>(kSysexEnd));
    return message;
}

std::string programWrite(const std::vector<std::uint8_t>& image, std::int64_t bank, std::int64_t program)
{
    return programWrite(bytesOf(image), bank, program);
}

std::string editBufferDump(std::string_view image)
{
    const std::string packed = RUD_Zip::PackData(image);
    if (packed.empty()) {
        return {};
    }
    // 10 header and command bytes, 1171 packed bytes and F7 make 1182.
    std::string message = headerWith(kEditBufferDumpCommand, kEditBufferDumpLength);
    message += packed;
    message.push_back(static_cast<char>(kSysexEnd));
    return message;
}

std::string editBufferDump(const std::vector<std::uint8_t>& image)
{
    return editBufferDump(bytesOf(image));
}

bool isInstrumentMessage(std::string_view message)
{
    // A size of at least 11 keeps the nine-byte comparison in range and leaves room for the
    // command byte and F7. The command itself is not tested.
    return message.size() > kCommandOffset + 1
        && std::memcmp(message.data(), Declarations::kHeaderBytes, kHeaderLength) == 0
        && at(message, message.size() - 1) == kSysexEnd;
}

bool isIdentityReply(std::string_view message)
{
    // At least six bytes are needed: F0 7E device 06 02 F7. The device byte at position 2 is not
    // tested, so a reply from any device matches.
    return message.size() > kIdentityReplyOffset + 1 && at(message, 0) == kSysexStart
        && at(message, kUniversalIdOffset) == kUniversalNonRealTime
        && at(message, kGeneralInfoOffset) == kGeneralInformation && at(message, kIdentityReplyOffset) == kIdentityReply
        && at(message, message.size() - 1) == kSysexEnd;
}

} // namespace SysexMessages
