/*
 * Implements the device-style MIDI interfaces on RtMidi. The constructor picks the API once and
 * keeps it in a Shared object held by every client, input and output. The client lists port names
 * and records, for each described index, the name an open later looks up. Input arrives on
 * RtMidi's thread and is queued in Shared under its mutex, tagged with the input's id. It reaches
 * the device callbacks only when some client's idle() drains the queue. Outputs join SysEx slices
 * before sending and, under JACK, consult a server watch before each send.
 */
#include "platform/midi/RtMidiDevicePlatform.h"

#include "platform/midi/MidiClientName.h"
#include "platform/midi/MidiDeviceErrors.h"
#include "platform/midi/MidiError.h"
#include "platform/midi/MidiShortMessage.h"

#ifndef _WIN32
#include "platform/midi/JackServerWatch.h"
#include "platform/midi/RtMidiApiChoice.h"
#endif

#include <RtMidi.h>
#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace {

constexpr std::uint8_t kSysexStart = 0xF0;
constexpr std::uint8_t kSysexEnd = 0xF7;
constexpr int kByteMask = 0xFF;
// RtMidi's input keeps SysEx in this many buffers of the size asked for.
constexpr unsigned int kSysexBufferCount = 4;
// The editor's longest SysEx (an operating-system image) fits many times
// over; a message that has not ended by then never will.
constexpr std::size_t kLongestPendingSysex = 4 * 1024 * 1024;

// Windows uses its multimedia API without probing. Elsewhere, no usable system leaves the API
// empty, so every open reports kNoSuchDevice and clients list nothing.
std::optional<RtMidi::Api> chosenApi()
{
#ifdef _WIN32
    return RtMidi::WINDOWS_MM;
#else
    switch (RtMidiApiChoice::choose()) {
    case RtMidiApiChoice::Api::Alsa:
        return RtMidi::LINUX_ALSA;
    case RtMidiApiChoice::Api::Jack:
        return RtMidi::UNIX_JACK;
    case RtMidiApiChoice::Api::None:
        break;
    }
    return std::nullopt;
#endif
}

} // namespace

struct RtMidiDevicePlatform::Shared {
    struct Arrival {
        int input = 0;
        std::vector<std::uint8_t> bytes;
    };

    std::optional<RtMidi::Api> api;
    // The names of the latest listing: a device index means the device
    // described there, even when ports came and went since.
    std::vector<std::string> listedInputs;
    std::vector<std::string> listedOutputs;
    std::mutex mutex;
    std::deque<Arrival> arrivals;
    int nextInput = 1;
    // Entries are added and removed where inputs are built and destroyed; RtMidi's thread never
    // touches this list, only arrivals.
    std::vector<std::pair<int, MidiInputDevice*>> inputs;

    void idle()
    {
        std::deque<Arrival> now;
        {
            std::lock_guard lock(mutex);
            // The queue is swapped out under the lock, so callbacks run without holding it;
            // messages arriving meanwhile wait for the next idle.
            now.swap(arrivals);
        }
        for (const Arrival& arrival : now) {
            const auto found = std::find_if(
                inputs.begin(), inputs.end(), [&](const auto& entry) { return entry.first == arrival.input; });
            // Arrivals for an input destroyed since, or with no bytes, are dropped.
            if (found == inputs.end() || arrival.bytes.empty())
                continue;
            MidiInputDevice& input = *found->second;
            // Anything starting with 0xF0 goes whole to onLongData. Everything else is a short
            // message whose missing bytes read as 0, so C0 05 gives onShortData(0, 0xC0, 5, 0, 0).
            if (arrival.bytes.front() == kSysexStart) {
                if (input.onLongData)
                    input.onLongData(arrival.bytes);
                continue;
            }
            const auto byte = [&](std::size_t i) { return i < arrival.bytes.size() ? arrival.bytes[i] : 0; };
            if (input.onShortData)
                input.onShortData(0, byte(0), byte(1), byte(2), 0);
        }
    }
};

