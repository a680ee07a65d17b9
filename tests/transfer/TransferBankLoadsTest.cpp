// The two loaders of the transfer banks: program messages placed by their
// own bank and program bytes, and whole bank images placed in order.
#include "model/InstrumentNumbers.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/formats/RUD_Zip.h"
#include "transfer/TransmitSupportFiles.h"
#include "transfer/core/Transmit_Support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Image = TZ_program::Image;

// Builds a full-length image whose bytes stay below 128, as SysEx data bytes must, and that
// differs by seed. For seed 1 the bytes run 13, 18, 23 and so on, so images from different seeds
// compare unequal.
Image imageFrom(int seed)
{
    Image image(InstrumentNumbers::kImageLength);
    for (std::size_t k = 0; k < image.size(); ++k)
        image[k] = static_cast<std::uint8_t>((seed * 13 + static_cast<int>(k) * 5) % 128);
    return image;
}

// Turns each int into one raw byte, so values above 127 such as 0xF0 land as single chars.
std::string bytes(std::initializer_list<int> values)
{
    std::string made;
    for (const int value : values)
        made.push_back(static_cast<char>(value));
    return made;
}

std::string packed(const Image& image)
{
    return RUD_Zip::PackData(image);
}

// A 1184-byte program message; the header is never looked at, so any will
// do.
std::string longMessage(int bank, int program, const Image& image, const std::string& header = {})
{
    // Uses the fixed ten-byte lead unless the caller passes a header. The bank and program bytes
    // follow it directly, at offsets 10 and 11, and after them come the 1171 packed bytes and F7,
    // 1184 in all.
    const std::string lead
        = header.empty() ? bytes({ 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x02 }) : header;
    return lead + bytes({ bank, program }) + packed(image) + bytes({ 0xF7 });
}

std::string shortMessage(int bank, int program, const Image& image)
{
    // The short form has a six-byte lead whose last two bytes are the bank and program, which
    // makes 1178 bytes in all.
    return bytes({ 0xF0, 0x7D, 0x01, 0x02, bank, program }) + packed(image) + bytes({ 0xF7 });
}

Image slotImage(std::int64_t bank, std::int64_t program)
{
    // Reads through at(bank) without a null check, so the transfer bank must already exist.
    return Transmit_Support::at(bank)->PRG[static_cast<std::size_t>(program)].GetData();
}

void expectEmptyExcept(const std::vector<std::int64_t>& filled)
{
    // Every bank not listed in `filled` must still hold a transfer bank, never null, that is
    // unmarked, counts no programs, keeps its own index and holds no valid program. The loaders
    // are therefore expected to put empty banks in place of the ones they skip.
    for (std::int64_t bank = 0; bank < InstrumentNumbers::kBankCount; ++bank) {
        if (std::find(filled.begin(), filled.end(), bank) != filled.end())
            continue;
        BankClass* held = Transmit_Support::at(bank);
        ASSERT_NE(held, nullptr) << bank;
        EXPECT_FALSE(held->Bank_OK) << bank;
        EXPECT_EQ(held->NumberOfProg, 0) << bank;
        EXPECT_EQ(held->bank_Index, bank);
        for (TZ_program& program : held->PRG)
            EXPECT_FALSE(program.OK()) << bank;
    }
}

TEST(TransferBankLoads, ProgramMessagesGoWhereTheirOwnBytesSay)
{
    // Of the eight messages, only those to bank 1 and bank 8 are expected to land. The short
    // message to 1/0x3C and the long one to 1/60 hit the same slot, so the later image c wins. The
    // global dump, bank 12, program 99 and the short message to program 120 place nothing.
    const Image a = imageFrom(1), b = imageFrom(2), c = imageFrom(3), d = imageFrom(4);
    // Whatever the slots held before is replaced first.
    Transmit_Support::placeNew(4).Bank_OK = true;
    // Same lead as a long message except for its last byte, with 101 filler bytes, so it is not a
    // program message.
    const std::string globalDump = bytes({ 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x0F })
        + std::string(101, '\x01') + bytes({ 0xF7 });
    RUD_FileL_Module::SysexCol = std::vector<std::string> {
        longMessage(8, 3, a),
        shortMessage(1, 0x3C, b),
        globalDump,
        longMessage(1, 60, c, bytes({ 0xF0, 0x41, 0x10, 0x42, 0x12, 0x00, 0x00, 0x00, 0x00, 0x7F })),
        longMessage(1, 7, d),
        longMessage(12, 5, a),
        longMessage(2, 99, a),
        shortMessage(3, 120, a),
    };

    // Reads the shared SysexCol that the test filled just before.
    Transmit_Support::LoadSysexColection();

    BankClass* first = Transmit_Support::at(1);
    EXPECT_TRUE(first->Bank_OK);
    // The replaced image still counts.
    EXPECT_EQ(first->NumberOfProg, 3);
    EXPECT_EQ(slotImage(1, 60), c);
    EXPECT_EQ(slotImage(1, 7), d);
    BankClass* eighth = Transmit_Support::at(8);
    EXPECT_TRUE(eighth->Bank_OK);
    EXPECT_EQ(eighth->NumberOfProg, 1);
    EXPECT_EQ(slotImage(8, 3), a);
    expectEmptyExcept({ 1, 8 });
    // No transfer bank exists at index 10, although bank 12's message was in the collection.
    EXPECT_EQ(Transmit_Support::at(10), nullptr);
}

