/*
 * Checks SettingsText, which reads the leading number of a settings line and splits or joins file
 * text into lines. Splitting has two modes: Newline, the default, and AnyBreak. They differ on a
 * lone carriage return and on an empty file.
 */
#include "base/SettingsText.h"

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
    EXPECT_EQ(SettingsText::leadingNumber(GetParam().line), GetParam().expected) << '"' << GetParam().line << '"';
}

// Leading blanks and a plus sign are accepted, and text after the number is ignored. "-" and ".5"
// have no digit before the point, so they give 0. −0.5 truncates to 0, and values too large for
// std::int64_t are held at its limits.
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
    // An empty file is one empty line. A final newline does not add another line, and a carriage
    // return directly before a newline is dropped.
    EXPECT_EQ(SettingsText::splitLines(""), Lines({ "" }));
    EXPECT_EQ(SettingsText::splitLines("\n"), Lines({ "" }));
    EXPECT_EQ(SettingsText::splitLines("a\nb\n"), Lines({ "a", "b" }));
    EXPECT_EQ(SettingsText::splitLines("a\r\nb"), Lines({ "a", "b" }));
    EXPECT_EQ(SettingsText::splitLines("a\n\n\nb\r\n"), Lines({ "a", "", "", "b" }));
    // A carriage return inside a line is text.
    EXPECT_EQ(SettingsText::splitLines("a\rb\n"), Lines({ "a\rb" }));
    // Joining ends every line with a newline, the last one included.
    EXPECT_EQ(SettingsText::joinLines({ "a", "", "c" }), QByteArray("a\n\nc\n"));
}

// One table for both readings: the main settings and preferences files end
// lines at a newline only; the MIDI settings file at any line break, and
// reads an empty file as no lines at all.
TEST(SettingsLines, EachFileReadsItsLineEndsAsItAlwaysDid)
{
    using Lines = std::vector<std::string>;
    struct Case {
        const char* content;
        Lines newline;
        Lines anyBreak;
    };
    // In AnyBreak mode, a lone carriage return ends a line and "\r\n" counts as one break. So
    // "a\r\r\nb" gives "a", "" and "b", and an empty file gives no lines.
    const Case cases[] = {
        { "", { "" }, {} },
        { "a", { "a" }, { "a" } },
        { "a\n", { "a" }, { "a" } },
        { "a\nb", { "a", "b" }, { "a", "b" } },
        { "a\r\nb", { "a", "b" }, { "a", "b" } },
        { "a\rb", { "a\rb" }, { "a", "b" } },
        { "a\n\nb", { "a", "", "b" }, { "a", "", "b" } },
        { "a\n\n", { "a", "" }, { "a", "" } },
        { "\n", { "" }, { "" } },
        { "\r\n", { "" }, { "" } },
        { "\r", { "\r" }, { "" } },
        { "a\r", { "a\r" }, { "a" } },
        { "a\r\r\nb", { "a\r", "b" }, { "a", "", "b" } },
        { "a\n\rb\r\n", { "a", "\rb" }, { "a", "", "b" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.content)));
        EXPECT_EQ(SettingsText::splitLines(c.content, SettingsText::LineEnds::Newline), c.newline);
        // Without a mode argument, splitLines must behave exactly as Newline.
        EXPECT_EQ(SettingsText::splitLines(c.content), c.newline) << "newlines unless told otherwise";
        EXPECT_EQ(SettingsText::splitLines(c.content, SettingsText::LineEnds::AnyBreak), c.anyBreak);
    }
}

} // namespace
