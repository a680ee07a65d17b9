/*
 * Tests how the editor finds the synthesizer. The one-time auto search opens every input whose
 * name matches and polls the first matching output with a global request. While waiting, the
 * status line blinks Not Connected and the online flag is cleared. Global dumps, edit buffer dumps
 * and identity replies each change the text, look and flag in their own way. Further checks cover
 * a status tick rescanning only when port counts change, the tick stopping without a window, and
 * the online label painting the flag as it stands.
 */
#include "DetectionFixture.h"

namespace {

using Kind = MidiWorld::Event::Kind;

TEST_F(DetectionTest, AutoDetectOpensEveryMatchingInputAndPollsTheFirstMatchingOutput)
{
    world->addSource(endpoint("a", "b"));
    // Matching ignores case: in1 and in3 match while a and c do not.
    const MidiObjectRef in1 = world->addSource(endpoint("Vovaze AS-1", "Vovaze AS-1"));
    world->addSource(endpoint("c", "d"));
    const MidiObjectRef in3 = world->addSource(endpoint("VOVAZE AS-1", "vovaze as-1"));
    world->addDestination(endpoint("x", "y"));
    const MidiObjectRef out1 = world->addDestination(endpoint("vovaze as-1", "Vovaze AS-1"));
    world->addDestination(endpoint("z", "w"));
    world->addDestination(endpoint("Vovaze AS-1", "Vovaze AS-1"));
    start();
    world->clearRecord();

    fireSearch();

    EXPECT_EQ(connectsOn(inPort()), (std::vector<MidiObjectRef> { in1, in3 })) << "both inputs, in turn";
    // 3 is in3's place among the four sources; each match was connected in turn, so the last one
    // stays.
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 3) << "the last matching input stays";
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "VOVAZE AS-1:vovaze as-1") << "saved at quit";
    EXPECT_EQ(connectsOn(MIDI_OSX_Module::outport), (std::vector<MidiObjectRef> { out1 }));
    // Only the first matching output, at index 1, is opened and polled; the exact match at index 3
    // is never reached.
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 1);
    const auto packets = world->packets();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0].bytes, globalRequest());
    EXPECT_EQ(packets[0].endpoint, out1);
    EXPECT_EQ(status().text, "Not Connected");

    // Nothing arms it again: it ran once for this run.
    EXPECT_EQ(MidiService::mode(service().SearchForIF), Mode::Off);
    // Opening the setup window must not arm the search again.
    MIDI_Module::Show_MIDI_Setup();
    window().Event_Activate();
    EXPECT_EQ(MidiService::mode(service().SearchForIF), Mode::Off);
}

TEST_F(DetectionTest, AutoDetectMatchesTheWholeNameOnlyAndPollsOnlyWithAnOutput)
{
    world->addDestination(endpoint("Other", "Out"));
    const MidiObjectRef in = world->addSource(endpoint("Vovaze AS-1", "Vovaze AS-1"));
    MidiWorld::EndpointProperties hub;
    hub.name = "Hub";
    const std::int32_t hubId = world->uniqueIdOf(world->addDevice(hub));
    MidiWorld::EndpointProperties throughHub = endpoint("Vovaze AS-1", "Vovaze AS-1");
    // The hub's name is added to this destination's full name, so it is no longer a whole-name
    // match and gets no poll.
    throughHub.connection = MidiWorld::connectionBytes({ hubId });
    world->addDestination(throughHub);
    start();
    ASSERT_EQ(MIDI_Module::MIDIPORT_OUT_NAME[2], "Vovaze AS-1:Vovaze AS-1:Hub");
    tick(); // the first tick ends the status timer of the new window
    const Status before = status();
    world->clearRecord();

    fireSearch();

    EXPECT_EQ(connectsOn(inPort()), (std::vector<MidiObjectRef> { in }));
    EXPECT_TRUE(world->packets().empty()) << "no output matched: no poll";
    EXPECT_EQ(status().text, before.text);
    EXPECT_EQ(statusTimer(), Mode::Off) << "nothing blinks";
}

