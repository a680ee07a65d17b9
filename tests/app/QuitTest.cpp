/*
 * Tests the quit path. A yes/no question is asked from Migration_Module::QuitApp,
 * App::Event_CancelClose, a main-window close or a Qt Quit event, and a yes runs a fixed sequence
 * of saves through the QuitSavesLink installed in Migration_Module::quitSavesSlot. The Quit
 * fixture installs RecordingSaves so that the order of the saves, their failures and their
 * exceptions can be checked without touching disk. The RealQuit fixture runs the real start-up
 * from the resource directory and checks the files written in the test folder. Answers must be
 * queued on `prompts` before each call that asks, and the shown prompts are read back to check the
 * one failure report. Once a quit is answered yes, later requests pass without asking again and
 * without saving again.
 */
#include "FailingWrites.h"
#include "FileModeOverride.h"
#include "FileSizeLimit.h"
#include "ShellTestFixture.h"
#include "app/App.h"
#include "app/EditorStartup.h"
#include "app/RealStartupSteps.h"
#include "base/AddedQuitSaves.h"
#include "base/Migration_Module.h"
#include "base/Preferences_Module.h"
#include "base/QuitSavesLink.h"
#include "editor/EditXWindow.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Key_Piano_Module.h"
#include "platform/core/OwnStores.h"
#include "shell/MenuHandlers.h"
#include "shell/ModPop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <stdexcept>

namespace {

// Passed with every queued yes/no answer; each quit question in these tests carries exactly this
// text.
const QString kQuestion = "Are you sure you want to exit?";

// Records the saves in the order they run; a save can be told to fail with
// a reason or to raise.
class RecordingSaves : public QuitSavesLink {
public:
    // The name of each save in the order it was called, with "rectangle" marking
    // takeWindowRectangle, which reports no outcome.
    std::vector<std::string> calls;
    // Set to one of the file names below to make that save return a failure whose reason is a full
    // disk.
    std::string failing;
    // Set to one of the file names below to make that save throw a std::runtime_error after it has
    // been recorded.
    std::string raising;

    // Each override answers through save() with the file name it reports, so the order QuitApp
    // calls them in is the order of `calls`.
    Outcome stopMidi() override { return save("zubdsipas.ini"); }
    Outcome writeLibrary() override { return save("vovazeas1lib.ini"); }
    Outcome writeUserBanks() override { return save("qvm5_user.dat"); }
    Outcome writeFactoryBanks() override { return save("qvm5_factory.dat"); }
    Outcome writeMainSettings() override { return save("kolvantr.ini"); }
    // No outcome is returned here, so this step can neither fail nor raise; it only marks its
    // place in the order.
    void takeWindowRectangle() override { calls.push_back("rectangle"); }
    Outcome writePreferences() override { return save("di1asrf.ini"); }
    Outcome writePhantomBanks() override { return save("dov5phantombanks.dat"); }
    Outcome writeGeneticsSettings() override { return save("soundGen.prfn"); }
    Outcome writeMorpherSettings() override { return save("soundMorph.prfn"); }
    Outcome writePadFile() override { return save("soundPad.prfn"); }

private:
    // Records before acting, so a save that raises or fails still appears in `calls`. Raising is
    // checked first, so a name set in both fields throws.
    Outcome save(const std::string& name)
    {
        calls.push_back(name);
        if (name == raising)
            throw std::runtime_error("stream broke");
        if (name == failing)
            return { QString::fromStdString(name), FileWriteResult::failure("No space left on device") };
        // The outcome pairs the file name with the write result; the quit report builds its line
        // for a failed save from both.
        return { QString::fromStdString(name), FileWriteResult::success() };
    }
};

// Installs the recording saves for each test. install returns the link it replaces, and that link
// is put back afterwards, so other suites see the real saves again.
class Quit : public ShellTest {
protected:
    Quit() { previous = Migration_Module::quitSavesSlot.install(&saves); }
    // Restoring in the destructor keeps the swap even when a failed assertion ends the test body
    // early.
    ~Quit() override { Migration_Module::quitSavesSlot.install(previous); }

