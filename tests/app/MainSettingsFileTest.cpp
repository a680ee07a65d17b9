/*
 * Tests reading and writing kolvantr.ini through Declaration_Module::ReadWriteIni, where "R" reads
 * and "W" writes. fileWith builds a 49-line file with the MIDI in port at index 2, the channel at
 * 29 and the velocity at 32. Each test sets module globals, then writes or reads, and compares the
 * file's lines or the globals. The tests cover the exact line layout, the first two lines passing
 * through unchanged, lenient number parsing, range checks on channel and velocity, and missing,
 * short or long files. They also cover a path that cannot be read and an unknown mode.
 */
#include "app/MainSettingsFile.h"
#include "ShellTestFixture.h"
#include "midi/EditorChannel.h"
#include "midi/MIDI_Module.h"
#include "model/Key_Piano_Module.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class MainSettings : public ShellTest {
protected:
    // Both helpers require ReadWriteIni to report success, even for a missing or unreadable file.
    void read() { EXPECT_TRUE(Declaration_Module::ReadWriteIni("R")); }
    void write() { EXPECT_TRUE(Declaration_Module::ReadWriteIni("W")); }

    // A file whose value lines hold the given texts and whose other lines
    // are empty.
    static QByteArray fileWith(const QString& in, const QString& channel, const QString& velocity)
    {
        QStringList lines;
        for (int i = 0; i < 49; ++i)
            lines << QString();
        lines[2] = in;
        lines[29] = channel;
        lines[32] = velocity;
        // Forty-nine lines joined with '\n', plus a final newline, so the file ends the way a
        // write leaves it.
        return lines.join('\n').toLatin1() + '\n';
    }
};

TEST_F(MainSettings, AWriteGivesExactly49LinesInTheirPlaces)
{
    MIDI_Module::MIDI_IN_NUMBER = 3;
    MIDI_Module::MIDI_OUT_NUMBER = -1;
    MIDI_Module::MIDI_KBD_NUMBER = 12;
    Key_Piano_Module::MIDI_CH = 9;
    Key_Piano_Module::MIDIVolume = 87;

    write();

    const QStringList lines = linesOf("kolvantr.ini");
    ASSERT_EQ(lines.size(), 49);
    for (int i = 0; i < 49; ++i) {
        // Indices 2, 3 and 4 hold the in, out and keyboard port numbers, 29 the channel and 32 the
        // velocity; every other line is empty.
        const QString expected = i == 2 ? "3" : i == 3 ? "-1" : i == 4 ? "12" : i == 29 ? "9" : i == 32 ? "87" : "";
        EXPECT_EQ(lines[i], expected) << "line " << i;
    }
    EXPECT_TRUE(folder.contentOf("kolvantr.ini").endsWith("\n"));
}

TEST_F(MainSettings, LinesZeroAndOneComeBackUnchanged)
{
    // Written elsewhere with CR LF endings and bytes that are not UTF-8.
    QByteArray content = fileWith("1", "2", "64").replace('\n', "\r\n");
    // Two leading lines with CR LF endings and Latin-1 bytes that are not valid UTF-8.
    content.prepend(QByteArray("  any text; \xe9\xfc  \r\nsecond=kept\r\n"));
    folder.put("kolvantr.ini", content);

    read();
    write();

    const QByteArray written = folder.contentOf("kolvantr.ini");
    // The bytes come back unchanged, but with LF endings only.
    EXPECT_TRUE(written.startsWith(QByteArray("  any text; \xe9\xfc  \nsecond=kept\n")))
        << written.left(40).toStdString();
    EXPECT_EQ(linesOf("kolvantr.ini").size(), 49);
}

TEST_F(MainSettings, NumbersReadLeniently)
{
    folder.put("kolvantr.ini", fileWith("5.9", "2.7", "q7"));
    prompts.expectMessage();
    read();
    EXPECT_TRUE(prompts.shown().at(0).text.contains("line 33 holds no number"));
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 5);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 2);
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 0); // a line with no number reads 0, and is reported
    // Lines 3 and 4 are empty: 0.
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 0);
}

TEST_F(MainSettings, AChannelOutsideTheSixteenKeepsTheCurrentChannel)
{
    // Channels are 0 to 15: -1, 16 and 300 each keep the current 4, while 15 is taken.
    for (const char* channel : { "-1", "16", "300" }) {
        Key_Piano_Module::MIDI_CH = 4;
        folder.put("kolvantr.ini", fileWith("0", channel, "100"));
        read();
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, 4) << channel;
    }
    folder.put("kolvantr.ini", fileWith("0", "15", "100"));
    read();
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);
}

TEST_F(MainSettings, AVelocityOutsideTheNoteRangeKeepsTheStartUpVelocity)
{
    const struct {
        const char* line;
        std::int64_t velocity;
    } cases[] = { { "-1", 100 }, { "128", 100 }, { "1000", 100 }, { "0", 0 }, { "127", 127 } };
    for (const auto& c : cases) {
        Key_Piano_Module::MIDIVolume = 100;
        folder.put("kolvantr.ini", fileWith("0", "0", c.line));
        read();
        EXPECT_EQ(Key_Piano_Module::MIDIVolume, c.velocity) << c.line;
    }
}

TEST_F(MainSettings, AMissingFileOrMissingLinesLeaveTheValues)
{
    MIDI_Module::MIDI_IN_NUMBER = 6;
    Key_Piano_Module::MIDI_CH = 3;
    Key_Piano_Module::MIDIVolume = 100;

    // With no file the read still succeeds and changes nothing.
    read(); // no file at all
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 3);

    // Ten lines: the port positions are there, channel and velocity are not.
    folder.put("kolvantr.ini", "a\nb\n7\n8\n9\n\n\n\n\n\n");
    read();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 7);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 9);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 3);
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);

    // An empty file is one empty line: nothing is set.
    folder.put("kolvantr.ini", "");
    read();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 7);
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);
}

TEST_F(MainSettings, AFileLongerThanTheLineBufferStillSetsItsValues)
{
    QByteArray content = fileWith("2", "5", "90");
    for (int i = 0; i < 500; ++i)
        content += "extra line\n";
    folder.put("kolvantr.ini", content);
    read();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 2);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 5);
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 90);
}

TEST_F(MainSettings, AFileThatCannotBeReadAndAnUnknownModeChangeNothing)
{
    Key_Piano_Module::MIDIVolume = 100;
    // A folder at the file's path makes the read fail to open it; the read still reports success
    // and the velocity stays.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("kolvantr.ini")));
    read();
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);

    QDir(folder.filePath("kolvantr.ini")).removeRecursively();
    // Any mode other than "R" or "W" changes nothing, so no file is created.
    EXPECT_TRUE(Declaration_Module::ReadWriteIni("X"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("kolvantr.ini")));
    folder.put("kolvantr.ini", fileWith("1", "1", "1"));
    // The mode is case-sensitive: "r" does not read, and the velocity stays 100.
    EXPECT_TRUE(Declaration_Module::ReadWriteIni("r"));
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);
}

TEST_F(MainSettings, AWriteOverALongerFileLeavesExactlyTheNewLines)
{
    // A single 4000-byte line is replaced completely; no part of the old content survives past the
    // new 49 lines.
    folder.put("kolvantr.ini", QByteArray(4000, 'x'));
    write();
    EXPECT_EQ(linesOf("kolvantr.ini").size(), 49);
}

} // namespace
