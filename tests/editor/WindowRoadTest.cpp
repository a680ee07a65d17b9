// The main window against the simulated instrument on the in-memory MIDI
// world, after the real start-up, used by mouse and keyboard.
#include "FakeTickClock.h"
#include "InstrumentMessages.h"
#include "InstrumentOnMidiWorld.h"
#include "InstrumentProtocol.h"
#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "app/EditorStartup.h"
#include "app/RealStartupSteps.h"
#include "base/Migration_Module.h"
#include "base/Pref_Module.h"
#include "base/WindowState.h"
#include "controls/EditACon.h"
#include "controls/EnvClass.h"
#include "controls/Group_Class.h"
#include "controls/LscrollClass.h"
#include "controls/OLEDClass.h"
#include "controls/ParBar.h"
#include "controls/TopFrame.h"
#include "controls/VoicePageState.h"
#include "controls/Wood_Class.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "editor/ModuleNewCommands.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiService.h"
#include "midi/MidiSettingsFile.h"
#include "model/Declaration_Module.h"
#include "model/DescriptorValues.h"
#include "model/ParameterTable.h"
#include "platform/widgets/QtPrompts.h"
#include "shell/PageRegistry.h"
#include "widgets/ZubBut.h"

#include "EditorWithMidi.h"
#include <QApplication>
#include <QEnterEvent>
#include <QMessageBox>
#include <QMouseEvent>

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the real start-up against a simulated instrument on an in-memory MIDI world, with one-shot
// timers fired by hand from passTime.
class StartRoad : public ::testing::Test {
protected:
    // The splash shows 200 ms after the window opens, its sixth 400 ms tick
    // starts its 150 ms close, and the edit buffer is asked for 100 ms later.
    static constexpr int kEditBufferRequestAt = 200 + 6 * 400 + 150 + 100;

    StartRoad()
    {
        // Timers are switched to hand-driven before anything creates one, so start-up timers wait
        // for passTime.
        OneShotTimer::driveByHand(true);
        // The service takes ownership of the world; world keeps a plain pointer, which stays valid
        // while the service holds the object.
        auto owned = std::make_unique<MidiWorld>();
        world = owned.get();
        MidiService::instance().setPlatform(std::move(owned));
        instrument = std::make_unique<InstrumentOnMidiWorld>(*world);
        // The port, spelt as model, a colon and name, is written into the MIDI settings file in
        // the preferences folder before start-up reads it.
        std::string port = InstrumentOnMidiWorld::kModel;
        port += ':';
        port += InstrumentOnMidiWorld::kName;
        folder.put(QString::fromLatin1(MidiSettingsFile::kFileName),
            QByteArray::fromStdString("0\n0\n0\n" + port + "\n\n" + port + "\noff\noff\noff\noff\n"));
    }
    ~StartRoad() override
    {
        // Teardown stops MIDI, discards the window, clears the page registrations, releases the
        // instrument and finally returns timers to their normal mode.
        MIDI_OSX_Module::KillMIDI_OSX();
        EditXWindow::discard();
        PageRegistry::clear();
        instrument.reset();
        OneShotTimer::driveByHand(false);
    }

    EditXWindow& start()
    {
        // Runs the real start-up steps with resources from AS1_RESOURCE_DIR, then clears the
        // instrument's record so tests see only what follows start-up.
        RealStartupSteps steps { QStringLiteral(AS1_RESOURCE_DIR) };
        EditXWindow& window = startEditorWithMidi(steps);
        instrument->clearReceived();
        return window;
    }

    // The splash's time and the edit buffer's arrival.
    void passStart()
    {
        // kEditBufferRequestAt + 50 = 2900 ms, which is past the request and leaves 50 ms for the
        // dump to come back; the record is cleared after that.
        passTime(kEditBufferRequestAt + 50);
        instrument->clearReceived();
    }

