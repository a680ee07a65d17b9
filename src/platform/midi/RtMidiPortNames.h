#pragma once

#include <string>
#include <vector>

// How the port names RtMidi reports become an endpoint's model and name.
namespace RtMidiPortNames {

struct Parts {
    std::string model;
    std::string name;
};

// The ALSA sequencer lists "client:port c:p"; the trailing numbers are dropped
// so that a saved name still matches after the device is renumbered. JACK
// lists "client:port". Both split at the first ":"; a name without one has
// no model.
Parts split(const std::string& portName, bool alsaNumbering);

// True when the client is one of the given own clients. JACK renames a client
// whose name is taken to "name-01", "name-02" ..., which counts as the same.
bool isOwnClient(const std::string& clientName, const std::vector<std::string>& ownClientNames);

} // namespace RtMidiPortNames
