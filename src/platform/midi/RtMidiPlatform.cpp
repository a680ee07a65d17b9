#include "platform/midi/RtMidiPlatform.h"

#include "platform/core/ErrorReport.h"
#include "platform/midi/JackServerWatch.h"
#include "platform/midi/MidiError.h"
#include "platform/midi/RtMidiApiChoice.h"
#include "platform/midi/RtMidiPortNames.h"

#include <RtMidi.h>
#include <algorithm>
#include <chrono>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>
#include <type_traits>

namespace {

// RtMidi's ALSA encoder holds back a SysEx piece that lacks its F7 and says
// so; the bytes still leave, once and in order, with the pieces after it.
constexpr const char* kIncompleteMessageWarning = "incomplete message";

void rtMidiErrorCallback(RtMidiError::Type type, const std::string& text, void* userData)
{
    const bool warning = type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING;
    static_cast<RtMidiPlatform*>(userData)->reportRtMidiError(warning, text);
}

// The name of the n-th client opened under `base` (n from 1): the first has
// the name itself, the later ones a number after it.
std::string numberedClientName(const std::string& base, std::size_t n)
{
    return n <= 1 ? base : base + " " + std::to_string(n);
}

// Standard error is one for the whole program: one thread at a time
// borrows it.
std::mutex& terminalMutex()
{
    static std::mutex mutex;
    return mutex;
}

// An RtMidi object of type M opened on the JACK server under that name, its
// ports listed once; nothing when no server answers.
template <class M> std::unique_ptr<M> openOnJack(const std::string& clientName)
{
    bool noServer = false;
    std::unique_ptr<M> midi;
    RtMidiApiChoice::quietlyOpeningJack([&] {
        {
            // RtMidi tells standard error when no server answers; here that
            // is the answer, not a fault.
            std::lock_guard lock(terminalMutex());
            std::ostringstream unheard;
            std::streambuf* const terminal = std::cerr.rdbuf(unheard.rdbuf());
            try {
                midi = std::make_unique<M>(RtMidi::UNIX_JACK, clientName);
            } catch (const RtMidiError&) {
                noServer = true;
            }
            std::cerr.rdbuf(terminal);
        }
        if (!midi)
            return;
        midi->setErrorCallback(
            [](RtMidiError::Type, const std::string&, void* failed) { *static_cast<bool*>(failed) = true; }, &noServer);
        try {
            // Without a client, RtMidi tries to open it again here, and now
            // says so through the callback.
            midi->getPortCount();
        } catch (const RtMidiError&) {
            noServer = true;
        }
    });
    if (noServer || !midi)
        return nullptr;
    midi->setErrorCallback(nullptr, nullptr);
    return midi;
}

std::unique_ptr<RtMidiOut> openJackProbe(const std::string& clientName)
{
    return openOnJack<RtMidiOut>(clientName);
}

struct EarlyAnswer {
    RtMidiApiChoice::Api api = RtMidiApiChoice::Api::None;
    std::unique_ptr<RtMidiOut> jackProbe;
    // The client of the first input, opened beside the probe: on JACK the
    // first input lists the sources as MIDI starts.
    std::unique_ptr<RtMidiIn> firstInput;
    std::unique_ptr<JackServerWatch> watch;
};

// The watch opens on a thread of its own while the program goes on; the
// first send waits for it.
std::future<std::unique_ptr<JackServerWatch>> openWatchAside(const std::string& clientName)
{
    try {
        return std::async(std::launch::async, [clientName] { return JackServerWatch::open(clientName); });
    } catch (const std::system_error&) {
        // No thread to spare: the first send opens it.
        return {};
    }
}

struct EarlyChoiceSlot {
    std::mutex mutex;
    std::string clientName;
    std::future<EarlyAnswer> answer;
};

EarlyChoiceSlot& earlyChoice()
{
    static EarlyChoiceSlot slot;
    return slot;
}

// The early answer for that name, waited for; nothing when none was asked
// for under that name or it was taken already.
std::optional<EarlyAnswer> takeEarlyAnswer(const std::string& clientName)
{
    std::future<EarlyAnswer> answer;
    {
        EarlyChoiceSlot& slot = earlyChoice();
        std::lock_guard lock(slot.mutex);
        if (!slot.answer.valid() || slot.clientName != clientName)
            return std::nullopt;
        answer = std::move(slot.answer);
    }
    return answer.get();
}

} // namespace

