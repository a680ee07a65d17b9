// End-to-end tests of the real MIDI system over a running JACK server (the
// test script starts `jackd -d dummy`). Without a server they are skipped;
// the no-server test asks for a server name that nothing runs under.
#include "ErrorLineCapture.h"
#include "JackMidiPorts.h"
#include "JackServerRequirement.h"
#include "MidiTestFixture.h"
#include "ScriptedPrompts.h"
#include "midi/MidiSends.h"
#include "midi/MidiSettingsFile.h"
#include "platform/midi/MidiClientName.h"
#include "platform/midi/RtMidiApiChoice.h"
#include "platform/midi/RtMidiDevicePlatform.h"
#include "platform/midi/RtMidiPlatform.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <jack/jack.h>
#include <optional>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kWaitMs = 5000;
// Sent until the test client hears it, so a connection is known to carry
// before the bytes under test go out.
const Bytes kHandshake = { 0xB0, 0x7B, 0x00 };

// A small MIDI program beside the editor: one client with "<name>:in" and
// "<name>:out", the simulated instrument's. It closes its client with the
// ports still on it: a port taken away from a client that is still open
// races with libjack's own notification thread (see RtMidiPlatform::closeAll).
class SimClient {
public:
    explicit SimClient(const std::string& name)
    {
        std::string error;
        if (!ports_.open(name, "in", "out", error))
            ADD_FAILURE() << "the test client did not open: " << error;
    }

    // As the server named it.
    std::string name() const { return ports_.clientName(); }

    void send(const Bytes& bytes) { ports_.send(bytes); }

    // Every byte heard, handshakes left out.
    Bytes heard()
    {
        take();
        Bytes all;
        for (const Bytes& message : messages_) {
            if (message != kHandshake)
                all.insert(all.end(), message.begin(), message.end());
        }
        return all;
    }

    bool heardAnything()
    {
        take();
        return !messages_.empty();
    }

private:
    void take()
    {
        for (Bytes& message : ports_.takeInput())
            messages_.push_back(std::move(message));
    }

    JackMidiPorts ports_;
    std::vector<Bytes> messages_;
};

// Tests run in parallel processes on one server: apart from the listing
// test, each test client has a name of its own process.
std::string unique(const char* name)
{
    return name + std::to_string(QCoreApplication::applicationPid());
}

// A client of the test's own that sees which clients the server has.
class JackWatcher {
public:
    JackWatcher()
        : client_(jack_client_open(unique("as1-watcher").c_str(), JackNoStartServer, nullptr))
    {
    }
    ~JackWatcher()
    {
        if (client_)
            jack_client_close(client_);
    }
    JackWatcher(const JackWatcher&) = delete;
    JackWatcher& operator=(const JackWatcher&) = delete;

    bool watching() const { return client_ != nullptr; }
    // The client's identifier on the server; empty when no client has that name.
    std::string uuidOf(const std::string& name) const
    {
        if (!client_)
            return {};
        char* uuid = jack_get_uuid_for_client_name(client_, name.c_str());
        const std::string text = uuid ? uuid : "";
        jack_free(uuid);
        return text;
    }

private:
    jack_client_t* client_;
};

class RtMidiJackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AS1_NEED_JACK_SERVER(RtMidiApiChoice::jackServerRunning());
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

    // Sends the bytes from the test client again and again until the input
    // hands something on.
    static bool sentUntilHandedOn(SimClient& sim, const Bytes& bytes, const std::vector<Bytes>& received)
    {
        return QTest::qWaitFor(
            [&] {
                sim.send(bytes);
                return QTest::qWaitFor([&] { return !received.empty(); }, 200);
            },
            kWaitMs);
    }

    // What a watcher client sees of the server's clients; the watcher opens
    // with the first look.
    std::string uuidOf(const std::string& name)
    {
        if (!watcher_)
            watcher_.emplace();
        EXPECT_TRUE(watcher_->watching());
        return watcher_->uuidOf(name);
    }
    bool opened(const std::string& name) { return !uuidOf(name).empty(); }

private:
    std::optional<JackWatcher> watcher_;
};

