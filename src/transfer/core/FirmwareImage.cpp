/*
 * Classifies a file before it is sent as an update, and puts its instrument messages into words.
 * check walks the bytes one message at a time. Each message must start with F0, hold only bytes
 * below 0x80 and end with F7; anything else makes the file NotSysex. Each complete message is
 * tested for the maker header and handed to noteInstrumentData, which counts program writes (with
 * their banks), edit-buffer dumps and global dumps. Any count wins over the header test. describe
 * joins the counts into one phrase.
 */
#include "transfer/core/FirmwareImage.h"

#include "model/ProgramPlaceTexts.h"
#include "sysex/formats/SysexLayout.h"
#include "sysex/formats/SysexMessages.h"

#include <vector>

namespace FirmwareImage {

namespace {

constexpr unsigned char kStart = 0xF0;
constexpr unsigned char kEnd = 0xF7;
// A byte with this bit set is a status byte, which no SysEx data byte may be.
constexpr unsigned char kStatusBit = 0x80;
// Start of exclusive and the maker's identity.
constexpr std::array<unsigned char, 4> kMakerHeader { 0xF0, 0x00, 0x40, 0x05 };

bool carriesMakerHeader(std::string_view message)
{
    // A message shorter than the header cannot carry it.
    if (message.size() < kMakerHeader.size())
        return false;
    for (std::size_t i = 0; i < kMakerHeader.size(); ++i) {
        if (static_cast<unsigned char>(message[i]) != kMakerHeader[i])
            return false;
    }
    return true;
}

// Counts the message when the instrument would store it: a program write
// (whatever its length, which the instrument does not check before it
// writes), an edit-buffer dump or a global dump under the instrument's
// whole header.
void noteInstrumentData(std::string_view message, InstrumentData& data)
{
    if (!SysexMessages::isInstrumentMessage(message))
        return;
    switch (static_cast<std::uint8_t>(message[SysexLayout::kCommandOffset])) {
    case SysexLayout::kProgramDumpCommand:
        ++data.programWrites;
        // The bank byte must exist and must not be the closing F7. If the size equals the bank
        // offset + 1, the byte at that offset is F7 and no bank is marked.
        if (message.size() > SysexLayout::kProgramBankOffset + 1) {
            const auto bank = static_cast<std::uint8_t>(message[SysexLayout::kProgramBankOffset]);
            // A bank number beyond the instrument's still counts as a write, but no bank is named
            // for it.
            if (bank < data.banks.size())
                data.banks[bank] = true;
        }
        break;
    case SysexLayout::kEditBufferDumpCommand:
        ++data.editBufferDumps;
        break;
    case SysexLayout::kGlobalDumpCommand:
        ++data.globalDumps;
        break;
    default:
        break;
    }
}

std::string count(std::size_t n, const char* one, const char* many)
{
    // count(1, ...) gives "1 program write" and count(3, ...) gives "3 program writes"; zero takes
    // the plural.
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With three items, i = 1 adds ", " and i = 2 adds " and ". An empty list gives "".
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

} // namespace

Verdict check(std::string_view bytes, InstrumentData* found)
{
    InstrumentData data;
    // Cleared first, so an early NotSysex leaves found empty rather than holding an earlier file's
    // counts.
    if (found != nullptr)
        *found = data;
    if (bytes.empty())
        return Verdict::NotSysex;
    bool allFromMaker = true;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Also rejects stray bytes before or between messages.
        if (static_cast<unsigned char>(bytes[at]) != kStart)
            return Verdict::NotSysex;
        std::size_t end = at + 1;
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) != kEnd) {
            // A status byte inside a message: another start, or a byte no
            // message may carry.
            if ((static_cast<unsigned char>(bytes[end]) & kStatusBit) != 0)
                return Verdict::NotSysex;
            ++end;
        }
        // The last message has no F7, so the file is truncated.
        if (end == bytes.size())
            return Verdict::NotSysex;
        const std::string_view message = bytes.substr(at, end + 1 - at);
        // Once a message lacks the header the result stays false, but the loop goes on checking
        // form and counting.
        allFromMaker = allFromMaker && carriesMakerHeader(message);
        noteInstrumentData(message, data);
        at = end + 1;
    }
    if (found != nullptr)
        *found = data;
    // Checked before the header result, so instrument messages under the maker header still give
    // InstrumentData.
    if (data.any())
        return Verdict::InstrumentData;
    return allFromMaker ? Verdict::Update : Verdict::ForeignSysex;
}

std::string describe(const InstrumentData& data)
{
    std::vector<std::string> parts;
    if (data.programWrites > 0) {
        std::vector<std::string> banks;
        for (std::size_t bank = 0; bank < data.banks.size(); ++bank) {
            if (data.banks[bank])
                banks.push_back(Vozavor_DI1_Module::Get_Bank_Name(static_cast<std::int64_t>(bank)));
        }
        std::string writes = count(data.programWrites, "program write", "program writes");
        // Program writes that name no known bank get no "to bank" part.
        if (!banks.empty())
            writes += (banks.size() == 1 ? " to bank " : " to banks ") + listed(banks);
        parts.push_back(writes);
    }
    if (data.editBufferDumps > 0)
        parts.push_back(count(data.editBufferDumps, "edit-buffer dump", "edit-buffer dumps"));
    if (data.globalDumps > 0)
        parts.push_back(count(data.globalDumps, "global settings dump", "global settings dumps"));
    // For 99 writes to U-1 and one global dump this gives "99 program writes to bank U-1 and 1
    // global settings dump"; no counts give "".
    return listed(parts);
}

} // namespace FirmwareImage
