/*
 * Checks how FirmwareImage::check sorts file contents into Update, ForeignSysex, NotSysex and
 * InstrumentData, and how describe summarises the instrument data it found. The files are built
 * either byte by byte or from SysexMessages.
 */
#include "transfer/core/FirmwareImage.h"
#include "sysex/formats/SysexMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FirmwareImage::Verdict;

// Each value goes in as one char, so bytes from 0x80 up fit even where char is signed.
std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values)
        text.push_back(static_cast<char>(v));
    return text;
}

// A file passes only as back-to-back F0 … F7 messages with data bytes below 0x80 and nothing
// between or after them. A single message that does not open like `update`, or one with a shorter
// header, makes the whole file foreign.
TEST(FirmwareImage, OnlyCompleteSysexMessagesPassAndForeignOnesAreTold)
{
    const std::string update = bytes({ 0xF0, 0x00, 0x40, 0x05, 0x11, 0x22, 0xF7 });
    struct Case {
        const char* what;
        std::string file;
        Verdict verdict;
    };
    const std::vector<Case> cases = {
        { "one message", update, Verdict::Update },
        { "three back to back", update + update + update, Verdict::Update },
        { "the header alone", bytes({ 0xF0, 0x00, 0x40, 0x05, 0xF7 }), Verdict::Update },
        { "another maker", bytes({ 0xF0, 0x7D, 0x01, 0xF7 }), Verdict::ForeignSysex },
        { "one foreign among updates", update + bytes({ 0xF0, 0x7D, 0x01, 0xF7 }) + update, Verdict::ForeignSysex },
        { "a short header", bytes({ 0xF0, 0x00, 0x40, 0xF7 }), Verdict::ForeignSysex },
        { "empty", {}, Verdict::NotSysex },
        { "text", "update", Verdict::NotSysex },
        { "no F7", bytes({ 0xF0, 0x00, 0x40, 0x05, 0x11 }), Verdict::NotSysex },
        { "a stray byte between", bytes({ 0xF0, 0x01, 0xF7, 0x55, 0xF0, 0x02, 0xF7 }), Verdict::NotSysex },
        { "a data byte of 80 or above", bytes({ 0xF0, 0x01, 0x90, 0xF7 }), Verdict::NotSysex },
        { "a message that never ended", bytes({ 0xF0, 0x01, 0xF0, 0x02, 0xF7 }), Verdict::NotSysex },
        { "a trailing byte", bytes({ 0xF0, 0x01, 0xF7, 0x0A }), Verdict::NotSysex },
        { "a lone F7", bytes({ 0xF7 }), Verdict::NotSysex },
        { "a lone F0", bytes({ 0xF0 }), Verdict::NotSysex },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirmwareImage::check(c.file), c.verdict) << c.what;
}

// The instrument's own program writes and dumps are no update, whatever
// else the file holds; its requests and other makers' messages are judged
// as before.
TEST(FirmwareImage, TheInstrumentsProgramWritesAndDumpsAreToldApart)
{
    // 99 writes of a 1024-byte image fill bank 0, which is described as U-1. Bank 9 slot 98 gives
    // F-5, and banks 1, 4 and 7 give U-2, U-5 and F-3, while the write naming bank 0x0A is counted
    // but names no bank. Requests alone still count as an update, and a foreign message does not
    // hide instrument data. A bank cut at 2000 bytes ends without F7.
    const std::string image(1024, '\x11');
    std::string bank;
    for (int program = 0; program < 99; ++program)
        bank += SysexMessages::programWrite(image, 0, program);
    const std::string update = bytes({ 0xF0, 0x00, 0x40, 0x05, 0x11, 0x22, 0xF7 });
    const std::string header = SysexMessages::header();
    const std::string globalDump = header + bytes({ 0x0F, 0x01, 0x02, 0x03, 0xF7 });
    const std::string shortWrite = header + bytes({ 0x02, 0x04, 0x07, 0xF7 });
    const std::string writeToNoBank = header + bytes({ 0x02, 0x0A, 0x00, 0x01, 0xF7 });
    struct Case {
        const char* what;
        std::string file;
        Verdict verdict;
        std::string described;
    };
    const std::vector<Case> cases = {
        { "a bank of 99 program writes", bank, Verdict::InstrumentData, "99 program writes to bank U-1" },
        { "one program write among update messages", update + SysexMessages::programWrite(image, 9, 98) + update,
            Verdict::InstrumentData, "1 program write to bank F-5" },
        { "writes of any length to three banks, an edit buffer and the global settings",
            shortWrite + SysexMessages::programWrite(image, 1, 0) + writeToNoBank
                + SysexMessages::programWrite(image, 7, 5) + SysexMessages::editBufferDump(image) + globalDump,
            Verdict::InstrumentData,
            "4 program writes to banks U-2, U-5 and F-3, 1 edit-buffer dump and 1 global settings dump" },
        { "a program write to no bank of the instrument's", writeToNoBank, Verdict::InstrumentData, "1 program write" },
        { "requests", SysexMessages::programRequest(0, 0) + SysexMessages::editBufferRequest(), Verdict::Update, "" },
        { "a program write with a foreign message", bank + bytes({ 0xF0, 0x7D, 0x01, 0xF7 }), Verdict::InstrumentData,
            "99 program writes to bank U-1" },
        { "a program write cut off", bank.substr(0, 2000), Verdict::NotSysex, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // describe gives an empty string for the cases without instrument data.
        FirmwareImage::InstrumentData found;
        EXPECT_EQ(FirmwareImage::check(c.file, &found), c.verdict);
        EXPECT_EQ(FirmwareImage::describe(found), c.described);
    }
}

} // namespace