TEST_F(RtMidiJackTest, TestClientIsListedAndOwnClientsAreNot)
{
    SimClient sim("simclient");
    RtMidiPlatform platform;
    const MidiObjectRef client = platform.initClient(kEditorMidiClientName);
    ASSERT_NE(client, kNoMidiObject);
    EXPECT_EQ(platform.apiName(), "JACK");
    const MidiObjectRef out = platform.createOutputPort(client, "outport");
    const MidiObjectRef in = platform.createInputPort(client, "inport", {});
    const MidiObjectRef keys = platform.createInputPort(client, "inport", {});

    const int destination = indexOf(platform, false, sim.name(), "in");
    const int source = indexOf(platform, true, sim.name(), "out");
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
            EXPECT_NE(model.rfind(kEditorMidiClientName, 0), 0u) << "own client listed: " << model;
            EXPECT_TRUE(platform.connectionUniqueIds(endpoint).empty());
        }
    }
    platform.closeClient(client);
}

TEST_F(RtMidiJackTest, TheClientThatFoundTheServerIsTheOutputsClient)
{
    const std::string name = unique("as1-own");
    {
        RtMidiPlatform platform;
        const MidiObjectRef client = platform.initClient(name);
        ASSERT_NE(client, kNoMidiObject);
        // Opening a client takes the server a while; the one that found it
        // stays open under the client's name ...
        const std::string found = uuidOf(name);
        EXPECT_FALSE(found.empty());
        // ... and carries the output, so no second client of that name comes.
        platform.createOutputPort(client, "outport");
        EXPECT_EQ(uuidOf(name), found);
        EXPECT_TRUE(uuidOf(name + "-01").empty());
        // Beside it, the watch that learns when the server goes away.
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened(name + " watch"); }, kWaitMs));
    }
    EXPECT_TRUE(uuidOf(name).empty());
    EXPECT_FALSE(opened(name + " watch"));
}

TEST_F(RtMidiJackTest, AnInputsClientOpensWhenItListsOrConnectsFirst)
{
    SimClient sim(unique("as1-lazy-sim"));
    const std::string name = unique("as1-own");
    {
        RtMidiPlatform platform;
        const MidiObjectRef client = platform.initClient(name);
        ASSERT_NE(client, kNoMidiObject);
        platform.createOutputPort(client, "outport");
        platform.createInputPort(client, "inport", {});
        const MidiObjectRef keys = platform.createInputPort(client, "inport", {});
        EXPECT_FALSE(opened(name + " 2"));
        EXPECT_FALSE(opened(name + " 3"));

        // The first input lists the sources; the second waits for its source.
        const int source = indexOf(platform, true, sim.name(), "out");
        ASSERT_GE(source, 0);
        EXPECT_TRUE(opened(name + " 2"));
        EXPECT_FALSE(opened(name + " 3"));
        platform.connect(keys, platform.source(source));
        EXPECT_TRUE(opened(name + " 3"));
        platform.closeClient(client);
    }
    EXPECT_FALSE(opened(name + " 2"));
    EXPECT_FALSE(opened(name + " 3"));
}

TEST_F(RtMidiJackTest, AnEarlyChoiceOpensTheOutputAndFirstInputClientsAheadForTheFirstClientOfItsName)
{
    SimClient sim(unique("as1-early-sim"));
    const std::string name = unique("as1-early");
    {
        RtMidiPlatform::EarlyChoice early(name);
        // Both clients open while the program goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened(name) && opened(name + " 2"); }, kWaitMs));

        // A client of another name chooses for itself and leaves them be.
        {
            RtMidiPlatform other;
            ASSERT_NE(other.initClient(name + "x"), kNoMidiObject);
            EXPECT_TRUE(opened(name + "x"));
        }
        EXPECT_TRUE(opened(name));

        RtMidiPlatform platform;
        const MidiObjectRef client = platform.initClient(name);
        ASSERT_NE(client, kNoMidiObject);
        EXPECT_EQ(platform.apiName(), "JACK");
        platform.createOutputPort(client, "outport");
        std::vector<Bytes> received;
        const MidiObjectRef in
            = platform.createInputPort(client, "inport", [&](MidiObjectRef, const MidiPacketList& packets) {
                  for (const MidiPacket& packet : packets)
                      received.push_back(packet.data);
              });
        platform.createInputPort(client, "inport", {});
        const int source = indexOf(platform, true, sim.name(), "out");
        ASSERT_GE(source, 0);
        platform.connect(in, platform.source(source));
        // The output and the first input took the clients made early: none
        // was opened twice, and the keyboard's still waits for its source.
        EXPECT_FALSE(opened(name + "-01"));
        EXPECT_FALSE(opened(name + " 2-01"));
        EXPECT_FALSE(opened(name + " 3"));

        const Bytes note = { 0x90, 60, 100 };
        ASSERT_TRUE(sentUntilHandedOn(sim, note, received));
        EXPECT_EQ(received.front(), note);
        platform.closeClient(client);
        EXPECT_FALSE(opened(name));
        EXPECT_FALSE(opened(name + " 2"));

        // Taken once: the next client of that name opens its own.
        RtMidiPlatform again;
        ASSERT_NE(again.initClient(name), kNoMidiObject);
        EXPECT_TRUE(opened(name));
        EXPECT_FALSE(opened(name + " 2"));
    }
    EXPECT_FALSE(opened(name));
}

