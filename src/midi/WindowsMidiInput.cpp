#include "midi/WindowsMidiInput.h"

#include "midi/MidiService.h"
#include "midi/SysexFilter.h"
#include "midi/WindowsMidiOutput.h"
#include "platform/HandlerGuard.h"

namespace {

constexpr int kByteMask = 0xFF;

} // namespace

WindowsMidiInput::WindowsMidiInput()
    : device_(MidiService::instance().devices().newInput())
{
    // The events are raised by the device system's idle processing; one that
    // fails ends only itself, and the next message still arrives. The device
    // goes with this object, so the events never outlive it.
    device_->onShortData = [this](int first, int status, int data1, int data2, int fifth) {
        HandlerGuard::run("device MIDI input", [&] { Event_DeviceData(first, status, data1, data2, fifth); });
    };
    device_->onLongData = [this](const std::vector<std::uint8_t>& bytes) {
        HandlerGuard::run("device MIDI input", [&] { Event_DeviceLongData(bytes); });
    };
}

void WindowsMidiInput::Open(int deviceIndex, int bufferSize)
{
    device_->open(deviceIndex, bufferSize);
}

void WindowsMidiInput::Start()
{
    device_->start();
}

void WindowsMidiInput::Close()
{
    device_->close();
}

int WindowsMidiInput::LastError() const
{
    return device_->lastError();
}

void WindowsMidiInput::Connect(WindowsMidiOutput* output)
{
    device_->connectTo(output ? output->device() : nullptr);
}

void WindowsMidiInput::Event_DeviceData(int, int status, int data1, int data2, int)
{
    const std::vector<std::uint8_t> block { static_cast<std::uint8_t>(status & kByteMask),
        static_cast<std::uint8_t>(data1 & kByteMask), static_cast<std::uint8_t>(data2 & kByteMask) };
    MIDI_Module::SysexFilter(block);
}

void WindowsMidiInput::Event_DeviceLongData(const std::vector<std::uint8_t>& bytes)
{
    MIDI_Module::SysexFilter(bytes);
}