TEST_F(DetectionTest, TheFirstTickFindsTheInitialTextAndStopsTheStatusTimer)
{
    start();
    ASSERT_TRUE(MIDI_IOWindow::exists());
    // A new window starts the status timer repeating with kInterfaceHint shown.
    EXPECT_EQ(statusTimer(), Mode::Multiple);
    EXPECT_EQ(status().text, MIDI_IOWindow::kInterfaceHint);
    tick();
    EXPECT_EQ(statusTimer(), Mode::Off);
    const Status after = status();
    EXPECT_EQ(after.text, MIDI_IOWindow::kInterfaceHint);
    EXPECT_EQ(after.colour, 0xFFFFFFu);
    EXPECT_FALSE(after.bold);
    EXPECT_TRUE(after.visible);
}

TEST_F(DetectionTest, PollBlinksNotConnectedUntilAGlobalDumpShowsTheSynthesizerOnLine)
{
    openSynthOutput();
    start();
    On_line_module::ON_LINE = true;
    world->clearRecord();

    // Poll clears ON_LINE, shows Not Connected in bold, sends one global request, and starts both
    // the single-shot label timer and the repeating status blink at 500 ms.
    ModelSelect::Poll();
    Status now = status();
    EXPECT_EQ(now.text, "Not Connected");
    EXPECT_EQ(now.colour, 0xFF5959u);
    EXPECT_TRUE(now.bold);
    EXPECT_TRUE(now.visible);
    EXPECT_FALSE(On_line_module::ON_LINE);
    EXPECT_TRUE(onlineTimer->TimerONLINE.isActive()) << "the label timer is armed";
    EXPECT_TRUE(onlineTimer->TimerONLINE.isSingleShot());
    EXPECT_EQ(onlineTimer->TimerONLINE.interval(), 500);
    EXPECT_EQ(statusTimer(), Mode::Multiple);
    EXPECT_EQ(service().TimerConn.interval(), 500);
    ASSERT_EQ(world->packets().size(), 1u);
    EXPECT_EQ(world->packets()[0].bytes, globalRequest());

    // Each tick toggles visibility, hiding the line first, while the text stays.
    for (const bool visible : { false, true, false }) {
        tick();
        EXPECT_EQ(status().visible, visible);
        EXPECT_EQ(status().text, "Not Connected");
    }
    EXPECT_EQ(world->packets().size(), 1u) << "unchanged ports: no new poll";

    // A global dump shows the online text in the plain look, makes the line visible, stops the
    // blink and raises the flag.
    route(globalDump());
    now = status();
    EXPECT_EQ(now.text, "Vovaze AS-1 ON-LINE");
    EXPECT_EQ(now.colour, 0xFFFFFFu);
    EXPECT_FALSE(now.bold);
    EXPECT_TRUE(now.visible) << "also when the blink had hidden it";
    EXPECT_EQ(statusTimer(), Mode::Off);
    EXPECT_TRUE(On_line_module::ON_LINE);
}

TEST_F(DetectionTest, EditBufferDumpSetsTheFlagOnlyAndAGlobalDumpWithoutAWindowChangesNoStatus)
{
    openSynthOutput();
    start();
    ModelSelect::Poll();
    // An edit buffer dump only raises the flag; the text and the blink stay.
    route(editBufferDump());
    EXPECT_TRUE(On_line_module::ON_LINE);
    EXPECT_EQ(status().text, "Not Connected");
    EXPECT_EQ(statusTimer(), Mode::Multiple) << "still blinking";

    window().close();
    ASSERT_FALSE(MIDI_IOWindow::exists());
    ASSERT_EQ(MIDI_Module::Win_MIDI_IO, 0);
    On_line_module::ON_LINE = false;
    // With the window closed, a global dump still raises the flag but creates no window.
    route(globalDump());
    EXPECT_TRUE(On_line_module::ON_LINE);
    EXPECT_FALSE(MIDI_IOWindow::exists()) << "no window was made to show it";
    EXPECT_EQ(MIDI_Module::Win_MIDI_IO, 0);
}

