/*
 * Drives the MIDI send functions against the recording MIDI world that the fixture provides, and
 * checks the exact bytes, packet sizes, pauses, lamp reports and failure handling that each send
 * produces. SetUp adds one destination and opens the output to it. packetBytes flattens the
 * recorded packets to their byte lists, so whole sequences compare at once. Tests set module-level
 * globals before calling a send: the editor's channel, the output name, the current destination or
 * the back-end flag. Table-driven tests clear the world's record and the lamp reports between
 * cases, so each case sees only its own traffic.
 */
#include "midi/MidiSends.h"
#include "MidiTestFixture.h"
#include "midi/EditorChannel.h"
#include "platform/midi/MidiError.h"

#include <functional>
#include <string>
#include <utility>

namespace {

class MidiSendsTest : public MidiWorldTest {
protected:
    void SetUp() override
    {
        // Every test starts with this destination and an output opened to it under the name
        // "Synth:Port A", so sends reach synth unless a test takes the output away.
        synth = world->addDestination(endpoint("Synth", "Port A"));
        openOutputTo(synth, "Synth:Port A");
    }

    // Keeps only the bytes of each recorded packet, in send order, dropping endpoints, time stamps
    // and pauses.
    std::vector<Bytes> packetBytes() const
    {
        std::vector<Bytes> result;
        for (const auto& packet : world->packets())
            result.push_back(packet.bytes);
        return result;
    }

