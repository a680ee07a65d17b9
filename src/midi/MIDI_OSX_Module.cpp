/*
 * Drives the endpoint-style MIDI system through the shared MidiPlatform. Initialize_MIDI_OSX reads
 * the saved settings and makes the client and ports. It lists endpoints into realDestinations and
 * realSources with their names, matches the saved names to list positions and opens those
 * directions. Each ACTIVATE goes through activate(), which first runs its direction's DEACTIVATE
 * and then connects the port to the endpoint at the chosen position. The senders and the
 * pass-through all write from outport to currentDest, so they reach an instrument only after
 * MIDI_OUT_OSX_ACTIVATE succeeded.
 */
#include "midi/MIDI_OSX_Module.h"

#include "midi/MIDI_Module.h"
#include "midi/MidiLampsLink.h"
#include "midi/MidiScreenHooks.h"
#include "midi/MidiService.h"
#include "midi/MidiSettingsFile.h"
#include "platform/HandlerGuard.h"
#include "platform/Prompts.h"
#include "platform/midi/MidiError.h"

#include <QString>
#include <algorithm>
#include <cstring>

namespace MIDI_OSX_Module {

namespace {

MidiPlatform& platform()
{
    return MidiService::instance().platform();
}

// The handler captures the unique_ptr itself, not the object, so a port replaced later gets the
// packets and a reset one gets none; the unique_ptr must outlive the handler.
template <class Port> MidiReadHandler readHandler(std::unique_ptr<Port>& port, const char* where)
{
    return [&port, where](MidiObjectRef source, const MidiPacketList& packets) {
        HandlerGuard::run(where, [&] {
            if (port)
                port->Event_Read(source, packets);
        });
    };
}

// Case-insensitive comparison of two UTF-8 names through QString; two empty names count as the
// same.
bool sameName(const std::string& a, const std::string& b)
{
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive)
        == 0;
}

// One direction's listing. A failure ends it where it happened; the count
// then says how many endpoints were listed, so that endpoint entry k and name
// entry k + 1 always belong together.
void listDirection(bool destinations)
{
    auto& endpoints = destinations ? realDestinations : realSources;
    auto& count = destinations ? MIDI_Module::MIDIPORT_OUT_COUNT : MIDI_Module::MIDIPORT_IN_COUNT;
    // A listing that finds nothing leaves no stale endpoint behind for an old
    // number to open.
    endpoints.clear();
    count = 0;
    if (client == kNoMidiObject)
        return;
    try {
        int found = destinations ? platform().numberOfDestinations() : platform().numberOfSources();
        // The count is capped at kMaxPortsPerDirection so every position fits the name table; a
        // negative answer lists nothing.
        found = std::clamp(found, 0, MIDI_Module::kMaxPortsPerDirection);
        // Each GetOSX call appends one endpoint; when call k throws, the loop ends with k
        // endpoints recorded.
        for (int k = 0; k < found; ++k) {
            if (destinations)
                GetOSXDestination(k);
            else
                GetOSXSource(k);
        }
    } catch (const MidiError&) {
    }
    // Example: five sources found and source 3 fails, so endpoints holds 0 to 2 and the count is
    // 3.
    count = static_cast<std::int64_t>(endpoints.size());
}

void recordEndpoint(MidiObjectRef endpoint, int k, std::vector<MidiObjectRef>& endpoints,
    std::array<std::string, MIDI_Module::kPortNameEntries>& names)
{
    // Positions must arrive as 0, 1, 2, ... with none skipped, because endpoint k is found again
    // only by its place in the vector.
    if (k < 0 || k >= MIDI_Module::kMaxPortsPerDirection || static_cast<std::size_t>(k) != endpoints.size())
        throw MidiError("MIDI endpoints are listed in order");
    // The name is built before anything is stored, so a throw from DisplayName leaves both the
    // vector and the name table untouched for k.
    const std::string name = DisplayName(endpoint);
    // Name entry 0 is left alone; endpoint k's name goes to entry k + 1.
    names[static_cast<std::size_t>(k) + 1] = name;
    endpoints.push_back(endpoint);
}

// References to one direction's globals, so activate() handles all three the same way; port is the
// platform port to connect, copied when the struct is built.
struct Direction {
    std::int64_t& number;
    std::string& name;
    MidiObjectRef& current;
    const std::vector<MidiObjectRef>& endpoints;
    const std::array<std::string, MIDI_Module::kPortNameEntries>& names;
    void (*deactivate)();
    MidiObjectRef port;
};

void activate(const Direction& d)
{
    try {
        // Closing first keeps at most one endpoint per port; when the close fails, activate
        // changes nothing more and opens nothing.
        d.deactivate();
    } catch (const MidiError&) {
        return;
    }
    // Example: with two endpoints listed, numbers 0 and 1 can open; 2 or -1 close the direction.
    const bool listed = d.number >= 0 && d.number < static_cast<std::int64_t>(d.endpoints.size());
    if (!listed) {
        d.current = kNoMidiObject;
        d.name.clear();
        return;
    }
    const std::size_t k = static_cast<std::size_t>(d.number);
    const MidiObjectRef endpoint = d.endpoints[k];
    try {
        platform().connect(d.port, endpoint);
    } catch (const MidiError&) {
        // A direction that could not open is closed, not half-open.
        d.current = kNoMidiObject;
        d.name.clear();
        return;
    }
    // The name comes from the same listing as the endpoint, so it matches what is shown for that
    // position.
    d.current = endpoint;
    d.name = d.names[k + 1];
}

// Shared by the three DEACTIVATE functions; a failing disconnect is thrown to the caller.
void deactivate(MidiObjectRef port, MidiObjectRef current)
{
    // Nothing to disconnect before the first activation.
    if (port == kNoMidiObject || current == kNoMidiObject)
        return;
    platform().disconnect(port, current);
}

MidiObjectRef portOf(const MidiInputPort* port)
{
    return port ? port->port : kNoMidiObject;
}

// Only MidiError is swallowed; any other exception still leaves the caller.
template <class F> void carryOn(F&& step)
{
    try {
        step();
    } catch (const MidiError&) {
    }
}

void send(const MidiPacket& packet)
{
    // Goes to currentDest as it stands, which after MIDI_OUT_OSX_DEACTIVATE is kNoMidiObject.
    platform().send(outport, currentDest, MidiPacketList { packet });
}

} // namespace

