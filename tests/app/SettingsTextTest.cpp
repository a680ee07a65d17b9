/*
 * Checks SettingsText's helpers: leadingNumber reads the integer that a settings line begins with,
 * and splitLines and joinLines turn file bytes into lines and back.
 */
#include "app/shared/SettingsText.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct NumberCase {
    const char* line;
    std::int64_t expected;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << '"' << c.line << '"';
}

class LeadingNumber : public ::testing::TestWithParam<NumberCase> { };

TEST_P(LeadingNumber, IsTheNumberTheLineBeginsWithTruncatedTowardZero)
{
    // Leading spaces and a sign are accepted and a fraction is cut toward zero, so -1.5 gives -1
    // and -0.5 gives 0. A line with no leading digit gives 0, and overflow clamps to the int64
    // limits.
    EXPECT_EQ(SettingsText::leadingNumber(GetParam().line), GetParam().expected) << '"' << GetParam().line << '"';
}

INSTANTIATE_TEST_SUITE_P(Lines, LeadingNumber,
    ::testing::Values(NumberCase { "5.9", 5 }, NumberCase { "-4", -4 }, NumberCase { "q7", 0 }, NumberCase { "", 0 },
        NumberCase { "12.9", 12 }, NumberCase { "-1.5", -1 }, NumberCase { "-2.25", -2 }, NumberCase { "-0.5", 0 },
        NumberCase { "7.5", 7 }, NumberCase { "  42", 42 }, NumberCase { "+3", 3 }, NumberCase { "100 velocity", 100 },
        NumberCase { "-", 0 }, NumberCase { ".5", 0 },
        NumberCase { "99999999999999999999", std::numeric_limits<std::int64_t>::max() },
        NumberCase { "-99999999999999999999", std::numeric_limits<std::int64_t>::min() }));

TEST(SettingsLines, BothLineEndingsEndALineAndAnEmptyFileIsOneEmptyLine)
{
    using Lines = std::vector<std::string>;
    // An empty file and a lone "\n" both give one empty line. A final line ending adds no extra
    // line, and "\r\n" counts as one ending.
    EXPECT_EQ(SettingsText::splitLines(""), Lines({ "" }));
    EXPECT_EQ(SettingsText::splitLines("\n"), Lines({ "" }));
    EXPECT_EQ(SettingsText::splitLines("a\nb\n"), Lines({ "a", "b" }));
    EXPECT_EQ(SettingsText::splitLines("a\r\nb"), Lines({ "a", "b" }));
    EXPECT_EQ(SettingsText::splitLines("a\n\n\nb\r\n"), Lines({ "a", "", "", "b" }));
    // A carriage return inside a line is text.
    EXPECT_EQ(SettingsText::splitLines("a\rb\n"), Lines({ "a\rb" }));
    // Every line, the last one included, ends in "\n". Splitting "a\n\nc\n" gives back {"a", "",
    // "c"}.
    EXPECT_EQ(SettingsText::joinLines({ "a", "", "c" }), QByteArray("a\n\nc\n"));
}

} // namespace