TEST_F(RtMidiJackTest, AnEarlyChoiceNobodyTookClosesItsClientsAtItsEnd)
{
    const std::string name = unique("as1-untaken");
    {
        RtMidiPlatform::EarlyChoice early(name);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return opened(name) && opened(name + " 2") && opened(name + " watch"); }, kWaitMs));
    }
    EXPECT_FALSE(opened(name));
    EXPECT_FALSE(opened(name + " 2"));
    EXPECT_FALSE(opened(name + " watch"));
    // Ended before its thread is done: it waits for it and closes what it
    // opened.
    {
        RtMidiPlatform::EarlyChoice early(name);
    }
    EXPECT_FALSE(opened(name));
    EXPECT_FALSE(opened(name + " 2"));
}

TEST_F(RtMidiJackTest, PacedSysexReachesTheTestClientWhole)
{
    SimClient sim(unique("simclient"));
    const std::string listener = sim.name();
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
    SimClient sim(unique("simclient"));
    const std::string sender = sim.name();
    RtMidiPlatform platform;
    const MidiObjectRef client = platform.initClient(kEditorMidiClientName);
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
    ASSERT_TRUE(sentUntilHandedOn(sim, note, received));
    EXPECT_EQ(received.front(), note);
    EXPECT_EQ(from, simSource);
    for (QThread* thread : threads)
        EXPECT_EQ(thread, QThread::currentThread());
    platform.closeClient(client);
}

TEST_F(RtMidiJackTest, TheKeyboardsSysexArrivesWholeAndIsDroppedWhileItsNotesPass)
{
    SimClient sim(unique("simclient"));
    const std::string name = sim.name();
    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    folder.put(MidiSettingsFile::kFileName,
        QByteArray::fromStdString("0\n0\n0\n\n" + name + ":out\n" + name + ":in\noff\noff\noff\noff\n"));
    MidiService::instance().setPlatform(std::make_unique<RtMidiPlatform>());
    Declarations::MACX = true;
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    ASSERT_EQ(MIDI_Module::MIDI_KBD_STRING, name + ":out");

    // Played on the keyboard until the synthesizer's side hears it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sim.send(kHandshake);
            return QTest::qWaitFor([&] { return sim.heardAnything(); }, 200);
        },
        kWaitMs));

    sim.send({ 0xF0, 0x7D, 0x01, 0x02, 0x03, 0xF7 });
    const Bytes note = { 0x91, 0x30, 0x60 };
    sim.send(note);
    // The cable keeps the order: a SysEx passed on would be heard before the
    // note.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const Bytes& heard = sim.heard();
            return heard.size() >= note.size() && std::equal(note.rbegin(), note.rend(), heard.rbegin());
        },
        kWaitMs));
    EXPECT_EQ(sim.heard(), note) << "the SysEx is not passed on, the note is";
    EXPECT_TRUE(MIDI_OSX_Module::KillMIDI_OSX());
}

