/*
 * Builds and reads the instrument's SysEx messages from the protocol constants. Every
 * instrument-specific message is the nine header bytes, a command byte, a body and F7, all put
 * together by framed(). Program and edit-buffer dumps carry a 1024-byte image packed to 1171 bytes
 * by InstrumentPacking, and imageOf() undoes that after checking the length and the command. Data
 * bytes pass through dataByte() so none can carry a top bit, and toHex/fromHex give the
 * two-digits-a-byte text used on the process line protocol.
 */
#include "InstrumentMessages.h"

#include "InstrumentPacking.h"
#include "InstrumentProtocol.h"

#include <algorithm>

namespace InstrumentMessages {

using namespace InstrumentProtocol;

namespace {

// Keeps the low seven bits so the byte can never look like a status byte; 1050 becomes 26, and the
// high part has to be sent separately.
std::uint8_t dataByte(std::int64_t value)
{
    return static_cast<std::uint8_t>(value & kDataMask);
}

// The body goes in exactly as given, with no masking here, so callers pass bytes that are already
// seven-bit.
Bytes framed(std::uint8_t command, const Bytes& body)
{
    Bytes message = header();
    message.push_back(command);
    message.insert(message.end(), body.begin(), body.end());
    message.push_back(kSysexEnd);
    return message;
}

// Accepts both letter cases; -1 marks any other character so fromHex can reject the whole text.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

Bytes header()
{
    return Bytes(kHeader.begin(), kHeader.end());
}

Bytes shortRequest(std::uint8_t command)
{
    return framed(command, {});
}

Bytes programRequest(int bank, int program)
{
    return framed(kProgramRequest, { dataByte(bank), dataByte(program) });
}

Bytes programDump(int bank, int program, const Bytes& image)
{
    // pack() gives none for an image that is not 1024 bytes, and that becomes an empty message
    // rather than a short dump.
    const std::optional<Bytes> packed = InstrumentPacking::pack(image);
    if (!packed)
        return {};
    Bytes body { dataByte(bank), dataByte(program) };
    body.insert(body.end(), packed->begin(), packed->end());
    return framed(kProgramDump, body);
}

Bytes editBufferDump(const Bytes& image)
{
    const std::optional<Bytes> packed = InstrumentPacking::pack(image);
    if (!packed)
        return {};
    return framed(kEditBufferDump, *packed);
}

Bytes globalDump(const Bytes& globals)
{
    Bytes body;
    for (const std::uint8_t value : globals)
        body.push_back(dataByte(value));
    return framed(kGlobalDump, body);
}

Bytes deviceInquiry()
{
    return { kSysexStart, kUniversalNonRealTime, 0x7F, kGeneralInformation, kIdentityRequest, kSysexEnd };
}

Bytes identityReply(std::uint8_t device, std::uint8_t mainVersion, std::uint8_t voiceMinor, std::uint8_t voiceMajor)
{
    Bytes reply { kSysexStart, kUniversalNonRealTime, dataByte(device), kGeneralInformation, kIdentityReply,
        kNonCommercialMaker, kInstrumentIdentity, 0x00, 0x00, 0x00, dataByte(mainVersion), dataByte(voiceMinor),
        dataByte(voiceMajor), 0x00, kSysexEnd };
    return reply;
}

Bytes nrpn(int channel, std::int64_t number, std::int64_t value)
{
    const auto status = static_cast<std::uint8_t>(kControlChange | (channel & 0x0F));
    // NRPN 1050 on channel 0 gives B0 63 08 and then B0 62 1A, because 1050 >> 7 is 8 and its low
    // seven bits are 26; the value is split the same way.
    return { status, kNrpnNumberHigh, dataByte(number >> 7), status, kNrpnNumberLow, dataByte(number), status,
        kDataEntryHigh, dataByte(value >> 7), status, kDataEntryLow, dataByte(value) };
}

bool hasHeader(const Bytes& message)
{
    return message.size() >= kHeader.size() && std::equal(kHeader.begin(), kHeader.end(), message.begin());
}

std::optional<Bytes> imageOf(const Bytes& message)
{
    // hasHeader is checked first, so back() is never reached on an empty or short message.
    if (!hasHeader(message) || message.back() != kSysexEnd)
        return std::nullopt;
    std::size_t offset = 0;
    // The length and the command together pick the offset; a dump of the wrong length, or any
    // other command, gives none.
    if (message.size() == kProgramDumpLength && message[kCommandOffset] == kProgramDump)
        offset = kProgramPackedOffset;
    else if (message.size() == kEditBufferDumpLength && message[kCommandOffset] == kEditBufferDump)
        offset = kEditBufferPackedOffset;
    else
        return std::nullopt;
    const auto first = message.begin() + static_cast<std::ptrdiff_t>(offset);
    // unpack checks the top bits again, so a body holding a byte with bit 7 set is refused as
    // well.
    return InstrumentPacking::unpack(Bytes(first, first + static_cast<std::ptrdiff_t>(kPackedLength)));
}

std::string toHex(const Bytes& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // High nibble first: 0xAB becomes "AB".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

std::optional<Bytes> fromHex(std::string_view text)
{
    // An odd length cannot be whole bytes; empty text gives an empty vector, not none.
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hexDigit(text[i]);
        const int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

} // namespace InstrumentMessages
