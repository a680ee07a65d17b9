#pragma once

#include "FakeTickClock.h"
#include "InstrumentControl.h"
#include "InstrumentOnMidiWorld.h"
#include "InstrumentProcess.h"
#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "app/RealStartupSteps.h"
#include "platform/midi/MidiWorld.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The real editor, started by its real start-up, with the simulated
// instrument at the other end of the MIDI cable.
//
// Built into test_e2e, the instrument runs in this process on the in-memory
// MIDI world and time is a fake clock: waiting hands the instrument's due
// packets to the editor and runs the MIDI timers whose time has come, and
// nothing sleeps. Built into test_e2e_jack (AS1_E2E_OVER_JACK), the editor
// takes its JACK path and the instrument is a process of its own on the
// JACK server; waiting runs the event loop until a condition holds, bounded
// by a time-out.
//
// Any prompt a test does not script fails it.
class EndToEndTest : public ::testing::Test {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The port name the editor lists the instrument under, and detects.
    static constexpr const char* kInstrumentPort = "Vovaze AS-1:Vovaze AS-1";
    // The bound of every wait: fake milliseconds in-process, real ones over
    // JACK.
    static constexpr int kWaitMs = 5000;

    static bool overJack();

    static Bytes editorEditBuffer();
    // The editor's copy of a slot; empty when the slot holds no program.
    static Bytes editorSlot(int bank, int program);
    // The four controllers of each NRPN in the messages, as (number, value).
    static std::vector<std::pair<std::int64_t, std::int64_t>> nrpnsIn(const std::vector<Bytes>& messages);
    static std::string describe(const std::vector<Bytes>& messages);

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the editor. With savedPorts its MIDI settings file names the
    // instrument's ports, as after an earlier run that found it. Returns when
    // both directions are connected, the one-shot auto-detect has had its
    // turn and what start-up asked the instrument for has been answered;
    // then ON_LINE is false again and the instrument's record empty.
    void startEditor(bool savedPorts = true);
    // What the instrument received during start-up, and whether the editor
    // was on-line at its end.
    const std::vector<Bytes>& startupTraffic() const { return startupTraffic_; }
    bool onlineAfterStartup() const { return onlineAfterStartup_; }

    // Waits until the condition holds; false when the bound passed first.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs);
    // In-process only: lets fake time pass, delivering and firing as it goes.
    void passTime(int milliseconds);

    // Sends a marker from the editor and returns every message the
    // instrument received before it since the last clear; clears then. MIDI
    // keeps the order on the cable, so an echo the editor had sent would be
    // there.
    std::vector<Bytes> receivedBeforeMarker();

    // The editor asks for the instrument's edit buffer and takes it; the
    // instrument's record is clear afterwards.
    void loadInstrumentsEditBuffer();
    // The instrument loads a slot into its edit buffer without a word, so
    // that it holds a program the editor does not show.
    void instrumentTakesProgramSilently(int bank, int program);

    InstrumentControl& instrument();
    // In-process only: the instrument's ports go away, as a cable pulled out.
    void unplugInstrument();
    // In-process only: the MIDI world both sides are on, with its record of
    // every packet and pause.
    MidiWorld& world();

    TempPreferencesFolder folder;
    std::unique_ptr<ScriptedPrompts> prompts;

private:
    struct FakeTimer {
        QTimer* timer = nullptr;
        std::optional<std::int64_t> armedAt;
    };

    void pump();
    void fireDueTimers();
    bool portsCarry();

    std::unique_ptr<FakeTickClock> clock_;
    MidiWorld* world_ = nullptr;
    std::unique_ptr<InstrumentOnMidiWorld> local_;
    std::unique_ptr<InstrumentProcess> remote_;
    std::vector<FakeTimer> timers_;
    std::vector<Bytes> startupTraffic_;
    bool onlineAfterStartup_ = false;
    bool editorStarted_ = false;
    // Kept for MIDI's start, which comes after start-up returns.
    std::unique_ptr<RealStartupSteps> steps_;
};
