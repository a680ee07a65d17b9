#pragma once

#include <stdexcept>

// A failure of the MIDI platform: no client, a port that cannot be opened, a
// send the system refused. Callers decide whether it ends their handler.
class MidiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