    // NRPN numbers and values the instrument received, in order.
    std::vector<std::pair<int, int>> nrpnsReceived()
    {
        // Rebuilds NRPNs from control changes on any channel (status 0xB0 to 0xBF): CC 99 and 98
        // give the number's high and low seven bits, CC 6 and 38 the value's. For example 99=0,
        // 98=79, 6=0, 38=80 yields (79, 80). A pair is emitted only on CC 38.
        std::vector<std::pair<int, int>> pairs;
        int number = 0;
        int high = 0;
        for (const auto& message : instrument->received()) {
            if (message.size() != 3 || (message[0] & 0xF0) != 0xB0)
                continue;
            if (message[1] == 99)
                number = message[2] * 128;
            else if (message[1] == 98)
                number += message[2];
            else if (message[1] == 6)
                high = message[2];
            else if (message[1] == 38)
                pairs.emplace_back(number, high * 128 + message[2]);
        }
        return pairs;
    }

    void passTime(int milliseconds)
    {
        // Steps one millisecond at a time: the clock advances, due timers fire, and waiting
        // messages are delivered until none remain, so replies are handled before the next
        // millisecond.
        for (int i = 0; i < milliseconds; ++i) {
            clock.advance(1);
            OneShotTimer::fireDue();
            while (instrument->deliver() > 0) { }
        }
    }

    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    FakeTickClock clock { 0 };
    MidiWorld* world = nullptr;
    std::unique_ptr<InstrumentOnMidiWorld> instrument;
};

