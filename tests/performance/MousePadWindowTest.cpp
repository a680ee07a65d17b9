/*
 * Exercises the X-Y pad window as the program wires it at start-up: opening it from the menu
 * command, its fixed size and placement, its key handling, and how its one pad file is read at
 * start and written at quit. Each test gets a fresh preferences folder and a quit sequence whose
 * only real step is the pad save, restored when the test ends. Windows come from the shared
 * MousePad() accessor, so tests that simulate a later run delete the window and clear the quit
 * flag before building the next one. Damaged or oversized pad files are expected to be renamed
 * aside with a ".bad" suffix and reported through the scripted prompts.
 */
#include "performance/MousePadWindow.h"
#include "FailingReads.h"
#include "FailingWrites.h"
#include "PadTestFixture.h"
#include "TempPreferencesFolder.h"
#include "app/RealQuitSaves.h"
#include "base/Migration_Module.h"
#include "base/WindowState.h"
#include "performance/PadControl.h"
#include "performance/PadPresetClass.h"
#include "performance/PerformanceSetup.h"
#include "shell/MenuHandlers.h"
#include "shell/ModPop.h"
#include "widgets/LedCheckClass.h"
#include "widgets/ZubBut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// The pad file name inside the temporary preferences folder; a damaged copy is kept beside it
// under this name plus ".bad".
const QString kPadFile = "soundPad.prfn";

// The quit with only the X-Y pad's save real: the other files are not this
// window's business.
class PadOnlySaves : public RealQuitSaves {
public:
    // Each quit step but the pad save reports success with nothing to say, so a quit report can
    // only come from the pad window.
    Outcome stopMidi() override { return none(); }
    Outcome writeLibrary() override { return none(); }
    Outcome writeUserBanks() override { return none(); }
    Outcome writeFactoryBanks() override { return none(); }
    Outcome writeMainSettings() override { return none(); }
    void takeWindowRectangle() override { }
    Outcome writePreferences() override { return none(); }
    Outcome writePhantomBanks() override { return none(); }
    Outcome writeGeneticsSettings() override { return none(); }
    Outcome writeMorpherSettings() override { return none(); }

private:
    // An outcome with no message text and a successful write result.
    static Outcome none() { return { {}, FileWriteResult::success() }; }
};

// The window as start-up wires it, with its pad file in a fresh folder.
class MousePadWindowTest : public PadTest {
protected:
    // The performance wiring must be connected before any pad is opened; the previously installed
    // quit steps are kept so the destructor can put them back.
    MousePadWindowTest()
    {
        PerformanceSetup::connect();
        previous = Migration_Module::quitSavesSlot.install(&saves);
    }
    ~MousePadWindowTest() override { Migration_Module::quitSavesSlot.install(previous); }

    // Goes through the registered "OptionsXYPad" handler, which must report that it ran, and then
    // returns the single window that MousePad() hands out.
    static MousePadWindow& openPad()
    {
        EXPECT_EQ(MenuHandlers::registered().invoke(u"OptionsXYPad"), std::optional<bool>(true));
        return MousePad();
    }

    // Quitting first asks for confirmation, which is answered yes here.
    void quit()
    {
        prompts->expectYesNo(true, "Are you sure you want to exit?");
        EXPECT_FALSE(Migration_Module::QuitApp());
    }

    // A record as the pad of another run saved it.
    static QByteArray savedRecord(std::int64_t preset, std::int64_t slotXB)
    {
        // A fresh preset list with the given preset made current and its B-X slot replaced, so the
        // collected record is what a pad of an earlier run would have written.
        PadPresetClass presets;
        presets.set_CurPad(preset);
        presets.set_Pad_XB(slotXB);
        const PadPresetClass::Record record = presets.Pad_Collect();
        return QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
    }

    TempPreferencesFolder folder;
    PadOnlySaves saves;
    // Whatever quit steps were installed before this test.
    QuitSavesLink* previous = nullptr;
};

