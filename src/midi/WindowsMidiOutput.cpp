/*
 * Wraps an output device object made by the MIDI service and passes each call straight to it. The
 * only state of its own is the device index of the last open.
 */
#include "midi/WindowsMidiOutput.h"

#include "midi/MidiService.h"

WindowsMidiOutput::WindowsMidiOutput()
    : device_(MidiService::instance().devices().newOutput())
{
}

void WindowsMidiOutput::Open(int deviceIndex)
{
    // Stored before the open is tried, so DeviceIndex names the last requested device whether or
    // not the open succeeds.
    deviceIndex_ = deviceIndex;
    device_->open(deviceIndex);
}

void WindowsMidiOutput::Close()
{
    device_->close();
}

bool WindowsMidiOutput::IsOpen() const
{
    return device_->isOpen();
}

int WindowsMidiOutput::LastError() const
{
    return device_->lastError();
}

void WindowsMidiOutput::SendShort(int status, int data1, int data2)
{
    device_->sendShort(status, data1, data2);
}

void WindowsMidiOutput::SendBuffer(const std::vector<std::uint8_t>& bytes)
{
    device_->sendBuffer(bytes);
}

void WindowsMidiOutput::SendBuffer(const std::vector<std::uint8_t>& bytes, std::size_t count)
{
    device_->sendBuffer(bytes, count);
}
