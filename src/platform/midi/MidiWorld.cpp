/*
 * Implements MidiPlatform in memory. Objects, the client and ports draw references from one
 * counter, and objects keep their insertion order, which is the order the source and destination
 * lists are read in. Unplugging only hides an object. Sends, delays, connects, disconnects and
 * client closing append to one record that the observer sees event by event. Injected connect and
 * send failures are checked only after the call's own argument checks pass.
 */
#include "platform/midi/MidiWorld.h"

#include "platform/midi/MidiError.h"

#include <algorithm>
#include <cstring>

MidiWorld::MidiWorld() = default;

MidiObjectRef MidiWorld::add(Object::Kind kind, const EndpointProperties& properties)
{
    const MidiObjectRef ref = nextRef_++;
    Object object { kind, properties, true };
    // An id left at 0 takes the next from nextUniqueId_, so such objects never share one. An
    // explicit id is kept even if duplicated, and findObjectByUniqueId then returns the first
    // present object with it.
    if (object.properties.uniqueId == 0)
        object.properties.uniqueId = nextUniqueId_++;
    objects_[ref] = object;
    order_.push_back(ref);
    return ref;
}

MidiObjectRef MidiWorld::addSource(const EndpointProperties& properties)
{
    return add(Object::Kind::Source, properties);
}

MidiObjectRef MidiWorld::addDestination(const EndpointProperties& properties)
{
    return add(Object::Kind::Destination, properties);
}

MidiObjectRef MidiWorld::addDevice(const EndpointProperties& properties)
{
    return add(Object::Kind::Device, properties);
}

void MidiWorld::unplug(MidiObjectRef endpoint)
{
    const auto found = objects_.find(endpoint);
    // The object stays in objects_, so its properties still read. Existing port connections are
    // left as they are, so inject still reaches input ports it was connected to.
    if (found != objects_.end())
        found->second.present = false;
}

std::int32_t MidiWorld::uniqueIdOf(MidiObjectRef object) const
{
    const auto found = objects_.find(object);
    return found == objects_.end() ? 0 : found->second.properties.uniqueId;
}

std::vector<std::uint8_t> MidiWorld::connectionBytes(std::initializer_list<std::int32_t> ids)
{
    // Each id takes four bytes in native order, so {1, 2} gives 8 bytes, the first four holding 1.
    // An empty list gives no bytes.
    std::vector<std::uint8_t> bytes(ids.size() * sizeof(std::int32_t));
    std::size_t offset = 0;
    for (const std::int32_t id : ids) {
        std::memcpy(bytes.data() + offset, &id, sizeof id);
        offset += sizeof id;
    }
    return bytes;
}

void MidiWorld::failEndpointAccess(Direction direction, int index)
{
    // Failures only accumulate, so that index fails for the rest of the test, whatever object sits
    // there.
    failingAccess_.emplace_back(direction, index);
}

void MidiWorld::inject(MidiObjectRef source, const MidiPacketList& packets)
{
    if (!clientOpen_)
        return;
    // Handlers are copied out before any is called, so a handler that makes or connects ports does
    // not change who receives this injection.
    std::vector<MidiReadHandler> handlers;
    for (const auto& [ref, port] : ports_) {
        if (!port.output && port.handler
            && std::find(port.connected.begin(), port.connected.end(), source) != port.connected.end())
            handlers.push_back(port.handler);
    }
    for (const auto& handler : handlers)
        handler(source, packets);
}

void MidiWorld::inject(MidiObjectRef source, std::vector<std::uint8_t> bytes)
{
    inject(source, MidiPacketList { MidiPacket { std::move(bytes), 0 } });
}

std::vector<MidiWorld::Event> MidiWorld::packets() const
{
    std::vector<Event> result;
    // One send of several packets adds several events, so this list follows packets, not sends.
    std::copy_if(record_.begin(), record_.end(), std::back_inserter(result),
        [](const Event& e) { return e.kind == Event::Kind::Packet; });
    return result;
}

std::vector<std::size_t> MidiWorld::packetSizes() const
{
    std::vector<std::size_t> sizes;
    for (const Event& e : record_) {
        if (e.kind == Event::Kind::Packet)
            sizes.push_back(e.bytes.size());
    }
    return sizes;
}