RtMidiPlatform::EarlyChoice::EarlyChoice(const std::string& clientName)
{
    EarlyChoiceSlot& slot = earlyChoice();
    std::lock_guard lock(slot.mutex);
    try {
        slot.answer = std::async(std::launch::async, [clientName] {
            EarlyAnswer early;
            std::future<std::unique_ptr<RtMidiIn>> input;
            std::future<std::unique_ptr<JackServerWatch>> watch;
            early.api = RtMidiApiChoice::choose([&] {
                // The server answers one client at a time; the two opens
                // overlap with the listing. Without a thread for it, the
                // input opens its client itself later.
                try {
                    input = std::async(std::launch::async,
                        [name = numberedClientName(clientName, 2)] { return openOnJack<RtMidiIn>(name); });
                } catch (const std::system_error&) {
                }
                watch = openWatchAside(clientName);
                early.jackProbe = openJackProbe(clientName);
                return early.jackProbe != nullptr;
            });
            if (input.valid()) {
                std::unique_ptr<RtMidiIn> opened = input.get();
                if (early.api == RtMidiApiChoice::Api::Jack)
                    early.firstInput = std::move(opened);
            }
            if (watch.valid()) {
                std::unique_ptr<JackServerWatch> opened = watch.get();
                if (early.api == RtMidiApiChoice::Api::Jack)
                    early.watch = std::move(opened);
            }
            return early;
        });
        slot.clientName = clientName;
    } catch (const std::system_error&) {
        // No thread to spare: the first client chooses as it opens.
    }
}

RtMidiPlatform::EarlyChoice::~EarlyChoice()
{
    std::future<EarlyAnswer> untaken;
    {
        EarlyChoiceSlot& slot = earlyChoice();
        std::lock_guard lock(slot.mutex);
        untaken = std::move(slot.answer);
        slot.clientName.clear();
    }
    // Waits for the thread; its probe client closes here.
    if (untaken.valid())
        untaken.get();
}

RtMidiPlatform::RtMidiPlatform()
    : marshaller_([this](MidiObjectRef port, MidiObjectRef source, std::vector<std::uint8_t> bytes) {
        deliver(port, source, std::move(bytes));
    })
    , ownerThread_(std::this_thread::get_id())
{
}

RtMidiPlatform::~RtMidiPlatform()
{
    closeAll();
}

std::string RtMidiPlatform::apiName() const
{
    switch (api_) {
    case Api::Alsa:
        return "ALSA";
    case Api::Jack:
        return "JACK";
    case Api::None:
        break;
    }
    return {};
}

void RtMidiPlatform::reportRtMidiError(bool warning, const std::string& text)
{
    if (text.find(kIncompleteMessageWarning) != std::string::npos)
        return;
    if (!warning && std::this_thread::get_id() == ownerThread_) {
        std::lock_guard lock(errorMutex_);
        pendingError_ = text;
        return;
    }
    ErrorReport::failed("MIDI", text);
}

void RtMidiPlatform::clearPendingError()
{
    std::lock_guard lock(errorMutex_);
    pendingError_.clear();
}

void RtMidiPlatform::throwPendingError(const char* what)
{
    std::lock_guard lock(errorMutex_);
    if (!pendingError_.empty())
        throw MidiError(std::string(what) + ": " + pendingError_);
}

