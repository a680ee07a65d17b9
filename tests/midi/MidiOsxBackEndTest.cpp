/*
 * Exercises the macOS MIDI back end against a simulated MIDI world that records connects,
 * disconnects, client closes and sent packets. The tests cover how endpoints are listed and named
 * into the 1-based name tables, how start-up reads the saved settings file and reopens ports by
 * matching names, how each direction is opened by 0-based position and left closed on bad state or
 * a failed connect, and how shutdown writes the settings first, then disconnects and closes the
 * client. A failed client or a closed output must leave sends reaching no instrument and queuing
 * no delays.
 */
#include "MidiTestFixture.h"
#include "midi/MidiSends.h"
#include "midi/MidiSettingsFile.h"

#include <QDir>
#include <QFile>

namespace {

using Kind = MidiWorld::Event::Kind;
using namespace MIDI_Module;
using namespace MIDI_OSX_Module;

class MidiBackEndTest : public MidiWorldTest {
protected:
    // A settings file naming the three ports, as the last run left it.
    void saveSettings(const std::string& in, const std::string& out, const std::string& kbd)
    {
        const std::string text = "5\n5\n5\n" + in + "\n" + kbd + "\n" + out + "\noff\noff\noff\noff\n";
        folder.put(MidiSettingsFile::kFileName, QByteArray::fromStdString(text));
    }

    // Keeps only the recorded events of one kind, in their recorded order.
    std::vector<MidiWorld::Event> eventsOf(Kind kind) const
    {
        std::vector<MidiWorld::Event> events;
        for (const auto& event : world->record()) {
            if (event.kind == kind)
                events.push_back(event);
        }
        return events;
    }