TEST(TransferBankLoads, SysexWithoutProgramMessagesLeavesTenEmptyBanks)
{
    const Image image = imageFrom(9);
    const std::string editBufferDump
        = bytes({ 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x03 }) + packed(image) + bytes({ 0xF7 });
    // The 10 lead bytes, the packed image and F7 make 1182, which is exactly the bank and program
    // bytes short of a long message.
    ASSERT_EQ(editBufferDump.size(), 1182u);
    // Drops the closing F7, leaving a message one byte short.
    const std::string cut = longMessage(0, 0, image).substr(0, 1183);
    for (const std::vector<std::string>& messages :
        { std::vector<std::string> {}, std::vector<std::string> { editBufferDump, cut, bytes({ 0xF0, 0xF7 }) } }) {
        // Bank 0 is marked before each run, so an empty result shows that the loader cleared it.
        Transmit_Support::placeNew(0).Bank_OK = true;
        Transmit_Support::LoadSysexMessages(messages);
        expectEmptyExcept({});
    }
    // No split at all reads as an empty one.
    RUD_FileL_Module::SysexCol.reset();
    Transmit_Support::LoadSysexColection();
    expectEmptyExcept({});
}

TEST(TransferBankLoads, BothMessageFormsFillTheSameSlot)
{
    const Image image = imageFrom(7);
    for (const std::string& message : { longMessage(5, 0, image), shortMessage(5, 0, image) }) {
        // Each load replaces all the banks, so after the second form the count is still 1 and only
        // bank 5 is filled.
        Transmit_Support::LoadSysexMessages({ message });
        EXPECT_EQ(slotImage(5, 0), image) << message.size();
        EXPECT_EQ(Transmit_Support::at(5)->NumberOfProg, 1);
        expectEmptyExcept({ 5 });
    }
}

TEST(TransferBankLoads, BankImagesFillBanksInOrderAndOnlyWholeOnes)
{
    // One bank image is 99 programs of 1024 bytes, which is 101376 bytes. Only whole banks are
    // placed, from bank 0 up and at most 10. Any partial tail is dropped, and twelve banks' worth
    // fills ten.
    constexpr std::size_t kBank = 99 * 1024;
    struct Case {
        std::size_t length;
        std::int64_t filled;
    };
    const Case cases[] = {
        { 0, 0 },
        { kBank - 1, 0 },
        { kBank, 1 },
        { kBank + kBank / 2, 1 },
        { 2 * kBank + 500, 2 },
        { 5 * kBank, 5 },
        { 12 * kBank, 10 },
    };
    std::string data(12 * kBank, '\0');
    for (std::size_t k = 0; k < data.size(); ++k)
        data[k] = static_cast<char>((k / 1024 * 7 + k) % 128);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        for (std::int64_t bank = 0; bank < 10; ++bank)
            Transmit_Support::placeNew(bank).NumberOfProg = 50;
        Transmit_Support::LoadBankColection(std::string_view(data).substr(0, c.length));
        std::vector<std::int64_t> filled;
        for (std::int64_t bank = 0; bank < c.filled; ++bank) {
            filled.push_back(bank);
            BankClass* held = Transmit_Support::at(bank);
            EXPECT_TRUE(held->Bank_OK);
            EXPECT_EQ(held->NumberOfProg, 99);
            for (const std::int64_t program : { 0, 41, 98 }) {
                // Program p of bank b starts at b*101376 + p*1024. For example, bank 1 program 41
                // starts at 101376 + 41984 = 143360.
                const std::size_t at
                    = static_cast<std::size_t>(bank) * kBank + static_cast<std::size_t>(program) * 1024;
                EXPECT_EQ(slotImage(bank, program),
                    Image(data.begin() + static_cast<std::ptrdiff_t>(at),
                        data.begin() + static_cast<std::ptrdiff_t>(at + 1024)));
            }
        }
        expectEmptyExcept(filled);
    }
}

} // namespace
