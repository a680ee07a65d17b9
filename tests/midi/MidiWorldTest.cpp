/*
 * Checks the in-memory MIDI world on its own, with no service or modules on top: input is routed
 * only to connected ports, unplugged endpoints disappear, and send and client-init failures can be
 * injected. Clients can also be closed. Each fixture test gets a fresh world holding one client,
 * an output port and an input port. The input port's callback appends the source and the first
 * packet's bytes to received, so tests check what arrived there and what the world's own send
 * record (sentBytes, packets) holds.
 */
#include "platform/midi/MidiWorld.h"
#include "platform/midi/MidiError.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Only the name is set and every other property keeps its default, so reading any other string
// property of such an endpoint has nothing set to return.
MidiWorld::EndpointProperties named(const std::string& name)
{
    MidiWorld::EndpointProperties properties;
    properties.name = name;
    return properties;
}

class MidiWorldSeamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The client comes first because both ports are created against it, which is what lets
        // closeClient later cut off both of them at once.
        client = world.initClient("test");
        out = world.createOutputPort(client, "out");
        in = world.createInputPort(client, "in", [this](MidiObjectRef source, const MidiPacketList& packets) {
            // Only the first packet of each delivered list is kept, so one inject call shows up
            // here as one entry.
            received.emplace_back(source, packets.at(0).data);
        });
    }

    MidiWorld world;
    MidiObjectRef client = kNoMidiObject;
    MidiObjectRef out = kNoMidiObject;
    MidiObjectRef in = kNoMidiObject;
    std::vector<std::pair<MidiObjectRef, Bytes>> received;
};

TEST_F(MidiWorldSeamTest, InputReachesOnlyPortsConnectedToItsSource)
{
    const MidiObjectRef a = world.addSource(named("A"));
    const MidiObjectRef b = world.addSource(named("B"));
    world.connect(in, a);
    // Only A is connected, so B's byte 2 goes nowhere, and A's byte 3 arrives after the
    // disconnect; exactly one entry, byte 1 from A, must remain.
    world.inject(a, Bytes { 1 });
    world.inject(b, Bytes { 2 });
    world.disconnect(in, a);
    world.inject(a, Bytes { 3 });
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], std::make_pair(a, Bytes { 1 }));
}

TEST_F(MidiWorldSeamTest, UnpluggedEndpointsLeaveTheListsAndCannotBeUsed)
{
    const MidiObjectRef first = world.addDestination(named("First"));
    const MidiObjectRef second = world.addDestination(named("Second"));
    // Removing the first of two destinations shifts the second down to index 0, which leaves index
    // 1 out of range.
    world.unplug(first);
    EXPECT_EQ(world.numberOfDestinations(), 1);
    EXPECT_EQ(world.destination(0), second);
    EXPECT_THROW(world.destination(1), MidiError);
    EXPECT_EQ(world.findObjectByUniqueId(world.uniqueIdOf(first)), kNoMidiObject);
    EXPECT_THROW(world.connect(out, first), MidiError);
    EXPECT_THROW(world.send(out, first, { { { 1 }, 0 } }), MidiError);
    EXPECT_EQ(world.stringProperty(first, MidiStringProperty::Model), "") << "a missing property reads empty";
}

TEST_F(MidiWorldSeamTest, InjectedSendFailureCountsFromNow)
{
    const MidiObjectRef dest = world.addDestination(named("D"));
    world.send(out, dest, { { { 1 }, 0 } });
    // The count starts at this call: the send of byte 2 is number 1, byte 3 is number 2 and
    // throws, and byte 4 goes through again, so only one send fails and its byte is not recorded.
    world.failSendNumber(2);
    world.send(out, dest, { { { 2 }, 0 } });
    EXPECT_THROW(world.send(out, dest, { { { 3 }, 0 } }), MidiError);
    world.send(out, dest, { { { 4 }, 0 } });
    EXPECT_EQ(world.sentBytes(), (Bytes { 1, 2, 4 }));
}

TEST_F(MidiWorldSeamTest, AClosedClientNeitherSendsNorReceives)
{
    const MidiObjectRef source = world.addSource(named("S"));
    const MidiObjectRef dest = world.addDestination(named("D"));
    world.connect(in, source);
    // Closing the client must stop both directions even though its input port stays connected to
    // the source.
    world.closeClient(client);
    world.inject(source, Bytes { 1 });
    EXPECT_TRUE(received.empty());
    EXPECT_THROW(world.send(out, dest, { { { 1 }, 0 } }), MidiError);
    EXPECT_TRUE(world.packets().empty());
}

TEST(MidiWorldClientTest, InjectedClientFailureGivesNoClientAndNoPorts)
{
    MidiWorld world;
    // The next initClient then returns kNoMidiObject, and any port requested on that handle throws
    // rather than yielding a port.
    world.failClientInit();
    const MidiObjectRef client = world.initClient("test");
    EXPECT_EQ(client, kNoMidiObject);
    EXPECT_THROW(world.createOutputPort(client, "out"), MidiError);
}

} // namespace