template <class F> auto RtMidiPlatform::checked(const char* what, F&& call)
{
    clearPendingError();
    using Result = decltype(call());
    try {
        if constexpr (std::is_void_v<Result>) {
            call();
            throwPendingError(what);
        } else {
            Result result = call();
            throwPendingError(what);
            return result;
        }
    } catch (const RtMidiError& e) {
        throw MidiError(std::string(what) + ": " + e.getMessage());
    }
}

bool RtMidiPlatform::probeJack(const std::string& clientName)
{
    jackProbe_.reset();
    jackProbe_ = openJackProbe(clientName);
    return jackProbe_ != nullptr;
}

MidiObjectRef RtMidiPlatform::initClient(const std::string& name)
{
    if (client_ != kNoMidiObject)
        return client_;
    std::optional<EarlyAnswer> early = takeEarlyAnswer(name);
    if (early) {
        jackProbe_ = std::move(early->jackProbe);
        earlyInput_ = std::move(early->firstInput);
        jackWatch_ = std::move(early->watch);
    }
    switch (early ? early->api : RtMidiApiChoice::choose([this, &name] { return probeJack(name); })) {
    case RtMidiApiChoice::Api::Alsa:
        api_ = Api::Alsa;
        break;
    case RtMidiApiChoice::Api::Jack:
        api_ = Api::Jack;
        if (!jackWatch_)
            openingWatch_ = openWatchAside(name);
        break;
    case RtMidiApiChoice::Api::None:
        return kNoMidiObject;
    }
    clientName_ = name;
    ownClientNames_.clear();
    client_ = nextRef_++;
    return client_;
}

void RtMidiPlatform::requireClient(MidiObjectRef client) const
{
    if (client == kNoMidiObject || client != client_)
        throw MidiError("no MIDI client");
}

void RtMidiPlatform::closeClient(MidiObjectRef client)
{
    requireClient(client);
    closeAll();
    client_ = kNoMidiObject;
}

void RtMidiPlatform::closeAll()
{
    // The ports close before any client does. A JACK client's notification
    // thread walks the client's list of ports whenever the server announces
    // a changed graph, with no lock against a port taken away meanwhile
    // (libjack's own race); and the server announces one to every client
    // just as a client's close returns. Closed a client at a time, each with
    // its port (as RtMidi's destructors do), every port after the first
    // would go at that very moment. Closed together first, the ports are gone
    // before the change they make is announced. The output's goes first: its
    // close waits for a process cycle, when a change made earlier is
    // announced.
    if (output_ && output_->midi)
        output_->midi->closePort();
    for (auto& input : inputs_) {
        input->connected = kNoMidiObject;
        if (input->midi)
            input->midi->closePort();
    }
    // Then RtMidi's objects, whole, before the ports they call back into:
    // their destructors stop the threads that call back. (Cancelling the
    // callback instead races with a callback under way.)
    for (auto& input : inputs_)
        input->midi.reset();
    inputs_.clear();
    if (output_)
        output_->midi.reset();
    output_.reset();
    jackProbe_.reset();
    earlyInput_.reset();
    // Last: RtMidi's clients are gone, and nothing is sent any more.
    if (openingWatch_.valid())
        openingWatch_.get();
    jackWatch_.reset();
    destinations_.clear();
    sources_.clear();
}

JackServerWatch* RtMidiPlatform::jackWatch(bool wait)
{
    if (api_ != Api::Jack)
        return nullptr;
    using namespace std::chrono_literals;
    if (!jackWatch_ && openingWatch_.valid() && (wait || openingWatch_.wait_for(0s) == std::future_status::ready))
        jackWatch_ = openingWatch_.get();
    if (!jackWatch_ && wait)
        jackWatch_ = JackServerWatch::open(clientName_);
    return jackWatch_.get();
}

bool RtMidiPlatform::jackServerGone()
{
    const JackServerWatch* watch = jackWatch(false);
    return watch && watch->serverGone();
}