TEST_F(MousePadWindowTest, TheFirstUseOpensItCentredLaterUsesShowItAsItWas)
{
    // No window exists until the first open, so the first open is the one that takes the centred
    // placement.
    EXPECT_FALSE(MousePadWindow::exists());
    MousePadWindow& window = openPad();
    EXPECT_TRUE(Declaration_Module::MousePad_ON);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "X-Y Pad");
    EXPECT_EQ(window.size(), QSize(211, 374));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool)) << "floating";
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.PadC().geometry(), QRect(13, 14, 184, 360));
    EXPECT_EQ(window.PadC().P_A_D().geometry(), QRect(7, 4, 170, 170));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame is centred on the available screen area, allowing one pixel for odd differences in
    // width.
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 1);
    // Without a pad file the preset list starts at index 0.
    EXPECT_EQ(window.PadC().Presets().Caption, "Osc 1 Shaping") << "no pad file: preset 0";

    PadControl& pad = window.PadC();
    // Preset 3 with the B-Y slot set to row 40, then the crosshair moved to (60, 110); all of this
    // must still be there after the window is hidden and shown again.
    pad.Set_Preset(3);
    pad.Set_PadY_B(40);
    press(pad.P_A_D(), { 60, 110 });
    drag(pad.P_A_D(), { 60, 110 });
    window.move(25, 35);
    // Closing only hides the window; the instance and its state live on until quit.
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(MousePadWindow::exists());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(kPadFile))) << "nothing is written before quit";

    // The main window's item and the librarian's named command alike.
    openPad();
    // A second open reuses the hidden instance rather than building a new one.
    EXPECT_EQ(&MousePad(), &window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(25, 35));
    EXPECT_EQ(pad.Presets().Caption, "LP Cutoff / Resonance");
    EXPECT_EQ(pad.Pad_Y_assign_B().Caption, "FX 1 PARAM 1");
    // The crosshair position survives hiding along with the preset and the slot caption.
    EXPECT_EQ(QPoint(pad.Pad_X, pad.Pad_Y), QPoint(60, 110));
    window.hide();
    // The editors-list route shows the same hidden window at the same place.
    ModPop::EditorsListMenu(ModPop::kPadCommand);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(25, 35));
}

TEST_F(MousePadWindowTest, LettersTypedIntoTheWindowPlayAndAreTaken)
{
    MousePadWindow& window = openPad();
    // The window must be the active one before keys are sent, or the key clicks would not reach
    // it.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    world.clearRecord();
    QTest::keyClick(&window, Qt::Key_V, Qt::NoModifier);
    ASSERT_FALSE(sent().empty());
    // 0x90 is a MIDI note-on status byte on the first channel.
    EXPECT_EQ(sent().front().at(0), 0x90);
    // With a slot button focused the letter still plays.
    world.clearRecord();
    window.PadC().Presets().setFocus();
    // The key goes to the preset button itself, so the window must still take it from a focused
    // child.
    QTest::keyClick(&window.PadC().Presets(), Qt::Key_B, Qt::NoModifier);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().front().at(0), 0x90);
}

TEST_F(MousePadWindowTest, TheQuitWritesTheCurrentPresetAndTheNextRunOffersIt)
{
    MousePadWindow& first = openPad();
    first.PadC().Set_PadX_B(77);
    // The record the pad holds before the quit, taken with the B-X slot set to row 77.
    const std::vector<std::uint8_t> record = first.PadC().SavePad();
    quit();
    const QByteArray written = folder.contentOf(kPadFile);
    // The file holds exactly the 100-byte record and nothing else.
    EXPECT_EQ(written, QByteArray(reinterpret_cast<const char*>(record.data()), 100));
    EXPECT_EQ(first.GF_PADSET, record);

    // The next run, as far as the window goes: the preset stands where it
    // was, as it was.
    delete &first;
    Migration_Module::QUITED = false;
    MousePadWindow& next = MousePad();
    PadControl& pad = next.PadC();
    // The saved preset 0 replaces the factory preset of its name, so the list keeps its nine as
    // the last index and gains no tenth preset.
    EXPECT_EQ(pad.PadPC().Size(), 9);
    EXPECT_EQ(pad.Presets().Tag, 0);
    EXPECT_EQ(pad.Presets().Caption, "Osc 1 Shaping");
    EXPECT_EQ(pad.Pad_X_assign_B().Caption, "Time Signature");
    EXPECT_EQ(pad.SavePad(), record);
}

