/*
 * Checks summary texts that each read one byte of the image and put a label before that value's
 * text. A value with no text leaves the label alone, as with route 4 and clock divider 10.
 */
#include "model/MissingObjectError.h"
#include "model/TZ_program.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TZ_program programWith(std::size_t byte, std::uint8_t value)
{
    TZ_program program;
    // Assigned straight to Data with no size check: an all-zero 1024-byte image with just one byte
    // set.
    program.Data = TZ_program::Image(1024, 0);
    (*program.Data)[byte] = value;
    return program;
}

TEST(ProgramSummaryTexts, EachLabelsItsByteWithItsValueText)
{
    EXPECT_EQ(programWith(85, 0).Filter_Route(), "Route: Flt 1");
    EXPECT_EQ(programWith(85, 2).Filter_Route(), "Route:  F1 + F2");
    EXPECT_EQ(programWith(85, 4).Filter_Route(), "Route: ");
    EXPECT_EQ(programWith(86, 27).Filter_SerParMix(), "Mix: S: 100 P: 27");
    EXPECT_EQ(programWith(92, 5).Arp_ClockDiv(), " : 1/8 Triplet");
    EXPECT_EQ(programWith(92, 10).Arp_ClockDiv(), " : ");
    EXPECT_EQ(programWith(89, 4).Arp_Mode(), "Mode: Assign");
    EXPECT_EQ(programWith(89, 0).Arp_Mode(), "Mode: Up");
}

TEST(ProgramSummaryTexts, NeedTheImage)
{
    const TZ_program empty;
    EXPECT_THROW(empty.Filter_Route(), MissingObjectError);
    TZ_program shortImage;
    shortImage.Data = TZ_program::Image(50, 0);
    // Byte 89 lies past a 50-byte image, so the read raises std::out_of_range.
    EXPECT_THROW(shortImage.Arp_Mode(), std::out_of_range);
}

} // namespace
