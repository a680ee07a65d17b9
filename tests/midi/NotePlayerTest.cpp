#include "MidiTestFixture.h"

#include "midi/EditorChannel.h"
#include "midi/Key_Play_Module.h"
#include "midi/MidiInputHooks.h"
#include "model/Key_Piano_Module.h"
#include "platform/widgets/KeyState.h"

namespace {

using Mode = MidiService::TimerMode;

// The player on the in-memory world: the status strip and the on-screen
// keyboard are recorded, the key tracker is scripted and the release scan
// ticks by hand.
class NotePlayerTest : public MidiWorldTest {
protected:
    NotePlayerTest()
    {
        openOutputTo(world->addDestination(endpoint("Synth", "Out")), "Synth:Out");
        Key_Play_Module::showStatus = [this](const std::string& text) { status.push_back(text); };
        MidiInputHooks::keyboardNoteOn = [this](std::int64_t note) { drawn.push_back(note); };
        MidiInputHooks::keyboardNoteOff = [this](std::int64_t note) { drawn.push_back(-note); };
        KeyState::releaseAll();
    }

    // A key-down of the character whose key sits at `position`; the tracker
    // holds it until release().
    bool press(const std::string& text, int position)
    {
        KeyState::press(keyAt(position));
        return Key_Play_Module::PlayNoteON(text);
    }
    static void release(int position) { KeyState::release(keyAt(position)); }
    // The tracker knows a key by its scan code; any distinct one serves.
    static KeyState::Key keyAt(int position)
    {
        return KeyState::Key { 0, static_cast<quint32>(position + 8), position };
    }
    // Presses and lets go of a key, with the scan tick that finds it up.
    bool type(const std::string& text, int position)
    {
        const bool taken = press(text, position);
        release(position);
        tick();
        return taken;
    }

    static QTimer& timer() { return MidiService::instance().TimerNote; }
    static void tick() { MidiService::instance().fire(timer()); }

    std::vector<Bytes> sent() const
    {
        std::vector<Bytes> packets;
        for (const auto& packet : world->packets())
            packets.push_back(packet.bytes);
        return packets;
    }

