/*
 * Turns RtMidi port names into a model and a name, and tells this program's own clients from
 * others, by plain string scanning with a digits-only helper. split can first strip a trailing
 * ALSA address, then cuts at the first colon. isOwnClient accepts an exact name, or the name
 * followed by a dash and digits.
 */
#include "platform/midi/RtMidiPortNames.h"

#include <algorithm>
#include <cctype>

namespace RtMidiPortNames {

namespace {

bool allDigits(const std::string& text, std::size_t from, std::size_t to)
{
    // An empty range counts as not digits, so "name-" or a bare " :5" never matches.
    if (from >= to)
        return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(to),
        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The length of the name without a trailing " <client>:<port>" address.
std::size_t withoutAlsaAddress(const std::string& portName)
{
    const std::size_t space = portName.rfind(' ');
    if (space == std::string::npos)
        return portName.size();
    const std::size_t colon = portName.find(':', space + 1);
    if (colon == std::string::npos)
        return portName.size();
    // Example: "Synth:Out 20:0" has its last space at 9, then "20" and "0" are all digits, so the
    // length is 9; "Synth:Out a:0" keeps its full length.
    if (allDigits(portName, space + 1, colon) && allDigits(portName, colon + 1, portName.size()))
        return space;
    return portName.size();
}

} // namespace

Parts split(const std::string& portName, bool alsaNumbering)
{
    const std::string text = alsaNumbering ? portName.substr(0, withoutAlsaAddress(portName)) : portName;
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return Parts { std::string(), text };
    return Parts { text.substr(0, colon), text.substr(colon + 1) };
}

bool isOwnClient(const std::string& clientName, const std::vector<std::string>& ownClientNames)
{
    for (const std::string& own : ownClientNames) {
        if (clientName == own)
            return true;
        // Example: own "Ed" and client "Ed-01": the size 5 is more than 3, the prefix matches,
        // index 2 is '-' and "01" is digits.
        if (clientName.size() > own.size() + 1 && clientName.compare(0, own.size(), own) == 0
            && clientName[own.size()] == '-' && allDigits(clientName, own.size() + 1, clientName.size()))
            return true;
    }
    return false;
}

} // namespace RtMidiPortNames