void Initialize_MIDI_OSX()
{
    using namespace MIDI_Module;
    // Settings are read first, because the name matching below compares the saved MIDI_*_STRING
    // names.
    Declaration_Module::ReadWriteMIDI("R");

    // The port objects exist even without a client; their port field then stays kNoMidiObject.
    MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
    MIDIOSXPortKbd = std::make_unique<MIDIInPortKbdClass>();
    client = platform().initClient(kClientName);
    if (client == kNoMidiObject) {
        // Without a client nothing is listed, opened, sent or received, and
        // nothing more is said about it.
        prompts().message(QString::fromLatin1(kNoClientMessage));
    } else {
        // Both input ports share one name; each gets its own handler bound to its own port object.
        outport = platform().createOutputPort(client, kOutputPortName);
        MIDIOSXPortIN->port
            = platform().createInputPort(client, kInputPortName, readHandler(MIDIOSXPortIN, "synthesizer MIDI input"));
        MIDIOSXPortKbd->port
            = platform().createInputPort(client, kInputPortName, readHandler(MIDIOSXPortKbd, "keyboard MIDI input"));
    }

    // Listing needs the client: without one, both lists are emptied and both counts set to 0.
    GetDeviceNamesOSX();

    // A saved name that is not listed keeps its text, so it is written back
    // at quit and found again when the device returns.
    MIDI_IN_NUMBER = -1;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = -1;
    // Every position is compared, so when several share a saved name the last one wins; the
    // synthesizer and keyboard inputs may match the same position.
    for (std::int64_t i = 0; i < MIDIPORT_IN_COUNT; ++i) {
        const std::string& listed = MIDIPORT_IN_NAME[static_cast<std::size_t>(i) + 1];
        if (sameName(MIDI_IN_STRING, listed))
            MIDI_IN_NUMBER = i;
        if (sameName(MIDI_KBD_STRING, listed))
            MIDI_KBD_NUMBER = i;
    }
    for (std::int64_t j = 0; j < MIDIPORT_OUT_COUNT; ++j) {
        if (sameName(MIDI_OUT_STRING, MIDIPORT_OUT_NAME[static_cast<std::size_t>(j) + 1]))
            MIDI_OUT_NUMBER = j;
    }

    // Output opens first; a direction without a match stays closed.
    if (MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_OSX_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0)
        MIDI_IN_OSX_ACTIVATE();
    if (MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_OSX_ACTIVATE();

    // The MIDI Setup window comes into being here, hidden, so that its status
    // line and the global channel follow the synthesizer from the start.
    MidiScreenHooks::createSetupWindow();
    MidiService& service = MidiService::instance();
    // The one-shot auto-detect is armed last, after the saved ports have had their chance to open.
    MidiService::setMode(service.SearchForIF, MidiService::TimerMode::Single);
}

FileWriteResult KillMIDI_OSX()
{
    // The port choice is saved before anything can fail.
    const FileWriteResult saved = Declaration_Module::ReadWriteMIDI("W");
    // Disconnect before closing: a closed client has nothing left to
    // disconnect.
    carryOn(MIDI_OUT_OSX_DEACTIVATE);
    carryOn(MIDI_IN_OSX_DEACTIVATE);
    carryOn(MIDI_KBD_OSX_DEACTIVATE);
    // Only a client that was made is closed; a failing close is swallowed and the handles below
    // are reset anyway.
    if (client != kNoMidiObject)
        carryOn([] { platform().closeClient(client); });
    client = kNoMidiObject;
    outport = kNoMidiObject;
    // The port objects are kept; only their platform handles are cleared.
    if (MIDIOSXPortIN)
        MIDIOSXPortIN->port = kNoMidiObject;
    if (MIDIOSXPortKbd)
        MIDIOSXPortKbd->port = kNoMidiObject;
    currentDest = kNoMidiObject;
    currentSource = kNoMidiObject;
    currentSourceKBD = kNoMidiObject;
    // The result reflects the settings write alone; failures while closing never change it.
    return saved;
}

void GetDeviceNamesOSX()
{
    MSBSetupDestinations();
    MSBSetupSources();
}

void MSBSetupDestinations()
{
    listDirection(true);
}

void MSBSetupSources()
{
    listDirection(false);
}

void GetOSXDestination(int k)
{
    recordEndpoint(platform().destination(k), k, realDestinations, MIDI_Module::MIDIPORT_OUT_NAME);
}

void GetOSXSource(int k)
{
    recordEndpoint(platform().source(k), k, realSources, MIDI_Module::MIDIPORT_IN_NAME);
}

std::string MSBGetDeviceNames(MidiObjectRef endpoint)
{
    // The property is read as a run of kConnectionIdBytes-sized identifiers. Example: 10 bytes
    // give identifiers at offsets 0 and 4, and the last 2 bytes are ignored.
    const std::vector<std::uint8_t> ids = platform().connectionUniqueIds(endpoint);
    for (std::size_t offset = 0; offset + kConnectionIdBytes <= ids.size(); offset += kConnectionIdBytes) {
        std::int32_t id = 0;
        // memcpy reads the identifier without any alignment requirement on the buffer.
        std::memcpy(&id, ids.data() + offset, kConnectionIdBytes);
        // A zero identifier, or one that finds no object, is skipped; the first that resolves
        // gives the name.
        if (id == 0)
            continue;
        const MidiObjectRef connected = platform().findObjectByUniqueId(id);
        if (connected == kNoMidiObject)
            continue;
        return platform().stringProperty(connected, MidiStringProperty::Name);
    }
    // Nothing connected: empty text, which DisplayName leaves out.
    return {};
}

std::string DisplayName(MidiObjectRef endpoint)
{
    const std::string name = platform().stringProperty(endpoint, MidiStringProperty::Name);
    const std::string model = platform().stringProperty(endpoint, MidiStringProperty::Model);
    const std::string connected = MSBGetDeviceNames(endpoint);
    // Example: model M, name N and connected C give "M:N:C"; with nothing connected, "M:N".
    std::string display = model + ":" + name;
    if (!connected.empty())
        display += ":" + connected;
    return display;
}

void MIDI_OUT_OSX_ACTIVATE()
{
    activate(Direction { MIDI_Module::MIDI_OUT_NUMBER, MIDI_Module::MIDI_OUT_STRING, currentDest, realDestinations,
        MIDI_Module::MIDIPORT_OUT_NAME, &MIDI_OUT_OSX_DEACTIVATE, outport });
}

void MIDI_IN_OSX_ACTIVATE()
{
    activate(Direction { MIDI_Module::MIDI_IN_NUMBER, MIDI_Module::MIDI_IN_STRING, currentSource, realSources,
        MIDI_Module::MIDIPORT_IN_NAME, &MIDI_IN_OSX_DEACTIVATE, portOf(MIDIOSXPortIN.get()) });
}

void MIDI_KBD_OSX_ACTIVATE()
{
    activate(Direction { MIDI_Module::MIDI_KBD_NUMBER, MIDI_Module::MIDI_KBD_STRING, currentSourceKBD, realSources,
        MIDI_Module::MIDIPORT_IN_NAME, &MIDI_KBD_OSX_DEACTIVATE, portOf(MIDIOSXPortKbd.get()) });
}

void MIDI_OUT_OSX_DEACTIVATE()
{
    // Forgotten even when the disconnect fails: nothing sent afterwards may
    // count as reaching the instrument.
    const MidiObjectRef destination = currentDest;
    currentDest = kNoMidiObject;
    // The disconnect uses the saved copy, since currentDest is already cleared.
    deactivate(outport, destination);
}

void MIDI_IN_OSX_DEACTIVATE()
{
    deactivate(portOf(MIDIOSXPortIN.get()), currentSource);
}

void MIDI_KBD_OSX_DEACTIVATE()
{
    deactivate(portOf(MIDIOSXPortKbd.get()), currentSourceKBD);
}

bool OutputOpen()
{
    if (outport == kNoMidiObject || currentDest == kNoMidiObject)
        return false;
    try {
        // Asks for the live destination list on each call, not the latest listing, so a device
        // gone since then reads as closed; a listing error also reads as closed.
        const int count = platform().numberOfDestinations();
        for (int k = 0; k < count; ++k) {
            if (platform().destination(k) == currentDest)
                return true;
        }
    } catch (const MidiError&) {
    }
    return false;
}

void SendCCPacket(int status, int data1, int data2)
{
    try {
        send(MidiPacket {
            { static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data1), static_cast<std::uint8_t>(data2) },
            0 });
    } catch (const MidiError&) {
        return;
    }
    // Reached only when the send did not throw.
    MidiLampsLink::slot.current().Trigger_OUT();
}

void SendPRPacket(int status, int data)
{
    try {
        send(MidiPacket { { static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data) }, 0 });
    } catch (const MidiError&) {
        return;
    }
    MidiLampsLink::slot.current().Trigger_OUT();
}

void SendSysexPacket(std::string_view bytes)
{
    MidiPacket packet { std::vector<std::uint8_t>(bytes.begin(), bytes.end()), 0 };
    MidiLampsLink::slot.current().Trigger_OUT();
    send(packet);
}

void MSBMIDIActionTHRU(const MidiPacketList& packets)
{
    platform().send(outport, currentDest, packets);
    // Reached only when the send returned, so a failed pass-through leaves the lamp dark.
    MidiLampsLink::slot.current().Trigger_OUT();
}

} // namespace MIDI_OSX_Module
