/*
 * Exercises the MIDI setup window through the detection fixture's recording MIDI world. It covers
 * how the window is created hidden at MIDI start, shown, activated and laid out. It also covers
 * how its buttons, pages, port lists, channel selector and check boxes change the MIDI_Module and
 * MIDI_OSX_Module globals and the traffic the world records. Activation refills the lists, selects
 * rows from the saved numbers and sends one poll; picking a row reopens ports in a fixed order and
 * polls again. Closing destroys the window while the service timers keep their modes, and
 * Show_MIDI_Setup then builds a fresh window.
 */
#include "DetectionFixture.h"

#include "midi/EditorChannel.h"
#include "midi/GlobalMidiChannel.h"
#include "widgets/MChannelClass.h"
#include "widgets/MSButton.h"
#include "widgets/msCheckClass.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

using Kind = MidiWorld::Event::Kind;

class MidiSetupWindowTest : public DetectionTest {
protected:
    // Three inputs and two outputs; the saved choice is input 2, output 1 and
    // the keyboard on input 3.
    void startWithPorts()
    {
        inputs = { world->addSource(endpoint("Synth", "In")), world->addSource(endpoint("Hub", "Port 2")),
            world->addSource(endpoint("Keys", "In")) };
        outputs = { world->addDestination(endpoint("Synth", "Out")), world->addDestination(endpoint("Hub", "Port 2")) };
        // These names select input row 1, output row 0 and, for the keyboard, input row 2.
        saveSettings("Hub:Port 2", "Synth:Out", "Keys:In");
        start();
    }

    // Shown and activated, as the menu item does it; the activation's poll is
    // left out of the record.
    MIDI_IOWindow& shown()
    {
        MIDI_Module::Show_MIDI_Setup();
        QApplication::processEvents();
        MIDI_IOWindow& setup = window();
        if (!setup.isActiveWindow())
            setup.Event_Activate();
        world->clearRecord();
        return setup;
    }

    static void pick(MidiListClass& list, int row)
    {
        // Clicks the centre of the row's rectangle in the viewport, so the selection goes through
        // the list's own mouse handling.
        const QRect cell = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    }

    std::vector<MidiObjectRef> inputs;
    std::vector<MidiObjectRef> outputs;
};

