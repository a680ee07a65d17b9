/*
 * Implements the test MIDI world as one State shared by the world, its clients and its input and
 * output objects, so device objects keep working after the world is destroyed. Tests change State
 * through the world's methods: they add devices, inject failures and queue arrivals. The device
 * objects read State to turn a device index into a device, and each open, start, close, join and
 * send that gets past its checks is appended to the ordered record and passed to the observer.
 * Input objects register themselves in State while they live, and a client's idle() drains queued
 * arrivals into the handlers of the inputs started on each arrival's device.
 */
#include "platform/midi/MidiDeviceWorld.h"

#include "platform/midi/MidiDeviceErrors.h"
#include "platform/midi/MidiError.h"
#include "platform/midi/MidiShortMessage.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>

namespace {

// Keeps the low eight bits of each value a short send is given, so any int becomes one byte.
constexpr int kByteMask = 0xFF;

class WorldInput;

} // namespace

struct MidiDeviceWorld::State {
    // A device the test added. Unplugging only clears present, which hides the device from the
    // lists but keeps its entry, so refs held by tests and by open objects still resolve.
    struct Device {
        bool input = false;
        std::optional<std::string> name;
        bool present = true;
        // The codes an open or start on this device leaves as the last error; 0 (kNone) lets the
        // operation succeed.
        int openError = 0;
        int startError = 0;
    };
    // Input queued by injectShort or injectLong until the next idle(); isShort chooses between the
    // status and data fields and the bytes.
    struct Arrival {
        DeviceRef device = 0;
        bool isShort = true;
        int status = 0;
        int data1 = 0;
        int data2 = 0;
        std::vector<std::uint8_t> bytes;
    };

    std::map<DeviceRef, Device> devices;
    std::vector<DeviceRef> order;
    // Refs start at 1, so 0 can mean "no device" in at(), in device() and in join events.
    DeviceRef nextDevice = 1;
    std::vector<Event> record;
    std::function<void(const Event&)> observer;
    std::deque<Arrival> arrivals;
    // Every live WorldInput: its constructor adds it and its destructor removes it. idle()
    // searches this list again before each handler call.
    std::vector<WorldInput*> inputs;
    // Counts down on each send while above zero, and the send that brings it to zero throws; at
    // zero or below, no send fails.
    int sendsUntilFailure = 0;
    int clientsMade = 0;
    int idleCalls = 0;

    // The refs of the present inputs (or outputs), in the order they were added; a device index is
    // a position in this list.
    std::vector<DeviceRef> listed(bool input) const
    {
        std::vector<DeviceRef> refs;
        for (const DeviceRef ref : order) {
            const Device& device = devices.at(ref);
            if (device.input == input && device.present)
                refs.push_back(ref);
        }
        return refs;
    }

    // Turns an index into a ref, or 0 when the index is out of range. Example: input 1, output 2
    // and input 3 are added, then input 1 is unplugged; listed(true) is {3}, so index 0 gives ref
    // 3 and index 1 gives 0.
    DeviceRef at(bool input, int index) const
    {
        const auto refs = listed(input);
        if (index < 0 || index >= static_cast<int>(refs.size()))
            return 0;
        return refs[static_cast<std::size_t>(index)];
    }

    // Every event is recorded here, so the record keeps the order of the calls that made them.
    void append(Event event)
    {
        record.push_back(std::move(event));
        if (observer) {
            // A copy: the observer may look at the record, which may grow.
            const Event last = record.back();
            observer(last);
        }
    }

    void idle();
};

namespace {

class WorldInput : public MidiInputDevice {
public:
    explicit WorldInput(std::shared_ptr<MidiDeviceWorld::State> state)
        : state_(std::move(state))
    {
        state_->inputs.push_back(this);
    }

    ~WorldInput() override
    {
        auto& inputs = state_->inputs;
        inputs.erase(std::remove(inputs.begin(), inputs.end(), this), inputs.end());
    }