std::vector<std::uint8_t> MidiWorld::sentBytes() const
{
    std::vector<std::uint8_t> bytes;
    for (const Event& e : record_) {
        // Packet boundaries and destinations are lost here; packetSizes gives the boundaries back.
        if (e.kind == Event::Kind::Packet)
            bytes.insert(bytes.end(), e.bytes.begin(), e.bytes.end());
    }
    return bytes;
}

int MidiWorld::delayCount() const
{
    return static_cast<int>(
        std::count_if(record_.begin(), record_.end(), [](const Event& e) { return e.kind == Event::Kind::Delay; }));
}

bool MidiWorld::isConnected(MidiObjectRef port, MidiObjectRef endpoint) const
{
    const auto found = ports_.find(port);
    if (found == ports_.end())
        return false;
    const auto& connected = found->second.connected;
    return std::find(connected.begin(), connected.end(), endpoint) != connected.end();
}

void MidiWorld::append(Event event)
{
    record_.push_back(std::move(event));
    // The event is already in the record, so record().back() inside the observer is that event.
    if (observer)
        observer(record_.back());
}

MidiObjectRef MidiWorld::initClient(const std::string&)
{
    if (failClientInit_)
        return kNoMidiObject;
    // Each init takes a fresh ref. Only the latest ref is accepted by closeClient and port
    // creation.
    client_ = nextRef_++;
    clientOpen_ = true;
    return client_;
}

void MidiWorld::closeClient(MidiObjectRef client)
{
    if (client == kNoMidiObject || client != client_ || !clientOpen_)
        throw MidiError("no such MIDI client");
    clientOpen_ = false;
    // Ports remain in the map, but every connection goes. portFor rejects them until initClient
    // opens a client again.
    for (auto& [ref, port] : ports_)
        port.connected.clear();
    append(Event { Event::Kind::CloseClient, kNoMidiObject, kNoMidiObject, {}, 0, 0.0 });
}

MidiObjectRef MidiWorld::createOutputPort(MidiObjectRef client, const std::string& name)
{
    if (client == kNoMidiObject || client != client_ || !clientOpen_)
        throw MidiError("no MIDI client for port " + name);
    const MidiObjectRef ref = nextRef_++;
    ports_[ref] = Port { true, name, {}, {} };
    return ref;
}

MidiObjectRef MidiWorld::createInputPort(MidiObjectRef client, const std::string& name, MidiReadHandler handler)
{
    if (client == kNoMidiObject || client != client_ || !clientOpen_)
        throw MidiError("no MIDI client for port " + name);
    const MidiObjectRef ref = nextRef_++;
    ports_[ref] = Port { false, name, std::move(handler), {} };
    return ref;
}

std::vector<MidiObjectRef> MidiWorld::listed(Object::Kind kind) const
{
    std::vector<MidiObjectRef> refs;
    // Unplugged objects are skipped, so indices shift. For example, with sources A, B and C and B
    // unplugged, index 1 is C.
    for (const MidiObjectRef ref : order_) {
        const Object& object = objects_.at(ref);
        if (object.kind == kind && object.present)
            refs.push_back(ref);
    }
    return refs;
}

int MidiWorld::numberOfDestinations()
{
    return static_cast<int>(listed(Object::Kind::Destination).size());
}

int MidiWorld::numberOfSources()
{
    return static_cast<int>(listed(Object::Kind::Source).size());
}

MidiObjectRef MidiWorld::destination(int index)
{
    const auto refs = listed(Object::Kind::Destination);
    // The match is on direction and the requested index, checked together with the range.
    const bool failing
        = std::find(failingAccess_.begin(), failingAccess_.end(), std::make_pair(Direction::Destination, index))
        != failingAccess_.end();
    if (failing || index < 0 || index >= static_cast<int>(refs.size()))
        throw MidiError("no destination " + std::to_string(index));
    return refs[static_cast<std::size_t>(index)];
}

MidiObjectRef MidiWorld::source(int index)
{
    const auto refs = listed(Object::Kind::Source);
    const bool failing
        = std::find(failingAccess_.begin(), failingAccess_.end(), std::make_pair(Direction::Source, index))
        != failingAccess_.end();
    if (failing || index < 0 || index >= static_cast<int>(refs.size()))
        throw MidiError("no source " + std::to_string(index));
    return refs[static_cast<std::size_t>(index)];
}

