/*
 * Drives the editor's start-up through recording or real steps and checks the results. It checks
 * the order of the steps and the one-line report when a step fails. It checks that MIDI starts
 * only from the event loop, after the main window's first exposure, and only once. It checks the
 * shared values, settings files, removal of interrupted-save leftovers, deferred artwork and the
 * default menu bar. RecordingSteps snapshots global values as each step begins, so the expected
 * lines show between which steps each value gets set. The parameterised suite runs the wiring
 * table's free rows forwards and reversed and expects the same state either way.
 */
#include "ShellTestFixture.h"
#include "app/App.h"
#include "app/EditorStartup.h"
#include "app/MenuBarApp.h"
#include "app/RealStartupSteps.h"
#include "app/StartupSteps.h"
#include "app/StartupWiring.h"
#include "base/DOZ_FileTypes.h"
#include "base/FileH.h"
#include "base/Migration_Module.h"
#include "base/Pref_Module.h"
#include "base/Prefer_Module.h"
#include "base/widgets/Additions_Module.h"
#include "controls/ParameterControls.h"
#include "editor/EditXWindow.h"
#include "library/core/Library_Class.h"
#include "midi/EditorChannel.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/DefaultProgram.h"
#include "model/EditorFlags.h"
#include "model/Hook.h"
#include "model/Key_Piano_Module.h"
#include "model/ParameterTable.h"
#include "phantom/PhantomClass.h"
#include "platform/widgets/Artwork.h"
#include "shell/MenuHandlers.h"
#include "sysex/RUD_Format.h"
#include "widgets/Back_Module.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace {

// Records each step with what it could see of the values start-up sets
// itself, so the test tells the order of the whole sequence. A step named in
// `failing` raises after it is recorded.
class RecordingSteps : public StartupSteps {
public:
    // One line per step, in the order the steps were called; failing names the step that throws,
    // and when it is empty no step throws.
    std::vector<std::string> calls;
    std::string failing;

    void buildBackgrounds() override { record("backgrounds"); }
    void createLibrary() override { record("library"); }
    void createUndoStacks() override { record("undo"); }
    void loadParameters() override { record("parameters"); }
    void readMainSettings() override { record("main settings"); }
    void readPreferences() override { record("preferences"); }
    void buildKnobFilmStrip() override { record("knob strip"); }
    void createEditBuffer() override { record("edit buffer"); }
    void createPhantomBanks() override { record("phantom banks"); }
    void startMidi() override { record("MIDI"); }
    void loadBankCopies() override { record("bank copies"); }
    void makeDeferredArtwork() override { record("deferred artwork"); }

private:
    // Builds a snapshot of every watched value as this step is entered; it pushes first and throws
    // after, so a failing step still appears in calls.
    void record(const std::string& step)
    {
        const auto flag = [](bool on) { return on ? "1" : "0"; };
        calls.push_back(step + ": style " + std::to_string(Prefer_Module::ButStyle_app) + ", wheel "
            + std::to_string(Pref_Module::Pref_Control[0]) + ", macx " + flag(Declarations::MACX) + ", receive "
            + std::to_string(MIDI_Module::Receive_TYPE) + ", velocity " + std::to_string(Key_Piano_Module::MIDIVolume)
            + ", octave " + std::to_string(Key_Piano_Module::octave) + ", live " + flag(Declaration_Module::LIVEEDIT)
            + ", header " + std::to_string(Declarations::QHEAD.size()) + ", window " + flag(EditXWindow::exists()));
        if (step == failing)
            throw std::runtime_error("broken " + step);
    }
};

class Startup : public ShellTest {
protected:
    // Seven is not a value start-up sets, so a snapshot still reading 7 was taken before the
    // settings were applied.
    Startup()
    {
        // Values start-up must set, made different from what it sets.
        Key_Piano_Module::MIDIVolume = 7;
        Key_Piano_Module::octave = 7;
    }

    RealStartupSteps realSteps { QStringLiteral(AS1_RESOURCE_DIR) };
};