    std::vector<std::string> status;
    std::vector<std::int64_t> drawn;
};

constexpr int kV = 9;
constexpr int kC = 8;
constexpr int kH = 4;
constexpr int kM = 46;
constexpr int kO = 31;
constexpr int kP = 35;
constexpr int kU = 32;
constexpr int kI = 34;
constexpr int kSpace = 49;

std::vector<Bytes> silence()
{
    std::vector<Bytes> messages;
    for (std::uint8_t channel = 0; channel < 16; ++channel)
        messages.push_back({ static_cast<std::uint8_t>(0xB0 + channel), 0x7B, 0x00 });
    return messages;
}

TEST_F(NotePlayerTest, KeysPlayStepAndAnswerAsTheTableSays)
{
    Key_Piano_Module::MIDI_CH = 3;
    EXPECT_TRUE(type("u", kU));
    EXPECT_TRUE(type("u", kU));
    EXPECT_EQ(status.back(), "Note Velocity: 90");
    EXPECT_TRUE(type("o", kO));
    EXPECT_EQ(status.back(), "Octave 2");
    EXPECT_TRUE(sent().empty()) << "steps send nothing";

    // Held "v": one note-on however long the auto-repeat runs.
    EXPECT_TRUE(press("v", kV));
    for (int repeat = 0; repeat < 5; ++repeat) {
        EXPECT_TRUE(Key_Play_Module::PlayNoteON("v"));
        tick();
    }
    EXPECT_EQ(sent(), (std::vector<Bytes> { { 0x93, 0x35, 0x5A } }));
    release(kV);
    tick();
    EXPECT_EQ(sent(), (std::vector<Bytes> { { 0x93, 0x35, 0x5A }, { 0x83, 0x35, 0x5A } }));
    EXPECT_EQ(MidiService::mode(timer()), Mode::Off);

    world->clearRecord();
    const struct {
        const char* text;
        bool taken;
    } others[] = { { "V", false }, { "q", false }, { "", false }, { "1", false }, { "zx", true } };
    for (const auto& other : others)
        EXPECT_EQ(Key_Play_Module::PlayNoteON(other.text), other.taken) << other.text;
    // "zx" counts by its first byte only: the note of "z".
    EXPECT_EQ(sent(), (std::vector<Bytes> { { 0x93, 48, 0x5A } }));

    // Step keys: taken when acted on, not while held.
    status.clear();
    for (const auto& [text, position] : { std::pair { "o", kO }, { "p", kP }, { "u", kU }, { "i", kI } }) {
        EXPECT_TRUE(press(text, position)) << text;
        EXPECT_FALSE(Key_Play_Module::PlayNoteON(text)) << text << " auto-repeat";
        release(position);
        tick();
    }
    EXPECT_EQ(status.size(), 4u);
}

TEST_F(NotePlayerTest, StepsStopAtTheirBoundsAndShowTheValueStill)
{
    std::vector<std::int64_t> octaves;
    for (int i = 0; i < 6; ++i) {
        type("p", kP);
        octaves.push_back(Key_Piano_Module::octave);
    }
    EXPECT_EQ(octaves, (std::vector<std::int64_t> { 72, 84, 96, 108, 120, 120 }));
    EXPECT_EQ(
        status, (std::vector<std::string> { "Octave 4", "Octave 5", "Octave 6", "Octave 7", "Octave 8", "Octave 8" }));

    // At the top octave the notes above 127 are capped.
    for (const auto& [text, position] : { std::pair { "h", kH }, { "m", kM } })
        type(text, position);
    EXPECT_EQ(sent(),
        (std::vector<Bytes> { { 0x90, 127, 100 }, { 0x80, 127, 100 }, { 0x90, 127, 100 }, { 0x80, 127, 100 } }));

    octaves.clear();
    for (int i = 0; i < 11; ++i) {
        type("o", kO);
        octaves.push_back(Key_Piano_Module::octave);
    }
    EXPECT_EQ(octaves, (std::vector<std::int64_t> { 108, 96, 84, 72, 60, 48, 36, 24, 12, 0, 0 }));
    EXPECT_EQ(status.back(), "Octave -2");

    const struct {
        const char* name;
        std::int64_t from;
        const char* text;
        int position;
        int times;
        std::int64_t to;
    } velocities[] = {
        { "i from 63", 63, "i", kI, 1, 68 },
        { "twelve u from 63", 63, "u", kU, 12, 3 },
        { "thirteen u from 63", 63, "u", kU, 13, 3 },
        { "u from 100 to the bottom", 100, "u", kU, 20, 0 },
        { "i from 120", 120, "i", kI, 1, 125 },
        { "i at 125", 125, "i", kI, 1, 125 },
        { "i at 127", 127, "i", kI, 1, 127 },
        { "u from 127", 127, "u", kU, 1, 122 },
    };
    for (const auto& c : velocities) {
        Key_Piano_Module::MIDIVolume = c.from;
        for (int i = 0; i < c.times; ++i)
            type(c.text, c.position);
        EXPECT_EQ(Key_Piano_Module::MIDIVolume, c.to) << c.name;
        EXPECT_EQ(status.back(), "Note Velocity: " + std::to_string(c.to)) << c.name;
    }
}

TEST_F(NotePlayerTest, AnOctaveStepWhileANoteIsHeldStopsTheNoteThatStarted)
{
    Key_Piano_Module::VPiano_Win = true;
    press("c", kC);
    type("p", kP);
    Key_Play_Module::PlayNoteON("c"); // auto-repeat at the new octave
    release(kC);
    tick();
    EXPECT_EQ(sent(), (std::vector<Bytes> { { 0x90, 64, 100 }, { 0x80, 64, 100 } }));
    EXPECT_EQ(drawn, (std::vector<std::int64_t> { 64, -64 }));

    // The next press plays at the new octave, and stops there too.
    world->clearRecord();
    type("c", kC);
    EXPECT_EQ(sent(), (std::vector<Bytes> { { 0x90, 76, 100 }, { 0x80, 76, 100 } }));
}

TEST_F(NotePlayerTest, SpaceSilencesEveryChannelOnEveryRepeatAndLeavesHeldNotesAlone)
{
    Key_Piano_Module::MIDI_CH = 7;
    press("c", kC);
    world->clearRecord();
    EXPECT_TRUE(press(" ", kSpace));
    EXPECT_TRUE(Key_Play_Module::PlayNoteON(" "));
    std::vector<Bytes> twice = silence();
    const std::vector<Bytes> once = silence();
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(sent(), twice);

    // The held note still gets its note-off when its key comes up.
    world->clearRecord();
    release(kSpace);
    release(kC);
    tick();
    EXPECT_EQ(sent(), (std::vector<Bytes> { { 0x87, 64, 100 } }));
}

TEST_F(NotePlayerTest, SilenceGoesToAllSixteenChannelsWhateverTheEditorsChannel)
{
    for (const std::int64_t channel : { 0, 9, 15 }) {
        Key_Piano_Module::MIDI_CH = channel;
        world->clearRecord();
        Key_Piano_Module::Set_Silence();
        EXPECT_EQ(sent(), silence()) << channel;
    }
}

} // namespace
