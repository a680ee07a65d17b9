#pragma once

#include "ErrorLineCapture.h"
#include "FakeTickClock.h"
#include "ScriptedPrompts.h"
#include "model/TZ_program.h"
#include "platform/midi/MidiWorld.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The transfer windows on the in-memory MIDI world with the output open, on
// a fake clock that drives their timers. A modal show runs the test's
// script (`whenShown`) instead of waiting; every SysEx message sent is kept
// with the time it began, every bank redraw is logged, and any prompt the
// test does not expect fails it.
class TransferTest : public ::testing::Test {
public:
    struct Sent {
        std::int64_t at = 0;
        Bytes bytes;
    };

    TransferTest();
    ~TransferTest() override;

    // A valid image from a seed, named "<name>" padded to 20 characters.
    static TZ_program programNamed(const std::string& name, unsigned seed);
    static std::string name20(const std::string& name);

    // Every SysEx message sent, whole, with its start time.
    std::vector<Sent> sent() const;
    std::vector<std::int64_t> sendTimes() const;
    // The bank and slot bytes of every program write sent.
    std::vector<std::pair<int, int>> writes() const;
    // Each send takes its real pacing time on the clock (1 ms per piece).
    void letSendsTakeTime() { sendsTakeTime_ = true; }

    // Fires every due timer, then moves the clock 1 ms at a time until
    // `milliseconds`, firing as it goes.
    void runUntil(std::int64_t milliseconds);
    // Moves time until the shown window has closed; false after `bound` ms.
    bool runUntilClosed(std::int64_t bound = 100000);

    std::int64_t now() const { return clock.milliseconds(); }
    // The editor's copy of a slot; empty when it holds none.
    static Bytes slot(int bank, int program);
    static void fillEditorSlot(int bank, int program, const TZ_program& program_);
    // An empty program library with its clipboard, as start-up makes them,
    // for the commands that paste from the clipboard.
    static void useLibraryClipboard();

    FakeTickClock clock;
    MidiWorld* world = nullptr;
    MidiObjectRef synth = kNoMidiObject;
    std::unique_ptr<ScriptedPrompts> prompts;
    ErrorLineCapture errors;
    // The banks redrawn, in order.
    std::vector<std::int64_t> redrawn;

    // Runs for each whole SysEx message the editor sends, once it is sent.
    std::function<void(const Bytes& message)> onMessageSent;
    // Runs before each step of time, as input that arrives in between.
    std::function<void()> beforeEachStep;
    // Runs while a transfer window is shown; the dialog is visible then.
    std::function<void(QDialog& dialog)> whenShown;
    int windowsShown = 0;
    std::optional<std::int64_t> closedAt;

private:
    void step(bool advance);

    std::vector<Sent> messages_;
    bool sendsTakeTime_ = false;
    bool inMessage_ = false;
};
