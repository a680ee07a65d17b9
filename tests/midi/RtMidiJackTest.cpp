// End-to-end tests of the real MIDI system over a running JACK server (the
// test script starts `jackd -d dummy`). Without a server they are skipped.
#include "MidiTestFixture.h"
#include "ScriptedPrompts.h"
#include "midi/MidiSends.h"
#include "midi/MidiSettingsFile.h"
#include "platform/midi/RtMidiApiChoice.h"
#include "platform/midi/RtMidiPlatform.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <RtMidi.h>
#include <mutex>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kWaitMs = 5000;
// Sent until the test client hears it, so a connection is known to carry
// before the bytes under test go out.
const Bytes kHandshake = { 0xB0, 0x7B, 0x00 };

// A small MIDI program beside the editor: it listens on "<listener>:in" and
// sends from "<sender>:out".
class SimClient {
public:
    SimClient(const std::string& listener, const std::string& sender)
        : in_(RtMidi::UNIX_JACK, listener)
        , out_(RtMidi::UNIX_JACK, sender)
    {
        in_.ignoreTypes(false, false, false);
        in_.setCallback(&SimClient::onMessage, this);
        in_.openVirtualPort("in");
        out_.openVirtualPort("out");
    }

    void send(const Bytes& bytes) { out_.sendMessage(&bytes); }

    // Every byte heard, handshakes left out.
    Bytes heard()
    {
        std::lock_guard lock(mutex_);
        Bytes all;
        for (const Bytes& message : messages_) {
            if (message != kHandshake)
                all.insert(all.end(), message.begin(), message.end());
        }
        return all;
    }

    bool heardAnything()
    {
        std::lock_guard lock(mutex_);
        return !messages_.empty();
    }

private:
    static void onMessage(double, std::vector<unsigned char>* message, void* self)
    {
        auto* client = static_cast<SimClient*>(self);
        std::lock_guard lock(client->mutex_);
        client->messages_.emplace_back(message->begin(), message->end());
    }

    RtMidiIn in_;
    RtMidiOut out_;
    std::mutex mutex_;
    std::vector<Bytes> messages_;
};

// Tests run in parallel processes on one server: apart from the listing
// test, each test client has a name of its own process.
std::string unique(const char* name)
{
    return name + std::to_string(QCoreApplication::applicationPid());
}

class RtMidiJackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!RtMidiApiChoice::jackServerRunning())
            GTEST_SKIP()
                << "no JACK server is running; start one with `jackd -d dummy` to run the end-to-end MIDI tests";
        qputenv(RtMidiApiChoice::kOverrideVariable, "jack");
    }

    static int indexOf(MidiPlatform& platform, bool sources, const std::string& model, const std::string& name)
    {
        const int count = sources ? platform.numberOfSources() : platform.numberOfDestinations();
        for (int i = 0; i < count; ++i) {
            const MidiObjectRef endpoint = sources ? platform.source(i) : platform.destination(i);
            if (platform.stringProperty(endpoint, MidiStringProperty::Model) == model
                && platform.stringProperty(endpoint, MidiStringProperty::Name) == name)
                return i;
        }
        return -1;
    }
};

TEST_F(RtMidiJackTest, TestClientIsListedAndOwnClientsAreNot)
{
    SimClient sim("simclient", "simsource");
    RtMidiPlatform platform;
    const MidiObjectRef client = platform.initClient("CoreMIDI");
    ASSERT_NE(client, kNoMidiObject);
    EXPECT_EQ(platform.apiName(), "JACK");
    const MidiObjectRef out = platform.createOutputPort(client, "outport");
    const MidiObjectRef in = platform.createInputPort(client, "inport", {});
    const MidiObjectRef keys = platform.createInputPort(client, "inport", {});

    const int destination = indexOf(platform, false, "simclient", "in");
    const int source = indexOf(platform, true, "simsource", "out");
    ASSERT_GE(destination, 0);
    ASSERT_GE(source, 0);
    // Open every port, so the editor's own ports exist to be left out.
    platform.connect(out, platform.destination(destination));
    platform.connect(in, platform.source(source));
    platform.connect(keys, platform.source(source));

    for (bool sources : { false, true }) {
        const int count = sources ? platform.numberOfSources() : platform.numberOfDestinations();
        for (int i = 0; i < count; ++i) {
            const MidiObjectRef endpoint = sources ? platform.source(i) : platform.destination(i);
            const std::string model = platform.stringProperty(endpoint, MidiStringProperty::Model);
            EXPECT_NE(model.rfind("CoreMIDI", 0), 0u) << "own client listed: " << model;
            EXPECT_TRUE(platform.connectionUniqueIds(endpoint).empty());
        }
    }
    platform.closeClient(client);
}