namespace {

// RtMidi opens ports by their number in its own, current list. The device
// listed at the index is looked up there by name and checked again after the
// open; when the list moved in between, the open is undone and tried again.
constexpr int kOpenAttempts = 3;

int openListed(RtMidi& midi, const std::vector<std::string>& listed, int deviceIndex)
{
    if (deviceIndex < 0)
        return MidiDeviceErrors::kNoSuchDevice;
    // An index beyond the latest listing is taken as RtMidi's own port number, and no name check
    // is made.
    const bool known = deviceIndex < static_cast<int>(listed.size());
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        const unsigned int count = midi.getPortCount();
        int number = known ? -1 : deviceIndex;
        for (unsigned int i = 0; known && i < count; ++i) {
            if (midi.getPortName(i) == listed[static_cast<std::size_t>(deviceIndex)]) {
                number = static_cast<int>(i);
                break;
            }
        }
        // A listed name absent from RtMidi's current ports, or an unlisted number past its count,
        // gives kNoSuchDevice.
        if (number < 0 || number >= static_cast<int>(count))
            return MidiDeviceErrors::kNoSuchDevice;
        midi.openPort(static_cast<unsigned int>(number));
        if (!midi.isPortOpen())
            return MidiDeviceErrors::kInUse;
        // With duplicate names the first match is opened. After three attempts whose names moved,
        // the result is kFailed.
        if (!known
            || midi.getPortName(static_cast<unsigned int>(number)) == listed[static_cast<std::size_t>(deviceIndex)])
            return MidiDeviceErrors::kNone;
        midi.closePort();
    }
    return MidiDeviceErrors::kFailed;
}

class RtClient : public MidiDeviceClient {
public:
    explicit RtClient(std::shared_ptr<RtMidiDevicePlatform::Shared> shared)
        : shared_(std::move(shared))
    {
        if (!shared_->api)
            return;
        // If either object cannot be made, both are dropped and this client lists nothing.
        try {
            in_ = std::make_unique<RtMidiIn>(*shared_->api, kEditorMidiClientName);
            out_ = std::make_unique<RtMidiOut>(*shared_->api, kEditorMidiClientName);
        } catch (const RtMidiError&) {
            in_.reset();
            out_.reset();
        }
    }

    // Each count relists from RtMidi and replaces the cached names that describe reads.
    int inputCount() override { return list(in_.get(), inputs_); }
    int outputCount() override { return list(out_.get(), outputs_); }
    std::optional<MidiDeviceDescriptor> inputDescriptor(int index) override
    {
        return describe(inputs_, shared_->listedInputs, index);
    }
    std::optional<MidiDeviceDescriptor> outputDescriptor(int index) override
    {
        return describe(outputs_, shared_->listedOutputs, index);
    }
    void idle() override { shared_->idle(); }

private:
    static int list(RtMidi* lister, std::vector<std::string>& names)
    {
        names.clear();
        if (!lister)
            return 0;
        // A listing error keeps the names read so far and counts only those.
        try {
            const unsigned int count = lister->getPortCount();
            for (unsigned int i = 0; i < count; ++i)
                names.push_back(lister->getPortName(i));
        } catch (const RtMidiError&) {
        }
        return static_cast<int>(names.size());
    }

    // A device described is a device the back end may open by this index, so
    // its name is what the open looks for.
    static std::optional<MidiDeviceDescriptor> describe(
        const std::vector<std::string>& names, std::vector<std::string>& listed, int index)
    {
        if (index < 0 || index >= static_cast<int>(names.size()))
            return std::nullopt;
        const auto at = static_cast<std::size_t>(index);
        // Resizing to the current count drops names recorded for higher indices. Only this index
        // is updated; others keep what an earlier describe left, or empty.
        listed.resize(names.size());
        listed[at] = names[at];
        // RtMidi answers an index it cannot name with an empty name.
        if (names[at].empty())
            return std::nullopt;
        return MidiDeviceDescriptor { names[at] };
    }

    std::shared_ptr<RtMidiDevicePlatform::Shared> shared_;
    std::unique_ptr<RtMidiIn> in_;
    std::unique_ptr<RtMidiOut> out_;
    std::vector<std::string> inputs_;
    std::vector<std::string> outputs_;
};

class RtInput : public MidiInputDevice {
public:
    explicit RtInput(std::shared_ptr<RtMidiDevicePlatform::Shared> shared)
        : shared_(std::move(shared))
        , id_(shared_->nextInput++)
    {
        shared_->inputs.emplace_back(id_, this);
    }

    ~RtInput() override
    {
        // RtMidi's thread ends with its object, before the entry goes.
        midi_.reset();
        auto& inputs = shared_->inputs;
        inputs.erase(
            std::remove_if(inputs.begin(), inputs.end(), [&](const auto& e) { return e.first == id_; }), inputs.end());
    }

