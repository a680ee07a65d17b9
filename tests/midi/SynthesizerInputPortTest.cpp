/*
 * Drives four packets through the synthesizer input port's Event_Read, with a router that throws
 * on the first SysEx message, and checks what the watcher, the router, the controller queue and
 * the lamp each saw.
 */
#include "MidiInputFixture.h"

#include "midi/MIDIInPortInClass.h"

#include <stdexcept>

namespace {

TEST_F(MidiInputTest, EveryPacketFromTheSynthesizerReachesTheDispatcherInOrder)
{
    const MidiObjectRef synth = world->addSource(endpoint("Synth", "In"));
    MIDI_OSX_Module::MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
    MIDI_OSX_Module::MIDIOSXPortIN->port = world->createInputPort(
        MIDI_OSX_Module::client, "inport", [](MidiObjectRef source, const MidiPacketList& packets) {
            MIDI_OSX_Module::MIDIOSXPortIN->Event_Read(source, packets);
        });
    world->connect(MIDI_OSX_Module::MIDIOSXPortIN->port, synth);
    std::size_t watched = 0;
    MIDI_OSX_Module::MIDIOSXPortIN->onRead
        = [&](MidiObjectRef, const MidiPacketList& packets) { watched += packets.size(); };
    // Throws for the message whose second byte is 01, which is the one assembled from the first
    // two packets.
    MidiInputHooks::routeSysex = [this](const Bytes& message) {
        routed.push_back(message);
        if (message[1] == 0x01)
            throw std::runtime_error("a failing message ends only its packet");
    };

    world->inject(synth,
        MidiPacketList {
            { { 0xF0, 0x01 }, 0 }, { { 0x02, 0xF7 }, 0 }, { { 0xF0, 0x03, 0xF7 }, 0 }, { { 0xB0, 0x26, 0x05 }, 0 } });

    // The watcher sees all four packets. The router still gets the second message after the throw,
    // and the controller packet still queues one entry. Three lamp reports come from four packets
    // because the continuation packet lights none.
    EXPECT_EQ(watched, 4u);
    EXPECT_EQ(routed, (std::vector<Bytes> { { 0xF0, 0x01, 0x02, 0xF7 }, { 0xF0, 0x03, 0xF7 } }));
    EXPECT_EQ(MIDI_Module::PRMC.Count(), 1u);
    EXPECT_EQ(inLamps(), 3);
    MIDI_OSX_Module::MIDIOSXPortIN.reset();
}

} // namespace
