#pragma once

#include "platform/midi/MidiPlatform.h"

#include <functional>

// An input port of the MIDI client. The platform hands it every packet list
// from the source connected to it, on the user-interface thread.
class MidiInputPort {
public:
    virtual ~MidiInputPort() = default;

    // The platform's port; none until the client has made it.
    MidiObjectRef port = kNoMidiObject;

    // Watches the port's input until the port's own handling takes over.
    std::function<void(MidiObjectRef source, const MidiPacketList& packets)> onRead;

    // The read event; the source is not used by the handlers.
    virtual void Event_Read(MidiObjectRef source, const MidiPacketList& packets);
};
