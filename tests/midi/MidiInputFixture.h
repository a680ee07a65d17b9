#pragma once

#include "MidiTestFixture.h"
#include "midi/ColClass.h"
#include "midi/GlobalValues.h"
#include "midi/MidiInputHooks.h"
#include "midi/RecordingNoticeLink.h"
#include "midi/SysexFilter.h"
#include "model/Declaration_Module.h"
#include "model/EditorFlags.h"
#include "model/Key_Piano_Module.h"
#include "model/MidiNrpnState.h"
#include "model/ParameterTable.h"

#include <cstdint>
#include <string>
#include <vector>

// A recording notice that only notes what happened to it; the user's press
// of its button is one call away.
class RecordingNoticeDouble : public RecordingNoticeLink {
public:
    std::vector<std::string> events;

    void pressOk() { closedByUser(); }

protected:
    void showOnScreen() override { events.push_back("show"); }
    void removeFromScreen() override { events.push_back("close"); }
};

// Everything the MIDI input reaches above the transport, recorded in one
// ordered list of lines; the parameter table and the edit buffer built as
// start-up builds them; an output open, so that any send would be seen.
class MidiInputTest : public MidiWorldTest {
protected:
    MidiInputTest()
    {
        Vozavor_DI1_Module::Load_DOZ_Parameters();
        Declaration_Module::EVL_EDIT.INITIALIZE();
        openOutputTo(world->addDestination(endpoint("Synth", "Out")), "Synth:Out");
        world->clearRecord();

        using namespace MidiInputHooks;
        routeSysex = [this](const std::vector<std::uint8_t>& message) { routed.push_back(message); };
        keyboardNoteOn = [this](std::int64_t note) { note_("on", note); };
        keyboardNoteOff = [this](std::int64_t note) { note_("off", note); };
        recordParameterUndo = [this](std::int64_t index) {
            log("undo " + std::to_string(index) + " was "
                + std::to_string(Declaration_Module::EVL_EDIT.image()[static_cast<std::size_t>(index)]));
        };
        globalParameter = [this](std::int64_t number, std::int64_t value) {
            log("global " + std::to_string(number) + " " + std::to_string(value));
        };
        showQuickProgram = [this](std::int64_t slot, std::int64_t bank, std::int64_t program) {
            log("quick " + std::to_string(slot) + " bank " + std::to_string(bank) + " program "
                + std::to_string(program));
        };
        requestEditBuffer = [this] { log("request edit buffer"); };
        RecordingNoticeLink::slot.install(&notice);
    }

    ~MidiInputTest() override { RecordingNoticeLink::slot.install(nullptr); }

    void feed(const Bytes& block) { MIDI_Module::SysexFilter(block); }

    // The drain timer fires.
    void drain() { MidiService::instance().fire(MidiService::instance().PArMIDITimer); }

    bool drainArmed() const
    {
        return MidiService::mode(MidiService::instance().PArMIDITimer) == MidiService::TimerMode::Single;
    }

    int inLamps() const
    {
        int count = 0;
        for (const auto& report : lamps->reports)
            count += report.lamp == 'I' ? 1 : 0;
        return count;
    }

    std::vector<ColClass::Pair> queued() const
    {
        std::vector<ColClass::Pair> pairs;
        for (std::size_t i = 0; i < MIDI_Module::PRMC.Count(); ++i)
            pairs.push_back(MIDI_Module::PRMC.At(i));
        return pairs;
    }

    void log(const std::string& line) { calls.push_back(line); }

    std::vector<Bytes> routed;
    std::vector<std::string> calls;
    RecordingNoticeDouble notice;

private:
    void note_(const char* kind, std::int64_t note) { log(std::string("key ") + kind + " " + std::to_string(note)); }
};

// One NRPN change as the instrument sends it: controllers 99, 98, 6, 38.
inline Bytes nrpnBlock(std::int64_t number, std::int64_t value, std::uint8_t status = 0xB0)
{
    const auto b = [](std::int64_t v) { return static_cast<std::uint8_t>(v & 0x7F); };
    return { status, 99, b(number >> 7), status, 98, b(number), status, 6, b(value >> 7), status, 38, b(value) };
}
