/*
 * Tests the virtual piano window as start-up wires it. The fixture connects the performance hooks,
 * and openPiano goes through the editors-list command. press, release and drag from the base
 * fixture stand in for the mouse. keyPoint maps a key number to a point on the keyboard widget:
 * 126 px per octave plus the semitone's offset, low on white keys and high on black ones.
 * setBySlider picks which value the shared slider edits by clicking that value's label.
 */
#include "performance/VPianoWindow.h"
#include "PerformanceTestFixture.h"
#include "base/Migration_Module.h"
#include "editor/ModuleNewCommands.h"
#include "midi/EditorChannel.h"
#include "midi/MidiInputHooks.h"
#include "midi/MidiSends.h"
#include "model/Key_Piano_Module.h"
#include "performance/GrandPiano_Class.h"
#include "performance/PerformanceSetup.h"
#include "shell/MenuHandlers.h"
#include "shell/ModPop.h"
#include "widgets/ParameterP.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QTest>

namespace {

// The window as start-up wires it, opened by its command.
class VPianoWindowTest : public PerformanceTest {
protected:
    VPianoWindowTest() { PerformanceSetup::connect(); }

    static VPianoWindow& openPiano()
    {
        ModPop::EditorsListMenu(ModPop::kPianoCommand);
        return VPiano();
    }

    static void activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A label's click, then the slider moved to `value`.
    void setBySlider(QLabel& label, int value)
    {
        press(label, { 5, 5 });
        release(label, { 5, 5 });
        // The label click sets which value the slider edits, so setValue changes that label's
        // channel, velocity or shift.
        piano().Slid().setValue(value);
    }

    // A click on a key of the keyboard, on its lower part for a white key.
    void clickKey(int key)
    {
        const QPoint at = keyPoint(key);
        press(piano().GrandP(), at);
        release(piano().GrandP(), at);
    }
    static QPoint keyPoint(int key)
    {
        const int semitone = key % 12;
        const bool black = semitone == 1 || semitone == 3 || semitone == 6 || semitone == 8 || semitone == 10;
        // Key 16 is octave 1, semitone 4, a white key, so it maps to x = 126 + kOffsets[4] + 1 and
        // y = 80.
        return { 126 * (key / 12) + GrandPiano_Class::kOffsets[static_cast<std::size_t>(semitone)] + 1,
            black ? 30 : 80 };
    }