    // The destination opened in SetUp; packets sent while the output is open carry it as their
    // endpoint.
    MidiObjectRef synth = kNoMidiObject;
};

// Builds a message of the given length shaped like a system-exclusive dump: 0xF0 first, 0xF7 last,
// and each byte between equal to its position % 0x80, so it stays 7-bit. Length 1 leaves a single
// 0xF7, and length 0 gives an empty string.
std::string message(std::size_t length)
{
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(i % 0x80);
    if (length > 0) {
        bytes.front() = static_cast<char>(0xF0);
        bytes.back() = static_cast<char>(0xF7);
    }
    return bytes;
}

// One NRPN send: the editor's channel, the number and value passed to Send_NRPN, and the four
// three-byte controller packets expected.
struct NrpnCase {
    std::int64_t channel;
    std::int64_t number;
    std::int64_t value;
    std::vector<Bytes> expected;
};

TEST_F(MidiSendsTest, NrpnIsFourControllersOnTheEditorsChannel)
{
    // Controllers 0x63 and 0x62 carry number >> 7 and number & 0x7F; 0x06 and 0x26 carry value >>
    // 7 and value & 0x7F. For example, number 300 gives 2 and 0x2C, and value 130 gives 1 and 2.
    // Values 512, 700 and -5 give two zero data bytes. The status takes the channel's low four
    // bits, so 17 becomes 0xB1 and -1 becomes 0xBF.
    const std::vector<NrpnCase> cases = {
        { 2, 300, 130, { { 0xB2, 0x63, 0x02 }, { 0xB2, 0x62, 0x2C }, { 0xB2, 0x06, 0x01 }, { 0xB2, 0x26, 0x02 } } },
        { 0, 1026, 5, { { 0xB0, 0x63, 0x08 }, { 0xB0, 0x62, 0x02 }, { 0xB0, 0x06, 0x00 }, { 0xB0, 0x26, 0x05 } } },
        { 0, 1, 511, { { 0xB0, 0x63, 0x00 }, { 0xB0, 0x62, 0x01 }, { 0xB0, 0x06, 0x03 }, { 0xB0, 0x26, 0x7F } } },
        { 0, 1, 512, { { 0xB0, 0x63, 0x00 }, { 0xB0, 0x62, 0x01 }, { 0xB0, 0x06, 0x00 }, { 0xB0, 0x26, 0x00 } } },
        { 0, 1, 700, { { 0xB0, 0x63, 0x00 }, { 0xB0, 0x62, 0x01 }, { 0xB0, 0x06, 0x00 }, { 0xB0, 0x26, 0x00 } } },
        { 0, 1, -5, { { 0xB0, 0x63, 0x00 }, { 0xB0, 0x62, 0x01 }, { 0xB0, 0x06, 0x00 }, { 0xB0, 0x26, 0x00 } } },
        { 15, 16383, 0, { { 0xBF, 0x63, 0x7F }, { 0xBF, 0x62, 0x7F }, { 0xBF, 0x06, 0x00 }, { 0xBF, 0x26, 0x00 } } },
        // A channel that slipped out of range still gives a control change.
        { 17, 2, 1, { { 0xB1, 0x63, 0x00 }, { 0xB1, 0x62, 0x02 }, { 0xB1, 0x06, 0x00 }, { 0xB1, 0x26, 0x01 } } },
        { -1, 2, 1, { { 0xBF, 0x63, 0x00 }, { 0xBF, 0x62, 0x02 }, { 0xBF, 0x06, 0x00 }, { 0xBF, 0x26, 0x01 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " number " << c.number << " value " << c.value);
        // Both the record and the lamp reports are cleared so the size and lamp counts below cover
        // this case only.
        world->clearRecord();
        lamps->reports.clear();
        Key_Piano_Module::MIDI_CH = c.channel;
        MIDI_Module::Send_NRPN(c.number, c.value);
        EXPECT_EQ(packetBytes(), c.expected);
        EXPECT_EQ(world->record().size(), 4u) << "nothing follows the four controllers";
        for (const auto& packet : world->packets()) {
            EXPECT_EQ(packet.endpoint, synth);
            EXPECT_EQ(packet.timeStamp, 0u);
        }
        // One lamp report per controller packet.
        EXPECT_EQ(outLamps(), 4);
    }
}

TEST_F(MidiSendsTest, ChannelMessagesMaskEveryDataByte)
{
    // Data bytes are cut to 7 bits (200 gives 0x48, -1 gives 0x7F, 0x80 gives 0) and the status to
    // one byte (0x1B0 gives 0xB0). The status 0x93 goes out as given even though it is not a
    // control change.
    MIDI_Module::Send_CC(0x93, 60, 200);
    MIDI_Module::Send_CC(0x1B0, 0x80, -1);
    MIDI_Module::Send_PR(0xC5, 130);
    MIDI_Module::Send_PR(0xC0, 0xF0);
    const std::vector<Bytes> expected = { { 0x93, 0x3C, 0x48 }, { 0xB0, 0x00, 0x7F }, { 0xC5, 0x02 }, { 0xC0, 0x70 } };
    EXPECT_EQ(packetBytes(), expected);
}

// One sysex send: the message length, the name put in MIDI_OUT_STRING, and the expected packet
// sizes in order.
struct PacingCase {
    std::size_t length;
    std::string output;
    std::vector<std::size_t> sizes;
};

// Lists count pieces of size bytes, then one extra piece of last bytes when last is non-zero;
// pieces(16, 3, 2) is sixteen 3s and a 2, totalling 50.
std::vector<std::size_t> pieces(std::size_t count, std::size_t size, std::size_t last = 0)
{
    std::vector<std::size_t> result(count, size);
    if (last > 0)
        result.push_back(last);
    return result;
}

TEST_F(MidiSendsTest, SysexGoesWholeOrInPacedPieces)
{
    // Messages under 50 bytes go as one packet. From 50 bytes on they are cut into 3-byte pieces,
    // or 12-byte pieces when the output name begins with "ob" in any letter case. So 1184 bytes to
    // "OB:Port" are 98 pieces of 12 (1176) plus 8, while ":OB port" and "O" keep 3-byte pieces.
    const std::vector<PacingCase> cases = {
        { 30, "Synth:Port A", { 30 } },
        { 49, "Synth:Port A", { 49 } },
        { 50, "Synth:Port A", pieces(16, 3, 2) },
        { 52, "Synth:Port A", pieces(17, 3, 1) },
        { 60, "Synth:Port A", pieces(20, 3) },
        { 64, "Synth:Port A", pieces(21, 3, 1) },
        { 64, "OB-X:Port", pieces(5, 12, 4) },
        { 64, "ob", pieces(5, 12, 4) },
        { 64, "oB:thing", pieces(5, 12, 4) },
        { 64, ":OB port", pieces(21, 3, 1) },
        { 64, "O", pieces(21, 3, 1) },
        { 1182, "Synth:Port A", pieces(394, 3) },
        { 1182, "Ob:Port", pieces(98, 12, 6) },
        { 1184, "Synth:Port A", pieces(394, 3, 2) },
        { 1184, "OB:Port", pieces(98, 12, 8) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " bytes to \"" << c.output << "\"");
        world->clearRecord();
        MIDI_Module::MIDI_OUT_STRING = c.output;
        const std::string sent = message(c.length);
        EXPECT_TRUE(MIDI_Module::Send_sysex(sent)) << "it went out to the open output";

        EXPECT_EQ(world->packetSizes(), c.sizes);
        EXPECT_EQ(world->sentBytes(), Bytes(sent.begin(), sent.end())) << "every byte once, in order";
        const auto& record = world->record();
        if (c.sizes.size() == 1) {
            EXPECT_EQ(record.size(), 1u) << "a short message has no pause";
            continue;
        }
        // Packet, pause, packet, pause ... the last piece has its pause too.
        ASSERT_EQ(record.size(), 2 * c.sizes.size());
        for (std::size_t i = 0; i < record.size(); i += 2) {
            EXPECT_EQ(record[i].kind, MidiWorld::Event::Kind::Packet);
            EXPECT_EQ(record[i + 1].kind, MidiWorld::Event::Kind::Delay);
            // Each pause is one millisecond.
            EXPECT_DOUBLE_EQ(record[i + 1].seconds, 0.001);
        }
    }
}

TEST_F(MidiSendsTest, EmptySysexIsOnePacketWithoutDataAndLightsTheLamp)
{
    // An empty string still yields one zero-byte packet, with no pause and one lamp report, like
    // any message under the pacing threshold.
    MIDI_Module::Send_sysex("");
    ASSERT_EQ(world->packetSizes(), std::vector<std::size_t> { 0 });
    EXPECT_EQ(world->delayCount(), 0);
    EXPECT_EQ(outLamps(), 1);
}

TEST_F(MidiSendsTest, LampLightsBeforeSysexPiecesAndAfterChannelPackets)
{
    // 57 bytes is over the threshold, so 19 pieces of 3. Lamp i sees a record of size 2 * i: after
    // i packet-pause pairs and before its own packet.
    MIDI_Module::Send_sysex(message(9 * 3 + 30)); // 19 pieces
    ASSERT_EQ(lamps->reports.size(), 19u);
    for (std::size_t i = 0; i < lamps->reports.size(); ++i)
        EXPECT_EQ(lamps->reports[i].recordSize, 2 * i) << "lamp of piece " << i << " before its packet";

    world->clearRecord();
    lamps->reports.clear();
    // Channel messages report the lamp after their packet, so the record already holds 1 and then
    // 2 events.
    MIDI_Module::Send_CC(0xB0, 7, 100);
    MIDI_Module::Send_PR(0xC0, 3);
    ASSERT_EQ(lamps->reports.size(), 2u);
    EXPECT_EQ(lamps->reports[0].recordSize, 1u);
    EXPECT_EQ(lamps->reports[1].recordSize, 2u);
}

TEST_F(MidiSendsTest, FailedControllerPacketIsLostButTheNrpnGoesOn)
{
    // The second send attempt fails; in Send_NRPN(300, 130) that is the 0x62 controller.
    world->failSendNumber(2);
    EXPECT_NO_THROW(MIDI_Module::Send_NRPN(300, 130));
    const std::vector<Bytes> expected = { { 0xB0, 0x63, 0x02 }, { 0xB0, 0x06, 0x01 }, { 0xB0, 0x26, 0x02 } };
    EXPECT_EQ(packetBytes(), expected);
    EXPECT_EQ(outLamps(), 3) << "the lost packet leaves the lamp dark";
}

TEST_F(MidiSendsTest, FailedSysexPieceEndsTheMessageAndReachesTheCaller)
{
    // The fifth attempt is the fifth 3-byte piece of a 60-byte message. Four pieces (12 bytes) and
    // their pauses go out first, then MidiError leaves Send_sysex.
    world->failSendNumber(5);
    const std::string sent = message(60);
    EXPECT_THROW(MIDI_Module::Send_sysex(sent), MidiError);
    EXPECT_EQ(world->packetSizes(), pieces(4, 3));
    EXPECT_EQ(world->delayCount(), 4) << "no pause after the failed piece";
    EXPECT_EQ(world->sentBytes(), Bytes(sent.begin(), sent.begin() + 12));
    EXPECT_EQ(outLamps(), 5) << "the failed piece's lamp was already lit";
}

TEST_F(MidiSendsTest, WithoutDestinationSendsReachNoDeviceAndLampsBehaveAsUsual)
{
    // Without a destination the sends are still written, to kNoMidiObject. A 10-byte sysex is one
    // packet, so it and the CC give two lamps.
    MIDI_OSX_Module::currentDest = kNoMidiObject;
    MIDI_Module::Send_CC(0xB0, 1, 2);
    MIDI_Module::Send_sysex(message(10));
    for (const auto& packet : world->packets())
        EXPECT_EQ(packet.endpoint, kNoMidiObject);
    EXPECT_EQ(outLamps(), 2);
}

// A whole-program dump with nowhere to go: no output chosen, the chosen one
// unplugged, or no client at all. Nothing may wait on the missing instrument
// or fail the caller, and the send says that it did not go out.
TEST_F(MidiSendsTest, WithoutAnOpenOutputADumpNeitherWaitsNorFails)
{
    // Each case takes the opened output away a different way before the send.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        { "no output chosen", [] { MIDI_OSX_Module::currentDest = kNoMidiObject; } },
        { "output unplugged", [this] { world->unplug(synth); } },
        { "no client",
            [] {
                MIDI_OSX_Module::client = kNoMidiObject;
                MIDI_OSX_Module::outport = kNoMidiObject;
                MIDI_OSX_Module::currentDest = kNoMidiObject;
            } },
    };
    for (const auto& [name, takeAway] : cases) {
        SCOPED_TRACE(name);
        // The destination is re-added and reopened because the previous case's takeAway left the
        // output unusable.
        synth = world->addDestination(endpoint("Synth", "Port A"));
        openOutputTo(synth, "Synth:Port A");
        takeAway();
        world->clearRecord();
        bool wentOut = true;
        // 1182 bytes would normally be 394 paced pieces; here no pause happens and Send_sysex
        // returns false without throwing.
        EXPECT_NO_THROW(wentOut = MIDI_Module::Send_sysex(message(1182)));
        EXPECT_FALSE(wentOut) << "a write must not count it as sent";
        EXPECT_EQ(world->delayCount(), 0);
        for (const auto& packet : world->packets())
            EXPECT_EQ(packet.endpoint, kNoMidiObject) << "nothing reaches a device";
    }
}

TEST_F(MidiSendsTest, WithTheOtherBackEndSelectedNothingIsSent)
{
    // With MACX false every send stops before reaching the world: no packets, no pauses, no lamp
    // reports.
    Declarations::MACX = false;
    MIDI_Module::Send_CC(0xB0, 1, 2);
    MIDI_Module::Send_PR(0xC0, 1);
    MIDI_Module::Send_NRPN(1, 1);
    EXPECT_FALSE(MIDI_Module::Send_sysex(message(60)));
    EXPECT_TRUE(world->record().empty());
    EXPECT_TRUE(lamps->reports.empty());
}

} // namespace
