/*
 * Checks how the three settings files react to damaged content. settingsFiles builds one record
 * per file. Each record holds that file's read and write calls, a good content, the zero-based
 * positions of a text line and a number line, and callbacks that set or check module globals.
 * readDamaged writes content into the test folder, resets the defaults and reads it. It then
 * requires exactly one message that names the file and its ".bad" copy. Every test loops over all
 * three records, so each rule is checked against every file format.
 */
#include "ShellTestFixture.h"
#include "app/MainSettingsFile.h"
#include "base/Pref_Module.h"
#include "base/Preferences_Module.h"
#include "midi/EditorChannel.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiSettingsFile.h"
#include "model/Key_Piano_Module.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One settings file: how it is read and written, a good content, which of
// its lines holds text and which a number, and one value it sets.
struct SettingsFile {
    // File name inside the settings folder, also used to find the ".bad" copy and to check the
    // messages.
    QString name;
    std::function<void()> read;
    std::function<FileWriteResult()> write;
    QByteArray good;
    // Zero-based index of a line that holds text; the overlong-line damage replaces it with 5000
    // 'x' bytes.
    int textLine;
    // Zero-based index of a number line; messages count lines from 1, so the tests look for
    // numberLine + 1.
    int numberLine;
    // Puts a value unlike the good content's into the checked setting, and a non-zero value into
    // the number line's setting, so that a read of 0 can be seen.
    std::function<void()> setDefault;
    std::function<bool()> holdsDefault;
    std::function<bool()> holdsGoodValue;
    // Whether the number line's setting holds 0.
    std::function<bool()> numberLineHoldsZero;
};

std::vector<SettingsFile> settingsFiles()
{
    // Forty-nine lines, empty except "6" at index 29 (the channel) and "77" at index 32 (the
    // velocity, which holdsGoodValue checks).
    QByteArray mainSettings;
    for (int line = 0; line < 49; ++line)
        mainSettings += line == 29 ? "6\n" : line == 32 ? "77\n" : "\n";
    return {
        { "kolvantr.ini", [] { Declaration_Module::ReadWriteIni("R"); },
            [] { return Declaration_Module::ReadWriteIni("W"); }, mainSettings, 0, 29,
            [] {
                Key_Piano_Module::MIDIVolume = 100;
                Key_Piano_Module::MIDI_CH = 5;
            },
            [] { return Key_Piano_Module::MIDIVolume == 100; }, [] { return Key_Piano_Module::MIDIVolume == 77; },
            [] { return Key_Piano_Module::MIDI_CH == 0; } },
        { "zubdsipas.ini", [] { Declaration_Module::ReadWriteMIDI("R"); },
            [] { return Declaration_Module::ReadWriteMIDI("W"); },
            "1\n2\n3\nSynth:In\nKeys:In\nSynth:Out\non\non\non\noff\n", 3, 1,
            [] {
                MIDI_Module::MIDI_OUT_STRING = "kept";
                MIDI_Module::MIDI_OUT_NUMBER = 5;
            },
            [] { return MIDI_Module::MIDI_OUT_STRING == "kept"; },
            [] { return MIDI_Module::MIDI_OUT_STRING == "Synth:Out"; },
            [] { return MIDI_Module::MIDI_OUT_NUMBER == 0; } },
        { "di1asrf.ini", [] { Preferences_Module::ReadWrite_PREF(true); },
            [] { return Preferences_Module::ReadWrite_PREF(false); }, "a\nb\nc\nd\ne\nf\n-1\n2\n", 0, 7,
            [] {
                Pref_Module::Pref_Control[0] = 1;
                Pref_Module::Pref_Control[1] = 5;
            },
            [] { return Pref_Module::Pref_Control[0] == 1; }, [] { return Pref_Module::Pref_Control[0] == -1; },
            [] { return Pref_Module::Pref_Control[1] == 0; } },
    };
}

// Splits on '\n', swaps one line and rejoins; a trailing newline gives an empty last element, so
// it survives the join.
QByteArray withLine(const QByteArray& content, int line, const QByteArray& text)
{
    QList<QByteArray> lines = content.split('\n');
    lines[line] = text;
    return lines.join('\n');
}