    static VPianoWindow& piano() { return VPiano(); }
};

using Messages = std::vector<PerformanceTest::Bytes>;

TEST_F(VPianoWindowTest, KeysPlayOnTheEditorsChannelWithTheSlidersVelocityAndShift)
{
    // Zero-based, so the status reads channel 10 and note messages carry 9 in their low nibble, as
    // in 0x99.
    Key_Piano_Module::MIDI_CH = 9;
    VPianoWindow& window = openPiano();
    // The widest layout makes the keyboard 1334 px wide, enough to reach key 127 at x 1261 or
    // more. At the default width the keyboard is 820 px, and key 100 at x 1008 or more would fall
    // off it.
    window.resize(1480, VPianoWindow::kHeight);
    setBySlider(window.LabVol(), 80);
    setBySlider(window.LabOct(), 2);
    EXPECT_TRUE(sent().empty()) << "the sliders send nothing";

    press(window.GrandP(), keyPoint(5));
    // Key 5 shifted two octaves is note 5 + 24 = 29 (0x1D), at velocity 80 (0x50).
    EXPECT_EQ(sent(), (Messages { { 0x99, 0x1D, 0x50 } }));
    EXPECT_EQ(window.Stat().text(), "Play Chn: 10 Key: F2 Vel: 80");
    release(window.GrandP(), keyPoint(5));
    EXPECT_EQ(sent(), (Messages { { 0x99, 0x1D, 0x50 }, { 0x89, 0x1D, 0x00 } }));

    // Shifted past note 127 the keys light but play nothing.
    setBySlider(window.LabOct(), 5);
    world.clearRecord();
    // Shift 5 adds 60, so 68, 100 and 127 become 128, 160 and 187, all past note 127. The keys
    // light, nothing is sent and the status keeps its last note.
    for (const int key : { 68, 100, 127 }) {
        press(window.GrandP(), keyPoint(key));
        EXPECT_TRUE(window.GrandP().KON[static_cast<std::size_t>(key)]) << key;
        release(window.GrandP(), keyPoint(key));
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(window.Stat().text(), "Play Chn: 10 Key: F2 Vel: 80");
    // 67 + 60 = 127, the highest note, so this key plays.
    clickKey(67);
    EXPECT_EQ(sent(), (Messages { { 0x99, 127, 80 }, { 0x89, 127, 0 } }));
}

TEST_F(VPianoWindowTest, WheelsSendModulationAndPitchAndThePitchWheelSpringsBack)
{
    Key_Piano_Module::MIDI_CH = 9;
    VPianoWindow& window = openPiano();
    ASSERT_EQ(window.WheelC11().Value, 64);
    ASSERT_EQ(window.ModC11().Value, 0);

    window.ModC11().Value = 45;
    // The assignment followed by ValueChanged yields one message, 0xB9 0x01 0x2D: controller 1 at
    // 45 on channel 10.
    window.ModC11().ValueChanged();
    EXPECT_EQ(window.Stat().text(), "Modul: 45");
    // A real drag of the pitch wheel: 15 px below the top of the travel.
    press(window.WheelC11(), { 9, 20 });
    drag(window.WheelC11(), { 9, 25 });
    EXPECT_EQ(window.WheelC11().Value, 100);
    EXPECT_EQ(window.Stat().text(), "Pitch: 100");
    release(window.WheelC11(), { 9, 25 });
    // The pitch bend's value rides in the high, third byte: 0x64 is 100 while dragged, and 0x40 is
    // 64 once the release springs the wheel back.
    EXPECT_EQ(sent(), (Messages { { 0xB9, 0x01, 0x2D }, { 0xE9, 0x00, 0x64 }, { 0xE9, 0x00, 0x40 } }));
    EXPECT_EQ(window.WheelC11().Value, 64);
    EXPECT_EQ(window.WheelC11().mValue, 64) << "drawn back at the centre";
    // The status keeps the last dragged value after the spring-back.
    EXPECT_EQ(window.Stat().text(), "Pitch: 100");

    // A release without a move still centres and sends.
    world.clearRecord();
    press(window.WheelC11(), { 9, 50 });
    release(window.WheelC11(), { 9, 50 });
    // Only the centring bend is sent, since without a drag no other bend went before it.
    EXPECT_EQ(sent(), (Messages { { 0xE9, 0x00, 0x40 } }));
}

TEST_F(VPianoWindowTest, LabelsOpenTheSliderForTheirValue)
{
    VPianoWindow& window = openPiano();
    EXPECT_EQ(window.LabOct().text(), " Oct + 3");
    Key_Piano_Module::MIDI_CH = 9;
    Key_Piano_Module::MIDIVolume = 80;
    EXPECT_EQ(window.MIDIbox().text(), "Chn. 1") << "values changed elsewhere show at the next activation";
    EXPECT_EQ(window.LabVol().text(), "Vel.100");
    activate(window);
    // MIDI_CH 9 shows as channel 10 once the window is activated.
    EXPECT_EQ(window.MIDIbox().text(), "Chn. 10");
    EXPECT_EQ(window.LabVol().text(), "Vel.80");

    const struct {
        QLabel& label;
        int top;
        int value;
        VPianoWindow::Adjusting adjusting;
    } cases[] = {
        { window.MIDIbox(), 15, 9, VPianoWindow::kChannel },
        { window.LabVol(), 127, 80, VPianoWindow::kVelocity },
        { window.LabOct(), 6, 3, VPianoWindow::kShift },
    };
    // Each label sets the slider's range and value from its own setting: channel 0 to 15 at 9,
    // velocity 0 to 127 at 80, shift 0 to 6 at 3. A leave event hides the slider again before the
    // next label.
    for (const auto& c : cases) {
        EXPECT_TRUE(window.Slid().isHidden());
        press(c.label, { 5, 5 });
        release(c.label, { 5, 5 });
        EXPECT_FALSE(window.Slid().isHidden());
        EXPECT_EQ(window.Slid().minimum(), 0);
        EXPECT_EQ(window.Slid().maximum(), c.top);
        EXPECT_EQ(window.Slid().value(), c.value);
        EXPECT_EQ(window.Adj, c.adjusting);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&window.Slid(), &leave);
        EXPECT_TRUE(window.Slid().isHidden());
    }
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 9) << "re-ranging the slider edits nothing";
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 80);

    setBySlider(window.MIDIbox(), 15);
    EXPECT_EQ(window.MIDIbox().text(), "Chn. 16");
    world.clearRecord();
    MIDI_Module::Send_NRPN(7, 29);
    ASSERT_FALSE(sent().empty());
    // Channel 15 zero-based: the window shows 16, and every NRPN message now goes out as 0xBF, a
    // controller change on channel 16.
    for (const auto& message : sent())
        EXPECT_EQ(message.at(0), 0xBF);
}