    // The checks run in a fixed order. An index with no present device gives kNoSuchDevice even
    // when this object is already open; next, an object already open gives kInUse; last comes the
    // device's injected open error. Only full success records OpenInput, with the buffer size as
    // its value.
    void open(int deviceIndex, int bufferSize) override
    {
        const MidiDeviceWorld::DeviceRef device = state_->at(true, deviceIndex);
        if (device == 0) {
            lastError_ = MidiDeviceErrors::kNoSuchDevice;
            return;
        }
        if (open_) {
            lastError_ = MidiDeviceErrors::kInUse;
            return;
        }
        lastError_ = state_->devices.at(device).openError;
        if (lastError_ != MidiDeviceErrors::kNone)
            return;
        open_ = true;
        device_ = device;
        state_->append({ MidiDeviceWorld::Event::Kind::OpenInput, device, bufferSize, {} });
    }

    // A failing start leaves the object open but not started, so it receives nothing.
    void start() override
    {
        if (!open_) {
            lastError_ = MidiDeviceErrors::kNotOpen;
            return;
        }
        lastError_ = state_->devices.at(device_).startError;
        if (lastError_ != MidiDeviceErrors::kNone)
            return;
        started_ = true;
        state_->append({ MidiDeviceWorld::Event::Kind::StartInput, device_, 0, {} });
    }

    // Clears started_ as well, so idle() skips this object until it is opened and started again.
    // device_ keeps its value, so the close event names the device the object was on.
    void close() override
    {
        if (!open_) {
            lastError_ = MidiDeviceErrors::kNotOpen;
            return;
        }
        open_ = false;
        started_ = false;
        lastError_ = MidiDeviceErrors::kNone;
        state_->append({ MidiDeviceWorld::Event::Kind::CloseInput, device_, 0, {} });
    }

    int lastError() const override { return lastError_; }

    void connectTo(MidiOutputDevice* output) override;

    // Looks only at the object's own state, so an input started on a device that is later
    // unplugged still receives what is injected for that device.
    bool receives(MidiDeviceWorld::DeviceRef device) const { return started_ && device_ == device; }
    // 0 when closed; a join records this value for an input that is not open.
    MidiDeviceWorld::DeviceRef device() const { return open_ ? device_ : 0; }

private:
    std::shared_ptr<MidiDeviceWorld::State> state_;
    MidiDeviceWorld::DeviceRef device_ = 0;
    bool open_ = false;
    bool started_ = false;
    int lastError_ = MidiDeviceErrors::kNone;
};

class WorldOutput : public MidiOutputDevice {
public:
    explicit WorldOutput(std::shared_ptr<MidiDeviceWorld::State> state)
        : state_(std::move(state))
    {
    }

    // Uses the same order of checks as an input's open, and records no buffer size.
    void open(int deviceIndex) override
    {
        const MidiDeviceWorld::DeviceRef device = state_->at(false, deviceIndex);
        if (device == 0) {
            lastError_ = MidiDeviceErrors::kNoSuchDevice;
            return;
        }
        if (open_) {
            lastError_ = MidiDeviceErrors::kInUse;
            return;
        }
        lastError_ = state_->devices.at(device).openError;
        if (lastError_ != MidiDeviceErrors::kNone)
            return;
        open_ = true;
        device_ = device;
        state_->append({ MidiDeviceWorld::Event::Kind::OpenOutput, device, 0, {} });
    }

    void close() override
    {
        if (!open_) {
            lastError_ = MidiDeviceErrors::kNotOpen;
            return;
        }
        open_ = false;
        lastError_ = MidiDeviceErrors::kNone;
        state_->append({ MidiDeviceWorld::Event::Kind::CloseOutput, device_, 0, {} });
    }

    bool isOpen() const override { return open_; }
    int lastError() const override { return lastError_; }

    // Masks each value to a byte, then resizes the message to the length MidiShortMessage::length
    // gives for its status byte before it is recorded as a Short send.
    void sendShort(int status, int data1, int data2) override
    {
        std::vector<std::uint8_t> message { static_cast<std::uint8_t>(status & kByteMask),
            static_cast<std::uint8_t>(data1 & kByteMask), static_cast<std::uint8_t>(data2 & kByteMask) };
        message.resize(MidiShortMessage::length(message[0]));
        send(MidiDeviceWorld::Event::Kind::Short, std::move(message));
    }

