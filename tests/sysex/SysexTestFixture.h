#pragma once

#include "RecordingEditorSurface.h"
#include "ScriptedPrompts.h"
#include "model/TZ_program.h"
#include "platform/midi/MidiWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The SysEx services on an in-memory MIDI world with the output open, the
// parameter table built, the edit buffer initialised, the program model's
// link to the instrument connected, a recording editor surface, scripted
// prompts (any prompt a test does not expect fails it) and every hook
// recording into one ordered log.
class SysexTest : public ::testing::Test {
public:
    SysexTest();
    ~SysexTest() override;

    // Complete messages sent so far, in order: SysEx from F0 to F7 however
    // it was cut into packets, channel messages of three bytes each.
    std::vector<Bytes> sentMessages() const;
    // Every byte sent so far.
    Bytes sentBytes() const;

    // A random image from a seed, with a named category.
    static TZ_program::Image patternImage(unsigned seed = 1, std::size_t size = 1024);
    static TZ_program programWith(const TZ_program::Image& image);
    static Bytes bytes(std::initializer_list<int> values);
    static std::string text(const Bytes& message);
    // What went out, one line per message: "nrpn <number>=<value>" for the
    // four controller messages of an NRPN, "sysex <length>" for a SysEx
    // message.
    static std::vector<std::string> traffic(const std::vector<Bytes>& messages);
    static Bytes header();
    // A received program dump or edit-buffer dump built by hand, so that
    // slots outside the instrument's range can be sent too.
    static Bytes programDump(const TZ_program::Image& image, int bank, int program);
    static Bytes editBufferDump(const TZ_program::Image& image);

    MidiWorld* world = nullptr;
    MidiObjectRef synth = kNoMidiObject;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<RecordingEditorSurface> surface;
    // Hooks, surface requests and packets, in order; a run of packets
    // (one message, or several sent back to back) is one "packet".
    std::vector<std::string> events;
};