TEST_F(VPianoWindowTest, TheWindowFloatsAndLaysItsControlsOutForItsWidth)
{
    VPianoWindow& window = openPiano();
    EXPECT_TRUE(window.windowFlags() & Qt::Tool);
    EXPECT_EQ(window.windowTitle(), "Virtual Piano");
    EXPECT_EQ(window.size(), QSize(966, 120));
    EXPECT_EQ(window.GrandP().geometry(), QRect(70, 11, 810, 92)) << "the layout of creation";
    EXPECT_EQ(window.minimumSize(), QSize(200, 120));
    EXPECT_EQ(window.maximumSize(), QSize(1480, 120));
    EXPECT_EQ(window.grab().toImage().pixel(2, 2), qRgb(41, 41, 41));

    const struct {
        int width;
        int keyboard;
        int labels;
        int slider;
    } widths[]
        = { { 1200, 1054, 1130, 1178 }, { 966, 820, 896, 944 }, { 200, 54, 130, 178 }, { 1480, 1334, 1410, 1458 } };
    // Each row follows the width less a constant: keyboard = width - 146, labels at width - 70,
    // slider at width - 22. At 966 this gives 820, 896 and 944, while creation left the keyboard
    // 810 wide.
    for (const auto& w : widths) {
        window.resize(w.width, 120);
        EXPECT_EQ(window.GrandP().width(), w.keyboard) << w.width;
        for (QLabel* label : { &window.MIDIbox(), &window.LabVol(), &window.LabOct() })
            EXPECT_EQ(label->x(), w.labels) << w.width;
        EXPECT_EQ(window.Slid().x(), w.slider) << w.width;
    }
}

TEST_F(VPianoWindowTest, EveryWayInCreatesAndCentresOnceThenOnlyShows)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The three ways in are the editors-list menu, the module-new command, and the registered menu
    // handler, which reports false.
    const std::function<void()> ways[] = {
        [] { ModPop::EditorsListMenu(ModPop::kPianoCommand); },
        [] { ModuleNew::SendCommandMessage(0, ModuleNew::kPianoCommand, 0, 0); },
        [] { EXPECT_EQ(MenuHandlers::registered().invoke(u"OptionsVPiano"), std::optional<bool>(false)); },
    };
    ASSERT_FALSE(VPianoWindow::exists());
    ways[0]();
    ASSERT_TRUE(VPianoWindow::exists());
    VPianoWindow* window = &VPiano();
    EXPECT_TRUE(Key_Piano_Module::VPiano_Win);
    EXPECT_TRUE(window->isVisible());
    // Centred only at creation: a 966 by 120 window in a 1920 by 1080 area lands at (477, 480).
    EXPECT_EQ(window->geometry().topLeft(), QPoint((screen.width() - 966) / 2, (screen.height() - 120) / 2));

    // Closing only hides the window, so each way shows the same object again at the place it was
    // moved to.
    for (const auto& way : ways) {
        window->move(30, 40);
        window->close();
        EXPECT_TRUE(window->isHidden()) << "the close button hides it";
        EXPECT_TRUE(VPianoWindow::exists());
        way();
        EXPECT_EQ(&VPiano(), window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->pos(), QPoint(30, 40));
    }
    EXPECT_TRUE(Key_Piano_Module::VPiano_Win);

    // At quit it closes for good.
    Migration_Module::QUITED = true;
    // With the quit flag set, the close is accepted and returns true.
    EXPECT_TRUE(window->close());
}

