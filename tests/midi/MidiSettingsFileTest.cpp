/*
 * Tests the MIDI settings file, which holds ten lines. The first three are the input, output and
 * keyboard port numbers. The next three are the three port names, and the last four are on/off
 * flags for ClockOn, RealTmCnt, VsysexOn and XP_ON. Writing goes through ReadWriteMIDI("W") or
 * write, and reading through ReadWriteMIDI("R"), read, or apply on raw content. All of them work
 * on the MIDI_Module globals rather than on an object. The fixture places the file in a temporary
 * preferences folder and offers helpers to put and fetch its raw bytes.
 */
#include "midi/MidiSettingsFile.h"
#include "TempPreferencesFolder.h"
#include "midi/MIDI_Module.h"
#include "model/Declarations.h"

#include <gtest/gtest.h>

namespace {

using namespace MIDI_Module;

class MidiSettingsFileTest : public ::testing::Test {
protected:
    QByteArray written() const { return folder.contentOf(MidiSettingsFile::kFileName); }
    void put(const QByteArray& content) const { folder.put(MidiSettingsFile::kFileName, content); }

    // The temporary folder that the file is read from and written to.
    TempPreferencesFolder folder;
};

TEST_F(MidiSettingsFileTest, WritesTenLinesThatReadBackTheSame)
{
    MIDI_IN_NUMBER = 3;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = 127;
    MIDI_IN_STRING = "Vovaze AS-1:Vovaze AS-1";
    MIDI_KBD_STRING = "Keys:Port \xC3\xA9";
    MIDI_OUT_STRING = ":Out";
    ClockOn = true;
    RealTmCnt = false;
    VsysexOn = true;
    Declarations::XP_ON = false;
    // Numbers are written in decimal and names as given, non-ASCII bytes included. Each flag is
    // written as "on" or "off", and every line ends in \n.
    ASSERT_TRUE(Declaration_Module::ReadWriteMIDI("W"));
    EXPECT_EQ(written(), "3\n-1\n127\nVovaze AS-1:Vovaze AS-1\nKeys:Port \xC3\xA9\n:Out\non\noff\non\noff\n");

    // Every value is changed first, so the checks below pass only if the read restored them.
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
    MIDI_IN_STRING = MIDI_KBD_STRING = MIDI_OUT_STRING = "";
    ClockOn = false;
    RealTmCnt = true;
    VsysexOn = false;
    Declarations::XP_ON = true;
    Declaration_Module::ReadWriteMIDI("R");
    EXPECT_EQ(MIDI_IN_NUMBER, 3);
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 127);
    EXPECT_EQ(MIDI_IN_STRING, "Vovaze AS-1:Vovaze AS-1");
    EXPECT_EQ(MIDI_KBD_STRING, "Keys:Port \xC3\xA9");
    EXPECT_EQ(MIDI_OUT_STRING, ":Out");
    EXPECT_TRUE(ClockOn);
    EXPECT_FALSE(RealTmCnt);
    EXPECT_TRUE(VsysexOn);
    EXPECT_FALSE(Declarations::XP_ON);
}

TEST_F(MidiSettingsFileTest, NumbersAreReadLeniently)
{
    struct Case {
        const char* line;
        std::int64_t expected;
    };
    // Takes an optional sign and the leading digits, and stops at anything else: "2.7" gives 2,
    // "-0.9" gives 0, and a leading space is skipped. No digits give 0, and a number past the
    // range saturates at INT64_MAX.
    const Case cases[] = {
        { "12", 12 },
        { "2.7", 2 },
        { "-1", -1 },
        { "-0.9", 0 },
        { " 7", 7 },
        { "+4", 4 },
        { "abc", 0 },
        { "", 0 },
        { "-", 0 },
        { "99999999999999999999999", INT64_MAX },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MidiSettingsFile::leadingNumber(c.line), c.expected) << '"' << c.line << '"';
}

