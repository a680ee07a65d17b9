/*
 * Tests the note-release scan that TimerNote runs. typed() leaves a key held, its NOTE_KEY flag
 * set and the timer repeating, and each tick() fires the timer once on a fake clock. A tick sends
 * a note-off for each flagged key that the KeyState tracker no longer reports as held, and the
 * scan keeps repeating while any key is held. When no key is held it turns itself off. Packets
 * sent to the "Synth:Out" destination and the notes drawn up through MidiInputHooks are collected
 * for comparison.
 */
#include "MidiTestFixture.h"

#include "midi/EditorChannel.h"
#include "midi/Key_Play_Module.h"
#include "midi/MidiInputHooks.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/Key_Piano_Module.h"
#include "platform/widgets/KeyState.h"

#include <QApplication>

namespace {

using Mode = MidiService::TimerMode;

// Key positions of the keys the tests hold.
constexpr int kZ = 6;
constexpr int kH = 4;
constexpr int kO = 31;
constexpr int kUpArrow = 126;

// The scan on a fake clock: each tick is one firing of the timer, and the
// key tracker is scripted key by key.
class KeyReleaseScanTest : public MidiWorldTest {
protected:
    KeyReleaseScanTest()
    {
        openOutputTo(world->addDestination(endpoint("Synth", "Out")), "Synth:Out");
        // Every note the keyboard hook draws up is kept in drawnUp.
        MidiInputHooks::keyboardNoteOff = [this](std::int64_t note) { drawnUp.push_back(note); };
        // Releasing all keys first keeps keys held in an earlier test from keeping the scan
        // running.
        KeyState::releaseAll();
    }

    static KeyState::Key key(int position, quint32 scanCode) { return KeyState::Key { 0, scanCode, position }; }

    // What a typed note leaves behind: its key held, its flag set and the
    // scan running.
    static void typed(int position, quint32 scanCode)
    {
        KeyState::press(key(position, scanCode));
        Key_Play_Module::NOTE_KEY[static_cast<std::size_t>(position)] = true;
        MidiService::setMode(timer(), Mode::Multiple);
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

    std::vector<std::int64_t> drawnUp;
};

TEST_F(KeyReleaseScanTest, AReleasedNoteStopsAtTheNextTickWhileAnotherKeyKeepsTheScanRunning)
{
    Key_Piano_Module::MIDI_CH = 2;
    typed(kZ, 52);
    KeyState::press(key(kUpArrow, 111));

    tick();
    EXPECT_TRUE(sent().empty()) << "the note key is still held";

    KeyState::release(key(kZ, 52));
    tick();
    // Channel 2 gives status 0x82. z at the default octave sends note 60, with velocity 100.
    EXPECT_EQ(sent(), (std::vector<Bytes> { { 0x82, 60, 100 } }));
    EXPECT_FALSE(Key_Play_Module::NOTE_KEY[kZ]);
    EXPECT_EQ(MidiService::mode(timer()), Mode::Multiple) << "the arrow key is still held";

    tick();
    EXPECT_EQ(sent().size(), 1u) << "one note-off only";
    EXPECT_EQ(MidiService::mode(timer()), Mode::Multiple);

    KeyState::release(key(kUpArrow, 111));
    tick();
    EXPECT_EQ(MidiService::mode(timer()), Mode::Off) << "no key held: the scan stops itself";
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(KeyReleaseScanTest, AnyHeldKeyCountsEvenOneWithoutAPosition)
{
    typed(kZ, 52);
    KeyState::release(key(kZ, 52));
    // A key the tracker knows by its key code alone.
    KeyState::press(KeyState::Key { Qt::Key_F20, 0, -1 });
    tick();
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(MidiService::mode(timer()), Mode::Multiple);
}

TEST_F(KeyReleaseScanTest, TheScanGoesOnAfterTheSettingsWindowIsClosed)
{
    MIDI_IO();
    typed(kZ, 52);
    MIDI_IOWindow::discard();
    ASSERT_EQ(MidiService::mode(timer()), Mode::Multiple);

    KeyState::release(key(kZ, 52));
    tick();
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(MidiService::mode(timer()), Mode::Off);
    EXPECT_FALSE(MIDI_IOWindow::exists()) << "the scan needs no window";
}

TEST_F(KeyReleaseScanTest, WhenTheApplicationLosesTheFocusNoNoteHangs)
{
    KeyState::track();
    typed(kZ, 52);
    typed(kH, 43);
    KeyState::press(key(kUpArrow, 111));

    // The keys are let go in another application: their releases never come.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    tick();
    // Both notes are released at the one tick: h (position 4) gives 68 and z (position 6) gives
    // 60, sent in position order. The scan then stops even though the arrow key was down when
    // focus left.
    EXPECT_EQ(sent(), (std::vector<Bytes> { { 0x80, 68, 100 }, { 0x80, 60, 100 } })) << "in key-code order";
    EXPECT_EQ(MidiService::mode(timer()), Mode::Off);
}

TEST_F(KeyReleaseScanTest, TheNoteOffIsTheOneTheKeyStarted)
{
    struct Case {
        const char* name;
        std::int64_t code;
        // The octave when the note started, and when its key is found up.
        std::int64_t startOctave;
        std::int64_t octave;
        std::int64_t velocity;
        bool keyboardOpened;
        std::vector<Bytes> sent;
        std::vector<std::int64_t> drawnUp;
    };
    const Case cases[] = {
        { "z at the start octave", kZ, 60, 60, 100, false, { { 0x80, 60, 100 } }, {} },
        { "z after the octave moved up", kZ, 60, 72, 100, false, { { 0x80, 60, 100 } }, {} },
        { "m, the last note key", 46, 60, 60, 35, true, { { 0x80, 71, 35 } }, { 71 } },
        { "h at the top octave is capped", kH, 120, 120, 100, true, { { 0x80, 127, 100 } }, { 127 } },
        { "h started capped, released lower", kH, 120, 12, 100, true, { { 0x80, 127, 100 } }, { 127 } },
        { "the octave key sends nothing", kO, 60, 60, 100, true, {}, {} },
        { "a code past the flags", 257, 60, 60, 100, true, {}, {} },
        { "a negative code", -1, 60, 60, 100, true, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Key_Piano_Module::octave = c.startOctave;
        Key_Piano_Module::MIDIVolume = c.velocity;
        Key_Piano_Module::VPiano_Win = c.keyboardOpened;
        // Note keys start through Play_Key_Note_On. Other codes inside the flag range only get
        // their flag set, which shows PlayNoteOff clearing the flag while sending nothing.
        if (const int semitone = Key_Play_Module::SemitoneOf(c.code); semitone >= 0)
            Key_Play_Module::Play_Key_Note_On(semitone, c.code);
        else if (c.code >= 0 && c.code < 257)
            Key_Play_Module::NOTE_KEY[static_cast<std::size_t>(c.code)] = true;
        // The octave changes after the note starts, and the note-off uses the starting octave: z
        // started at 60 and released at 72 still sends 60. For h, 120 + 8 = 128 is capped at 127.
        Key_Piano_Module::octave = c.octave;
        world->clearRecord();
        drawnUp.clear();
        Key_Play_Module::PlayNoteOff(c.code);
        EXPECT_EQ(sent(), c.sent);
        // Notes are drawn up only while the keyboard window is flagged open.
        EXPECT_EQ(drawnUp, c.drawnUp);
        if (c.code >= 0 && c.code < 257)
            EXPECT_FALSE(Key_Play_Module::NOTE_KEY[static_cast<std::size_t>(c.code)]);
    }
}

} // namespace
