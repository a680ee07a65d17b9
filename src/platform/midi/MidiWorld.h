#pragma once

#include "platform/midi/MidiPlatform.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

// An in-memory MIDI system for tests: endpoints and devices are configured by
// the test, every packet sent and every delay is recorded in one ordered
// record, failures can be injected, and input is injected and delivered at
// once on the calling thread. Delays advance a fake clock; nothing sleeps and
// no thread is started.
class MidiWorld : public MidiPlatform {
public:
    // What a test configures about one object; a property left empty (no
    // value) is missing, which reads the same as an empty text.
    struct EndpointProperties {
        std::optional<std::string> model;
        std::optional<std::string> name;
        // 0 gives the object a fresh identifier of its own.
        std::int32_t uniqueId = 0;
        // The connection property's bytes; none when the object has none.
        std::optional<std::vector<std::uint8_t>> connection;
    };

    struct Event {
        enum class Kind { Packet, Delay, Connect, Disconnect, CloseClient };
        Kind kind = Kind::Packet;
        MidiObjectRef port = kNoMidiObject;
        // The destination of a packet, the endpoint of a connect or disconnect.
        MidiObjectRef endpoint = kNoMidiObject;
        std::vector<std::uint8_t> bytes;
        std::uint64_t timeStamp = 0;
        double seconds = 0.0;
    };

    enum class Direction { Source, Destination };

    MidiWorld();

    MidiObjectRef addSource(const EndpointProperties& properties);
    MidiObjectRef addDestination(const EndpointProperties& properties);
    // An object that is no endpoint but can be found by its identifier.
    MidiObjectRef addDevice(const EndpointProperties& properties);
    // Hot-plug: the endpoint leaves its list and can no longer be found,
    // connected or sent to.
    void unplug(MidiObjectRef endpoint);
    std::int32_t uniqueIdOf(MidiObjectRef object) const;

    // Packs identifiers the way the connection property holds them.
    static std::vector<std::uint8_t> connectionBytes(std::initializer_list<std::int32_t> ids);

    // Injected failures.
    void failClientInit(bool fail = true) { failClientInit_ = fail; }
    void failConnect(MidiObjectRef endpoint) { failingConnects_.push_back(endpoint); }
    // The nth send from now (1 = the next one) throws and delivers nothing.
    void failSendNumber(int n) { sendsUntilFailure_ = n; }
    void failEndpointAccess(Direction direction, int index);

    // Delivers packets from a source to every input port it is connected to.
    void inject(MidiObjectRef source, const MidiPacketList& packets);
    void inject(MidiObjectRef source, std::vector<std::uint8_t> bytes);

    const std::vector<Event>& record() const { return record_; }
    std::vector<Event> packets() const;
    std::vector<std::size_t> packetSizes() const;
    // Every packet byte sent, in order.
    std::vector<std::uint8_t> sentBytes() const;
    int delayCount() const;
    double elapsedSeconds() const { return elapsedSeconds_; }
    void clearRecord() { record_.clear(); }
    bool isConnected(MidiObjectRef port, MidiObjectRef endpoint) const;
    bool clientOpen() const { return clientOpen_; }
    // Called after every event is recorded, so a test can look at other
    // state at that very moment.
    std::function<void(const Event&)> observer;

    // MidiPlatform
    MidiObjectRef initClient(const std::string& name) override;
    void closeClient(MidiObjectRef client) override;
    MidiObjectRef createOutputPort(MidiObjectRef client, const std::string& name) override;
    MidiObjectRef createInputPort(MidiObjectRef client, const std::string& name, MidiReadHandler handler) override;
    int numberOfDestinations() override;
    int numberOfSources() override;
    MidiObjectRef destination(int index) override;
    MidiObjectRef source(int index) override;
    MidiObjectRef findObjectByUniqueId(std::int32_t uniqueId) override;
    std::string stringProperty(MidiObjectRef object, MidiStringProperty property) override;
    std::vector<std::uint8_t> connectionUniqueIds(MidiObjectRef object) override;
    void connect(MidiObjectRef port, MidiObjectRef endpoint) override;
    void disconnect(MidiObjectRef port, MidiObjectRef endpoint) override;
    void send(MidiObjectRef port, MidiObjectRef destination, const MidiPacketList& packets) override;
    void blockingDelay(double seconds) override;

private:
    struct Object {
        enum class Kind { Source, Destination, Device } kind = Kind::Device;
        EndpointProperties properties;
        bool present = true;
    };
    struct Port {
        bool output = false;
        std::string name;
        MidiReadHandler handler;
        std::vector<MidiObjectRef> connected;
    };

    MidiObjectRef add(Object::Kind kind, const EndpointProperties& properties);
    std::vector<MidiObjectRef> listed(Object::Kind kind) const;
    Port& portFor(MidiObjectRef port);
    void append(Event event);

    MidiObjectRef nextRef_ = 1;
    std::int32_t nextUniqueId_ = 1000;
    std::map<MidiObjectRef, Object> objects_;
    std::vector<MidiObjectRef> order_;
    std::map<MidiObjectRef, Port> ports_;
    MidiObjectRef client_ = kNoMidiObject;
    bool clientOpen_ = false;
    bool failClientInit_ = false;
    std::vector<MidiObjectRef> failingConnects_;
    int sendsUntilFailure_ = 0;
    std::vector<std::pair<Direction, int>> failingAccess_;
    std::vector<Event> record_;
    double elapsedSeconds_ = 0.0;
};