TEST_F(MidiSettingsFileTest, NumbersBelowTheLowestReadAsTheLowestAsInEverySettingsFile)
{
    // The first line is exactly INT64_MIN; the next two lie below it and clamp to INT64_MIN
    // instead of wrapping.
    MidiSettingsFile::apply("-9223372036854775808\n-9223372036854775809\n-99999999999999999999\n");
    EXPECT_EQ(MIDI_IN_NUMBER, INT64_MIN);
    EXPECT_EQ(MIDI_OUT_NUMBER, INT64_MIN);
    EXPECT_EQ(MIDI_KBD_NUMBER, INT64_MIN);
}

TEST_F(MidiSettingsFileTest, AnEmptyFileSetsNothing)
{
    MIDI_IN_NUMBER = 5;
    MIDI_IN_STRING = "kept";
    // An empty file has no lines at all, so no value is overwritten.
    put("");
    MidiSettingsFile::read();
    EXPECT_EQ(MIDI_IN_NUMBER, 5);
    EXPECT_EQ(MIDI_IN_STRING, "kept");
}

TEST_F(MidiSettingsFileTest, FlagsReadAsEarlierFilesExpect)
{
    struct Case {
        const char* clockOn;
        const char* realTime;
        const char* vsysex;
        const char* xp;
        bool clockOnBefore;
        bool clockOnAfter, realTimeAfter, vsysexAfter, xpAfter;
    };
    // From the cases: ClockOn turns on only with "on" in any case and otherwise keeps its value.
    // RealTmCnt is false only for "off" and true for "" or "on". VsysexOn and XP_ON are true only
    // for "on", so "1" and "true" read as false.
    const Case cases[] = {
        { "on", "on", "on", "on", false, true, true, true, true },
        { "off", "off", "off", "off", true, true, false, false, false },
        { "ON", "Off", "On", "oN", false, true, false, true, true },
        { "yes", "", "1", "true", false, false, true, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clockOn << "/" << c.realTime << "/" << c.vsysex << "/" << c.xp);
        // Three zero numbers and three empty names, then the case's four flag lines.
        put(QByteArray("0\n0\n0\n\n\n\n") + c.clockOn + "\n" + c.realTime + "\n" + c.vsysex + "\n" + c.xp + "\n");
        // Each flag except ClockOn starts opposite to its expected result, so a value left
        // unchanged cannot pass for one that was read.
        ClockOn = c.clockOnBefore;
        RealTmCnt = !c.realTimeAfter;
        VsysexOn = !c.vsysexAfter;
        Declarations::XP_ON = !c.xpAfter;
        MidiSettingsFile::read();
        EXPECT_EQ(ClockOn, c.clockOnAfter);
        EXPECT_EQ(RealTmCnt, c.realTimeAfter);
        EXPECT_EQ(VsysexOn, c.vsysexAfter);
        EXPECT_EQ(Declarations::XP_ON, c.xpAfter);
    }
}

TEST_F(MidiSettingsFileTest, MissingFileOrLinesKeepTheValues)
{
    MIDI_IN_STRING = "kept";
    RealTmCnt = false;
    ClockOn = true;
    // No file was put, so the read changes nothing.
    MidiSettingsFile::read();
    EXPECT_EQ(MIDI_IN_STRING, "kept");

    // Only six lines: the empty fifth line sets the keyboard name to empty, while the missing flag
    // lines leave ClockOn and RealTmCnt as they were.
    put("1\n2\n3\nSynth:In\n\nSynth:Out\n");
    MidiSettingsFile::read();
    EXPECT_EQ(MIDI_IN_NUMBER, 1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 3);
    EXPECT_EQ(MIDI_IN_STRING, "Synth:In");
    EXPECT_EQ(MIDI_KBD_STRING, "");
    EXPECT_EQ(MIDI_OUT_STRING, "Synth:Out");
    EXPECT_TRUE(ClockOn);
    EXPECT_FALSE(RealTmCnt) << "a missing line is not an empty one";
}

