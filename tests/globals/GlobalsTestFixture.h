#pragma once

#include "ScriptedPrompts.h"
#include "globals/QuickProgramSlot.h"
#include "globals/VirMainCont.h"
#include "platform/midi/MidiWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Glob_Con;

using Bytes = std::vector<std::uint8_t>;

// A quick-program tile that records its calls.
class RecordingSlot : public QuickProgramSlot {
public:
    explicit RecordingSlot(std::vector<std::string>& log)
        : log_(log)
    {
    }
    void SelectItem(std::int64_t slot, std::int64_t bank, std::int64_t program, bool send) override;

private:
    std::vector<std::string>& log_;
};

// The global settings connected as start-up connects them, the definitions
// built, on an in-memory MIDI world with an open output and the panel
// artwork made; prompts answered from a script (an unexpected one fails the
// test). The MIDI channel starts at channel 1 and the wheel step at 1.
class GlobalsTest : public ::testing::Test {
protected:
    GlobalsTest();
    ~GlobalsTest() override;

    // A global settings page of the given size, opened and shown. With tiles, its quick
    // program tiles record their calls in slotLog.
    Glob_Con& openPage(int width = 1008, int height = 634, bool tiles = false);

    // Every byte sent since the last clear, as spaced hex ("B0 63 08").
    std::string sentHex() const;
    void clearSent();

    static VirMainCont& control(std::int64_t index);
    // A received global dump as the router hands it on: 01 08 10 0F, the
    // data, F7.
    static std::string dumpAfterRouter(const std::vector<std::uint8_t>& data);

    ScriptedPrompts prompts;
    MidiWorld* world = nullptr;
    std::unique_ptr<Glob_Con> page;
    std::vector<std::string> slotLog;
    std::vector<std::unique_ptr<RecordingSlot>> madeTiles;
};