    RecordingSaves saves;
    QuitSavesLink* previous = nullptr;
};

TEST_F(Quit, AnsweredNoNothingIsSavedAndTheNextCloseAsksAgain)
{
    // Two "No" answers are queued, one for the close event and one for QuitApp. Both calls return
    // true (cancelled) with nothing saved, so a refusal leaves no state that would skip the next
    // question.
    prompts.expectYesNo(false, kQuestion).expectYesNo(false, kQuestion);
    EXPECT_TRUE(App::Event_CancelClose());
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_TRUE(saves.calls.empty());
    EXPECT_TRUE(Migration_Module::QuitApp());
    EXPECT_FALSE(Migration_Module::QUITED);
}

TEST_F(Quit, AnsweredYesTheSavesRunInOrderAndLaterRequestsPassWithoutAsking)
{
    // Only one answer is queued. The later QuitApp and close must therefore pass without asking,
    // and `calls` staying at 11 shows that they save nothing more.
    prompts.expectYesNo(true, kQuestion);
    EXPECT_FALSE(App::Event_CancelClose());
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_EQ(saves.calls,
        std::vector<std::string>(
            { "zubdsipas.ini", "vovazeas1lib.ini", "qvm5_user.dat", "qvm5_factory.dat", "kolvantr.ini", "rectangle",
                "di1asrf.ini", "dov5phantombanks.dat", "soundGen.prfn", "soundMorph.prfn", "soundPad.prfn" }));

    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_FALSE(App::Event_CancelClose());
    EXPECT_EQ(saves.calls.size(), 11u);
}

TEST_F(Quit, FailedSavesDoNotStopTheLaterOnesAndAreNamedInOneMessage)
{
    // The first save fails with a reason and the fifth throws. All eleven still run, in the same
    // order as in an untroubled quit.
    saves.failing = "zubdsipas.ini";
    saves.raising = "kolvantr.ini";
    // expectMessage queues the report that follows the saves, so exactly two prompts are shown:
    // the question, then the report.
    prompts.expectYesNo(true, kQuestion).expectMessage();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Migration_Module::QuitApp());
    // The exception is also written to stderr, which is captured here and checked at the end.
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(saves.calls,
        std::vector<std::string>(
            { "zubdsipas.ini", "vovazeas1lib.ini", "qvm5_user.dat", "qvm5_factory.dat", "kolvantr.ini", "rectangle",
                "di1asrf.ini", "dov5phantombanks.dat", "soundGen.prfn", "soundMorph.prfn", "soundPad.prfn" }));
    ASSERT_EQ(prompts.shown().size(), 2u);
    const QString message = prompts.shown()[1].text;
    EXPECT_TRUE(message.contains("\"zubdsipas.ini\" could not be saved: No space left on device"))
        << message.toStdString();
    EXPECT_TRUE(message.contains("stream broke")) << message.toStdString();
    // Only failed saves are listed in the report; a file that was written must not appear.
    EXPECT_FALSE(message.contains("di1asrf.ini"));
    EXPECT_NE(errors.find("stream broke"), std::string::npos);
}

TEST_F(Quit, StoresAddedDuringTheRunSaveAfterThePreferencesThenThePhantomBanksGeneratorSettingsAndPadFile)
{
    // addQuitSave adds a store during the run. The trace is 11 fixed steps plus 1, giving 12, and
    // the last six entries place the new store right after di1asrf.ini and before
    // dov5phantombanks.dat.
    Migration_Module::addQuitSave("template store", [this] {
        saves.calls.push_back("template store");
        return QuitSavesLink::Outcome { "template store", FileWriteResult::success() };
    });
    prompts.expectYesNo(true, kQuestion);
    EXPECT_FALSE(Migration_Module::QuitApp());

    ASSERT_EQ(saves.calls.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(saves.calls.end() - 6, saves.calls.end()),
        std::vector<std::string>({ "di1asrf.ini", "template store", "dov5phantombanks.dat", "soundGen.prfn",
            "soundMorph.prfn", "soundPad.prfn" }));
}

