/*
 * Makes an in-memory MIDI world the editor's platform and opens one synth destination as its
 * output by setting the module globals that start-up would leave set.
 */
#include "SynthOnMidiWorld.h"

#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiService.h"
#include "model/Declarations.h"

#include <memory>

namespace SynthOnMidiWorld {

MidiWorld& install()
{
    auto owned = std::make_unique<MidiWorld>();
    MidiWorld& world = *owned;
    // Ownership moves to the service; the returned reference points into the world it now holds.
    MidiService::instance().setPlatform(std::move(owned));
    return world;
}

MidiObjectRef openOutput(MidiWorld& world)
{
    Declarations::MACX = true;
    MidiWorld::EndpointProperties properties;
    properties.model = "Synth";
    properties.name = "Port A";
    const MidiObjectRef synth = world.addDestination(properties);
    MIDI_OSX_Module::client = world.initClient(MIDI_OSX_Module::kClientName);
    MIDI_OSX_Module::outport = world.createOutputPort(MIDI_OSX_Module::client, MIDI_OSX_Module::kOutputPortName);
    MIDI_OSX_Module::currentDest = synth;
    // Must equal "Synth" and "Port A" from the properties above, joined by a colon.
    MIDI_Module::MIDI_OUT_STRING = kPortName;
    return synth;
}

} // namespace SynthOnMidiWorld