TEST_F(MidiSetupWindowTest, CreatedHiddenAtMidiStartAndShownOnThePortsPageWithTheSavedRows)
{
    startWithPorts();
    // Win_MIDI_IO is 1 while the window exists, even hidden; closing sets it to 0.
    ASSERT_TRUE(MIDI_IOWindow::exists());
    EXPECT_TRUE(window().isHidden());
    EXPECT_EQ(MIDI_Module::Win_MIDI_IO, 1);

    MIDI_Module::Show_MIDI_Setup();
    QApplication::processEvents();
    MIDI_IOWindow& setup = window();
    EXPECT_TRUE(setup.isActiveWindow()) << "showing activates it";
    EXPECT_TRUE(setup.isVisible());
    EXPECT_EQ(setup.windowTitle(), QStringLiteral("MIDI Setup"));
    EXPECT_EQ(setup.size(), QSize(613, 355));
    EXPECT_EQ(setup.minimumSize(), setup.maximumSize()) << "not resizable";
    EXPECT_FALSE(setup.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(setup.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(setup.CB_IN->isVisible());
    EXPECT_TRUE(setup.CB_KB->isHidden());
    // Rows are zero-based: "Hub:Port 2" is the second input.
    EXPECT_EQ(setup.CB_IN->ListIndex(), 1);
    EXPECT_EQ(setup.CB_OUT->ListIndex(), 0);
    EXPECT_EQ(setup.CB_KB->ListIndex(), 2);
    EXPECT_TRUE(setup.ChKbd->mValue);
    EXPECT_EQ(status().text, "Not Connected") << "the activation polled";
    // The frame is centred near (800, 500), allowing 2 pixels for rounding.
    const QPoint centre = setup.frameGeometry().center();
    EXPECT_NEAR(centre.x(), 800, 2);
    EXPECT_NEAR(centre.y(), 500, 2);
}

TEST_F(MidiSetupWindowTest, EveryControlHasItsTextAndPlace)
{
    start();
    MIDI_IOWindow& w = window();
    struct Case {
        const char* name;
        QWidget* control;
        QString text;
        QRect place;
    };
    const auto text = [](QLabel* label) { return label->text(); };
    const Case cases[] = {
        { "StatC", w.StatC, QString::fromLatin1(MIDI_IOWindow::kInterfaceHint), { 5, 3, 579, 18 } },
        { "MSButton1", w.MSButton1, QStringLiteral("MIDI PORTS"), { 5, 24, 198, 16 } },
        { "MSButton2", w.MSButton2, QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"), { 206, 24, 198, 16 } },
        { "MSButton3", w.MSButton3, QString(), { 406, 24, 198, 16 } },
        { "cbi_LB", w.cbi_LB, QStringLiteral("MIDI IN PORT"), { 20, 44, 270, 20 } },
        { "cbo_LB", w.cbo_LB, QStringLiteral("MIDI OUT PORT"), { 302, 44, 270, 20 } },
        { "CB_IN", w.CB_IN, QString(), { 20, 70, 270, 100 } },
        { "CB_OUT", w.CB_OUT, QString(), { 302, 70, 270, 100 } },
        { "mSChanCap", w.mSChanCap, QStringLiteral("MIDI Global Channel:"), { 27, 180, 122, 20 } },
        { "StatVIP", w.StatVIP,
            QStringLiteral("Important : In order for the editor to control the Vovaze AS-1 correctly set Global "
                           "settings as follows:"),
            { 27, 214, 555, 16 } },
        { "StaticText2", w.StaticText2,
            QStringLiteral(
                "To control the Vovaze AS-1 in real-time:\nMIDI Controller Enable:: ON\nMIDI Parameter Send: "
                "NRPN\nMIDI Parameter Receive:: NRPN\n\n"),
            { 27, 260, 223, 59 } },
        { "StaticText4", w.StaticText4,
            QStringLiteral(
                "For data communication:\nMIDI SysEx Enable: ON\nMIDI SysEx Cable: USB or MIDI (depending on "
                "the connection)\n\n"),
            { 262, 260, 342, 47 } },
        { "Gtt", w.Gtt, QStringLiteral("Poll"), { 416, 323, 69, 20 } },
        { "Welcl", w.Welcl, QStringLiteral("OK"), { 504, 323, 69, 20 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->geometry(), c.place);
        QString shownText;
        // Labels, push buttons and drawn MSButtons each keep their text differently; any other
        // control, such as a list, is expected to show an empty string.
        if (auto* label = qobject_cast<QLabel*>(c.control))
            shownText = text(label);
        else if (auto* button = qobject_cast<QPushButton*>(c.control))
            shownText = button->text();
        else if (auto* drawn = dynamic_cast<MSButton*>(c.control))
            shownText = drawn->Caption;
        EXPECT_EQ(shownText, c.text);
    }
    EXPECT_EQ(w.StatC->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(w.MChannel->pos(), QPoint(152, 180));
    for (MSButton* button : { w.MSButton1, w.MSButton2, w.MSButton3 })
        EXPECT_EQ(button->Style, 16);

    // The keyboard page's list takes the same place as the input list on the ports page.
    w.SetViews(MIDI_IOWindow::kKeyboardPage);
    const Case keyboardPage[] = {
        { "cbk_LB", w.cbk_LB, QStringLiteral("MIDI IN (Midi Controller) "), { 20, 44, 270, 20 } },
        { "CB_KB", w.CB_KB, QString(), { 20, 70, 270, 100 } },
        { "ChKbd_LB", w.ChKbd_LB, QStringLiteral("Activate MIDI Controller port"), { 380, 90, 213, 20 } },
        { "MIDIClock1_LB", w.MIDIClock1_LB, QStringLiteral("Enable MIDI Clock Thru to Midi Out"),
            { 380, 128, 213, 20 } },
    };
    for (const Case& c : keyboardPage) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->geometry(), c.place);
        if (auto* label = qobject_cast<QLabel*>(c.control))
            EXPECT_EQ(label->text(), c.text);
    }
    // The check boxes size themselves once open.
    EXPECT_EQ(w.ChKbd->pos(), QPoint(350, 90));
    EXPECT_EQ(w.MIDIClock1->pos(), QPoint(350, 128));
}

TEST_F(MidiSetupWindowTest, ButtonsReturnAndPagesDoWhatTheySay)
{
    startWithPorts();
    MIDI_IOWindow& w = shown();

    // Poll sends one global request to the current output, the saved row 0.
    w.Gtt->click();
    ASSERT_EQ(world->packets().size(), 1u);
    EXPECT_EQ(world->packets()[0].bytes, globalRequest());
    EXPECT_EQ(world->packets()[0].endpoint, outputs[0]);

    // The click point lies inside the 198 by 16 page button.
    QTest::mouseClick(w.MSButton2, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_TRUE(w.CB_KB->isVisible());
    EXPECT_TRUE(w.CB_IN->isHidden());
    EXPECT_TRUE(w.CB_OUT->isHidden());
    // Hidden page controls are also moved to a negative x.
    EXPECT_LT(w.CB_IN->x(), 0) << "moved out of the window";

    // Return reaches OK, which hides the window without destroying it.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden()) << "Return presses OK";
    EXPECT_TRUE(MIDI_IOWindow::exists());

    MIDI_Module::Show_MIDI_Setup();
    EXPECT_TRUE(window().CB_KB->isVisible()) << "the page stays across hiding";
    QTest::mouseClick(w.MSButton1, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_TRUE(w.CB_IN->isVisible());
    EXPECT_TRUE(w.CB_KB->isHidden());
}

TEST_F(MidiSetupWindowTest, ChannelSelectorShowsTheEditorsChannelAndSetsTheGlobalOne)
{
    Key_Piano_Module::MIDI_CH = 4;
    startWithPorts();
    MIDI_IOWindow& w = shown();
    // The caption is one-based: MIDI_CH 4 shows as "Channel 5".
    EXPECT_EQ(w.MChannel->Cap, QStringLiteral("Channel 5"));

    struct Case {
        int tag;
        std::uint8_t sentOnStatus;
        std::uint8_t value;
        std::int64_t channelAfter;
    };
    // Sent on the channel in force before the change.
    const Case cases[] = { { MChannelClass::kFirstTag + 9, 0xB4, 9, 8 }, { MChannelClass::kFirstTag, 0xB8, 0, 0 },
        { MChannelClass::kFirstTag + 16, 0xB0, 16, 15 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        prompts.expectPopUpMenuTree(c.tag);
        world->clearRecord();
        QTest::mouseClick(w.MChannel, Qt::LeftButton, {}, QPoint(10, 8));
        // NRPN 1026 is 8 * 128 + 2, hence 8 and 2 in controllers 99 and 98, and the menu value
        // goes out as the data-entry LSB with MSB 0. Value 9 leaves MIDI_CH 8, value 16 leaves 15,
        // and value 0 leaves 0. Each send uses the channel left by the previous case: 0xB4, then
        // 0xB8, then 0xB0.
        const Bytes expected { c.sentOnStatus, 99, 8, c.sentOnStatus, 98, 2, c.sentOnStatus, 6, 0, c.sentOnStatus, 38,
            c.value };
        EXPECT_EQ(world->sentBytes(), expected) << "NRPN 1026";
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, c.channelAfter);
        EXPECT_EQ(w.MChannel->Cap, MChannelClass::channelText(c.tag - MChannelClass::kFirstTag));
    }

    world->clearRecord();
    for (const std::int64_t outside : { -1, 17 })
        Global_Module::SetMidiChan(outside);
    EXPECT_TRUE(world->record().empty()) << "no such channel: nothing sent";
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);
}

TEST_F(MidiSetupWindowTest, ClockThruFollowsItsCheckBox)
{
    MIDI_Module::ClockOn = true;
    startWithPorts();
    MIDI_IOWindow& w = shown();
    EXPECT_TRUE(w.MIDIClock1->mValue) << "shown at open";
    w.SetViews(MIDI_IOWindow::kKeyboardPage);
    // Each click on the check box flips ClockOn.
    QTest::mouseClick(w.MIDIClock1, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(MIDI_Module::ClockOn);
    QTest::mouseClick(w.MIDIClock1, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(MIDI_Module::ClockOn);
}

TEST_F(MidiSetupWindowTest, EachActivationListsSelectsWithoutOpeningAndPollsOnce)
{
    struct Case {
        const char* name;
        std::int64_t in, out, kbd;
        int inRow, outRow, kbdRow;
        bool keyboardBox;
        std::int64_t inAfter, outAfter;
    };
    // Numbers past the end of a list select row 0 for input and output and reset those numbers to
    // 0. For the keyboard, such a number selects nothing and clears its box. A saved -1 selects
    // nothing and stays -1.
    const Case cases[] = {
        { "saved ports", 1, 0, 2, 1, 0, 2, true, 1, 0 },
        { "none found at start", -1, -1, -1, -1, -1, -1, false, -1, -1 },
        { "past the lists", 3, 2, 3, 0, 0, -1, false, 0, 0 },
    };
    startWithPorts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MIDI_Module::MIDI_IN_NUMBER = c.in;
        MIDI_Module::MIDI_OUT_NUMBER = c.out;
        MIDI_Module::MIDI_KBD_NUMBER = c.kbd;
        world->clearRecord();
        window().Event_Activate();
        EXPECT_EQ(window().CB_IN->ListIndex(), c.inRow);
        EXPECT_EQ(window().CB_OUT->ListIndex(), c.outRow);
        EXPECT_EQ(window().CB_KB->ListIndex(), c.kbdRow);
        EXPECT_EQ(window().ChKbd->mValue, c.keyboardBox);
        EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, c.inAfter);
        EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, c.outAfter);
        // Activation selects rows without connecting or disconnecting any port and sends exactly
        // one packet.
        EXPECT_TRUE(eventsOf(Kind::Connect).empty()) << "selections open nothing";
        EXPECT_TRUE(eventsOf(Kind::Disconnect).empty());
        EXPECT_EQ(world->packets().size(), 1u) << "one poll";
        EXPECT_EQ(Declarations::GONOT, 0);
    }

    // A port that went away is gone from the refilled list.
    world->unplug(inputs[2]);
    window().Event_Activate();
    EXPECT_EQ(window().CB_IN->count(), 2);
    EXPECT_EQ(window().CB_KB->count(), 2);
}

TEST_F(MidiSetupWindowTest, PickingAPortReopensInputThenOutputThenPolls)
{
    startWithPorts();
    MIDI_IOWindow& w = shown();
    ASSERT_TRUE(w.ChKbd->mValue);
    // Clears the record, clicks a row, and returns the kind and port of every event that followed,
    // in order.
    const auto picks = [&](MidiListClass& list, int row) {
        world->clearRecord();
        pick(list, row);
        std::vector<std::pair<Kind, MidiObjectRef>> order;
        for (const auto& event : world->record())
            order.emplace_back(event.kind, event.port);
        return order;
    };

    const auto order = picks(*w.CB_OUT, 1);
    // Picking an output first disconnects and reconnects the input port, then the output port,
    // then polls through the output port.
    const std::vector<std::pair<Kind, MidiObjectRef>> expected { { Kind::Disconnect, inPort() },
        { Kind::Connect, inPort() }, { Kind::Disconnect, MIDI_OSX_Module::outport },
        { Kind::Connect, MIDI_OSX_Module::outport }, { Kind::Packet, MIDI_OSX_Module::outport } };
    EXPECT_EQ(order, expected) << "the input is reopened too";
    EXPECT_EQ(MIDI_OSX_Module::currentDest, outputs[1]);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 1);

    // The keyboard's row cannot be the synthesizer's input as well.
    picks(*w.CB_IN, 2);
    // Making the keyboard's row the synthesizer's input clears the keyboard box, but the keyboard
    // port stays connected to that source.
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 2);
    EXPECT_EQ(MIDI_OSX_Module::currentSource, inputs[2]);
    EXPECT_TRUE(world->isConnected(kbdPort(), inputs[2])) << "the keyboard port stays open";
}

TEST_F(MidiSetupWindowTest, WithAnEmptyListNothingOpens)
{
    // Only a destination exists, so the input and keyboard lists are empty.
    world->addDestination(endpoint("Synth", "Out"));
    start();
    MIDI_IOWindow& w = shown();
    EXPECT_EQ(w.CB_IN->count(), 0);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0);
    EXPECT_FALSE(w.ChKbd->mValue);
    // With no input to open, neither picking an output nor calling CONNECT records any event.
    pick(*w.CB_OUT, 0);
    EXPECT_TRUE(world->record().empty());
    w.CONNECT();
    EXPECT_TRUE(world->record().empty());
}