void RtMidiPlatform::requireJackServer(const char* what)
{
    if (jackServerGone())
        throw MidiError(std::string(what) + ": the JACK server has gone");
}

std::string RtMidiPlatform::nextClientName()
{
    std::string name = numberedClientName(clientName_, ownClientNames_.size() + 1);
    ownClientNames_.push_back(name);
    return name;
}

static RtMidi::Api rtMidiApi(bool alsa)
{
    return alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
}

MidiObjectRef RtMidiPlatform::createOutputPort(MidiObjectRef client, const std::string& name)
{
    requireClient(client);
    if (output_)
        throw MidiError("the MIDI client has an output port already");
    auto port = std::make_unique<OutputPort>();
    const std::string clientName = nextClientName();
    if (jackProbe_ && api_ == Api::Jack && clientName == clientName_) {
        port->midi = std::move(jackProbe_);
    } else {
        jackProbe_.reset();
        checked("creating the MIDI output",
            [&] { port->midi = std::make_unique<RtMidiOut>(rtMidiApi(api_ == Api::Alsa), clientName); });
    }
    port->midi->setErrorCallback(&rtMidiErrorCallback, this);
    port->name = name;
    port->ref = nextRef_++;
    output_ = std::move(port);
    return output_->ref;
}

MidiObjectRef RtMidiPlatform::createInputPort(MidiObjectRef client, const std::string& name, MidiReadHandler handler)
{
    requireClient(client);
    auto port = std::make_unique<InputPort>();
    // The probe holds the client's first name; an input made before the
    // output takes that name, so the probe goes.
    jackProbe_.reset();
    port->clientName = nextClientName();
    port->owner = this;
    port->ref = nextRef_++;
    port->name = name;
    port->handler = std::move(handler);
    inputs_.push_back(std::move(port));
    return inputs_.back()->ref;
}

RtMidiIn& RtMidiPlatform::openedInput(InputPort& port)
{
    if (port.midi)
        return *port.midi;
    if (earlyInput_ && api_ == Api::Jack && port.clientName == numberedClientName(clientName_, 2)) {
        port.midi = std::move(earlyInput_);
    } else {
        checked("creating a MIDI input",
            [&] { port.midi = std::make_unique<RtMidiIn>(rtMidiApi(api_ == Api::Alsa), port.clientName); });
    }
    port.midi->setErrorCallback(&rtMidiErrorCallback, this);
    // SysEx, timing and active sensing all come through; what to keep is
    // decided by the input handlers.
    port.midi->ignoreTypes(false, false, false);
    port.midi->setCallback(&RtMidiPlatform::onInput, &port);
    return *port.midi;
}

void RtMidiPlatform::onInput(double, std::vector<unsigned char>* message, void* userData)
{
    auto* port = static_cast<InputPort*>(userData);
    if (!message || message->empty())
        return;
    port->owner->marshaller_.post(
        port->ref, port->connected.load(), std::vector<std::uint8_t>(message->begin(), message->end()));
}

void RtMidiPlatform::deliver(MidiObjectRef port, MidiObjectRef source, std::vector<std::uint8_t> bytes)
{
    InputPort* input = inputPort(port);
    // Input that arrived before a disconnect is not handed on after it.
    if (!input || source == kNoMidiObject || input->connected.load() != source || !input->handler)
        return;
    input->handler(source, MidiPacketList { MidiPacket { std::move(bytes), 0 } });
}

RtMidiPlatform::InputPort* RtMidiPlatform::inputPort(MidiObjectRef ref)
{
    for (auto& input : inputs_) {
        if (input->ref == ref)
            return input.get();
    }
    return nullptr;
}

MidiObjectRef RtMidiPlatform::endpointFor(bool source, const std::string& portName)
{
    const auto key = std::make_pair(source, portName);
    const auto found = endpointRefs_.find(key);
    if (found != endpointRefs_.end())
        return found->second;
    const RtMidiPortNames::Parts parts = RtMidiPortNames::split(portName, api_ == Api::Alsa);
    const MidiObjectRef ref = nextRef_++;
    endpoints_[ref] = Endpoint { source, portName, parts.model, parts.name };
    endpointRefs_[key] = ref;
    return ref;
}