TEST_F(MidiSettingsFileTest, AcceptsEveryLineEndingAndLongFiles)
{
    // \r\n, a lone \r and \n each end a line, so the numbers are 4, 5 and 6. The empty line makes
    // the keyboard name empty, and the last flag needs no line end. The sixty extra lines are
    // ignored.
    QByteArray content = "4\r\n5\r6\nA:B\r\n\r\nC:D\r\non\r\noff\r\non\r\non";
    for (int i = 0; i < 60; ++i)
        content += "\nextra";
    put(content);
    MidiSettingsFile::read();
    EXPECT_EQ(MIDI_IN_NUMBER, 4);
    EXPECT_EQ(MIDI_OUT_NUMBER, 5);
    EXPECT_EQ(MIDI_KBD_NUMBER, 6);
    EXPECT_EQ(MIDI_IN_STRING, "A:B");
    EXPECT_EQ(MIDI_KBD_STRING, "");
    EXPECT_EQ(MIDI_OUT_STRING, "C:D");
    EXPECT_TRUE(ClockOn);
    EXPECT_FALSE(RealTmCnt);
    EXPECT_TRUE(VsysexOn);
    EXPECT_TRUE(Declarations::XP_ON);
}

TEST_F(MidiSettingsFileTest, PortNamesLoseLineEndings)
{
    MIDI_IN_STRING = "Bad\r\nName";
    MIDI_OUT_STRING = "Out\n";
    ASSERT_TRUE(MidiSettingsFile::write());
    // The \n after the last line gives split one extra empty element, hence kLineCount + 1.
    const QList<QByteArray> lines = written().split('\n');
    ASSERT_EQ(lines.size(), MidiSettingsFile::kLineCount + 1);
    // \r and \n inside a name are dropped, so the file keeps kLineCount lines.
    EXPECT_EQ(lines[MidiSettingsFile::kInNameLine], "BadName");
    EXPECT_EQ(lines[MidiSettingsFile::kOutNameLine], "Out");
}

TEST_F(MidiSettingsFileTest, OtherModesReadAndWriteNothing)
{
    put("9\n");
    MIDI_IN_NUMBER = 1;
    // Only "W" and "R" act; any other mode, lowercase "r" included, returns true and touches
    // neither the globals nor the file.
    EXPECT_TRUE(Declaration_Module::ReadWriteMIDI("X"));
    EXPECT_TRUE(Declaration_Module::ReadWriteMIDI("r"));
    EXPECT_EQ(MIDI_IN_NUMBER, 1);
    EXPECT_EQ(written(), "9\n");
    EXPECT_EQ(Declaration_Module::MIDI_File_Name(), "zubdsipas.ini");
}

TEST_F(MidiSettingsFileTest, SplittingWorkGrowsOnlyWithTheContent)
{
    // Megabytes in one line and in a million short ones: a splitter whose
    // work grew with the square of a line or of the line count would not
    // finish within the test's time-out.
    constexpr qsizetype kLongLine = 8 * 1024 * 1024;
    // The 8 MiB run is the fourth line, so it becomes MIDI_IN_STRING whole.
    QByteArray oneLine = "4\r\n5\r\n6\r\n";
    oneLine += QByteArray(kLongLine, 'n');
    MidiSettingsFile::apply(oneLine);
    EXPECT_EQ(MIDI_KBD_NUMBER, 6);
    EXPECT_EQ(MIDI_IN_STRING.size(), static_cast<std::size_t>(kLongLine));

    // A million more lines end in a lone \r; only the first six lines set values.
    QByteArray manyLines = "7\n8\n9\nIn\nKeys\nOut\n";
    for (int i = 0; i < 1000000; ++i)
        manyLines += "x\r";
    MidiSettingsFile::apply(manyLines);
    EXPECT_EQ(MIDI_IN_NUMBER, 7);
    EXPECT_EQ(MIDI_OUT_STRING, "Out");
}

} // namespace