TEST_F(RtMidiJackTest, PacedSysexReachesTheTestClientWhole)
{
    const std::string listener = unique("simclient");
    SimClient sim(listener, unique("simsource"));
    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    folder.put(MidiSettingsFile::kFileName,
        QByteArray::fromStdString("0\n0\n0\n\n\n" + listener + ":in\noff\noff\noff\noff\n"));
    MidiService::instance().setPlatform(std::make_unique<RtMidiPlatform>());
    Declarations::MACX = true;

    MIDI_OSX_Module::Initialize_MIDI_OSX();
    ASSERT_NE(MIDI_OSX_Module::currentDest, kNoMidiObject);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, listener + ":in");

    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            MIDI_Module::Send_CC(kHandshake[0], kHandshake[1], kHandshake[2]);
            return QTest::qWaitFor([&] { return sim.heardAnything(); }, 200);
        },
        kWaitMs));

    std::string sysex(64, '\0');
    sysex.front() = static_cast<char>(0xF0);
    for (std::size_t i = 1; i + 1 < sysex.size(); ++i)
        sysex[i] = static_cast<char>(i);
    sysex.back() = static_cast<char>(0xF7);
    MIDI_Module::Send_sysex(sysex);

    const Bytes expected(sysex.begin(), sysex.end());
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.heard().size() >= expected.size(); }, kWaitMs));
    EXPECT_EQ(sim.heard(), expected) << "every byte once, in order";
    EXPECT_TRUE(MIDI_OSX_Module::KillMIDI_OSX());
}

TEST_F(RtMidiJackTest, InputFromTheTestClientReachesTheHandlerOnTheUiThread)
{
    const std::string sender = unique("simsource");
    SimClient sim(unique("simclient"), sender);
    RtMidiPlatform platform;
    const MidiObjectRef client = platform.initClient("CoreMIDI");
    ASSERT_NE(client, kNoMidiObject);
    std::vector<Bytes> received;
    std::vector<QThread*> threads;
    MidiObjectRef from = kNoMidiObject;
    const MidiObjectRef in
        = platform.createInputPort(client, "inport", [&](MidiObjectRef source, const MidiPacketList& packets) {
              from = source;
              threads.push_back(QThread::currentThread());
              for (const MidiPacket& packet : packets)
                  received.push_back(packet.data);
          });
    const int source = indexOf(platform, true, sender, "out");
    ASSERT_GE(source, 0);
    const MidiObjectRef simSource = platform.source(source);
    platform.connect(in, simSource);

    const Bytes note = { 0x90, 60, 100 };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sim.send(note);
            return QTest::qWaitFor([&] { return !received.empty(); }, 200);
        },
        kWaitMs));
    EXPECT_EQ(received.front(), note);
    EXPECT_EQ(from, simSource);
    for (QThread* thread : threads)
        EXPECT_EQ(thread, QThread::currentThread());
    platform.closeClient(client);
}

TEST(RtMidiNoServerTest, NoMidiSystemMeansNoClient)
{
    if (RtMidiApiChoice::jackServerRunning())
        GTEST_SKIP() << "a JACK server is running";
    qputenv(RtMidiApiChoice::kOverrideVariable, "jack");
    RtMidiPlatform platform;
    EXPECT_EQ(platform.initClient("CoreMIDI"), kNoMidiObject);
    EXPECT_EQ(platform.numberOfDestinations(), 0);

    // Without the override the ALSA sequencer is tried first, then JACK.
    qunsetenv(RtMidiApiChoice::kOverrideVariable);
    if (!RtMidiApiChoice::alsaSequencerAvailable())
        EXPECT_EQ(RtMidiApiChoice::choose(), RtMidiApiChoice::Api::None);
}

} // namespace
