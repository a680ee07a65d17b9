/*
 * Checks the bank-collection file format. format() writes the raw banks back to back, then the
 * text marker, then each bank name followed by CR LF. parse() reads such a file back into banks
 * and names. format() returns an empty string when its input does not fit that shape. findMarker()
 * decides where the bank bytes end when the marker text also occurs inside bank data. Each test
 * builds its input in memory, so no files are touched.
 */
#include "phantom/core/PhantomStore.h"

#include <gtest/gtest.h>

namespace {

using PhantomStore::Bank;
using PhantomStore::kBankLength;

// A bank of exactly kBankLength bytes, every byte set to value, so that two banks made with
// different values can be told apart after a round trip.
Bank filledBank(std::uint8_t value)
{
    return Bank(kBankLength, value);
}

TEST(PhantomStore, WhatIsWrittenReadsBackByteForByteWithItsNames)
{
    const std::vector<Bank> banks = { filledBank(1), filledBank(2) };
    const std::vector<std::string> names = { "Leads", "Pads 2" };
    const std::string file = PhantomStore::format(banks, names);
    // The size is the two banks, plus 10 bytes for the marker, plus 7 bytes for "Leads\r\n", plus
    // 8 bytes for "Pads 2\r\n".
    ASSERT_EQ(file.size(), 2 * kBankLength + 10 + 7 + 8);
    // The tail shows the layout: the marker comes straight after the last bank byte, and each name
    // ends with CR LF, the last one included.
    EXPECT_EQ(file.substr(2 * kBankLength), "endofbanksLeads\r\nPads 2\r\n");

    const std::optional<PhantomStore::Collection> read = PhantomStore::parse(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->banks, banks);
    EXPECT_EQ(read->names, names);
}

TEST(PhantomStore, NothingIsFormattedForNoBanksOrABankOfTheWrongLength)
{
    // All three inputs produce an empty string: no banks, a bank one byte short of kBankLength,
    // and a whole bank with no name to go with it.
    EXPECT_TRUE(PhantomStore::format({}, {}).empty());
    EXPECT_TRUE(PhantomStore::format({ Bank(kBankLength - 1, 0) }, { "short" }).empty());
    EXPECT_TRUE(PhantomStore::format({ filledBank(0) }, {}).empty());
}

TEST(PhantomStore, NamesLoseEveryControlCharacterAndKeepTheRest)
{
    // CR, LF, tab, DEL (0x7f) and 0x01 are all dropped, but the ordinary space before E is kept.
    EXPECT_EQ(PhantomStore::withoutControlCharacters("A\r\nB\tC\x7f"
                                                     "D\x01 E"),
        "ABCD E");
    // Bytes above 0x7f count as ordinary characters here, so multi-byte UTF-8 text passes through
    // unchanged.
    EXPECT_EQ(PhantomStore::withoutControlCharacters("Cr\xc3\xa8me"), "Cr\xc3\xa8me");
}

TEST(PhantomStore, TheMarkerIsTakenAtAWholeBankBeforeItsFirstOccurrence)
{
    // Three zero banks with the marker text planted at offset 500, inside the first bank, and the
    // real marker appended at 3 * kBankLength.
    std::string file(3 * kBankLength, '\0');
    file.replace(500, 10, "endofbanks");
    file += "endofbanks";
    // The offset that falls on a whole-bank boundary wins over the earlier occurrence at 500,
    // which is bank data.
    EXPECT_EQ(PhantomStore::findMarker(file), 3 * kBankLength);
    // Not at a whole bank: its first occurrence counts.
    std::string partial(kBankLength + 1000, '\0');
    partial += "endofbanks";
    // When no occurrence sits at a multiple of kBankLength, the first occurrence is used, here at
    // kBankLength + 1000.
    EXPECT_EQ(PhantomStore::findMarker(partial), kBankLength + 1000);
    // With no marker at all, the result is an empty optional rather than an offset.
    EXPECT_FALSE(PhantomStore::findMarker(std::string(kBankLength, 'x')));
}

} // namespace