// What start-up sets whatever the settings files say.
void expectValuesTheFilesDoNotHold()
{
    // The literal is built with an explicit length of 9 because it holds zero bytes, which would
    // end a plain C string early.
    EXPECT_EQ(Declarations::QHEAD, std::string("\xF0\x00\x40\x05\x00\x00\x01\x08\x10", 9));
    EXPECT_EQ(Prefer_Module::ButStyle_app, 203);
    EXPECT_TRUE(Declaration_Module::LIVEEDIT);
    EXPECT_TRUE(Declarations::MACX);
    EXPECT_EQ(MIDI_Module::Receive_TYPE, -1);
    EXPECT_EQ(Key_Piano_Module::octave, 60);
}

// A settings file of `count` lines, empty but for the numbered ones.
QByteArray settingsLines(int count, const std::map<int, QByteArray>& given)
{
    // Lines are numbered from 0, and every line ends in a newline, e.g. count 3 with {1: "x"}
    // gives "\nx\n\n".
    QByteArray text;
    for (int line = 0; line < count; ++line) {
        const auto found = given.find(line);
        text += (found == given.end() ? QByteArray() : found->second) + '\n';
    }
    return text;
}

// Turns of the event loop until `done` holds, at most a few: the main
// window's first exposure and the turn after it.
template <class Done> bool runEventsUntil(Done done)
{
    // At most 20 turns; it returns the final state of done, so a caller can assert on it or, with
    // a condition that is never true, simply run all 20 turns.
    for (int turn = 0; turn < 20 && !done(); ++turn)
        QCoreApplication::processEvents();
    return done();
}

// MIDI starts from the event loop once the main window is painted, so the
// window exists when it does.
TEST_F(Startup, RunsItsStepsInTheFixedOrderAndStartsMidiOnlyAfterTheMainWindow)
{
    RecordingSteps steps;
    EditXWindow& window = EditorStartup::startEditor(steps);
    // Twelve calls means every step has run, including MIDI, which comes from the event loop.
    ASSERT_TRUE(runEventsUntil([&] { return steps.calls.size() == 12u; }));

    // Reading down the list, style is set between library and undo; wheel, macx, receive, velocity
    // and octave are set before main settings; live before knob strip; the header before phantom
    // banks. The window exists only at the MIDI line, the last one, although startMidi is declared
    // in the middle.
    const std::vector<std::string> expected = {
        "backgrounds: style 0, wheel 0, macx 0, receive 0, velocity 7, octave 7, live 0, header 0, window 0",
        "library: style 0, wheel 0, macx 0, receive 0, velocity 7, octave 7, live 0, header 0, window 0",
        "undo: style 203, wheel 0, macx 0, receive 0, velocity 7, octave 7, live 0, header 0, window 0",
        "parameters: style 203, wheel 0, macx 0, receive 0, velocity 7, octave 7, live 0, header 0, window 0",
        "main settings: style 203, wheel 1, macx 1, receive -1, velocity 100, octave 60, live 0, header 0, window 0",
        "preferences: style 203, wheel 1, macx 1, receive -1, velocity 100, octave 60, live 0, header 0, window 0",
        "knob strip: style 203, wheel 1, macx 1, receive -1, velocity 100, octave 60, live 1, header 0, window 0",
        "edit buffer: style 203, wheel 1, macx 1, receive -1, velocity 100, octave 60, live 1, header 0, window 0",
        "phantom banks: style 203, wheel 1, macx 1, receive -1, velocity 100, octave 60, live 1, header 9, window 0",
        "bank copies: style 203, wheel 1, macx 1, receive -1, velocity 100, octave 60, live 1, header 9, window 0",
        "deferred artwork: style 203, wheel 1, macx 1, receive -1, velocity 100, octave 60, live 1, header 9, window 0",
        "MIDI: style 203, wheel 1, macx 1, receive -1, velocity 100, octave 60, live 1, header 9, window 1",
    };
    EXPECT_EQ(steps.calls, expected);
    EXPECT_TRUE(EditXWindow::exists());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(&window, &EditX());
}