TEST_F(DetectionTest, IdentityRepliesSetTheStatusTextAndTheFlagOnlyForTheSynthesizer)
{
    struct Case {
        const char* name;
        Bytes reply;
        bool flagBefore;
        std::string text; // empty: the status line keeps its text
        bool flagAfter;
    };
    const Bytes sixBytes { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0xF7 };
    // Cut to 11 bytes plus an end byte, the reply keeps the identity and main version but loses
    // the voice bytes.
    Bytes twelveBytes = identityReply(0x2D, 0x25, 0x07, 0x02);
    twelveBytes.resize(11);
    twelveBytes.push_back(0xF7);
    // Versions are read as hex digits: main 0x25 gives 2.5, and voice bytes 0x07 then 0x02 give
    // 2.7, with the later byte as the major part. A reply from another device leaves the flag as
    // it was.
    const Case cases[] = {
        { "the synthesizer", identityReply(0x2D, 0x25, 0x07, 0x02), false,
            " AS-1 Main Software version: 2.5 Voice Software version: 2.7", true },
        { "versions with two digits", identityReply(0x2D, 0x12, 0x03, 0x01), false,
            " AS-1 Main Software version: 1.2 Voice Software version: 1.3", true },
        { "another device", identityReply(0x2E, 0x25, 0x07, 0x02), false, "Connected - Device Unknown", false },
        { "another device keeps the flag raised", identityReply(0x2C, 0x25, 0x07, 0x02), true,
            "Connected - Device Unknown", true },
        { "too short for the versions", twelveBytes, false, "Connected - Device Unknown", false },
        { "too short for the identity", sixBytes, false, "", false },
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().SetStatusText(QStringLiteral("previous text"));
        On_line_module::ON_LINE = c.flagBefore;
        world->clearRecord();
        route(c.reply);
        EXPECT_EQ(status().text, c.text.empty() ? "previous text" : c.text);
        EXPECT_EQ(On_line_module::ON_LINE, c.flagAfter);
        EXPECT_TRUE(world->record().empty()) << "nothing is sent in answer";
    }
}

TEST_F(DetectionTest, IdentityReplyKeepsTheLookUntilTheNextTickAndMakesAWindowWhenThereIsNone)
{
    openSynthOutput();
    start();
    ModelSelect::Poll();
    tick(); // hidden by the blink
    // The reply comes while the blink has hidden the line; the text is set, but colour, bold and
    // visibility stay until the next tick restores the plain look and stops the timer.
    route(identityReply(0x2D, 0x25, 0x07, 0x02));
    Status now = status();
    EXPECT_EQ(now.colour, 0xFF5959u);
    EXPECT_TRUE(now.bold);
    EXPECT_FALSE(now.visible);
    tick();
    now = status();
    EXPECT_EQ(now.text, " AS-1 Main Software version: 2.5 Voice Software version: 2.7");
    EXPECT_EQ(now.colour, 0xFFFFFFu);
    EXPECT_FALSE(now.bold);
    EXPECT_TRUE(now.visible);
    EXPECT_EQ(statusTimer(), Mode::Off);

    MIDI_IOWindow::discard();
    // Without a window an identity reply creates one, left hidden, to hold its status text.
    route(identityReply(0x2E, 0, 0, 0));
    ASSERT_TRUE(MIDI_IOWindow::exists());
    EXPECT_TRUE(window().isHidden());
    EXPECT_EQ(status().text, "Connected - Device Unknown");
}