TEST_F(MidiSetupWindowTest, ClosingDestroysTheWindowButNotItsTimersAndShowingMakesAFreshOne)
{
    const MidiObjectRef synth = world->addDestination(endpoint("Vovaze AS-1", "Vovaze AS-1"));
    startWithPorts();
    MIDI_IOWindow& w = shown();
    // Switches to the keyboard page, which the fresh window shown later does not keep.
    w.MSButton2_Changed();
    MidiService::setMode(service().PArMIDITimer, Mode::Single);

    QPointer<MIDI_IOWindow> closed(&w);
    w.close();
    EXPECT_EQ(MIDI_Module::Win_MIDI_IO, 0);
    EXPECT_FALSE(MIDI_IOWindow::exists());
    // Deferred deletion is flushed so the QPointer can show that the window is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull()) << "destroyed";
    EXPECT_EQ(MidiService::mode(service().PArMIDITimer), Mode::Single) << "a pending drain still applies";
    EXPECT_EQ(MidiService::mode(service().SearchForIF), Mode::Single);

    world->clearRecord();
    // The search timer's action still polls, and sends to the destination added at the top of this
    // test.
    fireSearch();
    ASSERT_EQ(world->packets().size(), 1u) << "the auto-detect still polls";
    EXPECT_EQ(world->packets()[0].bytes, globalRequest());
    EXPECT_EQ(world->packets()[0].endpoint, synth);

    // discard clears what is left, so Show_MIDI_Setup builds a new window with its initial status
    // text and page.
    MIDI_IOWindow::discard();
    MIDI_Module::Show_MIDI_Setup();
    MIDI_IOWindow& fresh = window();
    EXPECT_EQ(status().text, MIDI_IOWindow::kInterfaceHint) << "its initial text";
    EXPECT_EQ(MIDI_Module::Win_MIDI_IO, 1);
    EXPECT_TRUE(fresh.CB_IN->isVisible()) << "on the ports page";
    EXPECT_EQ(statusTimer(), Mode::Multiple);
}

TEST_F(MidiSetupWindowTest, PanelIsFilledUnlessTheAppearanceIsDark)
{
    start();
    MIDI_IOWindow& w = window();
    // A point near the lower-right corner with no control over it shows the panel fill.
    const QPoint bare(600, 345);
    EXPECT_EQ(w.grab().toImage().pixel(bare) & 0xFFFFFF, 0x414141u);

    const QPalette light = QApplication::palette();
    QPalette dark = light;
    // With a dark Window colour the panel is left unfilled and the palette colour shows through.
    dark.setColor(QPalette::Window, QColor(0x20, 0x22, 0x25));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    EXPECT_EQ(w.grab().toImage().pixel(bare) & 0xFFFFFF, 0x202225u);
    // The palette is restored so later tests see the default appearance.
    QApplication::setPalette(light);
}

} // namespace
