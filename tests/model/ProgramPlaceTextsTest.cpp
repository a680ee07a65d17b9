/*
 * Checks the texts that name bank and program places. Banks 0 to 4 read as user banks U-1..U-5 and
 * bank 5 up as factory banks counted from 1. Program numbers are shown one higher than stored, at
 * least two digits wide.
 */
#include "model/ProgramPlaceTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace Vozavor_DI1_Module;

namespace {

TEST(ProgramPlaceTexts, BankNames)
{
    EXPECT_EQ(Get_Bank_Name(0), "U-1");
    EXPECT_EQ(Get_Bank_Name(4), "U-5");
    EXPECT_EQ(Get_Bank_Name(5), "F-1");
    EXPECT_EQ(Get_Bank_Name(9), "F-5");
    EXPECT_EQ(Get_Bank_Name(10), "F-6");
    // Bank -1 falls on the user side and prints as number 0.
    EXPECT_EQ(Get_Bank_Name(-1), "U-0");
    EXPECT_EQ(Get_Bank_Name_sp(0), "U- 1");
    EXPECT_EQ(Get_Bank_Name_sp(8), "F- 4");
    EXPECT_EQ(Get_Bank_Name_sp(9), "F- 5");
}

TEST(ProgramPlaceTexts, ProgramLocations)
{
    EXPECT_EQ(FormatPrg(0, 0), "U-1 P 01");
    EXPECT_EQ(FormatPrg(3, 41), "U-4 P 42");
    EXPECT_EQ(FormatPrg(7, 8), "F-3 P 09");
    EXPECT_EQ(FormatPrg(9, 98), "F-5 P 99");
    EXPECT_EQ(FormatPrg(10, 0), "F-6 P 01");
    EXPECT_EQ(FormatPrg(0, 99), "U-1 P 100");
    // A dragged program's place.
    EXPECT_EQ(FormatPrg(-1, -1), "U-0 P 00");
    // Program -5 plus one is -4, zero-padded to two digits after the sign.
    EXPECT_EQ(FormatPrg(0, -5), "U-1 P -04");
    // The largest int64 plus one prints as 9223372036854775808, so the increment does not wrap.
    EXPECT_EQ(FormatPrg(0, std::numeric_limits<std::int64_t>::max()), "U-1 P 9223372036854775808");
}

TEST(ProgramPlaceTexts, BankTitles)
{
    EXPECT_EQ(FormatBank(0), "USER 1");
    EXPECT_EQ(FormatBank(2), "USER 3");
    EXPECT_EQ(FormatBank(4), "USER 5");
    EXPECT_EQ(FormatBank(5), "FACTORY 1");
    EXPECT_EQ(FormatBank(9), "FACTORY 5");
    // FormatBank has titles for 0..9 only, while Get_Bank_Name still names bank 10 "F-6".
    EXPECT_EQ(FormatBank(10), "");
    EXPECT_EQ(FormatBank(11), "");
    EXPECT_EQ(FormatBank(-1), "");
}

} // namespace