TEST_F(StartRoad, TheSplashEndsAndTheInstrumentsEditBufferArrivesAndShows)
{
    EditXWindow& window = start();
    const std::vector<std::uint8_t> theirs = instrument->editBuffer();
    // The instrument's buffer must differ from the window's at first; otherwise its arrival could
    // not be seen.
    ASSERT_NE(Declaration_Module::EVL_EDIT.GetData(), theirs);

    // Activation during the splash asks for nothing.
    window.Event_Activate();
    // At 2849 ms nothing has been sent, despite the activation during the splash.
    passTime(kEditBufferRequestAt - 1);
    EXPECT_TRUE(instrument->received().empty());
    EXPECT_NE(Declaration_Module::EVL_EDIT.GetData(), theirs);

    passTime(1);
    // At 2850 ms exactly one edit-buffer request has gone out, and 50 ms later the reply has
    // replaced EVL_EDIT.
    const auto request = InstrumentMessages::shortRequest(InstrumentProtocol::kEditBufferRequest);
    EXPECT_EQ(instrument->received(), std::vector<std::vector<std::uint8_t>> { request });
    passTime(50);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), theirs);
    EXPECT_FALSE(window.ON_Intro);
    // The program display shows the instrument's program.
    EXPECT_EQ(window.DSPL().OLED()->CurSndT, "SIM U1-01");
}

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at)
{
    // Release events carry no held buttons; presses and releases name the left button, while moves
    // name none but report it held, as during a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST_F(StartRoad, AKnobDraggedOnTheTopStripSendsItsNrpn)
{
    EditXWindow& window = start();
    passStart();
    // Linear vertical dragging, so the drag's result does not hang on the
    // knob's angle.
    Pref_Module::Pref_Control[1] = 1;

    Group_Class& clock = *window.DSPL().ParGroupA(Group_Class::kClockGroup);
    ASSERT_TRUE(clock.isVisible());
    const ParameterDescriptor* knob = nullptr;
    // Keeps the last member of the clock group whose CntType is 3; the test uses that member as
    // the knob.
    for (std::int64_t index : clock.CntNo) {
        const ParameterDescriptor& member = Vozavor_DI1_Module::descriptorAt(index);
        if (member.CntType == 3)
            knob = &member;
    }
    ASSERT_NE(knob, nullptr);
    // The centre of the knob, taken from its descriptor's rectangle in the group's coordinates.
    const QPoint centre(static_cast<int>(knob->Left + knob->Width / 2), static_cast<int>(knob->Top + knob->Height / 2));
    // The edit-buffer byte at the knob's xIndex, read here and again after the drag.
    const std::uint8_t before = Declaration_Module::EVL_EDIT.GetData()[static_cast<std::size_t>(knob->xIndex)];

    // Pressed at the centre and dragged 20 px up in two moves.
    sendMouse(clock, QEvent::MouseButtonPress, centre);
    sendMouse(clock, QEvent::MouseMove, centre - QPoint(0, 10));
    sendMouse(clock, QEvent::MouseMove, centre - QPoint(0, 20));
    sendMouse(clock, QEvent::MouseButtonRelease, centre - QPoint(0, 20));
    passTime(10);

    const std::uint8_t after = Declaration_Module::EVL_EDIT.GetData()[static_cast<std::size_t>(knob->xIndex)];
    ASSERT_NE(after, before);
    const auto sent = nrpnsReceived();
    ASSERT_FALSE(sent.empty());
    // The last NRPN sent must carry the knob's NRPN number with the new byte value, and the
    // instrument's buffer must hold the same byte.
    EXPECT_EQ(sent.back(), std::make_pair(static_cast<int>(knob->NRPN), static_cast<int>(after)));
    EXPECT_EQ(instrument->editBuffer()[static_cast<std::size_t>(knob->xIndex)], after);
}

TEST_F(StartRoad, ThePageBarButtonsSwitchPagesByMouse)
{
    // A plain panel for the banks page is registered before start-up; the destructor clears
    // PageRegistry.
    PageRegistry::add(EditXWindow::kBanks, { .panel = [] { return new QWidget; } });
    EditXWindow& window = start();
    passStart();
    ParBar& bar = *window.DSPL().ParamBar();

    // Clicking BUTB brings the banks page in front, hiding EdP and showing PRBK; the voice button
    // reverses both.
    QTest::mouseClick(bar.BUTB(), Qt::LeftButton);
    EXPECT_EQ(DI1_FunctionsModule::Display_Type, DI1_FunctionsModule::kBanksPage);
    EXPECT_TRUE(window.EdP()->isHidden());
    EXPECT_FALSE(window.PRBK()->isHidden());

    QTest::mouseClick(bar.BUT(ParBar::kVoiceButton), Qt::LeftButton);
    EXPECT_EQ(DI1_FunctionsModule::Display_Type, DI1_FunctionsModule::kVoicePage);
    EXPECT_FALSE(window.EdP()->isHidden());
    EXPECT_TRUE(window.PRBK()->isHidden());
}

TEST_F(StartRoad, AnEnvelopeDraggedByMouseSendsItsNrpns)
{
    EditXWindow& window = start();
    passStart();
    // The voice page must be an EditACon; a dynamic_cast to a reference throws otherwise.
    auto& voice = dynamic_cast<EditACon&>(*window.EdP());
    // Filter envelope: attack 30, decay 90, sustain 64, release 127.
    for (const auto& [byte, value] :
        std::vector<std::pair<std::int64_t, std::int64_t>> { { 35, 30 }, { 37, 90 }, { 39, 64 }, { 41, 127 } })
        Declaration_Module::EVL_EDIT.SetParamChange(byte, value);
    // Clears whatever the value changes above sent, so that only the drag's messages are checked.
    instrument->clearReceived();

    EnvClass& graph = *voice.EnvA(EditACon::kFilterGroup);
    ASSERT_TRUE(graph.isVisible());
    // The decay handle, dragged up and to the left.
    sendMouse(graph, QEvent::MouseButtonPress, QPoint(58, 38));
    sendMouse(graph, QEvent::MouseMove, QPoint(48, 28));
    sendMouse(graph, QEvent::MouseButtonRelease, QPoint(48, 28));
    passTime(10);

    // Decay 90 becomes 80 and sustain 64 becomes 74, sent as NRPNs 79 and 80, and bytes 37 and 39
    // of the instrument's buffer follow.
    EXPECT_EQ(nrpnsReceived(), (std::vector<std::pair<int, int>> { { 79, 80 }, { 80, 74 } }));
    EXPECT_EQ(instrument->editBuffer()[37], 80);
    EXPECT_EQ(instrument->editBuffer()[39], 74);
}

TEST_F(StartRoad, TheRightSidePanelScrollsTheVoicePageAndTheVoiceButtonArrangesItAgain)
{
    EditXWindow& window = start();
    passStart();
    // A lower window, after which the right panel's scroller is expected to be visible.
    window.resize(1154, 500);
    auto& voice = dynamic_cast<EditACon&>(*window.EdP());
    Group_Class& oscillator1 = *voice.ParGroupA(1);
    ASSERT_EQ(oscillator1.y(), 0);

    Wood_Class& right = window.WoodR();
    const QPointF inside(10, 300);
    // An enter event at (10, 300) over the right panel, which brings up its scroller.
    QEnterEvent enter(inside, inside, right.mapToGlobal(inside));
    QApplication::sendEvent(&right, &enter);
    LscrollClass& scroller = *right.LS();
    ASSERT_TRUE(scroller.isVisible());
    // The lower end square steps one row.
    QTest::mouseClick(&scroller, Qt::LeftButton, {}, QPoint(8, scroller.height() - 8));
    // One step sets the scroller value to 1 and moves EditTop, and oscillator 1 with it, from 0 to
    // -98.
    EXPECT_EQ(scroller.Value, 1);
    EXPECT_EQ(Declaration_Module::EditTop, -98);
    EXPECT_EQ(oscillator1.y(), -98);

    // Another arrangement hides the oscillators; "VOICE" brings back
    // arrangement 0.
    ModuleNew::SendCommandMessage(0, 1004, 0, 0);
    EXPECT_EQ(Vozavor_DI1_Module::DispIndex, 4);
    EXPECT_TRUE(oscillator1.isHidden());
    // The voice button returns DispIndex to 0 and shows oscillator 1 again, keeping the scroll at
    // -98.
    QTest::mouseClick(window.DSPL().ParamBar()->BUT(ParBar::kVoiceButton), Qt::LeftButton);
    EXPECT_EQ(Vozavor_DI1_Module::DispIndex, 0);
    EXPECT_FALSE(oscillator1.isHidden());
    EXPECT_EQ(oscillator1.y(), -98);
}

TEST_F(StartRoad, EscAndTheQuitQuestionWorkByKeyboard)
{
    EditXWindow& window = start();
    passStart();
    window.showFullScreen();
    // Escape leaves full screen.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isFullScreen());

    // The platform's own question box, answered by keys: Tab to "No" and
    // Return keeps the window; Return on "Yes" quits.
    QtPrompts real;
    // The platform prompts replace the scripted ones; installPrompts returns the previous prompts
    // so they can be restored.
    Prompts* scripted = installPrompts(&real);
    const auto answerByKeys = [](std::vector<Qt::Key> keys) {
        // Scheduled with a zero delay so that it runs inside the modal event loop that close()
        // opens for the question.
        QTimer::singleShot(0, [keys] {
            auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no question is up";
            EXPECT_EQ(box->text(), "Are you sure you want to exit?");
            // The question takes the keyboard as it comes up.
            box->activateWindow();
            QApplication::processEvents();
            for (Qt::Key key : keys) {
                // Keys go to the focused widget, or to the box itself if nothing has focus.
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
                QTest::keyClick(target, key);
            }
        });
    };
    answerByKeys({ Qt::Key_Tab, Qt::Key_Return });
    // close() returns false when the answer is No: the window stays visible and QUITED stays
    // false.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(Migration_Module::QUITED);

    // The geometry is taken before the second close, to compare with what the preferences store.
    const QRect placed = window.geometry();
    answerByKeys({ Qt::Key_Return });
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(Migration_Module::QUITED);
    // The scripted prompts are put back before the check; the four lines from index 30 of
    // di1asrf.ini, joined by spaces, must read x, y, width and height of that geometry.
    installPrompts(scripted);
    // The preferences hold the window's rectangle of the moment it closed.
    EXPECT_EQ(folder.contentOf("di1asrf.ini").split('\n').mid(30, 4).join(' ').toStdString(),
        QStringLiteral("%1 %2 %3 %4")
            .arg(placed.x())
            .arg(placed.y())
            .arg(placed.width())
            .arg(placed.height())
            .toStdString());
}

} // namespace