TEST_F(Startup, AFailingStepWritesOneLineNamingItAndTheLaterStepsStillRun)
{
    // Event_Open runs the sequence without the event loop, so nine steps are recorded whichever
    // one throws. This shows that a failure skips none of the later steps. stderr must hold
    // exactly one line naming the step, and the header is set even so.
    for (const char* failing :
        { "backgrounds", "library", "parameters", "main settings", "preferences", "phantom banks" }) {
        RecordingSteps steps;
        steps.failing = failing;
        ::testing::internal::CaptureStderr();
        App::Event_Open(steps);
        const std::string errors = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(steps.calls.size(), 9u) << failing;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find("broken " + std::string(failing)), std::string::npos) << errors;
        EXPECT_NE(errors.find("start-up step"), std::string::npos) << errors;
        EXPECT_EQ(Declarations::QHEAD.size(), 9u);
    }
}

// The real MIDI start, noting whether the main window was on screen and
// painted when it came.
class MidiStartWatch : public RealStartupSteps {
public:
    using RealStartupSteps::RealStartupSteps;
    int starts = 0;
    bool windowWasExposed = false;

    // Notes whether the main window was exposed at the moment MIDI starts; the windowHandle test
    // keeps a window with no native handle from being dereferenced.
    void startMidi() override
    {
        ++starts;
        windowWasExposed
            = EditXWindow::exists() && EditX().windowHandle() != nullptr && EditX().windowHandle()->isExposed();
        RealStartupSteps::startMidi();
    }
};

TEST_F(Startup, TheMidiPortsOpenOnceTheMainWindowIsOnScreenAndOnlyOnce)
{
    MidiStartWatch steps { QStringLiteral(AS1_RESOURCE_DIR) };
    // Cleared so that a client found later can only have been opened by this start.
    MIDI_OSX_Module::client = kNoMidiObject;
    EditorStartup::startEditor(steps);
    // startEditor returns before the event loop turns, so no MIDI start may have happened yet.
    EXPECT_EQ(steps.starts, 0) << "the ports are opened before the main window is painted";
    EXPECT_EQ(MIDI_OSX_Module::client, kNoMidiObject);

    ASSERT_TRUE(runEventsUntil([&] { return steps.starts > 0; })) << "MIDI never started";
    EXPECT_TRUE(steps.windowWasExposed);
    EXPECT_NE(MIDI_OSX_Module::client, kNoMidiObject);
    EXPECT_NE(MIDI_OSX_Module::outport, kNoMidiObject);
    ASSERT_TRUE(MIDI_OSX_Module::MIDIOSXPortIN);
    EXPECT_NE(MIDI_OSX_Module::MIDIOSXPortIN->port, kNoMidiObject);
    // Later exposures (the window hidden and shown again) start nothing more.
    EditX().hide();
    EditX().show();
    runEventsUntil([] { return false; });
    EXPECT_EQ(steps.starts, 1);
}

TEST_F(Startup, AFailingMidiStartWritesOneLineNamingItAndTheWindowStays)
{
    RecordingSteps steps;
    steps.failing = "MIDI";
    ::testing::internal::CaptureStderr();
    EditorStartup::startEditor(steps);
    const bool started = runEventsUntil([&] { return steps.calls.size() == 12u; });
    const std::string errors = ::testing::internal::GetCapturedStderr();

    ASSERT_TRUE(started);
    // The recording steps build no edit buffer, which the main window says
    // on its own lines: only the MIDI start's line is counted.
    const std::string line = "as1-editor: start-up step \"MIDI start\" failed: broken MIDI\n";
    const std::size_t at = errors.find(line);
    EXPECT_NE(at, std::string::npos) << errors;
    EXPECT_EQ(errors.find(line, at + 1), std::string::npos) << errors;
    EXPECT_EQ(errors.find("MIDI", at + line.size()), std::string::npos) << errors;
    EXPECT_TRUE(EditX().isVisible());
}