// The real saves behind a real start-up on the in-memory MIDI world.
class RealQuit : public ShellTest {
protected:
    // Up to MIDI's start, which comes once the main window is painted.
    void start()
    {
        startBeforeMidi();
        // MIDI's start is queued, so it runs only while events are processed. Twenty turns bound
        // the wait, and the assertion below catches a start that never came.
        for (int turn = 0; turn < 20 && EditorStartup::midiStartWaiting(); ++turn)
            QCoreApplication::processEvents();
        ASSERT_FALSE(EditorStartup::midiStartWaiting()) << "MIDI did not start";
    }

    // Runs the real start-up without waiting for MIDI, for tests that must quit before it starts.
    void startBeforeMidi() { EditorStartup::startEditor(steps); }

    // Start-up steps that read their resources from the build's resource directory.
    RealStartupSteps steps { QStringLiteral(AS1_RESOURCE_DIR) };

    // Every window and page that keeps a store, opened once, so that the
    // quit writes them all.
    static void openEveryStoreKeeper()
    {
        // Any result but optional(true) fails, including an empty optional from invoke.
        for (const char16_t* command :
            { u"FileFilterTemplates", u"FileArpTemplates", u"FileSequencerTemplates", u"OptionsXYPad" })
            EXPECT_EQ(MenuHandlers::registered().invoke(command), std::optional<bool>(true));
        ModPop::EditorsListMenu("Genetics");
        ModPop::EditorsListMenu("Morpher");
        ModPop::EditorsListMenu("Genetics");
    }
};

TEST_F(RealQuit, ClosingTheMainWindowAsksOnceThenWritesEveryFileAndKeepsTheRectangle)
{
    start();
    // These values must come back in the saved files. Index 32 of kolvantr.ini holds the volume,
    // and indexes 30 to 33 of di1asrf.ini hold left, top, width and height.
    Key_Piano_Module::MIDIVolume = 55;
    EditX().setGeometry(120, 80, 1100, 700);

    prompts.expectYesNo(false, kQuestion);
    // A refused close returns false and leaves the window up with no settings file written.
    EXPECT_FALSE(EditX().close());
    EXPECT_TRUE(EditX().isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("kolvantr.ini")));

    prompts.expectYesNo(true, kQuestion);
    EXPECT_TRUE(EditX().close());
    EXPECT_FALSE(EditX().isVisible());

    // The line counts pin the file formats: 10 lines for zubdsipas.ini, 49 for kolvantr.ini and 34
    // for di1asrf.ini.
    EXPECT_EQ(linesOf("zubdsipas.ini").size(), 10);
    const QStringList settings = linesOf("kolvantr.ini");
    ASSERT_EQ(settings.size(), 49);
    EXPECT_EQ(settings[32], "55");
    const QStringList preferences = linesOf("di1asrf.ini");
    ASSERT_EQ(preferences.size(), 34);
    EXPECT_EQ(preferences.mid(30), QStringList({ "120", "80", "1100", "700" }));

    // The application's own quit request now passes without a question.
    EXPECT_FALSE(App::Event_CancelClose());
    // Shown again so that close() has a visible window; it must close now with no answer queued.
    EditX().show();
    EXPECT_TRUE(EditX().close());
}