TEST_F(DetectionTest, WhileNotConnectedAChangedPortCountListsAndPollsAgain)
{
    world->addSource(endpoint("Synth", "In"));
    const MidiObjectRef gone = world->addSource(endpoint("Keys", "In"));
    world->addDestination(endpoint("Synth", "Out"));
    saveSettings("Synth:In", "Synth:Out", "");
    start();
    ModelSelect::Poll();
    world->clearRecord();

    // One device out and another in between two ticks: the counts agree.
    world->unplug(gone);
    world->addSource(endpoint("Pads", "In"));
    // The counts are unchanged, so there is no relisting and no poll, even though a name changed.
    tick();
    EXPECT_TRUE(world->packets().empty());
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME[2], "Keys:In") << "not listed again";

    // One more output changes a count, so the next tick lists both directions again, refreshes the
    // port lists and polls once more.
    world->addDestination(endpoint("Other", "Out"));
    tick();
    EXPECT_EQ(MIDI_Module::MIDIPORT_OUT_COUNT, 2);
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME[2], "Pads:In");
    EXPECT_EQ(window().CB_OUT->count(), 2);
    EXPECT_EQ(window().CB_IN->PortName[1], QStringLiteral("Pads:In"));
    ASSERT_EQ(world->packets().size(), 1u) << "polled once more";
    EXPECT_EQ(world->packets()[0].bytes, globalRequest());
    EXPECT_EQ(status().text, "Not Connected");

    world->clearRecord();
    tick();
    EXPECT_TRUE(world->packets().empty()) << "the new counts are the listed ones";
}

TEST_F(DetectionTest, TheStatusTickWithoutAWindowStopsItself)
{
    openSynthOutput();
    start();
    ModelSelect::Poll();
    window().close();
    ASSERT_FALSE(MIDI_IOWindow::exists());
    EXPECT_EQ(statusTimer(), Mode::Multiple) << "the timer lives with the MIDI service";
    // With no window the tick turns its own timer off rather than creating a window.
    tick();
    EXPECT_EQ(statusTimer(), Mode::Off);
    EXPECT_FALSE(MIDI_IOWindow::exists()) << "a tick makes no window";
}

TEST_F(DetectionTest, TheLabelShowsTheFlagAsItStandsWhenTheTimerFires)
{
    QWidget strip;
    strip.setAttribute(Qt::WA_DontShowOnScreen);
    strip.resize(80, 20);
    QPalette black = strip.palette();
    black.setColor(QPalette::Window, Qt::black);
    strip.setPalette(black);
    strip.setAutoFillBackground(true);
    onlineLabel->setParent(&strip);
    onlineLabel->setGeometry(OnLineClass::kTopStripPlace.translated(-151, 0));
    strip.show();

    // The reference image draws the text at baseline 12 in the bold 10-point pixel font, light
    // grey on black.
    const auto expected = [&](const char* text) {
        QImage image(onlineLabel->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter g(&image);
        g.setFont(PixelFont::system(10, true));
        g.setPen(QColor(0xF0, 0xF0, 0xF0));
        PixelFont::drawAtBaseline(g, 0, 12, QLatin1String(text));
        return image;
    };
    const auto shown
        = [&] { return strip.grab(onlineLabel->geometry()).toImage().convertToFormat(QImage::Format_RGB32); };

    // OnLine_test arms the label timer. Its action shows the flag as it stands, and a later change
    // of the flag appears at the next paint without another timer shot.
    On_line_module::OnLine_test();
    EXPECT_TRUE(onlineTimer->TimerONLINE.isActive());
    onlineTimer->TimerONLINE_Action();
    EXPECT_EQ(shown(), expected("OFF-LINE"));
    On_line_module::ON_LINE = true; // an answer after the 500 ms
    EXPECT_EQ(shown(), expected("ON-LINE")) << "the next paint shows it";
    // Detached so the strip, as its Qt parent, does not delete the label the fixture owns.
    onlineLabel->setParent(nullptr);
}

} // namespace