// Gone before its first paint, or quit confirmed first: the start left
// pending never runs, and nothing of it is left to run later.
TEST_F(Startup, MidiDoesNotStartWhenTheEditorQuitsOrItsWindowGoesFirst)
{
    // Each case runs the event loop after the window is discarded or after a confirmed quit;
    // QUITED is cleared afterwards so the next case and later tests start unquit.
    for (const bool windowGoes : { true, false }) {
        RecordingSteps steps;
        EditorStartup::startEditor(steps);
        if (windowGoes)
            EditXWindow::discard();
        else
            Migration_Module::QUITED = true;
        runEventsUntil([] { return false; });
        Migration_Module::QUITED = false;

        // Eleven is every step but MIDI, and the count_if confirms that no call begins with MIDI.
        EXPECT_EQ(steps.calls.size(), 11u) << (windowGoes ? "window gone" : "quit");
        EXPECT_EQ(std::count_if(steps.calls.begin(), steps.calls.end(),
                      [](const std::string& call) { return call.rfind("MIDI", 0) == 0; }),
            0);
        EditXWindow::discard();
    }
}

TEST_F(Startup, TheBankQueueExistsBeforeAnyBankIsFormatted)
{
    RecordingSteps steps;
    App::Event_Open(steps);
    // A 1024-byte program of zeros; formatting it must find the bank queue that Event_Open created
    // and add one entry to it.
    TZ_program program;
    program.SetData(TZ_program::Image(1024, 0));

    ASSERT_NO_THROW(RUD_Format::Format_Program_Set(program, 0, 0));
    ASSERT_TRUE(RUD_Format::Q_BANK_SYX);
    EXPECT_EQ(RUD_Format::Q_BANK_SYX->size(), 1u);
}

TEST_F(Startup, TheRealSequenceLeavesTheSharedStateReady)
{
    EditorStartup::startEditor(realSteps);

    expectValuesTheFilesDoNotHold();
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);
    EXPECT_EQ(Vozavor_DI1_Module::ParV.size(), 1024u);

    // The edit buffer holds the initial program read from the resource file.
    QFile resource(QStringLiteral(AS1_RESOURCE_DIR) + "BasicProgram_AS1.as1_p");
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray image = resource.readAll();
    ASSERT_EQ(image.size(), 1024);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), std::vector<std::uint8_t>(image.begin(), image.end()));

    // The document types exist, the default menu bar is there, and the main
    // window shows with its title.
    ASSERT_NE(DOZ_FileTypes::VovazeASBanks(), nullptr);
    // The file type count, version and title are the values this start-up is expected to leave
    // behind.
    EXPECT_EQ(DOZ_FileTypes::pAllFileTypes.size(), 11u);
    EXPECT_EQ(QCoreApplication::applicationVersion(), "2.5.0");
    ASSERT_TRUE(EditXWindow::exists());
    EXPECT_TRUE(EditX().isVisible());
    EXPECT_EQ(EditX().windowTitle(), "Vovaze AS-1 PatchDesk");
    // No saved rectangle: the first-run width on this 1600-pixel screen.
    EXPECT_EQ(EditX().width(), 1154);
}

TEST_F(Startup, TheMainSettingsAndPreferencesFilesReplaceTheDefaults)
{
    folder.put("kolvantr.ini", settingsLines(49, { { 29, "6" }, { 32, "77" } }));
    folder.put("di1asrf.ini", settingsLines(34, { { 6, "-1" }, { 7, "2" }, { 32, "1000" }, { 33, "600" } }));

    EditorStartup::startEditor(realSteps);

    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 77);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 6);
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
    EXPECT_EQ(Pref_Module::Pref_Control[1], 2);
    EXPECT_EQ(EditX().geometry(), QRect(300, 200, 1000, 600));
}