// The MIDI settings are read as MIDI starts: a quit before then has nothing
// of them to write, and must not write the defaults over the user's ports.
TEST_F(RealQuit, AQuitBeforeMidiStartedLeavesTheMidiSettingsAsTheyAreAndStartsNothing)
{
    // Ten lines of the user's own MIDI settings. After the quit they must still match byte for
    // byte.
    const QByteArray ports = "1\n2\n3\nSynth:In\nKeys:In\nSynth:Out\non\non\non\noff\n";
    folder.put("zubdsipas.ini", ports);
    // Cleared first, so that the check at the end shows that no MIDI client was created by the
    // quit.
    MIDI_OSX_Module::client = kNoMidiObject;
    startBeforeMidi();

    prompts.expectYesNo(true, kQuestion);
    EXPECT_FALSE(Migration_Module::QuitApp());
    // Processing events after the quit gives any queued MIDI start its chance to run before the
    // checks.
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();

    EXPECT_EQ(folder.contentOf("zubdsipas.ini"), ports);
    EXPECT_EQ(MIDI_OSX_Module::client, kNoMidiObject);
    // The main settings are still written in full; only the MIDI file is left untouched.
    EXPECT_EQ(linesOf("kolvantr.ini").size(), 49);
}

TEST_F(RealQuit, AQuitRequestAsksBeforeAnyWindowClosesAndANoKeepsEverything)
{
    start();
    prompts.expectYesNo(false, kQuestion);
    // sendPostedEvents delivers the posted Quit event at once, so its question is answered before
    // the next line.
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    QCoreApplication::sendPostedEvents(qApp, QEvent::Quit);
    EXPECT_TRUE(EditX().isVisible());
    EXPECT_FALSE(Migration_Module::QUITED);
    // After "No" the window stays up, no quit is recorded and no preferences file exists.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("di1asrf.ini")));

    // Yes: the saves happen once, and the main window then closes without
    // asking again.
    prompts.expectYesNo(true, kQuestion);
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    QCoreApplication::sendPostedEvents(qApp, QEvent::Quit);
    // After "Yes" the saves run once and the main window closes without a second question, since
    // only one answer was queued.
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_FALSE(EditX().isVisible());
    EXPECT_EQ(linesOf("di1asrf.ini").size(), 34);
}

TEST_F(RealQuit, AFailingSaveKeepsItsOldFileAndTheLaterSavesStillHappen)
{
    // A file size limit below the size of the bank copies (about 500 KB
    // each) makes their saves fail, which no permission check can fake when
    // tests run as root; the settings files stay far below it.
    start();
    // This geometry must still reach di1asrf.ini although earlier saves fail.
    EditX().setGeometry(10, 20, 1000, 600);
    const QByteArray old = "an old user bank copy";
    // The previous contents that a failed save must leave in place.
    folder.put("qvm5_user.dat", old);

    prompts.expectYesNo(true, kQuestion).expectMessage();
    bool cancelled = true;
    {
        // The limit lasts only for this block, so the checks below read files without it. The quit
        // runs only once holds() is true.
        const FileSizeLimit limit;
        ASSERT_TRUE(limit.holds());
        cancelled = Migration_Module::QuitApp();
    }

    EXPECT_FALSE(cancelled);
    // The user bank keeps its old bytes. The factory bank and the phantom banks get no file at
    // all, so a failed write leaves no partial copy, and the settings files after them are still
    // written.
    EXPECT_EQ(folder.contentOf("qvm5_user.dat"), old);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("qvm5_factory.dat"))) << "no cut-short copy";
    EXPECT_EQ(linesOf("zubdsipas.ini").size(), 10);
    EXPECT_EQ(linesOf("kolvantr.ini").size(), 49);
    EXPECT_EQ(linesOf("di1asrf.ini").mid(30), QStringList({ "10", "20", "1000", "600" }));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("dov5phantombanks.dat"))) << "no cut-short store";
    ASSERT_EQ(prompts.shown().size(), 2u);
    // The report has exactly three lines, one for each failed file, in the order of the saves.
    const QStringList lines = prompts.shown()[1].text.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("\"qvm5_user.dat\" could not be saved: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("\"qvm5_factory.dat\" could not be saved: ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("\"dov5phantombanks.dat\" could not be saved: ")) << lines[2].toStdString();
}

