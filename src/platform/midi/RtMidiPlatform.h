#pragma once

#include "platform/midi/JackOutputBacklog.h"
#include "platform/midi/MidiInputMarshaller.h"
#include "platform/midi/MidiPlatform.h"

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class JackServerWatch;
class RtMidiIn;
class RtMidiOut;

// The real MIDI system, over RtMidi: the ALSA sequencer, or a running JACK
// server when ALSA cannot be opened (see RtMidiApiChoice).
//
// RtMidi gives each port its own client, so the output and each input are
// separate clients named after the client ("Vovaze AS-1 Editor", "Vovaze AS-1
// Editor 2", ...);
// they are left out of the endpoint lists. RtMidi knows no unique
// identifiers and no connections: no object is ever found by identifier and
// the connection property is always empty. RtMidi calls back on its own
// threads; the input is handed to the read handlers on the thread that made
// this object, in arrival order.
//
// On JACK a watch (JackServerWatch) learns when the server goes away: from
// then on nothing is listed, nothing opens and every send fails at once,
// where RtMidi's own send would wait for ever.
class RtMidiPlatform : public MidiPlatform {
public:
    RtMidiPlatform();
    ~RtMidiPlatform() override;

    // Makes the back-end choice, and on JACK opens the client that probes the
    // server, on a thread of its own while the program goes on: the first
    // client opened under that name then takes the answer instead of waiting
    // for the server. An answer nobody took goes with this object.
    class EarlyChoice {
    public:
        explicit EarlyChoice(const std::string& clientName);
        ~EarlyChoice();
        EarlyChoice(const EarlyChoice&) = delete;
        EarlyChoice& operator=(const EarlyChoice&) = delete;
    };

    // "ALSA", "JACK", or empty before a client exists.
    std::string apiName() const;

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

    // Receives RtMidi's errors and warnings; public for the C callback only.
    void reportRtMidiError(bool warning, const std::string& text);

private:
    enum class Api { None, Alsa, Jack };

    struct Endpoint {
        bool source = false;
        std::string portName; // as RtMidi lists it, to find it again
        std::string model;
        std::string name;
    };
    struct OutputPort {
        MidiObjectRef ref = kNoMidiObject;
        std::unique_ptr<RtMidiOut> midi;
        std::string name;
        MidiObjectRef connected = kNoMidiObject;
        // What RtMidi's JACK ring may still hold of what was sent.
        JackOutputBacklog backlog;
    };
    struct InputPort {
        RtMidiPlatform* owner = nullptr;
        MidiObjectRef ref = kNoMidiObject;
        // Made when the port is first connected or lists the sources: a
        // client opened on a JACK server waits for the server, and the
        // keyboard's input often never connects.
        std::unique_ptr<RtMidiIn> midi;
        std::string clientName;
        std::string name;
        MidiReadHandler handler;
        // Read on RtMidi's thread when input arrives.
        std::atomic<MidiObjectRef> connected { kNoMidiObject };
    };

    static void onInput(double timeStamp, std::vector<unsigned char>* message, void* userData);

    void requireClient(MidiObjectRef client) const;
    std::string nextClientName();
    std::vector<MidiObjectRef> enumerate(bool sources);
    MidiObjectRef endpointFor(bool source, const std::string& portName);
    const Endpoint& endpoint(MidiObjectRef ref) const;
    InputPort* inputPort(MidiObjectRef ref);
    RtMidiIn& openedInput(InputPort& port);
    void openOutput(MidiObjectRef destination);
    void deliver(MidiObjectRef port, MidiObjectRef source, std::vector<std::uint8_t> bytes);
    void closeAll();
    // The JACK server's watch, taken from its opening when that is done (or,
    // with `wait`, once it is); opened anew when there is none. Nothing when
    // the server does not answer.
    JackServerWatch* jackWatch(bool wait);
    bool jackServerGone();
    // Throws MidiError when the JACK server has gone.
    void requireJackServer(const char* what);
    void clearPendingError();
    void throwPendingError(const char* what);
    // Runs one RtMidi call and turns whatever error it reports into MidiError.
    template <class F> auto checked(const char* what, F&& call);

    // Declared before the ports: the ports (and RtMidi's threads) go first.
    MidiInputMarshaller marshaller_;
    std::thread::id ownerThread_;
    Api api_ = Api::None;
    MidiObjectRef client_ = kNoMidiObject;
    std::string clientName_;
    std::vector<std::string> ownClientNames_;
    MidiObjectRef nextRef_ = 1;
    std::map<MidiObjectRef, Endpoint> endpoints_;
    std::map<std::pair<bool, std::string>, MidiObjectRef> endpointRefs_;
    std::vector<MidiObjectRef> destinations_;
    std::vector<MidiObjectRef> sources_;
    std::mutex errorMutex_;
    std::string pendingError_;
    // Opened beside the first clients; closed after every RtMidi object.
    std::future<std::unique_ptr<JackServerWatch>> openingWatch_;
    std::unique_ptr<JackServerWatch> jackWatch_;
    std::unique_ptr<OutputPort> output_;
    std::vector<std::unique_ptr<InputPort>> inputs_;
    // The client that found the JACK server, kept open under the client's
    // name for the output port instead of opening another.
    std::unique_ptr<RtMidiOut> jackProbe_;
    // The first input's client, opened with the early choice; the input
    // takes it when it opens.
    std::unique_ptr<RtMidiIn> earlyInput_;

    bool probeJack(const std::string& clientName);
};