const RtMidiPlatform::Endpoint& RtMidiPlatform::endpoint(MidiObjectRef ref) const
{
    const auto found = endpoints_.find(ref);
    if (found == endpoints_.end())
        throw MidiError("no such MIDI endpoint");
    return found->second;
}

std::vector<MidiObjectRef> RtMidiPlatform::enumerate(bool sources)
{
    RtMidi* lister = nullptr;
    if (sources && !inputs_.empty() && client_ != kNoMidiObject)
        lister = &openedInput(*inputs_.front());
    if (!sources && output_)
        lister = output_->midi.get();
    // A server that has gone leaves its last list of ports behind in
    // RtMidi's view; none of them can be reached.
    if (!lister || client_ == kNoMidiObject || jackServerGone())
        return {};
    std::vector<MidiObjectRef> refs;
    const unsigned int count = checked("counting MIDI ports", [&] { return lister->getPortCount(); });
    for (unsigned int i = 0; i < count; ++i) {
        const std::string portName = checked("naming a MIDI port", [&] { return lister->getPortName(i); });
        if (portName.empty())
            continue;
        const RtMidiPortNames::Parts parts = RtMidiPortNames::split(portName, api_ == Api::Alsa);
        if (RtMidiPortNames::isOwnClient(parts.model, ownClientNames_))
            continue;
        // A list that moves between two calls may name one port twice.
        const MidiObjectRef ref = endpointFor(sources, portName);
        if (std::find(refs.begin(), refs.end(), ref) == refs.end())
            refs.push_back(ref);
    }
    return refs;
}

int RtMidiPlatform::numberOfDestinations()
{
    destinations_ = enumerate(false);
    return static_cast<int>(destinations_.size());
}

int RtMidiPlatform::numberOfSources()
{
    sources_ = enumerate(true);
    return static_cast<int>(sources_.size());
}

MidiObjectRef RtMidiPlatform::destination(int index)
{
    if (index < 0 || index >= static_cast<int>(destinations_.size()))
        throw MidiError("no MIDI destination " + std::to_string(index));
    return destinations_[static_cast<std::size_t>(index)];
}

MidiObjectRef RtMidiPlatform::source(int index)
{
    if (index < 0 || index >= static_cast<int>(sources_.size()))
        throw MidiError("no MIDI source " + std::to_string(index));
    return sources_[static_cast<std::size_t>(index)];
}

MidiObjectRef RtMidiPlatform::findObjectByUniqueId(std::int32_t)
{
    return kNoMidiObject;
}

std::string RtMidiPlatform::stringProperty(MidiObjectRef object, MidiStringProperty property)
{
    const auto found = endpoints_.find(object);
    if (found == endpoints_.end())
        return {};
    return property == MidiStringProperty::Name ? found->second.name : found->second.model;
}

std::vector<std::uint8_t> RtMidiPlatform::connectionUniqueIds(MidiObjectRef)
{
    return {};
}

namespace {

// RtMidi opens ports by number, and the numbers change whenever ports come
// and go. The port is looked up by name, opened, and the number checked again
// afterwards: when the list moved in between, the open is undone and tried
// once more.
constexpr int kOpenAttempts = 3;

int portNumber(RtMidi& midi, const std::string& portName)
{
    const unsigned int count = midi.getPortCount();
    for (unsigned int i = 0; i < count; ++i) {
        if (midi.getPortName(i) == portName)
            return static_cast<int>(i);
    }
    return -1;
}

void openByName(RtMidi& midi, const std::string& portName, const std::string& ownPortName)
{
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        const int number = portNumber(midi, portName);
        if (number < 0)
            throw MidiError("MIDI port \"" + portName + "\" is not available");
        midi.openPort(static_cast<unsigned int>(number), ownPortName);
        if (midi.getPortName(static_cast<unsigned int>(number)) == portName)
            return;
        midi.closePort();
    }
    throw MidiError("MIDI port \"" + portName + "\" kept moving while it was opened");
}

} // namespace