    void sendBuffer(const std::vector<std::uint8_t>& bytes) override
    {
        send(MidiDeviceWorld::Event::Kind::Buffer, bytes);
    }

    // Records only the first count bytes, or the whole vector when count is larger than its size.
    void sendBuffer(const std::vector<std::uint8_t>& bytes, std::size_t count) override
    {
        const std::size_t taken = std::min(count, bytes.size());
        send(MidiDeviceWorld::Event::Kind::Buffer,
            std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken)));
    }

    MidiDeviceWorld::DeviceRef device() const { return open_ ? device_ : 0; }

private:
    // Shared by both send kinds. A closed object sets kNotOpen and throws MidiError. An injected
    // failure sets kFailed and throws before anything is recorded. Otherwise the last error is
    // cleared and the bytes are recorded.
    void send(MidiDeviceWorld::Event::Kind kind, std::vector<std::uint8_t> bytes)
    {
        if (!open_) {
            lastError_ = MidiDeviceErrors::kNotOpen;
            throw MidiError("the MIDI output device is not open");
        }
        // Example: with failSendNumber(2), the next send takes the count to 1 and goes through.
        // The send after that takes it to 0 and throws, and later sends go through again.
        if (state_->sendsUntilFailure > 0 && --state_->sendsUntilFailure == 0) {
            lastError_ = MidiDeviceErrors::kFailed;
            throw MidiError("injected send failure");
        }
        lastError_ = MidiDeviceErrors::kNone;
        state_->append({ kind, device_, 0, std::move(bytes) });
    }

    std::shared_ptr<MidiDeviceWorld::State> state_;
    MidiDeviceWorld::DeviceRef device_ = 0;
    bool open_ = false;
    int lastError_ = MidiDeviceErrors::kNone;
};

// Records a join in any state. The event holds the input's device, or 0 when the input is closed,
// and the output's device when the output is a world output open on one; for anything else, null
// included, it holds 0.
void WorldInput::connectTo(MidiOutputDevice* output)
{
    const auto* worldOutput = dynamic_cast<const WorldOutput*>(output);
    state_->append({ MidiDeviceWorld::Event::Kind::Connect, device(), worldOutput ? worldOutput->device() : 0, {} });
}

// Answers every call from the current State, so a client made before a plug or unplug sees the
// change on its next count or describe.
class WorldClient : public MidiDeviceClient {
public:
    explicit WorldClient(std::shared_ptr<MidiDeviceWorld::State> state)
        : state_(std::move(state))
    {
    }

    int inputCount() override { return static_cast<int>(state_->listed(true).size()); }
    int outputCount() override { return static_cast<int>(state_->listed(false).size()); }
    std::optional<MidiDeviceDescriptor> inputDescriptor(int index) override { return describe(true, index); }
    std::optional<MidiDeviceDescriptor> outputDescriptor(int index) override { return describe(false, index); }
    void idle() override { state_->idle(); }

private:
    // None when the index has no present device, or when the device was added without a name.
    std::optional<MidiDeviceDescriptor> describe(bool input, int index) const
    {
        const MidiDeviceWorld::DeviceRef device = state_->at(input, index);
        if (device == 0 || !state_->devices.at(device).name)
            return std::nullopt;
        return MidiDeviceDescriptor { *state_->devices.at(device).name };
    }

    std::shared_ptr<MidiDeviceWorld::State> state_;
};

} // namespace

void MidiDeviceWorld::State::idle()
{
    // Counted on every call, even when nothing is queued.
    ++idleCalls;
    // Input injected by a handler waits for the next idle, as it would.
    std::deque<Arrival> now;
    now.swap(arrivals);
    for (const Arrival& arrival : now) {
        // The inputs started on the arrival's device, collected before any handler runs, so an
        // input that a handler makes or starts waits for the next arrival.
        std::vector<WorldInput*> targets;
        std::copy_if(inputs.begin(), inputs.end(), std::back_inserter(targets),
            [&](const WorldInput* input) { return input->receives(arrival.device); });
        for (WorldInput* input : targets) {
            // A handler may have closed or replaced a later target.
            if (std::find(inputs.begin(), inputs.end(), input) == inputs.end() || !input->receives(arrival.device))
                continue;
            // Short data goes to onShortData with 0 as its first and last arguments, and long data
            // goes to onLongData; an input whose matching handler is unset skips the arrival.
            if (arrival.isShort && input->onShortData)
                input->onShortData(0, arrival.status, arrival.data1, arrival.data2, 0);
            else if (!arrival.isShort && input->onLongData)
                input->onLongData(arrival.bytes);
        }
    }
}