TEST_F(RealQuit, EveryFileARunWritesIsAStoreOnTheListStartUpCleansBeside)
{
    start();
    // Opens every store so that the quit writes each of them before the folder is listed.
    openEveryStoreKeeper();
    prompts.expectYesNo(true, kQuestion);
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(prompts.allShown());

    QStringList registered;
    for (const std::string& name : OwnStores::names())
        registered << QString::fromStdString(name);
    registered.sort();
    // The folder's files, hidden ones included and sorted by name, must equal the sorted OwnStores
    // names, 13 in all.
    EXPECT_EQ(QDir(folder.folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), registered);
    EXPECT_EQ(registered.size(), 13);
}

// The stores of the library, the templates, the phantom banks, the
// generators and the pad, on a disk that takes no more bytes or in a folder
// that takes no new files: each keeps its old file byte for byte, no
// temporary file stays beside it, and the quit report names each one.
struct UnwritableFolder {
    // The parameter's name, also used as the suffix of the test's name.
    const char* name;
    // The error text that every failing write is expected to carry into the report.
    const char* reason;
};

// Lets gtest print a parameter by its name in failure output.
void PrintTo(const UnwritableFolder& folder, std::ostream* out)
{
    *out << folder.name;
}

// Runs the test below once for each UnwritableFolder, with RealQuit's real start-up.
class UnwritableStores : public RealQuit, public ::testing::WithParamInterface<UnwritableFolder> { };

TEST_P(UnwritableStores, KeepTheirOldFilesLeaveNoTemporaryAndAreNamedAtQuit)
{
    const QString reason = QString::fromLatin1(GetParam().reason);
    const QStringList stores { "vovazeas1lib.ini", "di1fltlib.ini", "di1arplib.ini", "di1seqlib.ini",
        "dov5phantombanks.dat", "soundGen.prfn", "soundMorph.prfn", "soundPad.prfn" };
    start();
    openEveryStoreKeeper();
    // Each old content embeds its file's name, so a file left with another file's bytes would be
    // noticed.
    std::map<QString, QByteArray> old;
    for (const QString& name : stores) {
        old[name] = "the old " + name.toLatin1() + " the user keeps";
        folder.put(name, old[name]);
    }

    // Created after the old files are put, so the setup writes succeed and only the quit's writes
    // fail with `reason`.
    const FailingWrites failing(reason);
    prompts.expectYesNo(true, kQuestion).expectMessage();
    EXPECT_FALSE(Migration_Module::QuitApp());

    ASSERT_TRUE(prompts.allShown());
    const QString shown = prompts.shown().back().text;
    const QStringList report = shown.split('\n');
    for (const QString& name : stores) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(folder.contentOf(name), old[name]);
        // Any file named after the store plus a dot and a suffix counts as a leftover temporary.
        // Hidden and system entries are included.
        const QStringList beside
            = QDir(folder.folder()).entryList({ name + ".*" }, QDir::Files | QDir::Hidden | QDir::System);
        EXPECT_TRUE(beside.isEmpty()) << beside.join(' ').toStdString();
        // The library's store, put there after start-up, is one another
        // program changed: its line says so before the reason.
        const QString line = "\"" + name + "\" could not be saved: ";
        // The order of the report is not checked here. Any line that starts with the quoted name
        // and contains the reason passes.
        EXPECT_TRUE(std::any_of(report.begin(), report.end(), [&](const QString& l) {
            return l.startsWith(line) && l.contains(reason);
        })) << shown.toStdString();
    }
}

// Two runs, a full disk and a read-only folder, each named by its `name` field.
INSTANTIATE_TEST_SUITE_P(Folders, UnwritableStores,
    ::testing::Values(UnwritableFolder { "FullDisk", "No space left on device" },
        UnwritableFolder { "ReadOnlyFolder", "Permission denied" }),
    [](const ::testing::TestParamInfo<UnwritableFolder>& info) { return std::string(info.param.name); });

