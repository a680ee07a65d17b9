#include "transfer/core/FirmwareImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FirmwareImage::Verdict;

std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values)
        text.push_back(static_cast<char>(v));
    return text;
}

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

} // namespace
