#pragma once

#include "midi/WindowsMidiInput.h"

// The controller keyboard's input on the device back end. Each channel
// message goes to the synthesizer's output unchanged (this forward is the
// one path: the device system's join to the output carries nothing), notes
// on the editor's channel are drawn on the on-screen keyboard, and the KBD
// lamp lights. System messages other than F0 and F7 pass only while clock
// thru is on, lighting nothing. Long (SysEx) messages are not passed on and
// never reach the input dispatcher.
class WindowsMidiKeyboard : public WindowsMidiInput {
public:
    void Event_DeviceData(int, int status, int data1, int data2, int) override;
    void Event_DeviceLongData(const std::vector<std::uint8_t>& bytes) override;
};