class DamagedSettings : public ShellTest {
protected:
    // Reads the file with that content from the defaults; it must be kept
    // aside as it was and named in exactly one message, which is returned.
    QString readDamaged(const SettingsFile& file, const QByteArray& content)
    {
        folder.put(file.name, content);
        file.setDefault();
        // The count is taken before the read, so only the message this read raises is checked.
        const std::size_t shownBefore = prompts.shown().size();
        prompts.expectMessage();
        file.read();
        EXPECT_EQ(prompts.shown().size(), shownBefore + 1);
        // Stops before back() when the count is wrong; the caller then gets an empty message and
        // its own checks fail.
        if (prompts.shown().size() != shownBefore + 1)
            return {};
        const QString message = prompts.shown().back().text;
        EXPECT_TRUE(message.contains("\"" + file.name + "\"")) << message.toStdString();
        EXPECT_TRUE(message.contains(
            "It was kept as \"" + file.name + ".bad\" in \"" + QDir::toNativeSeparators(folder.folder()) + "\""))
            << message.toStdString();
        // The kept copy must equal the damaged bytes exactly.
        EXPECT_EQ(folder.contentOf(file.name + ".bad"), content);
        return message;
    }
};

TEST_F(DamagedSettings, JunkIsKeptAsideReportedOnceAndNeverWrittenBack)
{
    struct Damage {
        const char* what;
        std::function<QByteArray(const SettingsFile&)> content;
    };
    const Damage damages[] = {
        { "larger than 64 KB",
            [](const SettingsFile& file) { return file.good + QByteArray(70 * 1024, 'j').replace(70, 1, "\n"); } },
        { "a line far longer than any value",
            [](const SettingsFile& file) { return withLine(file.good, file.textLine, QByteArray(5000, 'x')); } },
    };
    for (const SettingsFile& file : settingsFiles()) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(file.name.toStdString() + ", " + damage.what);
            const QString message = readDamaged(file, damage.content(file));
            EXPECT_TRUE(file.holdsDefault()) << "nothing of the file is used";
            EXPECT_TRUE(message.endsWith("; none of its settings were read, so they keep their defaults."))
                << message.toStdString();

            // A write after a rejected read must succeed and produce a small file with no run of
            // junk, so nothing of the damaged content is carried over.
            EXPECT_TRUE(file.write());
            const QByteArray written = folder.contentOf(file.name);
            EXPECT_LT(written.size(), 1024);
            EXPECT_FALSE(written.contains("jjjj") || written.contains("xxxx"));
        }
    }
}

TEST_F(DamagedSettings, ALineThatCannotHoldItsValueIsReportedOnceAndTheRestIsRead)
{
    for (const SettingsFile& file : settingsFiles()) {
        SCOPED_TRACE(file.name.toStdString());
        const QString message = readDamaged(file, withLine(file.good, file.numberLine, "seven"));
        EXPECT_TRUE(message.contains(QString("line %1 holds no number").arg(file.numberLine + 1)))
            << message.toStdString();
        EXPECT_TRUE(file.holdsGoodValue()) << "the lines that read are taken";
        EXPECT_TRUE(message.endsWith("; its settings were read, and a line that holds no number was read as 0."))
            << message.toStdString();
        // The line that failed becomes 0, while the other lines still set their values.
        EXPECT_TRUE(file.numberLineHoldsZero());
    }
}

TEST_F(DamagedSettings, GoodAndShortFilesAreReadWithoutAWord)
{
    for (const SettingsFile& file : settingsFiles()) {
        SCOPED_TRACE(file.name.toStdString());
        folder.put(file.name, file.good);
        file.setDefault();
        file.read();
        EXPECT_TRUE(file.holdsGoodValue());

        // A file cut short keeps the defaults of the lines it lost; blank
        // lines where numbers belong read as before.
        folder.put(file.name, file.good.left(file.good.indexOf('\n') + 1) + "\n\n");
        file.setDefault();
        file.read();
        EXPECT_TRUE(file.holdsDefault());
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(file.name + ".bad")));
    }
    // No message for any of the three files, whether good or cut short.
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