TEST_F(Startup, LeftoversOfOurOwnInterruptedSavesAreRemovedAndNothingElse)
{
    // Every store the editor writes, each with the name an interrupted
    // atomic save leaves (the final name, a dot and six letters or digits),
    // also of its .bad.
    const QStringList stores { "kolvantr.ini", "zubdsipas.ini", "di1asrf.ini", "qvm5_user.dat", "qvm5_factory.dat",
        "vovazeas1lib.ini", "di1fltlib.ini", "di1arplib.ini", "di1seqlib.ini", "dov5phantombanks.dat", "soundGen.prfn",
        "soundMorph.prfn", "soundPad.prfn" };
    // Leftovers also cover mixed-case suffixes and one made from the .bad file.
    QStringList leftovers { "zubdsipas.ini.qwErty", "di1asrf.ini.ZZZZZZ", "qvm5_user.dat.bad.Qq9Ww8" };
    for (const QString& store : stores)
        leftovers << store + ".x1y2z3" << store + ".bad.a0b1c5";
    // Each name here misses the pattern in one way: a suffix of five or seven characters, a
    // non-alphanumeric character, .bak, a file that is not a store, no dot before the suffix, .bad
    // with no suffix, a suffix after .bak, or a longer store name. Every one must survive.
    const QStringList others { "kolvantr.ini.AbC12", "kolvantr.ini.AbC1234", "kolvantr.ini.bak", "kolvantr.ini.Ab-123",
        "notes.txt.AbC123", "vovaze.ini.AbC123", "kolvantr.iniXAbC123", "soundPad.prfn.bad", "di1fltlib.ini.bak.x1y2z3",
        "soundGen.prfn2.x1y2z3" };
    for (const QString& name : leftovers + others)
        folder.put(name, QByteArray(4096, 'k'));

    EditorStartup::startEditor(realSteps);

    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
}

TEST_F(Startup, TheKnobFilmStripComesFromTheArtworkWhenItIsDrawn)
{
    // With no picture registered, neither call produces a film strip.
    realSteps.buildKnobFilmStrip();
    realSteps.makeDeferredArtwork();
    EXPECT_TRUE(Additions_Module::KnobFilmImage.isNull());

    // A 3536 by 56 picture with only its first 56-pixel cell painted yellow.
    Artwork::registerPicture("basicrez.dat", QSize(3536, 56),
        [](QPainter& painter, const QSize&) { painter.fillRect(0, 0, 56, 56, Qt::yellow); });
    realSteps.buildKnobFilmStrip();
    // Building the strip only records the request; the image appears at makeDeferredArtwork.
    EXPECT_TRUE(Additions_Module::KnobFilmImage.isNull());
    realSteps.makeDeferredArtwork();
    const QImage& film = Additions_Module::KnobFilmImage;
    EXPECT_EQ(film.size(), QSize(3536, 56));
    EXPECT_EQ(film.depth(), 32);
    EXPECT_TRUE(film.hasAlphaChannel());
    EXPECT_EQ(film.pixelColor(10, 10), QColor(Qt::yellow));
    // Pixel 57 lies beyond the painted first cell, so the mask leaves it fully transparent.
    EXPECT_EQ(film.pixelColor(57, 10).alpha(), 0); // the mask: outside the knob
}

TEST_F(Startup, TheArtworkWaitsUntilTheMainWindowIsAboutToBeMadeAndIsMadeOnce)
{
    Artwork::registerPicture("basicrez.dat", QSize(3536, 56),
        [](QPainter& painter, const QSize&) { painter.fillRect(0, 0, 56, 56, Qt::yellow); });
    Back_Module::di1_back = QImage();
    Back_Module::ParGBack = QImage();

    // Every step of the sequence has run.
    App::Event_Open(realSteps);
    // Event_Open has run every step, yet no artwork exists until makeDeferredArtwork is called.
    EXPECT_TRUE(Back_Module::di1_back.isNull());
    EXPECT_TRUE(Back_Module::ParGBack.isNull());
    EXPECT_TRUE(Additions_Module::KnobFilmImage.isNull());

    realSteps.makeDeferredArtwork();
    EXPECT_FALSE(Back_Module::di1_back.isNull());
    EXPECT_FALSE(Back_Module::ParGBack.isNull());
    EXPECT_EQ(Additions_Module::KnobFilmImage.size(), QSize(3536, 56));

    // What was made is kept: a second call has nothing left to make.
    const qint64 made = Back_Module::di1_back.cacheKey();
    realSteps.makeDeferredArtwork();
    // An unchanged cacheKey means the second call left the same image in place rather than drawing
    // a new one.
    EXPECT_EQ(Back_Module::di1_back.cacheKey(), made);
}

// The start-up with the rows that declare no order run in the reverse of the
// table's order: a row that needs another without saying so leaves a
// different start-up, so every need must be written in the table.
class StartupInAnyFreeOrder : public Startup, public ::testing::WithParamInterface<StartupWiring::FreeRows> { };