TEST_F(VPianoWindowTest, NotesFromOutsideLightKeysAfterTheShiftOnceTheWindowOpened)
{
    // Before the window first opened nothing is drawn, nor is it created.
    MidiInputHooks::keyboardNoteOn(40);
    EXPECT_FALSE(VPianoWindow::exists());

    VPianoWindow& window = openPiano();
    setBySlider(window.LabOct(), 2);
    world.clearRecord();
    const struct {
        int note;
        int key;
    } cases[] = { { 24, 0 }, { 23, -1 }, { 151, 127 }, { 152, -1 } };
    // Shift 2 subtracts 24 from incoming notes. Notes 24 and 151 light keys 0 and 127, while 23
    // and 152 fall outside the keyboard and light nothing.
    for (const auto& c : cases) {
        MidiInputHooks::keyboardNoteOn(c.note);
        EXPECT_EQ(window.GrandP().LastN, c.key) << c.note;
        if (c.key >= 0)
            MidiInputHooks::keyboardNoteOff(c.note);
        // LastN returns to -1 after each note-off and stays there for notes with no key.
        EXPECT_EQ(window.GrandP().LastN, -1);
    }
    // A key lit from outside goes, with its note-off, at the next mouse-up.
    MidiInputHooks::keyboardNoteOn(30);
    clickKey(20);
    // Key 20 plays note 44 on channel 1 at the default velocity 100. The release then sends the
    // outside note's off (30) before the clicked key's, and clears key 6, which note 30 had lit.
    EXPECT_EQ(sent(), (Messages { { 0x90, 44, 100 }, { 0x80, 30, 0 }, { 0x80, 44, 0 } }));
    EXPECT_FALSE(window.GrandP().KON[6]);
}

TEST_F(VPianoWindowTest, LettersTypedIntoTheWindowPlayAndAreTaken)
{
    VPianoWindow& window = openPiano();
    activate(window);
    QTest::keyClick(&window, Qt::Key_V, Qt::NoModifier);
    EXPECT_EQ(sent(), (Messages { { 0x90, 65, 100 } }));
    // The default shift is three octaves, so note 65 lights key 65 - 36 = 29.
    EXPECT_TRUE(window.GrandP().KON[65 - 36]) << "typed notes light their key";

    // With the slider focused, letters still play.
    press(window.LabVol(), { 5, 5 });
    release(window.LabVol(), { 5, 5 });
    window.Slid().setFocus();
    QTest::keyClick(&window.Slid(), Qt::Key_Z, Qt::NoModifier);
    EXPECT_EQ(sent().back(), (Bytes { 0x90, 60, 100 }));
    // The velocity slider still holds 100: the letter was played, not taken by the slider.
    EXPECT_EQ(window.Slid().value(), 100) << "the slider did not take the letter";
}

// The window's stored render shows one key held; here every lit key differs
// from its unlit self and the wheels' caps move.
TEST_F(VPianoWindowTest, LitKeysAndWheelsOffCentreDifferFromTheirRestingLook)
{
    VPianoWindow& window = openPiano();
    const QImage unlit = window.grab().toImage();
    for (const int key : { 0, 1, 37, 44 })
        window.GrandP().PaintKeyDN(key, true);
    window.WheelC11().SetValue(100);
    window.ModC11().SetValue(45);
    const QImage shot = window.grab().toImage();

    EXPECT_EQ(shot.size(), QSize(966, 120));
    const QPoint keyboard = window.GrandP().pos();
    for (const int key : { 0, 1, 37, 44 }) {
        // keyPoint is relative to the keyboard, so the keyboard's place in the window is added.
        const QPoint at = keyboard + keyPoint(key);
        const QColor a = unlit.pixelColor(at);
        const QColor b = shot.pixelColor(at);
        // A lit key must differ by more than 40 in the summed red, green and blue distances.
        EXPECT_GT(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()), 40)
            << "key " << key;
    }
    // The wheels' caps moved off their first places.
    EXPECT_NE(shot.copy(window.WheelC11().geometry()), unlit.copy(window.WheelC11().geometry()));
    EXPECT_NE(shot.copy(window.ModC11().geometry()), unlit.copy(window.ModC11().geometry()));
}

} // namespace