void RtMidiPlatform::openOutput(MidiObjectRef destination)
{
    const Endpoint& target = endpoint(destination);
    if (target.source)
        throw MidiError("a MIDI source cannot be an output's destination");
    if (output_->connected == destination && output_->midi->isPortOpen())
        return;
    requireJackServer("opening the MIDI output");
    checked("opening the MIDI output", [&] {
        if (output_->midi->isPortOpen())
            output_->midi->closePort();
        output_->connected = kNoMidiObject;
        openByName(*output_->midi, target.portName, output_->name);
    });
    output_->connected = destination;
}

void RtMidiPlatform::connect(MidiObjectRef port, MidiObjectRef endpointRef)
{
    if (client_ == kNoMidiObject)
        throw MidiError("no MIDI client");
    if (output_ && port == output_->ref) {
        openOutput(endpointRef);
        return;
    }
    InputPort* input = inputPort(port);
    if (!input)
        throw MidiError("no such MIDI port");
    const Endpoint& from = endpoint(endpointRef);
    if (!from.source)
        throw MidiError("a MIDI destination cannot feed an input");
    requireJackServer("opening a MIDI input");
    RtMidiIn& midi = openedInput(*input);
    if (input->connected.load() == endpointRef && midi.isPortOpen())
        return;
    // One RtMidi input listens to one source: a new source replaces the old.
    checked("opening a MIDI input", [&] {
        input->connected = kNoMidiObject;
        if (midi.isPortOpen())
            midi.closePort();
        openByName(midi, from.portName, input->name);
    });
    input->connected = endpointRef;
}

void RtMidiPlatform::disconnect(MidiObjectRef port, MidiObjectRef endpointRef)
{
    if (endpointRef == kNoMidiObject)
        return;
    if (output_ && port == output_->ref) {
        if (output_->connected != endpointRef)
            return;
        output_->connected = kNoMidiObject;
        checked("closing the MIDI output", [&] { output_->midi->closePort(); });
        return;
    }
    InputPort* input = inputPort(port);
    if (!input)
        throw MidiError("no such MIDI port");
    if (input->connected.load() != endpointRef || !input->midi)
        return;
    input->connected = kNoMidiObject;
    checked("closing a MIDI input", [&] { input->midi->closePort(); });
}

void RtMidiPlatform::send(MidiObjectRef port, MidiObjectRef destination, const MidiPacketList& packets)
{
    if (client_ == kNoMidiObject || !output_ || port != output_->ref)
        throw MidiError("no MIDI output port");
    if (destination == kNoMidiObject)
        return;
    if (destination != output_->connected || !output_->midi->isPortOpen())
        openOutput(destination);
    JackServerWatch* watch = nullptr;
    if (api_ == Api::Jack) {
        watch = jackWatch(true);
        if (!watch)
            throw MidiError("sending MIDI: the JACK server does not answer");
    }
    for (const MidiPacket& packet : packets) {
        // RtMidi refuses an empty message; an empty packet carries nothing.
        if (packet.data.empty())
            continue;
        const std::size_t size = packet.data.size();
        if (watch && !watch->makeRoom(output_->backlog, size)) {
            throw MidiError(watch->serverGone() ? "sending MIDI: the JACK server has gone"
                                                : "sending MIDI: the JACK server has stopped taking MIDI");
        }
        checked("sending MIDI", [&] { output_->midi->sendMessage(packet.data.data(), size); });
        if (watch)
            watch->wrote(output_->backlog, size);
    }
}

void RtMidiPlatform::blockingDelay(double seconds)
{
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}