TEST_P(StartupInAnyFreeOrder, GivesTheSameStartUp)
{
    folder.put("kolvantr.ini", settingsLines(49, { { 29, "6" }, { 32, "77" } }));
    folder.put("di1asrf.ini", settingsLines(34, { { 6, "-1" }, { 32, "1000" }, { 33, "600" } }));
    // A leftover of an interrupted save, which must be removed whatever the row order.
    folder.put("kolvantr.ini.x1y2z3", QByteArray(64, 'k'));

    ::testing::internal::CaptureStderr();
    StartupWiring::run(EditorStartup::wiring(realSteps), GetParam());
    const std::string errors = ::testing::internal::GetCapturedStderr();

    // No step may report a failure in either order.
    EXPECT_EQ(errors.find("start-up step"), std::string::npos) << errors;
    for (const HookBase* hook : HookRegistry::all()) {
        if (hook->setBy() != Hooks::SetBy::WhilePresent)
            EXPECT_TRUE(hook->isSet()) << "start-up did not connect " << hook->name();
    }
    expectValuesTheFilesDoNotHold();
    // The files' values, not the defaults.
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 77);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 6);
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("kolvantr.ini.x1y2z3")));

    EXPECT_EQ(Vozavor_DI1_Module::ParV.size(), 1024u);
    EXPECT_NE(ParameterControls::controlAt(0), nullptr);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData().size(), 1024u);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), DefaultProgram::image());
    EXPECT_NE(NewLibrary_Module::PLIB, nullptr);
    ASSERT_NE(FileH::PhC, nullptr);
    // The phantom slot must point at the same object that FileH::PhC holds.
    EXPECT_EQ(&PhantomLink::slot.current(), static_cast<PhantomLink*>(FileH::PhC.get()));
    EXPECT_FALSE(Back_Module::di1_back.isNull());
    EXPECT_EQ(Additions_Module::KnobFilmImage.size(), QSize(3536, 56));

    ASSERT_TRUE(EditXWindow::exists());
    EXPECT_TRUE(EditX().isVisible());
    EXPECT_NE(EditX().Intro_Panel(), nullptr);
    EXPECT_EQ(EditX().geometry(), QRect(300, 200, 1000, 600));
    EXPECT_EQ(EditX().windowTitle(), "Vovaze AS-1 PatchDesk");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "2.5.0");
    for (const QString& name : EditX().menuHandlers().waitingNames())
        EXPECT_TRUE(MenuHandlers::registered().has(name)) << "nothing registered " << name.toStdString();
}

// The lambda gives each instance a readable name, TableOrder or Reversed, in place of an index.
INSTANTIATE_TEST_SUITE_P(Rows, StartupInAnyFreeOrder,
    ::testing::Values(StartupWiring::FreeRows::TableOrder, StartupWiring::FreeRows::Reversed),
    [](const ::testing::TestParamInfo<StartupWiring::FreeRows>& info) {
        return info.param == StartupWiring::FreeRows::Reversed ? std::string("Reversed") : std::string("TableOrder");
    });

TEST_F(Startup, TheVoiceItemOfTheDefaultMenuBarShowsTheMainWindow)
{
    // With no main window yet, the application's bar holds one Edit menu with a single Voice item.
    QMenuBar& bar = App::MenuBarApp();
    const QList<QAction*> menus = bar.actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "Edit");
    EXPECT_EQ(menus[0]->menu()->objectName(), "EditMenu");
    const QList<QAction*> items = menus[0]->menu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), "Voice");
    EXPECT_EQ(items[0]->objectName(), "VoiceMenu");

    ASSERT_FALSE(EditXWindow::exists());
    // Triggering the item creates the main window when none exists.
    items[0]->trigger();
    ASSERT_TRUE(EditXWindow::exists());
    EXPECT_TRUE(EditX().isVisible());

    EditX().hide();
    // Once the window is hidden, the action returns true and shows it again.
    EXPECT_TRUE(App::_VoiceMenu_Action());
    EXPECT_TRUE(EditX().isVisible());
}

} // namespace