MidiObjectRef MidiWorld::findObjectByUniqueId(std::int32_t uniqueId)
{
    // 0 finds nothing, even for an object whose configured id is 0.
    if (uniqueId == 0)
        return kNoMidiObject;
    for (const MidiObjectRef ref : order_) {
        const Object& object = objects_.at(ref);
        if (object.present && object.properties.uniqueId == uniqueId)
            return ref;
    }
    return kNoMidiObject;
}

std::string MidiWorld::stringProperty(MidiObjectRef object, MidiStringProperty property)
{
    const auto found = objects_.find(object);
    // An unknown object reads as empty, like a missing property.
    if (found == objects_.end())
        return {};
    const auto& value
        = property == MidiStringProperty::Name ? found->second.properties.name : found->second.properties.model;
    return value.value_or(std::string());
}

std::vector<std::uint8_t> MidiWorld::connectionUniqueIds(MidiObjectRef object)
{
    const auto found = objects_.find(object);
    if (found == objects_.end())
        return {};
    return found->second.properties.connection.value_or(std::vector<std::uint8_t>());
}

MidiWorld::Port& MidiWorld::portFor(MidiObjectRef port)
{
    const auto found = ports_.find(port);
    if (found == ports_.end() || !clientOpen_)
        throw MidiError("no such MIDI port");
    return found->second;
}

void MidiWorld::connect(MidiObjectRef port, MidiObjectRef endpoint)
{
    Port& p = portFor(port);
    const auto found = objects_.find(endpoint);
    // An output port takes only destinations and an input port only sources. Any other object,
    // including an unplugged endpoint, throws.
    const Object::Kind wanted = p.output ? Object::Kind::Destination : Object::Kind::Source;
    if (found == objects_.end() || !found->second.present || found->second.kind != wanted)
        throw MidiError("no such MIDI endpoint");
    // The injected failure leaves the connection list unchanged.
    if (std::find(failingConnects_.begin(), failingConnects_.end(), endpoint) != failingConnects_.end())
        throw MidiError("injected connect failure");
    // Connecting twice keeps one entry but still records a Connect event each time.
    if (std::find(p.connected.begin(), p.connected.end(), endpoint) == p.connected.end())
        p.connected.push_back(endpoint);
    append(Event { Event::Kind::Connect, port, endpoint, {}, 0, 0.0 });
}

void MidiWorld::disconnect(MidiObjectRef port, MidiObjectRef endpoint)
{
    Port& p = portFor(port);
    const auto found = std::find(p.connected.begin(), p.connected.end(), endpoint);
    // Disconnecting what is not connected records nothing.
    if (found == p.connected.end())
        return;
    p.connected.erase(found);
    append(Event { Event::Kind::Disconnect, port, endpoint, {}, 0, 0.0 });
}

void MidiWorld::send(MidiObjectRef port, MidiObjectRef destination, const MidiPacketList& packets)
{
    const Port& p = portFor(port);
    if (!p.output)
        throw MidiError("not an output port");
    // kNoMidiObject skips the check, and its packets are still recorded, with endpoint 0.
    if (destination != kNoMidiObject) {
        const auto found = objects_.find(destination);
        if (found == objects_.end() || !found->second.present || found->second.kind != Object::Kind::Destination)
            throw MidiError("no such MIDI destination");
    }
    // Counts down only on sends that passed the checks. For example, failSendNumber(2) lets the
    // next send through (2 to 1), and the second throws with nothing recorded (1 to 0). After that
    // the counter stays 0 and sends succeed again.
    if (sendsUntilFailure_ > 0 && --sendsUntilFailure_ == 0)
        throw MidiError("injected send failure");
    for (const MidiPacket& packet : packets)
        append(Event { Event::Kind::Packet, port, destination, packet.data, packet.timeStamp, 0.0 });
}

void MidiWorld::blockingDelay(double seconds)
{
    elapsedSeconds_ += seconds;
    append(Event { Event::Kind::Delay, kNoMidiObject, kNoMidiObject, {}, 0, seconds });
}
