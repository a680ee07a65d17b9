/*
 * Checks the preferences file "di1asrf.ini". Preferences_Module::ReadWrite_PREF writes 34 lines:
 * six colour lines, 21 numbers from Pref_Control, three blank lines and the four window numbers.
 * Reading restores those values. MainWindowPlacement::forScreen turns the saved window size into a
 * size and position for the usable screen, and set_EditXposition applies it to a widget.
 */
#include "ShellTestFixture.h"
#include "base/MainWindowPlacement.h"
#include "base/Pref_Module.h"
#include "base/Preferences_Module.h"
#include "base/widgets/MainWindowOnScreen.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class PreferencesFileTest : public ShellTest {
protected:
    // Entry 0 starts at 1 so a test can see whether a read replaced it.
    PreferencesFileTest() { Pref_Module::Pref_Control[0] = 1; }
};

TEST_F(PreferencesFileTest, AWriteGivesExactly34LinesInTheirPlaces)
{
    // Only colours 0 to 5 are written, so colour 6 must not appear.
    Pref_Module::PrefColor[0] = "FF0000";
    Pref_Module::PrefColor[5] = "last colour";
    Pref_Module::PrefColor[6] = "never written";
    for (std::size_t i = 0; i < Pref_Module::kPrefControlEntries; ++i)
        Pref_Module::Pref_Control[i] = static_cast<std::int64_t>(i) - 1;
    Preferences_Module::ED_WIN_L = -8;
    Preferences_Module::ED_WIN_T = 20;
    Preferences_Module::ED_WIN_W = 1200;
    Preferences_Module::ED_WIN_H = 800;

    EXPECT_TRUE(Preferences_Module::ReadWrite_PREF(false));

    const QStringList lines = linesOf("di1asrf.ini");
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines.mid(0, 6), QStringList({ "FF0000", "", "", "", "", "last colour" }));
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(lines[6 + i], QString::number(i - 1)) << "line " << 6 + i;
    EXPECT_EQ(lines.mid(27, 3), QStringList({ "", "", "" }));
    EXPECT_EQ(lines.mid(30), QStringList({ "-8", "20", "1200", "800" }));
}

TEST_F(PreferencesFileTest, ColourLinesRoundTripByteForByteAndNumbersTruncate)
{
    QByteArray content("  #12ab  \n\xe9t\xe9\n\n;x\n4\n\t\n");
    content += "7.5\n-2.25\n";
    for (int line = 8; line <= 26; ++line)
        content += "\n";
    content += "27 ignored\n28\n29\n10\n20\n1100\n700\n";
    folder.put("di1asrf.ini", content);

    Preferences_Module::ReadWrite_PREF(true);
    EXPECT_EQ(Pref_Module::Pref_Control[0], 7);
    EXPECT_EQ(Pref_Module::Pref_Control[1], -2);
    EXPECT_EQ(Pref_Module::Pref_Control[2], 0);
    EXPECT_EQ(Preferences_Module::ED_WIN_L, 10);
    EXPECT_EQ(Preferences_Module::ED_WIN_H, 700);

    Preferences_Module::ReadWrite_PREF(false);
    // The colour lines are written back byte for byte, including blanks, a tab and bytes that are
    // not valid UTF-8. The numbers are written truncated.
    EXPECT_TRUE(folder.contentOf("di1asrf.ini").startsWith(QByteArray("  #12ab  \n\xe9t\xe9\n\n;x\n4\n\t\n7\n-2\n")));
}

TEST_F(PreferencesFileTest, AMissingEmptyOrShortFileKeepsTheWheelWorkingAndAFirstRunWindow)
{
    // Without a file, entry 0 keeps the 1 the fixture set.
    Preferences_Module::ReadWrite_PREF(true); // no file
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);

    folder.put("di1asrf.ini", "");
    Preferences_Module::ReadWrite_PREF(true);
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);
    EXPECT_EQ(Preferences_Module::ED_WIN_W, 0);

    // Ten lines: entries 0..3 are there, the window lines are not.
    folder.put("di1asrf.ini", "a\nb\nc\nd\ne\nf\n-1\n2\n5\n6\n");
    Preferences_Module::ReadWrite_PREF(true);
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
    EXPECT_EQ(Pref_Module::Pref_Control[3], 6);
    EXPECT_EQ(Pref_Module::Pref_Control[4], 0);
    EXPECT_EQ(Pref_Module::PrefColor[5], "f");
    EXPECT_EQ(Preferences_Module::ED_WIN_W, 0);
    EXPECT_EQ(Preferences_Module::ED_WIN_H, 0);
}