// The settings files exist with the user's values but cannot be read.
class UnreadableSettings : public RealQuit {
protected:
    // The three settings files read at start-up, in the order their lines are expected in the
    // report.
    const QStringList names { "zubdsipas.ini", "kolvantr.ini", "di1asrf.ini" };

    // Writes all three files with values and keeps their bytes in `contents` for the comparison
    // after the quit.
    void putSettings()
    {
        folder.put("zubdsipas.ini", "1\n2\n3\nSynth:In\nKeys:In\nSynth:Out\non\non\non\noff\n");
        QByteArray settings;
        // 49 lines, matching the written format; all are empty except index 29, which is "6", and
        // index 32, which is "77".
        for (int line = 0; line < 49; ++line)
            settings += line == 29 ? "6\n" : line == 32 ? "77\n" : "\n";
        folder.put("kolvantr.ini", settings);
        folder.put("di1asrf.ini", "a\nb\nc\nd\ne\nf\n-1\n2\n");
        for (const QString& name : names)
            contents[name] = folder.contentOf(name);
    }

    // Quits, and checks that the report names each file with the reason and
    // that none of them was written over.
    void quitAndCheck(const QString& reason)
    {
        prompts.expectYesNo(true, kQuestion).expectMessage();
        EXPECT_FALSE(Migration_Module::QuitApp());
        ASSERT_EQ(prompts.shown().size(), 2u);
        const QStringList lines = prompts.shown()[1].text.split('\n');
        // One report line per settings file, and no line for anything else.
        ASSERT_EQ(lines.size(), names.size()) << prompts.shown()[1].text.toStdString();
        for (int i = 0; i < names.size(); ++i) {
            // For the read-permission test the first line reads "\"zubdsipas.ini\" could not be
            // saved: It could not be read when the editor started (Permission denied), so it was
            // left as it is."
            EXPECT_EQ(lines[i],
                "\"" + names[i] + "\" could not be saved: It could not be read when the editor started (" + reason
                    + "), so it was left as it is.");
        }
    }

    std::map<QString, QByteArray> contents;
};

TEST_F(UnreadableSettings, WithoutReadPermissionTheyAreNotWrittenOverAndTheQuitReportNamesThem)
{
    putSettings();
    // Must succeed before the modes are set. The probe below then confirms that a write-only mode
    // really stops reading for this process.
    ASSERT_TRUE(FileModeOverride::dropForThisProcess());
    for (const QString& name : names)
        ASSERT_TRUE(QFile::setPermissions(folder.filePath(name), QFileDevice::WriteOwner));
    QFile probe(folder.filePath(names[0]));
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly)) << "file modes do not hold for this user";
    start();
    quitAndCheck("Permission denied");
    for (const QString& name : names) {
        // Read permission comes back only after the quit, so the bytes can be compared with those
        // put before start-up.
        ASSERT_TRUE(QFile::setPermissions(folder.filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(folder.contentOf(name), contents[name]) << name.toStdString();
    }
}

TEST_F(UnreadableSettings, WhenReadingFailsTheyAreNotWrittenOverAndTheQuitReportNamesThem)
{
    // Reading the memory of a process from its start fails with an
    // input/output error, whoever reads it.
    const QString failing = "/proc/self/mem";
    // The test is skipped where this file is absent, since nothing else here makes a read fail.
    if (!QFileInfo(failing).isFile())
        GTEST_SKIP() << "no " << failing.toStdString() << " to fail a read with";
    ASSERT_TRUE(QDir().mkpath(folder.folder()));
    for (const QString& name : names)
        ASSERT_TRUE(QFile::link(failing, folder.filePath(name)));
    start();
    quitAndCheck("Input/output error");
    for (const QString& name : names)
        EXPECT_EQ(QFileInfo(folder.filePath(name)).symLinkTarget(), failing) << name.toStdString();
}

} // namespace
