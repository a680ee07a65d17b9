#pragma once

#include <cstdint>
#include <string>

// The Transmit window as the transfer bank being sent drives it: the bank
// writes a program, reports it and arms the window's next tick; the window
// holds the timers and moves from bank to bank.
class TransmitTarget {
public:
    virtual ~TransmitTarget() = default;

    // The line naming the program just written.
    virtual void setStatus(const std::string& text) = 0;
    virtual void setProgress(std::int64_t value) = 0;
    // Arms the program tick once, with the shared period as it is now.
    virtual void armProgramTick() = 0;
    // Arms the pause that ends a bank.
    virtual void armBankEnd() = 0;
    virtual void disableStart() = 0;
};
