#pragma once

#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "model/TZ_program.h"
#include "platform/midi/MidiWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MorpherCont;
class QWidget;

using Bytes = std::vector<std::uint8_t>;

// The generator pages as start-up leaves them: parameter definitions built,
// the engine's files in a temporary preferences folder, the in-memory MIDI
// world with an open output, every slot of banks 0..9 holding a program
// named after its place ("B3 P07 name") whose arpeggiator is off and whose
// category is its program number modulo 26, and prompts answered from a
// script.
class GeneratorPagesTest : public ::testing::Test {
public:
    static std::string slotName(std::int64_t bank, std::int64_t program);

protected:
    GeneratorPagesTest();
    ~GeneratorPagesTest() override;

    // A morpher page at its design size, its controls opened; OpenMe has not
    // run.
    MorpherCont& openMorpher();

    // The complete SysEx messages sent since the last clear, and whether
    // anything else (a controller, a program change) was sent.
    std::vector<Bytes> dumpsSent() const;
    bool sentOtherThanSysex() const;
    void clearSent();
    // The edit-buffer dump the editor builds for the program.
    static Bytes dumpOf(const TZ_program& program);
    static Bytes imageOf(const TZ_program& program);
    static TZ_program& slot(std::int64_t bank, std::int64_t program);

    // Mouse events as the platform delivers them.
    static void press(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void release(QWidget& widget, QPoint at);
    static void click(QWidget& widget, QPoint at);

    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    MidiWorld* world = nullptr;
    std::unique_ptr<MorpherCont> morpher;
};
