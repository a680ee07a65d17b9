#pragma once

#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiLampsLink.h"
#include "midi/MidiService.h"
#include "midi/windows/MidiWindowsSetup.h"
#include "model/Declarations.h"
#include "platform/midi/MidiWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Lamps that note, for each report, how many events the world had recorded
// at that moment, so a test can tell whether a lamp lit before or after a
// packet.
class RecordingLamps : public MidiLampsLink {
public:
    struct Report {
        char lamp;
        std::size_t recordSize;
    };

    explicit RecordingLamps(const MidiWorld& world)
        : world_(world)
    {
    }

    void Trigger_IN() override { reports.push_back({ 'I', world_.record().size() }); }
    void Trigger_OUT() override { reports.push_back({ 'O', world_.record().size() }); }
    void Trigger_KBD() override { reports.push_back({ 'K', world_.record().size() }); }

    std::vector<Report> reports;

private:
    const MidiWorld& world_;
};

// The MIDI service runs on an in-memory world, the preferences folder is a
// fresh temporary one, prompts are scripted, the endpoint-style back end is
// the one in use, and the MIDI windows are joined to the transport as at
// start-up.
class MidiWorldTest : public ::testing::Test {
protected:
    MidiWorldTest()
    {
        auto owned = std::make_unique<MidiWorld>();
        world = owned.get();
        MidiService::instance().setPlatform(std::move(owned));
        lamps = std::make_unique<RecordingLamps>(*world);
        MidiLampsLink::slot.install(lamps.get());
        Declarations::MACX = true;
        MidiWindowsSetup::connect();
    }

    ~MidiWorldTest() override { MidiLampsLink::slot.install(nullptr); }

    static MidiWorld::EndpointProperties endpoint(const std::string& model, const std::string& name)
    {
        MidiWorld::EndpointProperties properties;
        properties.model = model;
        properties.name = name;
        return properties;
    }

    // A client and an output port, with the send destination chosen, without
    // going through start-up.
    void openOutputTo(MidiObjectRef destination, const std::string& displayName)
    {
        MIDI_OSX_Module::client = world->initClient(MIDI_OSX_Module::kClientName);
        MIDI_OSX_Module::outport = world->createOutputPort(MIDI_OSX_Module::client, MIDI_OSX_Module::kOutputPortName);
        MIDI_OSX_Module::currentDest = destination;
        MIDI_Module::MIDI_OUT_STRING = displayName;
    }

    int outLamps() const
    {
        int count = 0;
        for (const auto& report : lamps->reports)
            count += report.lamp == 'O' ? 1 : 0;
        return count;
    }

    TempPreferencesFolder folder;
    // An unexpected message box fails the test instead of waiting.
    ScriptedPrompts prompts;
    MidiWorld* world = nullptr;
    std::unique_ptr<RecordingLamps> lamps;
};

using Bytes = std::vector<std::uint8_t>;
