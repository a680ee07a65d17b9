/*
 * Runs the real editor against a simulated instrument, chosen at build time: either in this
 * process on an in-memory MIDI world driven by a fake clock, or as its own process on a JACK
 * server. SetUp builds the chosen road, and startEditor runs the real start-up and drains the
 * traffic it causes. In-process, waitFor and passTime drive everything through pump, which
 * delivers packets and fires due timers. receivedBeforeMarker frames what the editor sent by
 * cutting the instrument's record at a marker controller.
 */
#include "EndToEndTest.h"
#include "JackServerRequirement.h"

#include "InstrumentMessages.h"
#include "InstrumentProtocol.h"
#include "app/EditorStartup.h"
#include "app/RealStartupSteps.h"
#include "editor/EditXWindow.h"
#include "midi/EditorChannel.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiSends.h"
#include "midi/MidiService.h"
#include "midi/MidiSettingsFile.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/Declaration_Module.h"
#include "model/On_line_module.h"
#include "platform/midi/RtMidiApiChoice.h"
#include "platform/midi/RtMidiPlatform.h"
#include "shell/OneShotTimer.h"
#include "sysex/PendingEditBufferActions.h"
#include "sysex/RUD_MIDI_Module.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <stdexcept>

namespace {

// Fake time moves in steps this small, so no timer fires late by more.
constexpr int kStepMs = 1;
// Start-up's requests come one after another, each after the answer to the
// one before at most: a few rounds see them all.
constexpr int kSettleRounds = 4;
// All Notes Off: harmless to the instrument, and nothing else sends it.
constexpr std::uint8_t kMarkerController = 123;
// Status high nibble of a control change; receivedBeforeMarker puts the channel in the low nibble,
// and nrpnsIn masks it off.
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::size_t kShownBytes = 16;
// The main window's first exposure and the turn after it come within these.
constexpr int kStartTurns = 20;

} // namespace

bool EndToEndTest::overJack()
{
#ifdef AS1_E2E_OVER_JACK
    return true;
#else
    return false;
#endif
}

void EndToEndTest::SetUp()
{
    prompts = std::make_unique<ScriptedPrompts>();
    if (overJack()) {
        // Makes the editor's RtMidi platform pick JACK, so both sides meet on the same server.
        qputenv(RtMidiApiChoice::kOverrideVariable, "jack");
        AS1_NEED_JACK_SERVER(RtMidiApiChoice::jackServerRunning());
        remote_ = std::make_unique<InstrumentProcess>(QStringLiteral(AS1_SIM_INSTRUMENT));
        ASSERT_TRUE(remote_->ready()) << remote_->failure().toStdString();
        ASSERT_EQ(remote_->clientName().toStdString(), InstrumentOnMidiWorld::kName)
            << "the JACK server renamed the instrument: another one is still running";
        MidiService::instance().setPlatform(std::make_unique<RtMidiPlatform>());
    } else {
        clock_ = std::make_unique<FakeTickClock>(0);
        // The service takes ownership of the world; world_ keeps a plain pointer for portsCarry,
        // world() and the local instrument, valid while that platform stays installed.
        auto owned = std::make_unique<MidiWorld>();
        world_ = owned.get();
        MidiService::instance().setPlatform(std::move(owned));
        local_ = std::make_unique<InstrumentOnMidiWorld>(*world_);
        // The main window's one-shot timers (its watchdog among them) run
        // on the fake clock too.
        OneShotTimer::driveByHand(true);
    }
    MidiService& service = MidiService::instance();
    for (QTimer* timer :
        { &service.PArMIDITimer, &service.TimerNote, &service.WinMIDITimer, &service.SearchForIF, &service.TimerConn })
        timers_.push_back(FakeTimer { timer, std::nullopt });
}

void EndToEndTest::TearDown()
{
    // The editor lets go of its ports before the instrument goes away.
    if (editorStarted_) {
        MIDI_OSX_Module::KillMIDI_OSX();
        EditXWindow::discard();
    }
    remote_.reset();
    local_.reset();
    if (!overJack())
        OneShotTimer::driveByHand(false);
}

InstrumentControl& EndToEndTest::instrument()
{
    if (remote_)
        return *remote_;
    return *local_;
}

void EndToEndTest::unplugInstrument()
{
    ASSERT_TRUE(local_) << "only the instrument in this process can be unplugged";
    local_->unplug();
}

MidiWorld& EndToEndTest::world()
{
    if (!world_)
        throw std::logic_error("only the in-process road has a MIDI world");
    return *world_;
}

