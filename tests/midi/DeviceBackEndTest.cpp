/*
 * Exercises the PC MIDI back end against a scripted device world. Each test adds named inputs and
 * outputs to `devices`, writes settings with saveSettings(input, output, keyboard) and calls
 * start(). It then checks the MIDI_Module globals, the ordered record of opens, starts, connects
 * and closes, the recorded sends and the lamp reports. Input reaches the editor only when idle()
 * runs the polling step, and KillMIDI_PC writes the settings file that savedLines() reads back.
 * Globals carry over between steps inside a test, so each expectation depends on the calls made
 * before it.
 */
#include "DeviceBackEndFixture.h"

#include "midi/MidiSends.h"
#include "midi/MidiTimerActions.h"
#include "midi/windows/MidiListClass.h"
#include "model/Declaration_Module.h"
#include "platform/midi/MidiDeviceErrors.h"
#include "platform/midi/MidiError.h"
#include "widgets/msCheckClass.h"

#include <QLabel>

namespace {

using namespace MIDI_Module;
using Mode = MidiService::TimerMode;

// The saved names differ from the listed ones only in letter case, so matching ignores case.
// Inputs 1 and 2 both match, and so do outputs 0 and 2; the expected numbers require the later
// index of each pair.
TEST_F(DeviceBackEndTest, StartUpListsMatchesSavedNamesAndOpensOutputInputKeyboardInOrder)
{
    const auto keys = devices->addInput("Keys");
    devices->addInput("Vovaze AS-1");
    const auto synthIn = devices->addInput("VOVAZE as-1");
    // A nameless input still counts, giving four inputs, but it has no text to list.
    devices->addInput(std::nullopt);
    devices->addOutput("Vovaze AS-1");
    devices->addOutput("Other");
    const auto synthOut = devices->addOutput("vovaze AS-1");
    // The name table is indexed from 1, so slot 4 belongs to the nameless fourth input; filling it
    // shows that the listing leaves that slot alone.
    MIDIPORT_IN_NAME[4] = "from an earlier listing";
    saveSettings("vovaze as-1", "VOVAZE AS-1", "KEYS");

    start();

    // Start-up puts the idle-polling timer in repeating mode every 100 ms and makes exactly one
    // client.
    EXPECT_EQ(MidiService::mode(service().WinMIDITimer), Mode::Multiple);
    EXPECT_EQ(service().WinMIDITimer.interval(), 100);
    EXPECT_EQ(devices->clientsMade(), 1);
    EXPECT_EQ(MIDIPORT_IN_COUNT, 4);
    EXPECT_EQ(MIDIPORT_OUT_COUNT, 3);
    // Slot 2 is input 1, the first of the matching names, listed with its own capitals.
    EXPECT_EQ(MIDIPORT_IN_NAME[2], "Vovaze AS-1") << "names as the devices report them";
    EXPECT_EQ(MIDIPORT_IN_NAME[4], "from an earlier listing") << "a device without a descriptor keeps the old text";
    EXPECT_EQ(MIDI_IN_NUMBER, 2) << "the last device of the name wins";
    EXPECT_EQ(MIDI_OUT_NUMBER, 2);
    EXPECT_EQ(MIDI_KBD_NUMBER, 0);
    // After a match the strings take the listed device's spelling, not the saved one.
    EXPECT_EQ(MIDI_IN_STRING, "VOVAZE as-1");
    EXPECT_EQ(MIDI_OUT_STRING, "vovaze AS-1");
    EXPECT_EQ(MIDI_KBD_STRING, "Keys");

    const auto& record = devices->record();
    // The output opens first so that the keyboard, opened last, can be connected to it; the
    // synthesizer input is opened and started in between.
    ASSERT_EQ(kinds(),
        (std::vector<Kind> {
            Kind::OpenOutput, Kind::OpenInput, Kind::StartInput, Kind::OpenInput, Kind::Connect, Kind::StartInput }));
    EXPECT_EQ(record[0].device, synthOut);
    EXPECT_EQ(record[1].device, synthIn);
    EXPECT_EQ(record[1].value, 65536);
    EXPECT_EQ(record[3].device, keys);
    EXPECT_EQ(record[3].value, 1024);
    // The Connect event's value is the handle of the output device that was opened as record[0].
    EXPECT_EQ(record[4].value, synthOut) << "the keyboard is joined to the output opened before it";

    // The auto-detect timer is armed once with a 1000 ms interval, and the setup window is created
    // but left hidden.
    EXPECT_EQ(MidiService::mode(service().SearchForIF), Mode::Single);
    EXPECT_EQ(service().SearchForIF.interval(), 1000);
    EXPECT_TRUE(MIDI_IOWindow::exists());
    EXPECT_TRUE(MIDI_IO().isHidden());
}

// Longer names that only begin with the synthesizer's name are skipped. Detection opens and starts
// the input before it opens the output, the reverse of start-up.
TEST_F(DeviceBackEndTest, AutoDetectFindsTheDeviceNamedAsTheSynthesizerAndNothingLonger)
{
    devices->addInput("Vovaze AS-1 MIDI");
    const auto synthIn = devices->addInput("Vovaze AS-1");
    devices->addOutput("Vovaze AS-1 MIDI");
    const auto synthOut = devices->addOutput("VOVAZE AS-1");
    start();
    // With nothing saved, start-up chooses no input (-1) and opens no device until the search
    // timer fires.
    ASSERT_EQ(MIDI_IN_NUMBER, -1);
    ASSERT_TRUE(devices->record().empty()) << "nothing saved, nothing opened";

    // fire() runs the search timer's action directly, without waiting for its interval.
    service().fire(service().SearchForIF);
    EXPECT_EQ(MIDI_IN_NUMBER, 1);
    EXPECT_EQ(MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(MIDI_IN_STRING, "Vovaze AS-1");
    EXPECT_EQ(MIDI_OUT_STRING, "VOVAZE AS-1");
    const auto& record = devices->record();
    ASSERT_EQ(kinds(), (std::vector<Kind> { Kind::OpenInput, Kind::StartInput, Kind::OpenOutput }));
    EXPECT_EQ(record[0].device, synthIn);
    EXPECT_EQ(record[2].device, synthOut);
}

// The keyboard name "hub" matches input 0 ignoring case, the same device as the saved synthesizer
// input. Only one input is therefore opened and started, and no keyboard connect appears.
TEST_F(DeviceBackEndTest, TheKeyboardIsNeverOpenedOnTheSynthesizersInput)
{
    const auto shared = devices->addInput("Hub");
    const auto keys = devices->addInput("Keys");
    devices->addOutput("Synth");
    saveSettings("Hub", "Synth", "hub");
    start();
    EXPECT_EQ(MIDI_IN_NUMBER, 0);
    EXPECT_EQ(MIDI_KBD_NUMBER, 0) << "both found on one device";
    EXPECT_EQ(kinds(), (std::vector<Kind> { Kind::OpenOutput, Kind::OpenInput, Kind::StartInput }));
    EXPECT_EQ(MIDI_KBD_STRING, "hub") << "the saved name stays";

    // A keyboard opened elsewhere stays open when it is moved onto the
    // synthesizer's input.
    MIDI_KBD_NUMBER = 1;
    // Opening the keyboard on input 1 first gives it a device to move from.
    MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE();
    devices->clearRecord();
    MIDI_KBD_NUMBER = 0;
    // Moving the keyboard to input 0 records nothing, so the keyboard on input 1 is neither closed
    // nor reopened.
    MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE();
    EXPECT_TRUE(devices->record().empty());
    // The note from Keys reaches the output. The same kind of note on the synthesizer's input is
    // not passed on, so exactly one message is sent.
    devices->injectShort(keys, 0x90, 0x30, 0x40);
    devices->injectShort(shared, 0x90, 0x31, 0x40);
    idle();
    EXPECT_EQ(sentBytes(), (std::vector<Bytes> { { 0x90, 0x30, 0x40 } }));
}

// Each case makes the device at the chosen index fail: "Broken In" is input 2 and "Broken Out" is
// output 1. Input cases fail either at open (kInUse) or at start (kFailed).
TEST_F(DeviceBackEndTest, ADeviceThatCannotOpenOrStartLeavesItsDirectionClosedAndTheOldNameSaved)
{
    struct Case {
        const char* what;
        bool input;
        bool output;
        bool startFails;
        std::int64_t* number;
        std::string* name;
        int numberLine;
        int nameLine;
        void (*activate)();
    };
    const Case cases[] = {
        { "input, open", true, false, false, &MIDI_IN_NUMBER, &MIDI_IN_STRING, MidiSettingsFile::kInNumberLine,
            MidiSettingsFile::kInNameLine, &MIDI_PC_Module::MIDI_IN_PC_ACTIVATE },
        { "input, start", true, false, true, &MIDI_IN_NUMBER, &MIDI_IN_STRING, MidiSettingsFile::kInNumberLine,
            MidiSettingsFile::kInNameLine, &MIDI_PC_Module::MIDI_IN_PC_ACTIVATE },
        { "output, open", false, true, false, &MIDI_OUT_NUMBER, &MIDI_OUT_STRING, MidiSettingsFile::kOutNumberLine,
            MidiSettingsFile::kOutNameLine, &MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE },
        { "keyboard, open", true, false, false, &MIDI_KBD_NUMBER, &MIDI_KBD_STRING, MidiSettingsFile::kKbdNumberLine,
            MidiSettingsFile::kKbdNameLine, &MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE },
        { "keyboard, start", true, false, true, &MIDI_KBD_NUMBER, &MIDI_KBD_STRING, MidiSettingsFile::kKbdNumberLine,
            MidiSettingsFile::kKbdNameLine, &MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh device world. The module's stored input, keyboard and
        // output handles are reset so that nothing from the previous case is closed again.
        useNewWorld();
        MIDI_PC_Module::MIDI_PC_INPUT_IN.reset();
        MIDI_PC_Module::MIDI_PC_INPUT_KBD.reset();
        MIDI_PC_Module::MIDI_PC_OUTPUT_OUT.reset();
        devices->addInput("Synth In");
        devices->addInput("Keys");
        const auto badIn = devices->addInput("Broken In");
        devices->addOutput("Synth Out");
        const auto badOut = devices->addOutput("Broken Out");
        saveSettings("Synth In", "Synth Out", "Keys");
        start();
        // This is the name before the failed activation, which the settings must keep.
        const std::string before = *c.name;
        ASSERT_FALSE(before.empty());

        const auto bad = c.output ? badOut : badIn;
        if (c.startFails)
            devices->failStart(bad, MidiDeviceErrors::kFailed);
        else
            devices->failOpen(bad, MidiDeviceErrors::kInUse);
        devices->clearRecord();
        *c.number = 2 - (c.output ? 1 : 0);
        c.activate();

        EXPECT_EQ(*c.number, c.output ? 1 : 2) << "the number keeps the chosen index";
        EXPECT_EQ(*c.name, before) << "the name stays the last device opened";
        ASSERT_FALSE(devices->record().empty());
        // The device that is currently open is closed before the broken one is tried.
        EXPECT_EQ(devices->record().front().kind, c.output ? Kind::CloseOutput : Kind::CloseInput);
        for (const auto& event : devices->record())
            EXPECT_NE(event.kind, Kind::StartInput) << "nothing started";
        if (c.output) {
            // With no output open, a control change produces no send.
            Send_CC(0xB0, 1, 2);
            EXPECT_TRUE(devices->sends().empty()) << "no output open";
        } else if (c.startFails) {
            // The note arrives on an input that is opened but not started. With the keyboard
            // window flagged open, any delivered note would show up in calls.
            devices->injectShort(bad, 0x90, 0x30, 0x40);
            calls.clear();
            Key_Piano_Module::VPiano_Win = true;
            idle();
            EXPECT_TRUE(calls.empty()) << "an input open but not started delivers nothing";
        }

        // Quitting writes the settings. The number line records the broken index while the name
        // line keeps the earlier device's name, so after a failure the two lines name different
        // devices.
        ASSERT_TRUE(MIDI_PC_Module::KillMIDI_PC());
        const QList<QByteArray> lines = savedLines();
        EXPECT_EQ(lines.value(c.numberLine), QByteArray::number(static_cast<qlonglong>(*c.number)));
        EXPECT_EQ(lines.value(c.nameLine), QByteArray::fromStdString(before));
    }
    EXPECT_TRUE(prompts.shown().empty()) << "no message";
}

TEST_F(DeviceBackEndTest, IdlePollingRaisesInputInArrivalOrderAndDoesNothingWithoutAClient)
{
    const auto synthIn = devices->addInput("Synth In");
    // Before start() there is no client, so idle() does not poll at all.
    idle();
    EXPECT_EQ(devices->idleCalls(), 0) << "no client before the first listing";

    devices->addOutput("Synth Out");
    saveSettings("Synth In", "Synth Out", "");
    start();
    Key_Piano_Module::VPiano_Win = true;
    // Channel 3 matches the 0x93 and 0x83 statuses injected below.
    Key_Piano_Module::MIDI_CH = 3;
    devices->injectShort(synthIn, 0xF8, 0x11, 0x22);
    devices->injectShort(synthIn, 0x93, 0x40, 0x00);
    devices->injectLong(synthIn, { 0xF0, 0x7D, 0x01, 0xF7 });
    devices->injectShort(synthIn, 0xC3, 0x05, 0x7F);
    // Controllers 99 and 98 carry an NRPN parameter's high and low seven bits, and 6 and 38 carry
    // its value's. Data bytes of 1 therefore give 1×128+1 = 129 for both, the pair checked below.
    for (const std::uint8_t controller : { 99, 98, 6, 38 })
        devices->injectShort(synthIn, 0xB0, controller, 0x01);
    EXPECT_TRUE(calls.empty()) << "nothing before the idle processing";

    idle();
    EXPECT_EQ(devices->idleCalls(), 1);
    // Only the note and the SysEx show up in calls; the program change goes to Cur_SPr and the
    // NRPN to PRMC instead.
    EXPECT_EQ(calls, (std::vector<std::string> { "key on 64", "routed F0 7D 01 F7" }));
    EXPECT_EQ(Program_Module::Cur_SPr, 5) << "a program change arrives as three bytes";
    ASSERT_EQ(PRMC.Count(), 1u);
    EXPECT_EQ(PRMC.At(0), (ColClass::Pair { 129, 129 }));
    // Seven input reports come from the note, the SysEx, the program change and the four
    // controllers; the clock adds none.
    EXPECT_EQ(lamps.count('I'), 7) << "every block but the clock";
    EXPECT_TRUE(devices->sends().empty()) << "the synthesizer's input passes nothing on";

    // A listing makes a new client; the devices opened before still deliver.
    MIDI_PC_Module::GetDeviceNamesPC();
    calls.clear();
    // Status 0x83 is a note off on channel 3 for key 0x40 = 64.
    devices->injectShort(synthIn, 0x83, 0x40, 0x00);
    idle();
    EXPECT_EQ(calls, std::vector<std::string> { "key off 64" });
}

// The editor channel is 2, so only notes with status 0x92 or 0x82 are drawn. Each channel message
// is still passed to the output once, with its own status byte.
TEST_F(DeviceBackEndTest, TheKeyboardPassesEachChannelMessageOnceAndDrawsItsNotes)
{
    devices->addInput("Synth In");
    const auto keys = devices->addInput("Keys");
    devices->addOutput("Synth Out");
    saveSettings("Synth In", "Synth Out", "Keys");
    start();
    devices->clearRecord();
    Key_Piano_Module::VPiano_Win = true;
    Key_Piano_Module::MIDI_CH = 2;

    // clockOn sets ClockOn for the case. lampsLit spells the lamp reports by letter, "OK" for a
    // channel message that is passed on.
    struct Case {
        const char* name;
        bool clockOn;
        int status, data1, data2;
        std::vector<Bytes> sent;
        std::vector<std::string> drawn;
        std::string lampsLit;
    };
    // A program change goes out as two bytes. Clock and song position pass only with clock thru,
    // and SysEx status bytes pass in none of the cases.
    const Case cases[] = {
        { "a note on the editor's channel", false, 0x92, 0x40, 0x50, { { 0x92, 0x40, 0x50 } }, { "key on 64" }, "OK" },
        { "a note on another channel", false, 0x93, 0x40, 0x50, { { 0x93, 0x40, 0x50 } }, {}, "OK" },
        { "a note off", false, 0x82, 0x40, 0x00, { { 0x82, 0x40, 0x00 } }, { "key off 64" }, "OK" },
        { "a program change keeps its own channel", false, 0xC5, 0x07, 0x00, { { 0xC5, 0x07 } }, {}, "OK" },
        { "a clock without clock thru", false, 0xF8, 0, 0, {}, {}, "" },
        { "a clock with clock thru", true, 0xF8, 0, 0, { { 0xF8 } }, {}, "" },
        { "a song position with clock thru", true, 0xF2, 0x10, 0x20, { { 0xF2, 0x10, 0x20 } }, {}, "" },
        { "a SysEx start never", true, 0xF0, 0x7D, 0x00, {}, {}, "" },
        { "a SysEx end never", true, 0xF7, 0, 0, {}, {}, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockOn = c.clockOn;
        devices->clearRecord();
        lamps.reports.clear();
        calls.clear();
        devices->injectShort(keys, c.status, c.data1, c.data2);
        idle();
        EXPECT_EQ(sentBytes(), c.sent) << "one path only: the join to the output carries nothing";
        EXPECT_EQ(calls, c.drawn);
        std::string lit;
        for (const auto& report : lamps.reports)
            lit += report.first == 'O' ? 'O' : report.first == 'K' ? 'K' : '?';
        EXPECT_EQ(lit, c.lampsLit);
    }

    // SysEx from the keyboard is passed nowhere.
    devices->clearRecord();
    calls.clear();
    devices->injectLong(keys, { 0xF0, 0x7D, 0xF7 });
    idle();
    EXPECT_TRUE(devices->record().empty());
    EXPECT_TRUE(calls.empty()) << "not routed";
    // The SysEx is not routed to the editor either, so nothing reaches PRMC.
    EXPECT_EQ(PRMC.Count(), 0u);

    // With the output closed the keyboard still draws and lights KBD.
    MIDI_OUT_NUMBER = -1;
    // An output number of -1 makes activation close the output and open none.
    MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    devices->clearRecord();
    lamps.reports.clear();
    ClockOn = true;
    devices->injectShort(keys, 0x92, 0x41, 0x50);
    // With clock thru on but no output, the clock is dropped and lights nothing, so the K count
    // covers only the note.
    devices->injectShort(keys, 0xF8, 0, 0);
    idle();
    EXPECT_TRUE(devices->sends().empty());
    EXPECT_EQ(calls, std::vector<std::string> { "key on 65" });
    EXPECT_EQ(lamps.count('K'), 1);
    EXPECT_EQ(lamps.count('O'), 0);
}

TEST_F(DeviceBackEndTest, SendsGoToTheOutputDeviceWithItsOwnPiecesAndLamps)
{
    // Builds a SysEx of the given length: F0, then 0x01 filler, then F7.
    const auto sysex = [](std::size_t length) {
        std::string message(length, '\x01');
        message.front() = '\xF0';
        message.back() = '\xF7';
        return message;
    };

    // No output yet: nothing is sent and nothing lights.
    Send_CC(0xB0, 1, 2);
    Send_PR(0xC0, 1);
    Send_NRPN(1, 2);
    Send_sysex(sysex(300));
    EXPECT_TRUE(devices->record().empty());
    EXPECT_TRUE(lamps.reports.empty());

    devices->addOutput("Synth Out");
    saveSettings("", "Synth Out", "");
    // Only an output is saved, so start-up opens it alone.
    start();
    struct Case {
        std::size_t length;
        std::vector<std::size_t> pieces;
        bool lamp;
    };
    // Messages up to 256 bytes go out whole. Longer ones go out in 128-byte pieces with the
    // remainder last, so 300 becomes 128 + 128 + 44 and 257 becomes 128 + 128 + 1.
    const Case cases[] = {
        { 200, { 200 }, false },
        { 256, { 256 }, false },
        { 257, { 128, 128, 1 }, true },
        { 300, { 128, 128, 44 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        devices->clearRecord();
        lamps.reports.clear();
        const std::string message = sysex(c.length);
        Send_sysex(message);
        std::vector<std::size_t> pieces;
        Bytes joined;
        for (const auto& event : devices->sends()) {
            EXPECT_EQ(event.kind, Kind::Buffer);
            pieces.push_back(event.bytes.size());
            joined.insert(joined.end(), event.bytes.begin(), event.bytes.end());
        }
        EXPECT_EQ(pieces, c.pieces);
        // The pieces, joined again, must equal the original message byte for byte.
        EXPECT_EQ(joined, Bytes(message.begin(), message.end()));
        if (c.lamp) {
            ASSERT_EQ(lamps.reports.size(), 1u);
            // A split message lights OUT once, and the report's number equals the piece count.
            EXPECT_EQ(lamps.reports[0].second, c.pieces.size()) << "one OUT lamp after the last piece";
        } else {
            EXPECT_TRUE(lamps.reports.empty());
        }
    }

    devices->clearRecord();
    lamps.reports.clear();
    Send_PR(0xC1, 0x05);
    Send_CC(0x91, 0x40, 0x50);
    ASSERT_EQ(devices->sends().size(), 2u);
    EXPECT_EQ(devices->sends()[0].kind, Kind::Buffer);
    // A program change goes out as a two-byte buffer. Send_CC goes out as a three-byte short
    // message even with a note-on status.
    EXPECT_EQ(devices->sends()[0].bytes, (Bytes { 0xC1, 0x05 })) << "the first two bytes of its buffer";
    EXPECT_EQ(devices->sends()[1].kind, Kind::Short);
    EXPECT_EQ(devices->sends()[1].bytes, (Bytes { 0x91, 0x40, 0x50 }));
    // Each of the two sends lights OUT, and the reports carry 1 and then 2.
    EXPECT_EQ(lamps.reports, (std::vector<std::pair<char, std::size_t>> { { 'O', 1 }, { 'O', 2 } }));

    // A refused send reaches the caller and ends the NRPN there.
    devices->clearRecord();
    devices->failSendNumber(2);
    // 1026 = 8×128 + 2, so the first controller, 0x63, carries the high bits 8. The second send is
    // refused, MidiError reaches the caller, and nothing after it is sent.
    EXPECT_THROW(Send_NRPN(1026, 5), MidiError);
    EXPECT_EQ(sentBytes(), (std::vector<Bytes> { { 0xB0, 0x63, 0x08 } }));
}

TEST_F(DeviceBackEndTest, TheOutputIsOpenOnlyWhileOpenOnAListedDevice)
{
    const auto synth = devices->addOutput("Synth");
    devices->addOutput("Other");
    start();
    EXPECT_FALSE(MIDI_Module::OutputOpen()) << "before any open";

    MIDI_OUT_NUMBER = 0;
    MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    EXPECT_TRUE(MIDI_Module::OutputOpen());

    // Deactivating closes the output, and sends made while it is closed are not sent.
    MIDI_PC_Module::MIDI_OUT_PC_DEACTIVATE();
    EXPECT_FALSE(MIDI_Module::OutputOpen());
    devices->clearRecord();
    MIDI_Module::Send_sysex(std::string(60, '\x01'));
    MIDI_Module::Send_NRPN(1, 2);
    EXPECT_TRUE(devices->sends().empty());

    MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    ASSERT_TRUE(MIDI_Module::OutputOpen());
    // Unplugged while open: position 0 now names another device.
    devices->unplug(synth);
    // OutputOpen turns false as soon as the open device leaves the list. A new listing does not
    // reopen position 0, which now names "Other".
    EXPECT_FALSE(MIDI_Module::OutputOpen());
    MIDI_PC_Module::GetDeviceNamesPC();
    EXPECT_FALSE(MIDI_Module::OutputOpen());
}

TEST_F(DeviceBackEndTest, ListingAgainAfterADeviceLeavesKeepsOpenDevicesOpen)
{
    devices->addInput("One");
    const auto two = devices->addInput("Two");
    devices->addInput("Three");
    saveSettings("One", "", "");
    start();
    ASSERT_EQ(MIDI_IN_NUMBER, 0);
    devices->clearRecord();

    // Removing input 1 moves "Three" from slot 3 to slot 2 of the 1-based name table.
    devices->unplug(two);
    MIDI_PC_Module::GetDeviceNamesPC();
    // The listing after the unplug made a second client.
    EXPECT_EQ(devices->clientsMade(), 2);
    EXPECT_EQ(MIDIPORT_IN_COUNT, 2);
    EXPECT_EQ(MIDIPORT_IN_NAME[1], "One");
    EXPECT_EQ(MIDIPORT_IN_NAME[2], "Three");
    EXPECT_EQ(MIDIPORT_IN_NAME[3], "Three") << "past the count the old text stays";
    EXPECT_TRUE(devices->record().empty()) << "nothing closed or reopened";

    // The stale position names no device: choosing it opens nothing and
    // takes no name from it.
    MIDI_IN_NUMBER = 2;
    // Index 2 now lies past the two listed inputs, so activation only closes the open input, and
    // MIDI_IN_STRING keeps "One".
    MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
    EXPECT_EQ(kinds(), std::vector<Kind> { Kind::CloseInput });
    EXPECT_EQ(MIDI_IN_STRING, "One");
}

TEST_F(DeviceBackEndTest, QuitWritesTheSettingsFirstThenClosesInputOutputKeyboard)
{
    const auto in = devices->addInput("Synth In");
    const auto keys = devices->addInput("Keys");
    const auto out = devices->addOutput("Synth Out");
    saveSettings("Synth In", "Synth Out", "Keys");
    start();
    ClockOn = true;
    devices->clearRecord();
    bool savedFirst = false;
    // The observer runs on each recorded event. On the first close it checks that the clock-on
    // line already reads "on", which shows the settings were written before any device closed.
    devices->setObserver([&](const MidiDeviceWorld::Event&) {
        if (devices->record().size() == 1)
            savedFirst = savedLines().value(MidiSettingsFile::kClockOnLine) == "on";
    });

    EXPECT_TRUE(MIDI_PC_Module::KillMIDI_PC());
    EXPECT_TRUE(savedFirst);
    const auto& record = devices->record();
    // Closing order is synthesizer input, then output, then keyboard.
    ASSERT_EQ(kinds(), (std::vector<Kind> { Kind::CloseInput, Kind::CloseOutput, Kind::CloseInput }));
    EXPECT_EQ(record[0].device, in);
    EXPECT_EQ(record[1].device, out);
    EXPECT_EQ(record[2].device, keys);
    EXPECT_EQ(savedLines().value(MidiSettingsFile::kKbdNameLine), "Keys");
    EXPECT_EQ(MidiService::mode(service().WinMIDITimer), Mode::Multiple) << "the idle polling is not stopped";
}

} // namespace

namespace {

TEST_F(DeviceBackEndTest, TheSetupWindowListsAndOpensDevicesAndOnlyHidesWhenClosed)
{
    devices->addInput("Synth In");
    const auto keys = devices->addInput("Keys");
    devices->addOutput("Synth Out");
    const auto other = devices->addOutput("Other Out");
    saveSettings("Synth In", "Synth Out", "");
    start();
    MIDI_IOWindow& w = MIDI_IO();
    EXPECT_EQ(w.StatC->text(), QStringLiteral("-")) << "no interface hint with this back end";

    // Activating the window lists the devices again through a new client; its boxes hold the two
    // inputs and the two outputs.
    w.Event_Activate();
    EXPECT_EQ(devices->clientsMade(), 2) << "each activation lists through a new client";
    EXPECT_EQ(w.CB_IN->count(), 2);
    EXPECT_EQ(w.CB_OUT->count(), 2);
    EXPECT_EQ(w.CB_OUT->ListIndex(), 0);

    devices->clearRecord();
    // Choosing an output row reopens the input as well. The input is closed, opened and started
    // before the output is closed and reopened on the chosen device.
    w.CB_OUT->SetListIndex(1);
    EXPECT_EQ(kinds(),
        (std::vector<Kind> {
            Kind::CloseInput, Kind::OpenInput, Kind::StartInput, Kind::CloseOutput, Kind::OpenOutput }))
        << "input, then output";
    EXPECT_EQ(devices->record().back().device, other);
    EXPECT_EQ(MIDI_OUT_STRING, "Other Out");

    // DeviceList_Changed turns true only once a device is added after the last listing.
    EXPECT_FALSE(MidiTimerActions::DeviceList_Changed());
    devices->addInput("Plugged In");
    EXPECT_TRUE(MidiTimerActions::DeviceList_Changed());

    // The keyboard box opens the device keyboard.
    {
        // While the guard is alive, the keyboard row is set without the list handler opening
        // anything.
        Declarations::ReceivedDataGuard settingSelections;
        w.CB_KB->SetListIndex(1);
    }
    devices->clearRecord();
    // Setting the box and then calling its click handler opens the chosen row, Keys, as an input.
    w.ChKbd->SetValue(true);
    w.ChKbd_Clicked();
    ASSERT_FALSE(devices->record().empty());
    EXPECT_EQ(devices->record().front().kind, Kind::OpenInput);
    EXPECT_EQ(devices->record().front().device, keys);
    EXPECT_EQ(devices->record().front().value, 1024);
    EXPECT_EQ(MIDI_KBD_STRING, "Keys");

    w.show();
    // Closing only hides the window; it is not destroyed.
    w.close();
    ASSERT_TRUE(MIDI_IOWindow::exists()) << "closing only hides it";
    EXPECT_TRUE(w.isHidden());
}

} // namespace