    MidiObjectRef inPort() const { return MIDIOSXPortIN->port; }
    MidiObjectRef kbdPort() const { return MIDIOSXPortKbd->port; }
};

TEST_F(MidiBackEndTest, DisplayNamesJoinModelNameAndFirstConnectedObject)
{
    // Two devices whose unique ids the connection bytes below refer to.
    const MidiObjectRef hub = world->addDevice(endpoint("", "Hub"));
    const MidiObjectRef dock = world->addDevice(endpoint("", "Dock"));
    const std::int32_t hubId = world->uniqueIdOf(hub);
    const std::int32_t dockId = world->uniqueIdOf(dock);
    constexpr std::int32_t kUnknownId = 424242;

    struct Case {
        std::optional<std::string> model;
        std::optional<std::string> name;
        std::optional<Bytes> connection;
        std::string expected;
    };
    // Six bytes of a two-id connection: the first id whole, the second cut short.
    Bytes sixBytes = MidiWorld::connectionBytes({ hubId, dockId });
    sixBytes.resize(6);
    Bytes firstIdZeroThenPart = MidiWorld::connectionBytes({ 0, hubId });
    firstIdZeroThenPart.resize(6);
    // Names are model:name, keeping the ':' when either part is missing; a connection adds the
    // name of the first id that is a known object, skipping zero and unknown ids, and an id only
    // partly present counts for nothing.
    const std::vector<Case> cases = {
        { "Synth", "Port A", std::nullopt, "Synth:Port A" },
        { "Vovaze AS-1", "Vovaze AS-1", Bytes {}, "Vovaze AS-1:Vovaze AS-1" },
        { std::nullopt, std::nullopt, std::nullopt, ":" },
        { std::nullopt, "Port", std::nullopt, ":Port" },
        { "Synth", "Port A", MidiWorld::connectionBytes({ 0, kUnknownId, hubId, dockId }), "Synth:Port A:Hub" },
        { "Synth", "Port A", MidiWorld::connectionBytes({ kUnknownId }), "Synth:Port A" },
        { "Synth", "Port A", sixBytes, "Synth:Port A:Hub" },
        { "Synth", "Port A", firstIdZeroThenPart, "Synth:Port A" },
    };
    for (const auto& c : cases) {
        MidiWorld::EndpointProperties properties;
        properties.model = c.model;
        properties.name = c.name;
        properties.connection = c.connection;
        world->addDestination(properties);
    }
    // The client is created after all destinations exist, then the listing reads them.
    client = world->initClient(kClientName);
    GetDeviceNamesOSX();
    ASSERT_EQ(MIDIPORT_OUT_COUNT, static_cast<std::int64_t>(cases.size()));
    // Case k lands in entry k + 1, in the order the destinations were added.
    for (std::size_t k = 0; k < cases.size(); ++k)
        EXPECT_EQ(MIDIPORT_OUT_NAME[k + 1], cases[k].expected) << "destination " << k;
    EXPECT_EQ(MIDIPORT_OUT_NAME[0], "") << "entry 0 holds no name";
}

TEST_F(MidiBackEndTest, ListingKeepsEndpointKWithNameKPlusOne)
{
    const MidiObjectRef a = world->addSource(endpoint("Keys", "A"));
    const MidiObjectRef b = world->addSource(endpoint("Keys", "B"));
    const MidiObjectRef out = world->addDestination(endpoint("Synth", "Out"));
    client = world->initClient(kClientName);
    GetDeviceNamesOSX();
    EXPECT_EQ(MIDIPORT_IN_COUNT, 2);
    // realSources keeps the endpoint for position k at index k, while its name sits at
    // MIDIPORT_IN_NAME[k + 1].
    EXPECT_EQ(realSources, (std::vector<MidiObjectRef> { a, b }));
    EXPECT_EQ(MIDIPORT_IN_NAME[1], "Keys:A");
    EXPECT_EQ(MIDIPORT_IN_NAME[2], "Keys:B");
    EXPECT_EQ(MIDIPORT_OUT_COUNT, 1);
    EXPECT_EQ(realDestinations, std::vector<MidiObjectRef> { out });
    EXPECT_EQ(MIDIPORT_OUT_NAME[1], "Synth:Out");
}

TEST_F(MidiBackEndTest, MoreThan128EndpointsListTheFirst128)
{
    for (int i = 0; i < 131; ++i)
        world->addDestination(endpoint("Dev", std::to_string(i)));
    client = world->initClient(kClientName);
    GetDeviceNamesOSX();
    // 131 destinations exist but the tables stop at 128, so the last one listed is Dev:127, in
    // entry 128.
    EXPECT_EQ(MIDIPORT_OUT_COUNT, 128);
    EXPECT_EQ(realDestinations.size(), 128u);
    EXPECT_EQ(MIDIPORT_OUT_NAME[128], "Dev:127");

    // Positions run 0 to 127, so 128 is one past the end; activating it leaves the output closed
    // and its name empty.
    MIDI_OUT_NUMBER = 128;
    outport = world->createOutputPort(client, kOutputPortName);
    MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(currentDest, kNoMidiObject) << "a position past the list opens nothing";
    EXPECT_EQ(MIDI_OUT_STRING, "");
}

TEST_F(MidiBackEndTest, ListingThatFailsPartWayKeepsWhatWasListed)
{
    for (const char* name : { "A", "B", "C", "D" })
        world->addSource(endpoint("Dev", name));
    // Access to source position 2 fails, so listing stops there with positions 0 and 1 kept.
    world->failEndpointAccess(MidiWorld::Direction::Source, 2);
    client = world->initClient(kClientName);
    GetDeviceNamesOSX();
    EXPECT_EQ(MIDIPORT_IN_COUNT, 2);
    EXPECT_EQ(realSources.size(), 2u);
    EXPECT_EQ(MIDIPORT_IN_NAME[2], "Dev:B");
}

TEST_F(MidiBackEndTest, StartUpReopensSavedPortsInOrderAndArmsTheAutoDetect)
{
    world->addSource(endpoint("Keys", "In"));
    const MidiObjectRef synthIn1 = world->addSource(endpoint("Vovaze AS-1", "Vovaze AS-1"));
    const MidiObjectRef synthIn2 = world->addSource(endpoint("VOVAZE AS-1", "vovaze as-1"));
    world->addDestination(endpoint("Other", "Out"));
    const MidiObjectRef synthOut = world->addDestination(endpoint("Vovaze AS-1", "Vovaze AS-1"));
    // Listed sources are Keys:In, Vovaze AS-1:Vovaze AS-1 and VOVAZE AS-1:vovaze as-1. Matching
    // ignores case, so both later sources match the saved input and keyboard names, and the last,
    // position 2, is taken for each; the output matches position 1, after Other:Out.
    saveSettings("vovaze as-1:VOVAZE AS-1", "Vovaze AS-1:Vovaze AS-1", "Vovaze AS-1:Vovaze AS-1");

    Initialize_MIDI_OSX();

    EXPECT_EQ(MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(MIDI_IN_NUMBER, 2) << "the last match wins";
    EXPECT_EQ(MIDI_KBD_NUMBER, 2) << "one source may be both";
    // Connects happen output first, then synthesizer input, then keyboard input.
    const auto connects = eventsOf(Kind::Connect);
    ASSERT_EQ(connects.size(), 3u);
    EXPECT_EQ(connects[0].port, outport);
    EXPECT_EQ(connects[0].endpoint, synthOut);
    EXPECT_EQ(connects[1].port, inPort());
    EXPECT_EQ(connects[1].endpoint, synthIn2);
    EXPECT_EQ(connects[2].port, kbdPort());
    EXPECT_EQ(connects[2].endpoint, synthIn2);
    EXPECT_NE(synthIn1, synthIn2);
    EXPECT_EQ(MIDI_IN_STRING, "VOVAZE AS-1:vovaze as-1") << "the listed name is taken";
    EXPECT_EQ(currentDest, synthOut);

    // The auto-detect timer is armed as a one-shot of 1000 ms.
    QTimer& search = MidiService::instance().SearchForIF;
    EXPECT_EQ(MidiService::mode(search), MidiService::TimerMode::Single);
    EXPECT_EQ(search.interval(), 1000);
}

TEST_F(MidiBackEndTest, SavedNameNotFoundKeepsItsTextAndIsWrittenBack)
{
    world->addDestination(endpoint("Other", "Out"));
    saveSettings("Gone:In", "Gone:Out", "");

    Initialize_MIDI_OSX();
    // No listed name matches, so every number is -1 and no connect is made, but the saved output
    // text stays in MIDI_OUT_STRING.
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(MIDI_OUT_STRING, "Gone:Out");
    EXPECT_TRUE(eventsOf(Kind::Connect).empty());

    // Shutdown writes the unmatched names back unchanged, and -1 as the output position.
    ASSERT_TRUE(KillMIDI_OSX());
    const QList<QByteArray> lines = folder.contentOf(MidiSettingsFile::kFileName).split('\n');
    EXPECT_EQ(lines.value(MidiSettingsFile::kInNameLine), "Gone:In");
    EXPECT_EQ(lines.value(MidiSettingsFile::kOutNameLine), "Gone:Out");
    EXPECT_EQ(lines.value(MidiSettingsFile::kOutNumberLine), "-1");
}

TEST_F(MidiBackEndTest, StartUpWithNoEndpointsOpensNothingAndStillArmsTheAutoDetect)
{
    saveSettings("Synth:In", "Synth:Out", "Keys:In");
    Initialize_MIDI_OSX();
    EXPECT_EQ(MIDIPORT_IN_COUNT, 0);
    EXPECT_EQ(MIDIPORT_OUT_COUNT, 0);
    // With nothing listed no saved name matches, so no world event of any kind is recorded.
    EXPECT_TRUE(world->record().empty());
    EXPECT_EQ(MidiService::mode(MidiService::instance().SearchForIF), MidiService::TimerMode::Single);
}

TEST_F(MidiBackEndTest, FailedClientIsReportedOnceAndNothingMovesAfterwards)
{
    const MidiObjectRef source = world->addSource(endpoint("Synth", "In"));
    world->addDestination(endpoint("Synth", "Out"));
    saveSettings("Synth:In", "Synth:Out", "");
    // Client creation fails; the one error prompt is expected here and counted below.
    world->failClientInit();
    prompts.expectMessage("Couldn't create a MIDI Client...");

    Initialize_MIDI_OSX();
    EXPECT_EQ(MidiService::mode(MidiService::instance().SearchForIF), MidiService::TimerMode::Single);

    int received = 0;
    // Any read reaching the input port would be counted; the test expects none.
    MIDIOSXPortIN->onRead = [&](MidiObjectRef, const MidiPacketList&) { ++received; };
    // A note-on from the source, which would reach the handler only if the input had been opened.
    world->inject(source, Bytes { 0x90, 60, 100 });
    MIDI_Module::Send_CC(0xB0, 1, 2);
    MIDI_Module::Send_NRPN(1, 2);
    // Without a client nothing can reach an instrument, and nothing waits.
    EXPECT_NO_THROW(MIDI_Module::Send_sysex(std::string(60, '\x01')));
    EXPECT_EQ(world->delayCount(), 0);
    // The auto-detect and the settings window open by position later.
    MIDI_OUT_NUMBER = 0;
    MIDI_IN_NUMBER = 0;
    MIDI_OUT_OSX_ACTIVATE();
    MIDI_IN_OSX_ACTIVATE();

    EXPECT_EQ(received, 0);
    EXPECT_TRUE(world->packets().empty());
    // Neither the later sends, the activations nor the shutdown may show the client error again.
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(KillMIDI_OSX());
    EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST_F(MidiBackEndTest, ActivationWithBadStateLeavesADirectionClosed)
{
    const MidiObjectRef in = world->addSource(endpoint("Synth", "In"));
    const MidiObjectRef out = world->addDestination(endpoint("Synth", "Out"));
    saveSettings("Synth:In", "Synth:Out", "Synth:In");
    Initialize_MIDI_OSX();
    ASSERT_EQ(currentDest, out);
    ASSERT_EQ(currentSource, in);
    ASSERT_EQ(currentSourceKBD, in);

    struct Case {
        const char* what;
        // The members are references to the module's globals, so one loop drives all three
        // directions.
        std::int64_t& number;
        void (*activate)();
        MidiObjectRef& current;
        std::string& name;
    };
    const Case cases[] = {
        { "output", MIDI_OUT_NUMBER, &MIDI_OUT_OSX_ACTIVATE, currentDest, MIDI_OUT_STRING },
        { "synthesizer input", MIDI_IN_NUMBER, &MIDI_IN_OSX_ACTIVATE, currentSource, MIDI_IN_STRING },
        { "keyboard input", MIDI_KBD_NUMBER, &MIDI_KBD_OSX_ACTIVATE, currentSourceKBD, MIDI_KBD_STRING },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Position -1 closes the direction and clears its name.
        c.number = -1;
        c.activate();
        EXPECT_EQ(c.current, kNoMidiObject);
        EXPECT_EQ(c.name, "");

        // Opening again after a failed connect: closed, not half-open.
        c.number = 0;
        c.activate();
        ASSERT_NE(c.current, kNoMidiObject);
    }
    // Both endpoints now refuse connects; the synthesizer input and the keyboard input share the
    // one source.
    world->failConnect(in);
    world->failConnect(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.activate();
        EXPECT_EQ(c.current, kNoMidiObject);
        EXPECT_EQ(c.name, "");
    }
    EXPECT_FALSE(world->isConnected(outport, out));
    EXPECT_FALSE(world->isConnected(inPort(), in));
    EXPECT_FALSE(world->isConnected(kbdPort(), in));

    lamps->reports.clear();
    // With the output closed, a send still produces one packet, addressed to no endpoint, and
    // flashes the out lamp once.
    MIDI_Module::Send_CC(0xB0, 1, 2);
    ASSERT_EQ(world->packets().size(), 1u);
    EXPECT_EQ(world->packets().back().endpoint, kNoMidiObject) << "sends reach no device";
    EXPECT_EQ(outLamps(), 1);
}

TEST_F(MidiBackEndTest, DeactivatingWhenNothingIsConnectedDoesNothing)
{
    world->addSource(endpoint("Synth", "In"));
    Initialize_MIDI_OSX();
    EXPECT_NO_THROW(MIDI_OUT_OSX_DEACTIVATE());
    EXPECT_NO_THROW(MIDI_IN_OSX_DEACTIVATE());
    EXPECT_NO_THROW(MIDI_KBD_OSX_DEACTIVATE());
    // Nothing was opened at start-up, so deactivating records no disconnect.
    EXPECT_TRUE(world->record().empty());
}

TEST_F(MidiBackEndTest, TheOutputIsOpenOnlyWhileConnectedToAListedDestination)
{
    const MidiObjectRef synth = world->addDestination(endpoint("Synth", "Out"));
    world->addDestination(endpoint("Other", "Out"));
    Initialize_MIDI_OSX();
    EXPECT_FALSE(MIDI_Module::OutputOpen()) << "before any connect";

    MIDI_OUT_NUMBER = 0;
    MIDI_OUT_OSX_ACTIVATE();
    EXPECT_TRUE(MIDI_Module::OutputOpen());

    MIDI_OUT_OSX_DEACTIVATE();
    EXPECT_FALSE(MIDI_Module::OutputOpen());
    EXPECT_EQ(currentDest, kNoMidiObject) << "the destination is forgotten";
    world->clearRecord();
    MIDI_Module::Send_sysex(std::string(60, '\x01'));
    for (const auto& packet : world->packets())
        EXPECT_EQ(packet.endpoint, kNoMidiObject) << "nothing reaches the instrument";

    MIDI_OUT_OSX_ACTIVATE();
    ASSERT_TRUE(MIDI_Module::OutputOpen());
    // Unplugged while connected: no longer listed, even before a new listing.
    world->unplug(synth);
    EXPECT_FALSE(MIDI_Module::OutputOpen());
    GetDeviceNamesOSX();
    EXPECT_FALSE(MIDI_Module::OutputOpen());
}

TEST_F(MidiBackEndTest, ListingsFollowHotPlug)
{
    const MidiObjectRef first = world->addDestination(endpoint("Dev", "First"));
    const MidiObjectRef second = world->addDestination(endpoint("Dev", "Second"));
    Initialize_MIDI_OSX();

    // Everything unplugged: a stale number opens nothing.
    world->unplug(first);
    world->unplug(second);
    GetDeviceNamesOSX();
    EXPECT_EQ(MIDIPORT_OUT_COUNT, 0);
    EXPECT_TRUE(realDestinations.empty());
    // Position 1 once named Dev:Second; with an empty listing it must open nothing.
    MIDI_OUT_NUMBER = 1;
    MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(currentDest, kNoMidiObject);

    // Plugged in again in a new order: position k is entry k + 1 of the new
    // list.
    const MidiObjectRef third = world->addDestination(endpoint("Dev", "Third"));
    const MidiObjectRef fourth = world->addDestination(endpoint("Dev", "Fourth"));
    GetDeviceNamesOSX();
    // After the new listing Third is position 0 and Fourth position 1, whatever they were before.
    MIDI_OUT_NUMBER = 1;
    MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(currentDest, fourth);
    EXPECT_EQ(MIDI_OUT_STRING, "Dev:Fourth");
    EXPECT_EQ(MIDIPORT_OUT_NAME[2], "Dev:Fourth");
    EXPECT_NE(third, fourth);
}

TEST_F(MidiBackEndTest, ShutdownSavesFirstThenDisconnectsThenClosesAndSendsNothingAfter)
{
    const MidiObjectRef in = world->addSource(endpoint("Synth", "In"));
    const MidiObjectRef keys = world->addSource(endpoint("Keys", "In"));
    const MidiObjectRef out = world->addDestination(endpoint("Synth", "Out"));
    saveSettings("Synth:In", "Synth:Out", "Keys:In");
    Initialize_MIDI_OSX();
    MIDI_Module::ClockOn = true;
    world->clearRecord();

    bool savedBeforeFirstEvent = false;
    world->observer = [&](const MidiWorld::Event&) {
        if (world->record().size() == 1)
            savedBeforeFirstEvent = folder.contentOf(MidiSettingsFile::kFileName).split('\n').value(6) == "on";
    };
    // The port references are copied before shutdown, so the checks below compare against what was
    // open.
    const MidiObjectRef outPortRef = outport;
    const MidiObjectRef inPortRef = inPort();
    const MidiObjectRef kbdPortRef = kbdPort();

    EXPECT_TRUE(KillMIDI_OSX());
    EXPECT_TRUE(savedBeforeFirstEvent);
    const auto& record = world->record();
    // Exactly three disconnects, output, synthesizer input, keyboard input, then one client close.
    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record[0].kind, Kind::Disconnect);
    EXPECT_EQ(record[0].port, outPortRef);
    EXPECT_EQ(record[0].endpoint, out);
    EXPECT_EQ(record[1].kind, Kind::Disconnect);
    EXPECT_EQ(record[1].port, inPortRef);
    EXPECT_EQ(record[1].endpoint, in);
    EXPECT_EQ(record[2].kind, Kind::Disconnect);
    EXPECT_EQ(record[2].port, kbdPortRef);
    EXPECT_EQ(record[2].endpoint, keys);
    EXPECT_EQ(record[3].kind, Kind::CloseClient);
    EXPECT_FALSE(world->clientOpen());

    world->observer = nullptr;
    // After shutdown, sends produce no packet and queue no delay.
    MIDI_Module::Send_NRPN(1, 2);
    EXPECT_NO_THROW(MIDI_Module::Send_sysex(std::string(60, '\x01')));
    EXPECT_TRUE(world->packets().empty());
    EXPECT_EQ(world->delayCount(), 0);
}

TEST_F(MidiBackEndTest, ShutdownCarriesOnWhenTheSettingsCannotBeWritten)
{
    const MidiObjectRef out = world->addDestination(endpoint("Synth", "Out"));
    saveSettings("", "Synth:Out", "");
    Initialize_MIDI_OSX();
    ASSERT_EQ(currentDest, out);
    // A folder where the file should be: the write cannot replace it.
    QFile::remove(folder.filePath(MidiSettingsFile::kFileName));
    ASSERT_TRUE(QDir(folder.folder()).mkdir(MidiSettingsFile::kFileName));

    // Shutdown reports the failed write with an error text but still closes the client.
    const FileWriteResult saved = KillMIDI_OSX();
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.isEmpty());
    EXPECT_FALSE(world->clientOpen());
}

TEST_F(MidiBackEndTest, InputReachesThePortItIsConnectedTo)
{
    const MidiObjectRef synth = world->addSource(endpoint("Synth", "In"));
    const MidiObjectRef keys = world->addSource(endpoint("Keys", "In"));
    saveSettings("Synth:In", "", "Keys:In");
    Initialize_MIDI_OSX();

    std::vector<Bytes> fromSynth;
    std::vector<Bytes> fromKeys;
    MIDIOSXPortIN->onRead = [&](MidiObjectRef, const MidiPacketList& packets) {
        for (const auto& p : packets)
            fromSynth.push_back(p.data);
    };
    MIDIOSXPortKbd->onRead = [&](MidiObjectRef, const MidiPacketList& packets) {
        fromKeys.push_back(packets.at(0).data);
        // The keyboard handler fails on every block; injection must not throw, and the next block
        // must still arrive.
        throw std::runtime_error("a failing handler ends only itself");
    };
    // One injection of a two-packet list hands both packets, in order, to the synthesizer port's
    // handler.
    world->inject(synth, MidiPacketList { { { 0xF0, 0x01 }, 0 }, { { 0x02, 0xF7 }, 0 } });
    EXPECT_NO_THROW(world->inject(keys, Bytes { 0x90, 60, 100 }));
    world->inject(keys, Bytes { 0x80, 60, 0 });

    EXPECT_EQ(fromSynth, (std::vector<Bytes> { { 0xF0, 0x01 }, { 0x02, 0xF7 } }));
    EXPECT_EQ(fromKeys, (std::vector<Bytes> { { 0x90, 60, 100 }, { 0x80, 60, 0 } }));
}

} // namespace