void EndToEndTest::startEditor(bool savedPorts)
{
    if (savedPorts) {
        const std::string port = kInstrumentPort;
        folder.put(QString::fromLatin1(MidiSettingsFile::kFileName),
            QByteArray::fromStdString("0\n0\n0\n" + port + "\n\n" + port + "\noff\noff\noff\noff\n"));
    }
    steps_ = std::make_unique<RealStartupSteps>(QStringLiteral(AS1_RESOURCE_DIR));
    EditXWindow& window = EditorStartup::startEditor(*steps_);
    editorStarted_ = true;
    // The platform activates a window it shows; here it happens at once, not
    // at some moment of the test (each activation after the splash asks the
    // instrument for its edit buffer).
    QApplication::setActiveWindow(&window);

    // MIDI starts once the main window is painted: its first exposure and
    // the turn of the event loop after it. The MIDI Setup window is made
    // there.
    if (overJack()) {
        ASSERT_TRUE(waitFor([] { return MIDI_IOWindow::exists(); })) << "MIDI did not start";
    } else {
        // In-process, the first exposure needs only plain event-loop turns and no fake time, so at
        // most kStartTurns are spent.
        for (int turn = 0; turn < kStartTurns && !MIDI_IOWindow::exists(); ++turn)
            QCoreApplication::processEvents();
        ASSERT_TRUE(MIDI_IOWindow::exists()) << "MIDI did not start";
    }
    if (savedPorts)
        ASSERT_TRUE(waitFor([this] { return portsCarry(); })) << "the editor did not connect to the instrument";
    // The one-shot auto-detect has its turn, and the splash has closed.
    ASSERT_TRUE(waitFor([] {
        // All three must hold at once: the auto-detect timer is off, the splash flag has cleared
        // and the program-request timer is idle.
        return MidiService::mode(MidiService::instance().SearchForIF) == MidiService::TimerMode::Off
            && !EditX().ON_Intro && !EditX().TimerPrgReq().isActive();
    }));
    // What start-up asked the instrument for (a poll, the edit buffer after
    // the splash) is answered before the test begins.
    if (MIDI_OSX_Module::currentDest != kNoMidiObject) {
        // Each round collects what arrived before a marker and waits for the answers it calls for;
        // a round with nothing new ends the loop early.
        for (int round = 0; round < kSettleRounds; ++round) {
            const std::vector<Bytes> asked = receivedBeforeMarker();
            startupTraffic_.insert(startupTraffic_.end(), asked.begin(), asked.end());
            const auto has = [&](std::uint8_t command) {
                return std::find(asked.begin(), asked.end(), InstrumentMessages::shortRequest(command)) != asked.end();
            };
            if (has(InstrumentProtocol::kEditBufferRequest))
                waitFor([this] { return editorEditBuffer() == instrument().editBuffer(); });
            if (has(InstrumentProtocol::kGlobalRequest) || has(InstrumentProtocol::kEditBufferRequest))
                waitFor([] { return On_line_module::ON_LINE; });
            if (asked.empty())
                break;
        }
    }
    // Saved for onlineAfterStartup, then cleared so that a test can see the editor set it again.
    onlineAfterStartup_ = On_line_module::ON_LINE;
    On_line_module::ON_LINE = false;
    instrument().clearReceived();
}

void EndToEndTest::loadInstrumentsEditBuffer()
{
    // The request marks the instrument off-line; its answer, on-line again.
    RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kEditBufferRequest, 0, 0);
    ASSERT_TRUE(waitFor([] { return On_line_module::ON_LINE; }));
    // The dump must leave the editor's copy equal, byte for byte, to the instrument's.
    ASSERT_EQ(editorEditBuffer(), instrument().editBuffer());
    instrument().clearReceived();
}

void EndToEndTest::instrumentTakesProgramSilently(int bank, int program)
{
    instrument().setSilent(true);
    instrument().selectProgram(bank, program);
    instrument().setSilent(false);
}

bool EndToEndTest::portsCarry()
{
    if (remote_) {
        // Over JACK the process reports the connection count of each of its ports; both directions
        // need at least one.
        const auto [in, out] = remote_->connections();
        return in > 0 && out > 0;
    }
    const auto& input = MIDI_OSX_Module::MIDIOSXPortIN;
    // In-process, both links must exist: editor output to instrument input, and instrument output
    // to the editor's input port, which may still be null.
    return world_->isConnected(MIDI_OSX_Module::outport, local_->destination()) && input
        && world_->isConnected(input->port, local_->source());
}

bool EndToEndTest::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    if (overJack())
        return QTest::qWaitFor(condition, timeoutMs);
    // The condition is checked before each 1 ms step, so a 5000 ms bound checks it at fake times 0
    // through 5000, 5001 times in all.
    for (int elapsed = 0;; elapsed += kStepMs) {
        pump();
        if (condition())
            return true;
        if (elapsed >= timeoutMs)
            return false;
        clock_->advance(kStepMs);
    }
}

