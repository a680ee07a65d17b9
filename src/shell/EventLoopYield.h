#pragma once

// Lets timers and MIDI input run between the steps of a long load or save.
// User input waits, so no command can start another load or save meanwhile;
// a yield never runs inside another (what runs in it cannot yield again),
// and none runs while a Hold exists: the received-parameter drain holds one,
// as it must finish without a nested event loop.
namespace EventLoopYield {

// Runs the timers and events that are due, then returns.
void run();

// While one exists, run() does nothing.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

} // namespace EventLoopYield