    void open(int deviceIndex, int bufferSize) override
    {
        // Opening an already open input reports kInUse and leaves it as it was.
        if (midi_) {
            lastError_ = MidiDeviceErrors::kInUse;
            return;
        }
        if (!shared_->api) {
            lastError_ = MidiDeviceErrors::kNoSuchDevice;
            return;
        }
        try {
            auto midi = std::make_unique<RtMidiIn>(*shared_->api, kEditorMidiClientName);
            if (bufferSize > 0)
                midi->setBufferSize(static_cast<unsigned int>(bufferSize), kSysexBufferCount);
            // All three false, so SysEx, timing and active sensing messages are passed through,
            // not filtered.
            midi->ignoreTypes(false, false, false);
            // The callback is set before the port opens, but onMessage drops everything until
            // start sets started_.
            midi->setCallback(&RtInput::onMessage, this);
            // On failure the local RtMidiIn is destroyed here and the device stays closed.
            lastError_ = openListed(*midi, shared_->listedInputs, deviceIndex);
            if (lastError_ != MidiDeviceErrors::kNone)
                return;
            midi_ = std::move(midi);
            lastError_ = MidiDeviceErrors::kNone;
        } catch (const RtMidiError&) {
            lastError_ = MidiDeviceErrors::kFailed;
        }
    }

    void start() override
    {
        if (!midi_) {
            lastError_ = MidiDeviceErrors::kNotOpen;
            return;
        }
        // start only lets the callback queue messages; the port was already receiving.
        started_ = true;
        lastError_ = MidiDeviceErrors::kNone;
    }

    void close() override
    {
        if (!midi_) {
            lastError_ = MidiDeviceErrors::kNotOpen;
            return;
        }
        // Cleared so that a later open needs start again before anything is queued.
        started_ = false;
        midi_.reset();
        lastError_ = MidiDeviceErrors::kNone;
    }

    int lastError() const override { return lastError_; }

    // The system joins nothing here; see MidiInputDevice.
    void connectTo(MidiOutputDevice*) override { }

private:
    static void onMessage(double, std::vector<unsigned char>* message, void* self)
    {
        auto* input = static_cast<RtInput*>(self);
        // Before start the device is open but delivers nothing.
        if (!message || message->empty() || !input->started_)
            return;
        // Runs on RtMidi's thread and touches only the arrivals queue, under the shared mutex.
        std::lock_guard lock(input->shared_->mutex);
        input->shared_->arrivals.push_back({ input->id_, std::vector<std::uint8_t>(message->begin(), message->end()) });
    }

    std::shared_ptr<RtMidiDevicePlatform::Shared> shared_;
    const int id_;
    std::unique_ptr<RtMidiIn> midi_;
    std::atomic<bool> started_ { false };
    int lastError_ = MidiDeviceErrors::kNone;
};

class RtOutput : public MidiOutputDevice {
public:
    explicit RtOutput(std::shared_ptr<RtMidiDevicePlatform::Shared> shared)
        : shared_(std::move(shared))
    {
    }

    void open(int deviceIndex) override
    {
        if (midi_) {
            lastError_ = MidiDeviceErrors::kInUse;
            return;
        }
        if (!shared_->api) {
            lastError_ = MidiDeviceErrors::kNoSuchDevice;
            return;
        }
        try {
#ifndef _WIN32
            // RtMidi's JACK send can wait for ever; see JackServerWatch.
            std::unique_ptr<JackServerWatch> watch;
            // A watch that cannot be opened fails the whole open before any RtMidi port is made.
            if (*shared_->api == RtMidi::UNIX_JACK) {
                watch = JackServerWatch::open(kEditorMidiClientName);
                if (!watch) {
                    lastError_ = MidiDeviceErrors::kFailed;
                    return;
                }
            }
#endif
            auto midi = std::make_unique<RtMidiOut>(*shared_->api, kEditorMidiClientName);
            lastError_ = openListed(*midi, shared_->listedOutputs, deviceIndex);
            if (lastError_ != MidiDeviceErrors::kNone)
                return;
            midi_ = std::move(midi);
#ifndef _WIN32
            watch_ = std::move(watch);
            // A fresh open starts with an empty backlog and no partial SysEx.
            backlog_ = JackOutputBacklog();
#endif
            pendingSysex_.clear();
            lastError_ = MidiDeviceErrors::kNone;
        } catch (const RtMidiError&) {
            lastError_ = MidiDeviceErrors::kFailed;
        }
    }

    void close() override
    {
        if (!midi_) {
            lastError_ = MidiDeviceErrors::kNotOpen;
            return;
        }
        midi_.reset();
#ifndef _WIN32
        watch_.reset();
#endif
        // Slices gathered so far are discarded.
        pendingSysex_.clear();
        lastError_ = MidiDeviceErrors::kNone;
    }