TEST_F(RtMidiJackTest, TheDeviceSystemListsOpensSendsAndRaisesInputInsideIdle)
{
    SimClient sim(unique("simclient"));
    const std::string name = sim.name();
    RtMidiDevicePlatform system;
    const auto client = system.newClient();
    const auto indexOf = [&](bool input, const std::string& port) {
        const int count = input ? client->inputCount() : client->outputCount();
        for (int i = 0; i < count; ++i) {
            const auto descriptor = input ? client->inputDescriptor(i) : client->outputDescriptor(i);
            if (descriptor && descriptor->name == port)
                return i;
        }
        return -1;
    };
    const int outIndex = indexOf(false, name + ":in");
    const int inIndex = indexOf(true, name + ":out");
    ASSERT_GE(outIndex, 0);
    ASSERT_GE(inIndex, 0);

    const auto output = system.newOutput();
    output->open(outIndex);
    ASSERT_EQ(output->lastError(), 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            output->sendShort(kHandshake[0], kHandshake[1], kHandshake[2]);
            return QTest::qWaitFor([&] { return sim.heardAnything(); }, 200);
        },
        kWaitMs));
    // A SysEx message handed over in slices leaves whole, once.
    output->sendBuffer({ 0xF0, 0x01, 0x02 });
    output->sendBuffer({ 0x03, 0x04, 0x05, 0x06 }, 2);
    output->sendBuffer({ 0xF7 });
    output->sendShort(0xC2, 0x05, 0x7F);
    const Bytes expected = { 0xF0, 0x01, 0x02, 0x03, 0x04, 0xF7, 0xC2, 0x05 };
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.heard().size() >= expected.size(); }, kWaitMs));
    EXPECT_EQ(sim.heard(), expected);

    const auto input = system.newInput();
    std::vector<std::vector<int>> shorts;
    std::vector<Bytes> longs;
    input->onShortData = [&](int, int status, int data1, int data2, int) {
        shorts.push_back({ status, data1, data2 });
    };
    input->onLongData = [&](const Bytes& bytes) { longs.push_back(bytes); };
    input->open(inIndex, 1024);
    ASSERT_EQ(input->lastError(), 0);
    input->start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sim.send(kHandshake);
            return QTest::qWaitFor(
                [&] {
                    client->idle();
                    return !shorts.empty();
                },
                200);
        },
        kWaitMs));
    shorts.clear();
    sim.send({ 0xF0, 0x7D, 0x01, 0xF7 });
    sim.send({ 0xC3, 0x06 });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            client->idle();
            return !longs.empty()
                && std::find(shorts.begin(), shorts.end(), std::vector<int> { 0xC3, 0x06, 0 }) != shorts.end();
        },
        kWaitMs));
    EXPECT_EQ(longs, (std::vector<Bytes> { { 0xF0, 0x7D, 0x01, 0xF7 } }));
    input->close();
    output->close();
}

TEST(RtMidiNoServerTest, NoMidiSystemMeansNoClient)
{
    ErrorLineCapture errors;
    // A server name that nothing runs under, so that this runs beside the
    // test server too; never started on demand.
    const QByteArray absent = "as1-no-server-" + QByteArray::number(QCoreApplication::applicationPid());
    qputenv("JACK_DEFAULT_SERVER", absent);
    qputenv("JACK_NO_START_SERVER", "1");
    ASSERT_FALSE(RtMidiApiChoice::jackServerRunning());
    qputenv(RtMidiApiChoice::kOverrideVariable, "jack");
    RtMidiPlatform platform;
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform.initClient(kEditorMidiClientName), kNoMidiObject);
    // Finding no server is an answer: nothing on the terminal.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(errors.lines().empty());
    EXPECT_EQ(platform.numberOfDestinations(), 0);

    // Nor when the answer is sought early, on two threads at once.
    {
        RtMidiPlatform earlyPlatform;
        testing::internal::CaptureStderr();
        RtMidiPlatform::EarlyChoice early(kEditorMidiClientName);
        EXPECT_EQ(earlyPlatform.initClient(kEditorMidiClientName), kNoMidiObject);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(errors.lines().empty());
    }

    // Without the override the ALSA sequencer is tried first, then JACK.
    qunsetenv(RtMidiApiChoice::kOverrideVariable);
    if (!RtMidiApiChoice::alsaSequencerAvailable())
        EXPECT_EQ(RtMidiApiChoice::choose(), RtMidiApiChoice::Api::None);
}

} // namespace