TEST_F(MousePadWindowTest, RestartsAddNoPresetAndTheMenuChecksTheSavedOne)
{
    // One simulated run boundary: quit writes a 100-byte record, the window is destroyed, the quit
    // flag is cleared and the pad is opened again.
    const auto restart = [this](MousePadWindow& window) -> MousePadWindow& {
        quit();
        EXPECT_EQ(folder.contentOf(kPadFile).size(), 100);
        delete &window;
        Migration_Module::QUITED = false;
        return openPad();
    };
    // Dismisses the preset menu (-1) after it is shown and returns what it listed and checked.
    const auto menuOf = [this](PadControl& pad) {
        prompts->expectPopUpMenuTree(-1);
        pad.Presets_Changed();
        return prompts->shown().back();
    };

    // A user who never touches the pad: each run saves preset 0 and the
    // next one finds it in its place, however many runs there are.
    MousePadWindow* window = &openPad();
    for (int run = 2; run <= 4; ++run) {
        SCOPED_TRACE(run);
        window = &restart(*window);
        PadControl& pad = window->PadC();
        EXPECT_EQ(pad.PadPC().Size(), 9);
        EXPECT_EQ(pad.Presets().Tag, 0);
        const ScriptedPrompts::Shown menu = menuOf(pad);
        // Size() is the last index, so nine means ten presets, matching the ten menu items; a
        // duplicate name would show as a count above one.
        EXPECT_EQ(menu.items.size(), 10);
        EXPECT_EQ(menu.items.count("Osc 1 Shaping"), 1);
        EXPECT_EQ(menu.checked, QStringList { "Osc 1 Shaping" });
    }

    // A factory preset saved with a slot of the user's own comes back in
    // its place with that slot, the other presets as delivered.
    window->PadC().Set_Preset(3);
    window->PadC().Set_PadY_B(40);
    window = &restart(*window);
    PadControl& pad = window->PadC();
    EXPECT_EQ(pad.PadPC().Size(), 9);
    EXPECT_EQ(pad.Presets().Tag, 3);
    EXPECT_EQ(pad.Presets().Caption, "LP Cutoff / Resonance");
    EXPECT_EQ(pad.Pad_Y_assign_B().Caption, "FX 1 PARAM 1");
    EXPECT_EQ(menuOf(pad).checked, QStringList { "LP Cutoff / Resonance" });
    // Switching to preset 0 shows its factory slots, so the saved slot changed only preset 3.
    pad.Set_Preset(0);
    EXPECT_EQ(pad.Pad_X_assign_B().Caption, "Osc 1 Pulse Width");
    EXPECT_EQ(menuOf(pad).checked, QStringList { "Osc 1 Shaping" });
}

