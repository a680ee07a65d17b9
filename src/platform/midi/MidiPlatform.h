#pragma once

#include "platform/midi/MidiPacket.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Every MIDI object (client, port, endpoint, device) is known by a reference;
// 0 is "none".
using MidiObjectRef = std::uint32_t;
inline constexpr MidiObjectRef kNoMidiObject = 0;

// Called on the user-interface thread with the packets one source delivered.
using MidiReadHandler = std::function<void(MidiObjectRef source, const MidiPacketList& packets)>;

enum class MidiStringProperty { Name, Model };

// The endpoint-style MIDI system the back end is written against: one client
// with ports, live lists of sources and destinations, object properties and
// packet sends. Failures are thrown as MidiError; a property an object lacks
// reads as empty, never as a failure.
//
// Use from the user-interface thread only. Input reaches the read handlers on
// that thread too, in arrival order.
class MidiPlatform {
public:
    virtual ~MidiPlatform() = default;

    // The client's reference, or kNoMidiObject when no client could be made.
    virtual MidiObjectRef initClient(const std::string& name) = 0;
    // Closes every port of the client; nothing is sent or received afterwards.
    virtual void closeClient(MidiObjectRef client) = 0;

    virtual MidiObjectRef createOutputPort(MidiObjectRef client, const std::string& name) = 0;
    virtual MidiObjectRef createInputPort(MidiObjectRef client, const std::string& name, MidiReadHandler handler) = 0;

    // Live counts; index access is 0-based and throws past the end.
    virtual int numberOfDestinations() = 0;
    virtual int numberOfSources() = 0;
    virtual MidiObjectRef destination(int index) = 0;
    virtual MidiObjectRef source(int index) = 0;

    // kNoMidiObject when no object has that identifier.
    virtual MidiObjectRef findObjectByUniqueId(std::int32_t uniqueId) = 0;
    virtual std::string stringProperty(MidiObjectRef object, MidiStringProperty property) = 0;
    // The raw bytes of the object's connection property: 32-bit unique
    // identifiers in the machine's byte order, 4 bytes each.
    virtual std::vector<std::uint8_t> connectionUniqueIds(MidiObjectRef object) = 0;

    // Connects an endpoint to a port: a source to an input port, whose handler
    // then receives its packets, or a destination to the output port.
    virtual void connect(MidiObjectRef port, MidiObjectRef endpoint) = 0;
    // Does nothing when the endpoint is not connected to the port.
    virtual void disconnect(MidiObjectRef port, MidiObjectRef endpoint) = 0;

    // Sends through the output port. A destination of kNoMidiObject reaches no
    // device and is not a failure.
    virtual void send(MidiObjectRef port, MidiObjectRef destination, const MidiPacketList& packets) = 0;

    // Blocks the calling thread.
    virtual void blockingDelay(double seconds) = 0;
};