TEST_F(PreferencesFileTest, AFileThatExistsButCannotBeReadIsAFailedStep)
{
    // A folder in the file's place makes the read throw std::runtime_error before entry 0 changes,
    // and makes the write return false.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("di1asrf.ini")));
    EXPECT_THROW(Preferences_Module::ReadWrite_PREF(true), std::runtime_error);
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);
    EXPECT_FALSE(Preferences_Module::ReadWrite_PREF(false));
}

struct PlacementCase {
    std::int64_t usableWidth, usableHeight, savedWidth, savedHeight;
    // Fields are width, left, height and top. kStays means the placement leaves that value as the
    // window has it.
    MainWindowPlacement expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << "screen " << c.usableWidth << "x" << c.usableHeight << ", saved " << c.savedWidth << "x" << c.savedHeight;
}

class Placement : public ::testing::TestWithParam<PlacementCase> { };

TEST_P(Placement, FollowsTheSavedSizeWhereTheScreenHasRoom)
{
    const PlacementCase& c = GetParam();
    const MainWindowPlacement placement
        = MainWindowPlacement::forScreen(c.usableWidth, c.usableHeight, c.savedWidth, c.savedHeight);
    EXPECT_EQ(placement.width, c.expected.width);
    EXPECT_EQ(placement.left, c.expected.left);
    EXPECT_EQ(placement.height, c.expected.height);
    EXPECT_EQ(placement.top, c.expected.top);
}

constexpr std::nullopt_t kStays = std::nullopt;

INSTANTIATE_TEST_SUITE_P(Screens, Placement,
    ::testing::Values(
        // 1600 x 1000
        PlacementCase { 1600, 1000, 1000, 600, { 1000, 300, 600, 200 } },
        PlacementCase { 1600, 1000, 1700, 650, { 1074, kStays, 650, 175 } },
        PlacementCase { 1600, 1000, 900, 990, { 900, 350, kStays, kStays } },
        PlacementCase { 1600, 1000, 480, 900, { 1154, kStays, kStays, kStays } },
        PlacementCase { 1600, 1000, 900, 499, { 1154, kStays, kStays, kStays } },
        PlacementCase { 1600, 1000, 0, 0, { 1154, kStays, kStays, kStays } },
        PlacementCase { 1600, 1000, 1600, 980, { 1600, 0, 980, 10 } },
        // 1440 x 877
        PlacementCase { 1440, 877, 1200, 800, { 1200, 120, 800, 38 } },
        PlacementCase { 1440, 877, 1600, 900, { 1074, kStays, kStays, kStays } },
        // 1024 x 740 and narrower
        PlacementCase { 1024, 740, 1100, 700, { 1024, kStays, 700, 20 } },
        PlacementCase { 1024, 740, 480, 900, { 1024, kStays, kStays, kStays } },
        PlacementCase { 800, 600, 500, 500, { 500, 150, 500, 50 } }));

TEST_F(PreferencesFileTest, TheMainWindowIsPlacedOnTheFirstScreen)
{
    // The test screen is 1600 x 1000, all of it usable.
    QWidget window;
    window.setGeometry(40, 30, 700, 500);
    Preferences_Module::ED_WIN_W = 1000;
    Preferences_Module::ED_WIN_H = 600;
    Preferences_Module::set_EditXposition(window);
    // The saved 1000 x 600 is centred on the 1600 x 1000 screen. With the saved width at 0, only
    // the width changes, to 1154, and the left, top and height of the window stay as they were.
    EXPECT_EQ(window.geometry(), QRect(300, 200, 1000, 600));

    Preferences_Module::ED_WIN_W = 0;
    window.setGeometry(40, 30, 700, 500);
    Preferences_Module::set_EditXposition(window);
    EXPECT_EQ(window.geometry(), QRect(40, 30, 1154, 500));
}

} // namespace