TEST_F(MousePadWindowTest, PadFilesOfEveryLengthAreReadAsTheyCanAndOnlyARecordIsTakenWithoutAWord)
{
    struct Case {
        const char* what;
        QByteArray file;
        std::int64_t preset;
        QString caption;
        // What the message on a damaged file says was read of it.
        const char* outcome;
    };
    // A full record for preset 7 ("FX Mix") with its B-X slot at row 42, which the cases cut,
    // extend or repeat.
    const QByteArray whole = savedRecord(7, 42);
    const std::vector<Case> cases = {
        { "missing", {}, 0, "Osc 1 Shaping", nullptr },
        { "60 bytes", whole.left(60), 0, "Osc 1 Shaping", "The pad starts on its first preset." },
        { "99 bytes", whole.left(99), 0, "Osc 1 Shaping", "The pad starts on its first preset." },
        { "100 bytes", whole, 7, "FX Mix", nullptr },
        { "150 bytes", whole + QByteArray(50, '\x7f'), 7, "FX Mix",
            "Its first 100 bytes were read; the rest of it was not used." },
        // Copies of one record are one preset, in its place.
        { "two copies", whole + whole, 7, "FX Mix", "Its first 100 bytes were read; the rest of it was not used." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a pad file or a leftover ".bad" copy from the case before.
        QFile::remove(folder.filePath(kPadFile));
        QFile::remove(folder.filePath(kPadFile + ".bad"));
        if (!c.file.isNull())
            folder.put(kPadFile, c.file);
        // Only cases that name an outcome expect the damaged-file message; a missing file or an
        // exact 100-byte record must show none.
        if (c.outcome) {
            prompts->expectMessage(QStringLiteral("The pad file \"soundPad.prfn\" is damaged: it holds %1 bytes, "
                                                  "where the editor writes 100. It was kept as \"soundPad.prfn.bad\" "
                                                  "in \"%2\". %3")
                                       .arg(c.file.size())
                                       .arg(QDir::toNativeSeparators(folder.folder()), QLatin1String(c.outcome)));
        }
        MousePadWindow& window = MousePad();
        EXPECT_TRUE(prompts->allShown());
        EXPECT_EQ(window.PadC().Presets().Tag, c.preset);
        EXPECT_EQ(window.PadC().Presets().Caption, c.caption);
        EXPECT_EQ(window.PadC().PadPC().Size(), 9) << "the factory presets alone";
        // The window keeps the record it read only when preset 7 was taken, and keeps nothing
        // otherwise.
        EXPECT_EQ(window.GF_PADSET.size(), c.preset == 7 ? 100u : 0u);
        // Row 42 comes from the saved record; 5 is the B-X row of factory preset 0.
        EXPECT_EQ(window.PadC().Pad_X_assign_B().Tag, c.preset == 7 ? 42 : 5);
        // The ".bad" copy holds the damaged file byte for byte, and no copy is made for a missing
        // or whole file.
        EXPECT_EQ(folder.contentOf(kPadFile + ".bad"), c.outcome ? c.file : QByteArray());
        // Whatever was read, a save writes one 100-byte record again.
        ASSERT_TRUE(window.File_Save_Pad());
        EXPECT_EQ(folder.contentOf(kPadFile).size(), 100);
        delete &window;
    }
}

TEST_F(MousePadWindowTest, AHugePadFileIsRenamedAsideWithoutBeingReadWhole)
{
    // 200 MiB, that is 209715200 bytes, the number the message must quote.
    constexpr qint64 kSize = 200LL * 1024 * 1024;
    folder.put(kPadFile, savedRecord(7, 42));
    // Extends the valid 100-byte record far past its length, so only the start holds a record.
    ASSERT_TRUE(QFile::resize(folder.filePath(kPadFile), kSize));
    prompts->expectMessage();
    MousePadWindow& window = openPad();
    ASSERT_TRUE(prompts->allShown());
    EXPECT_TRUE(prompts->shown().back().text.contains("it holds 209715200 bytes"));
    // The first 100 bytes are still read as a record even though the file is set aside.
    EXPECT_EQ(window.GF_PADSET.size(), 100u);
    // The whole file is renamed, not copied from what was read.
    EXPECT_EQ(QFileInfo(folder.filePath(kPadFile + ".bad")).size(), kSize);
    quit();
    EXPECT_EQ(folder.contentOf(kPadFile).size(), 100);
}

TEST_F(MousePadWindowTest, AFileThatCannotBeReadIsLeftAsItIsAndTheQuitReportNamesIt)
{
    const QByteArray old = savedRecord(5, 1);
    folder.put(kPadFile, old);
    {
        // Reads fail only while this object lives, which covers the window's start-up read.
        const FailingReads unreadable;
        openPad().PadC().Set_Preset(2);
    }
    // A failed read says nothing at start; it is reported only when the quit tries to save.
    EXPECT_TRUE(prompts->shown().empty());
    prompts->expectYesNo(true, "Are you sure you want to exit?")
        .expectMessage("\"soundPad.prfn\" could not be saved: It could not be read when the editor started "
                       "(Permission denied), so it was left as it is.");
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(prompts->allShown());
    // Because the file was never read, the quit leaves its old bytes in place instead of writing
    // over them.
    EXPECT_EQ(folder.contentOf(kPadFile), old);
}

TEST_F(MousePadWindowTest, ARunThatNeverOpenedTheWindowLeavesTheFileAlone)
{
    folder.put(kPadFile, QByteArray("old file"));
    quit();
    // Quit must not create the window just to save it.
    EXPECT_FALSE(MousePadWindow::exists());
    EXPECT_EQ(folder.contentOf(kPadFile), QByteArray("old file"));
}

TEST_F(MousePadWindowTest, AFailedWriteKeepsTheOldFileAndJoinsTheQuitReport)
{
    const QByteArray old = savedRecord(5, 1);
    folder.put(kPadFile, old);
    openPad().PadC().Set_Preset(2);
    // Only writes to a path ending in the pad file name fail, so other files are left to behave
    // normally.
    const FailingWrites full(
        QStringLiteral("No space left on device"), [](const QString& path) { return path.endsWith(kPadFile); });

    prompts->expectYesNo(true, "Are you sure you want to exit?").expectMessage();
    EXPECT_FALSE(Migration_Module::QuitApp());
    // The confirmation comes first and the quit report second.
    ASSERT_EQ(prompts->shown().size(), 2u);
    EXPECT_TRUE(prompts->shown()[1].text.contains("\"soundPad.prfn\" could not be saved: No space left on device"))
        << prompts->shown()[1].text.toStdString();
    // The failed write leaves the earlier file untouched.
    EXPECT_EQ(folder.contentOf(kPadFile), old);
}

// The window's stored render shows it in use; here the colours of the
// cross and the frames, pixel by pixel.
TEST_F(MousePadWindowTest, TheCrossIsAmberOnTheGlassInsideTwoFrames)
{
    MousePadWindow& window = openPad();
    PadControl& pad = window.PadC();
    pad.Set_Preset(3);
    press(pad.P_A_D(), { 60, 110 });
    drag(pad.P_A_D(), { 60, 110 });
    // Lit only so that the grabbed image shows the button in its on state.
    pad.ResetB().SetValue(true); // lit, for the look
    // RGB32 so that each pixel compares as an opaque colour.
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);

    EXPECT_EQ(shot.size(), QSize(211, 374));
    // Pad coordinates are turned into window coordinates through both parent offsets.
    const QPoint padAt = pad.geometry().topLeft() + pad.P_A_D().geometry().topLeft();
    const QColor cross(PadControl::kCrossColour);
    // Along both lines, away from where they meet.
    for (const QPoint& on : { QPoint(60, 20), QPoint(60, 160), QPoint(10, 110), QPoint(150, 110) })
        EXPECT_EQ(shot.pixelColor(padAt + on), cross) << on.x() << ", " << on.y();
    // A point off both lines shows the pad surface, not the cross colour.
    EXPECT_NE(shot.pixelColor(padAt + QPoint(30, 30)), cross);
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(41, 41, 41));
    // The frames around the pad.
    EXPECT_EQ(shot.pixelColor(padAt + QPoint(-4, 50)), QColor(96, 96, 96));
    EXPECT_EQ(shot.pixelColor(padAt + QPoint(-2, 50)), QColor(96, 96, 96));
    // Between the two grey frames, three pixels left of the pad, lies a one-pixel gap of the
    // background grey also seen at the window corner.
    EXPECT_EQ(shot.pixelColor(padAt + QPoint(-3, 50)), QColor(41, 41, 41));
}

} // namespace