void EndToEndTest::passTime(int milliseconds)
{
    ASSERT_FALSE(overJack()) << "real time cannot be passed over; wait for a condition";
    // A last pump after the loop handles what fell due at the final time; 20 ms gives 21 pumps and
    // 20 advances.
    for (int elapsed = 0; elapsed < milliseconds; elapsed += kStepMs) {
        pump();
        clock_->advance(kStepMs);
    }
    pump();
}

void EndToEndTest::pump()
{
    // Delivers until a pass hands nothing over, and only then fires due timers; it dereferences
    // local_, so it is for the in-process road only.
    while (local_->deliver() > 0) { }
    fireDueTimers();
}

void EndToEndTest::fireDueTimers()
{
    PendingEditBufferActions::fireStandInWatchdogIfDue();
    OneShotTimer::fireDue();
    const std::int64_t now = clock_->milliseconds();
    for (FakeTimer& fake : timers_) {
        if (!fake.timer->isActive()) {
            fake.armedAt.reset();
            continue;
        }
        // A timer is first seen active at the pump after it starts, so it may fire one step later
        // than a real one would.
        if (!fake.armedAt)
            fake.armedAt = now;
        // With interval 10, first seen at 100, it fires at 110; a timer still active after firing
        // is rearmed from 110, and one that stopped is forgotten.
        if (now - *fake.armedAt >= fake.timer->interval()) {
            MidiService::instance().fire(*fake.timer);
            fake.armedAt = fake.timer->isActive() ? std::optional<std::int64_t>(now) : std::nullopt;
        }
    }
}

std::vector<EndToEndTest::Bytes> EndToEndTest::receivedBeforeMarker()
{
    // The marker rides the editor's current channel: MIDI_CH 3 gives status 0xB3.
    const auto status = static_cast<std::uint8_t>(kControlChange | (Key_Piano_Module::MIDI_CH & 0x0F));
    const Bytes marker { status, kMarkerController, 0 };
    MIDI_Module::Send_CC(marker[0], marker[1], marker[2]);
    std::vector<Bytes> before;
    const bool seen = waitFor([&] {
        const std::vector<Bytes> all = instrument().received();
        // Only the first marker counts; whatever follows it is dropped by the clear below.
        const auto at = std::find(all.begin(), all.end(), marker);
        if (at == all.end())
            return false;
        before.assign(all.begin(), at);
        return true;
    });
    EXPECT_TRUE(seen) << "the marker sent by the editor did not reach the instrument";
    instrument().clearReceived();
    return before;
}

EndToEndTest::Bytes EndToEndTest::editorEditBuffer()
{
    return Declaration_Module::EVL_EDIT.GetData();
}

EndToEndTest::Bytes EndToEndTest::editorSlot(int bank, int program)
{
    const auto& slot
        = Declaration_Module::QVM_PROG.at(static_cast<std::size_t>(bank)).at(static_cast<std::size_t>(program));
    // A slot with no program gives an empty vector; at() still throws for a bank or program out of
    // range.
    return slot ? slot->GetData() : Bytes {};
}

std::vector<std::pair<std::int64_t, std::int64_t>> EndToEndTest::nrpnsIn(const std::vector<Bytes>& messages)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
    std::int64_t high = 0;
    std::int64_t low = 0;
    std::int64_t valueHigh = 0;
    for (const Bytes& message : messages) {
        if (message.size() != 3 || (message[0] & 0xF0) != kControlChange)
            continue;
        switch (message[1]) {
        case 99:
            // Controllers 99, 98 and 6 only latch their byte, and each byte stays for later NRPNs
            // until replaced.
            high = message[2];
            break;
        case 98:
            low = message[2];
            break;
        case 6:
            valueHigh = message[2];
            break;
        case 38:
            // Controller 38 completes a pair: 99=1, 98=64, 6=0, 38=5 gives (1*128+64, 0*128+5) =
            // (192, 5).
            pairs.emplace_back(high * 128 + low, valueHigh * 128 + message[2]);
            break;
        default:
            break;
        }
    }
    return pairs;
}

std::string EndToEndTest::describe(const std::vector<Bytes>& messages)
{
    std::string text;
    for (const Bytes& message : messages) {
        // A message over kShownBytes is cut to its first 16 bytes with its length added: a
        // 1184-byte dump shows 16 bytes and "... (1184 bytes)".
        const Bytes shown(
            message.begin(), message.begin() + static_cast<std::ptrdiff_t>(std::min(kShownBytes, message.size())));
        text += "\n  " + InstrumentMessages::toHex(shown);
        if (message.size() > kShownBytes)
            text += "... (" + std::to_string(message.size()) + " bytes)";
    }
    return text.empty() ? "nothing" : text;
}
