/*
 * Checks how a port name as listed splits into its client part, the model, and its port name, and
 * which client names count as the editor's own. Both tests run a table of cases through one
 * function and tag each failure with the input string.
 */
#include "platform/midi/RtMidiPortNames.h"

#include <gtest/gtest.h>

namespace {

TEST(RtMidiPortNamesTest, PortNamesSplitIntoModelAndName)
{
    struct Case {
        const char* listed;
        bool alsa;
        const char* model;
        const char* name;
    };
    // With alsa set, a trailing decimal pair such as 20:0 is cut off, but 2a:0 stays in the name.
    // Without it, the name splits at the first colon, so later colons stay in the name. With no
    // colon, or only a leading one, the model is empty.
    const Case cases[] = {
        { "client:port 20:0", true, "client", "port" },
        { "Midi Through:Midi Through Port-0 14:0", true, "Midi Through", "Midi Through Port-0" },
        { "Vovaze AS-1:Vovaze AS-1 MIDI 1 24:0", true, "Vovaze AS-1", "Vovaze AS-1 MIDI 1" },
        { "client:port 2a:0", true, "client", "port 2a:0" },
        { "client:port", true, "client", "port" },
        { "simclient:in", false, "simclient", "in" },
        { "a2j:Synth [20] (capture): port", false, "a2j", "Synth [20] (capture): port" },
        { "client:port 20:0", false, "client", "port 20:0" },
        { "no separator", false, "", "no separator" },
        { ":only name", false, "", "only name" },
        { "", false, "", "" },
    };
    for (const Case& c : cases) {
        const RtMidiPortNames::Parts parts = RtMidiPortNames::split(c.listed, c.alsa);
        EXPECT_EQ(parts.model, c.model) << c.listed;
        EXPECT_EQ(parts.name, c.name) << c.listed;
    }
}

TEST(RtMidiPortNamesTest, OwnClientsAreRecognisedUnderJacksRenaming)
{
    const std::vector<std::string> own = { "Vovaze AS-1 Editor", "Vovaze AS-1 Editor 2", "Vovaze AS-1 Editor 3" };
    struct Case {
        const char* client;
        bool own;
    };
    // A listed own name matches on its own or followed by a dash and digits, as with -01. A bare
    // dash, a letter after the dash, any other ending or a different letter case does not match.
    const Case cases[] = {
        { "Vovaze AS-1 Editor", true },
        { "Vovaze AS-1 Editor 2", true },
        { "Vovaze AS-1 Editor-01", true },
        { "Vovaze AS-1 Editor 3-02", true },
        { "Vovaze AS-1 Editor-", false },
        { "Vovaze AS-1 Editor-x1", false },
        { "Vovaze AS-1 EditorX", false },
        { "vovaze as-1 editor", false },
        // The instrument's name begins the editor's; it is never the editor.
        { "Vovaze AS-1", false },
        { "Vovaze AS-1-01", false },
        { "simclient", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtMidiPortNames::isOwnClient(c.client, own), c.own) << c.client;
}

} // namespace