// The State is shared, so device objects made later keep it alive after the world is destroyed.
MidiDeviceWorld::MidiDeviceWorld()
    : state_(std::make_shared<State>())
{
}

MidiDeviceWorld::~MidiDeviceWorld() = default;

// A new device is present, has no injected errors and goes to the end of its list, so the indexes
// of earlier devices do not move.
MidiDeviceWorld::DeviceRef MidiDeviceWorld::addInput(std::optional<std::string> name)
{
    const DeviceRef ref = state_->nextDevice++;
    state_->devices[ref] = State::Device { true, std::move(name), true, 0, 0 };
    state_->order.push_back(ref);
    return ref;
}

MidiDeviceWorld::DeviceRef MidiDeviceWorld::addOutput(std::optional<std::string> name)
{
    const DeviceRef ref = state_->nextDevice++;
    state_->devices[ref] = State::Device { false, std::move(name), true, 0, 0 };
    state_->order.push_back(ref);
    return ref;
}

// An unknown ref is ignored. The device stays in order and in devices, so its ref is never reused
// and the indexes of later devices of its kind drop by one.
void MidiDeviceWorld::unplug(DeviceRef device)
{
    const auto found = state_->devices.find(device);
    if (found != state_->devices.end())
        found->second.present = false;
}

// The ref must name an added device, because std::map::at throws std::out_of_range for any other.
void MidiDeviceWorld::failOpen(DeviceRef device, int errorCode)
{
    state_->devices.at(device).openError = errorCode;
}

void MidiDeviceWorld::failStart(DeviceRef device, int errorCode)
{
    state_->devices.at(device).startError = errorCode;
}

// An n of 0 or less turns injected send failures off.
void MidiDeviceWorld::failSendNumber(int n)
{
    state_->sendsUntilFailure = n;
}

// Queued without checking the ref; idle() raises it only on inputs started on that device.
void MidiDeviceWorld::injectShort(DeviceRef input, int status, int data1, int data2)
{
    state_->arrivals.push_back(State::Arrival { input, true, status, data1, data2, {} });
}

void MidiDeviceWorld::injectLong(DeviceRef input, std::vector<std::uint8_t> bytes)
{
    state_->arrivals.push_back(State::Arrival { input, false, 0, 0, 0, std::move(bytes) });
}

const std::vector<MidiDeviceWorld::Event>& MidiDeviceWorld::record() const
{
    return state_->record;
}

// Filters into a fresh copy, so later events never change a vector already returned.
std::vector<MidiDeviceWorld::Event> MidiDeviceWorld::sends() const
{
    std::vector<Event> result;
    std::copy_if(state_->record.begin(), state_->record.end(), std::back_inserter(result),
        [](const Event& e) { return e.kind == Event::Kind::Short || e.kind == Event::Kind::Buffer; });
    return result;
}

// Empties only the record; counters, devices, queued arrivals and the observer stay as they are.
void MidiDeviceWorld::clearRecord()
{
    state_->record.clear();
}

int MidiDeviceWorld::clientsMade() const
{
    return state_->clientsMade;
}

int MidiDeviceWorld::idleCalls() const
{
    return state_->idleCalls;
}

void MidiDeviceWorld::setObserver(std::function<void(const Event&)> observer)
{
    state_->observer = std::move(observer);
}

std::unique_ptr<MidiDeviceClient> MidiDeviceWorld::newClient()
{
    // Counted so a test can see how many clients the code under test asked for.
    ++state_->clientsMade;
    return std::make_unique<WorldClient>(state_);
}

std::unique_ptr<MidiInputDevice> MidiDeviceWorld::newInput()
{
    return std::make_unique<WorldInput>(state_);
}

std::unique_ptr<MidiOutputDevice> MidiDeviceWorld::newOutput()
{
    return std::make_unique<WorldOutput>(state_);
}
