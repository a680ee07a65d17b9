#pragma once

#include "platform/midi/MidiWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The undo stacks connected as start-up connects them, on an in-memory MIDI
// world with the output open on channel 1: the parameter table built, the
// edit buffer initialised, the program model's link to the instrument and
// the undo's own connections made. The Edit menu texts and the bank-list
// refreshes are written into one log.
class UndoRoundTrip : public ::testing::Test {
public:
    UndoRoundTrip();
    ~UndoRoundTrip() override;

    // Every byte sent so far.
    Bytes sentBytes() const;
    // The NRPN message for a number and a value, on channel 1.
    static Bytes nrpn(int number, int value);
    // A recognisable 1024-byte image named by the text given.
    static std::vector<std::uint8_t> namedImage(std::uint8_t seed, const std::string& name);

    MidiWorld* world = nullptr;
    std::vector<std::string> log;
};
