#pragma once

#include <cstdint>
#include <string>

// Switches shared by every layer, and the header of every SysEx message.
namespace Declarations {

// 1 while the system itself applies received data or sets selections in code:
// parameter changes are then stored but not sent, and list handlers return.
inline uint8_t GONOT = 0;

// Whether received data or a selection made in code is being applied: the
// question every sender and list handler asks, so that none of them depends
// on the flag's value being exactly 1.
inline bool applyingReceivedData()
{
    return GONOT != 0;
}

// True when the CoreMIDI-style back end is in use (start-up sets it).
inline bool MACX = false;

// Saved in the MIDI settings file; nothing acts on it.
inline bool XP_ON = false;

// The nine bytes that open every SysEx message to and from the instrument;
// start-up builds it.
inline std::string QHEAD;

inline constexpr unsigned char kHeaderBytes[9] = { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10 };

inline void BuildHeader()
{
    QHEAD.assign(reinterpret_cast<const char*>(kHeaderBytes), sizeof kHeaderBytes);
}

// Raises GONOT for a scope and puts back the previous value on every exit,
// exceptions included, so the flag is never left raised.
class ReceivedDataGuard {
public:
    ReceivedDataGuard()
        : previous_(GONOT)
    {
        GONOT = 1;
    }
    ~ReceivedDataGuard() { GONOT = previous_; }
    ReceivedDataGuard(const ReceivedDataGuard&) = delete;
    ReceivedDataGuard& operator=(const ReceivedDataGuard&) = delete;

private:
    uint8_t previous_;
};

} // namespace Declarations