    bool isOpen() const override
    {
        return midi_ != nullptr;
    }
    int lastError() const override
    {
        return lastError_;
    }

    void sendShort(int status, int data1, int data2) override
    {
        std::vector<std::uint8_t> message { static_cast<std::uint8_t>(status & kByteMask),
            static_cast<std::uint8_t>(data1 & kByteMask), static_cast<std::uint8_t>(data2 & kByteMask) };
        // Values are first masked to their low byte, then cut to the status's length. For example,
        // sendShort(0xC0, 5, 0) sends C0 05, and 0xF8 sends one byte.
        message.resize(MidiShortMessage::length(message[0]));
        send(message);
    }

    void sendBuffer(const std::vector<std::uint8_t>& bytes) override
    {
        sendBuffer(bytes, bytes.size());
    }

    void sendBuffer(const std::vector<std::uint8_t>& bytes, std::size_t count) override
    {
        // A count past the buffer is clamped. An empty send is no failure and needs no open
        // device.
        const auto end = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size()));
        if (bytes.begin() == end)
            return;
        // The editor hands long SysEx over in slices; RtMidi takes a SysEx
        // message only whole, so the slices are joined until its end.
        if (pendingSysex_.empty() && *bytes.begin() != kSysexStart) {
            send(std::vector<std::uint8_t>(bytes.begin(), end));
            return;
        }
        // Once a SysEx has begun, every following buffer is appended whatever its first byte.
        pendingSysex_.insert(pendingSysex_.end(), bytes.begin(), end);
        // Past 4 MiB the gathered bytes are discarded and the send throws, so the next buffer
        // starts afresh.
        if (pendingSysex_.size() > kLongestPendingSysex) {
            pendingSysex_.clear();
            lastError_ = MidiDeviceErrors::kFailed;
            throw MidiError("a SysEx message without its end");
        }
        // For example, F0 43 is only kept, and then 10 F7 sends F0 43 10 F7.
        if (pendingSysex_.back() != kSysexEnd)
            return;
        std::vector<std::uint8_t> whole;
        // The swap leaves pendingSysex_ empty before sending, so a failing send does not leave the
        // message half gathered.
        whole.swap(pendingSysex_);
        send(whole);
    }

private:
    void send(const std::vector<std::uint8_t>& message)
    {
        if (!midi_) {
            lastError_ = MidiDeviceErrors::kNotOpen;
            throw MidiError("the MIDI output device is not open");
        }
#ifndef _WIN32
        // When the watch cannot make room, nothing is sent. The error says whether the server is
        // gone or has only stopped taking MIDI.
        if (watch_ && !watch_->makeRoom(backlog_, message.size())) {
            lastError_ = MidiDeviceErrors::kFailed;
            throw MidiError(watch_->serverGone() ? "sending MIDI: the JACK server has gone"
                                                 : "sending MIDI: the JACK server has stopped taking MIDI");
        }
#endif
        try {
            midi_->sendMessage(&message);
#ifndef _WIN32
            // The backlog is charged only after RtMidi accepted the message.
            if (watch_)
                watch_->wrote(backlog_, message.size());
#endif
        } catch (const RtMidiError& e) {
            lastError_ = MidiDeviceErrors::kFailed;
            throw MidiError("sending MIDI: " + e.getMessage());
        }
        lastError_ = MidiDeviceErrors::kNone;
    }

    std::shared_ptr<RtMidiDevicePlatform::Shared> shared_;
#ifndef _WIN32
    // Declared before the output: it closes after RtMidi's client.
    std::unique_ptr<JackServerWatch> watch_;
    JackOutputBacklog backlog_;
#endif
    std::unique_ptr<RtMidiOut> midi_;
    std::vector<std::uint8_t> pendingSysex_;
    int lastError_ = MidiDeviceErrors::kNone;
};

} // namespace

RtMidiDevicePlatform::RtMidiDevicePlatform()
    : shared_(std::make_shared<Shared>())
{
    shared_->api = chosenApi();
}

RtMidiDevicePlatform::~RtMidiDevicePlatform() = default;

std::unique_ptr<MidiDeviceClient> RtMidiDevicePlatform::newClient()
{
    return std::make_unique<RtClient>(shared_);
}

std::unique_ptr<MidiInputDevice> RtMidiDevicePlatform::newInput()
{
    return std::make_unique<RtInput>(shared_);
}

std::unique_ptr<MidiOutputDevice> RtMidiDevicePlatform::newOutput()
{
    return std::make_unique<RtOutput>(shared_);
}
