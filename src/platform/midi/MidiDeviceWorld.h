#pragma once

#include "platform/midi/MidiDevicePlatform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An in-memory device-style MIDI system for tests: the test configures the
// devices, plugs and unplugs them, makes opens and starts fail with chosen
// error codes and sends throw, and injects input, which is raised inside the
// next idle() of any client, in arrival order. Every open, start, close,
// join and send is kept in one ordered record. Nothing sleeps and no thread
// is started.
class MidiDeviceWorld : public MidiDevicePlatform {
public:
    // A device as the test knows it, whatever its index is at the moment.
    using DeviceRef = int;

    struct Event {
        enum class Kind { OpenInput, StartInput, CloseInput, Connect, OpenOutput, CloseOutput, Short, Buffer };
        Kind kind = Kind::Short;
        // The device the object is open on; for a join, the input's device.
        DeviceRef device = 0;
        // The buffer size of an input's open; for a join, the output's
        // device (0 when no output was open).
        int value = 0;
        std::vector<std::uint8_t> bytes;
    };

    MidiDeviceWorld();
    ~MidiDeviceWorld() override;

    // No name: the system has no descriptor for the device.
    DeviceRef addInput(std::optional<std::string> name);
    DeviceRef addOutput(std::optional<std::string> name);
    // Hot-plug: the device leaves its list. Objects open on it stay open.
    void unplug(DeviceRef device);

    // Injected failures: an open or start on the device leaves this code as
    // the last error (0 again clears it); the nth send from now (1 = the next)
    // throws and sends nothing.
    void failOpen(DeviceRef device, int errorCode);
    void failStart(DeviceRef device, int errorCode);
    void failSendNumber(int n);

    // Input the device receives; raised at the next idle().
    void injectShort(DeviceRef input, int status, int data1, int data2);
    void injectLong(DeviceRef input, std::vector<std::uint8_t> bytes);

    const std::vector<Event>& record() const;
    // The short and buffer sends alone.
    std::vector<Event> sends() const;
    void clearRecord();
    int clientsMade() const;
    int idleCalls() const;
    // Called after every event is recorded.
    void setObserver(std::function<void(const Event&)> observer);

    std::unique_ptr<MidiDeviceClient> newClient() override;
    std::unique_ptr<MidiInputDevice> newInput() override;
    std::unique_ptr<MidiOutputDevice> newOutput() override;

    // Shared with the device objects, which may outlive the world.
    struct State;

private:
    std::shared_ptr<State> state_;
};
