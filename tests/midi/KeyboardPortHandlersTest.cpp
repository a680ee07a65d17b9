/*
 * Tests the keyboard page handlers of the MIDI Setup window over three inputs. The synthesizer's
 * input is saved as "Hub:Port 2" on row 1, and the keyboard as "Keys:In" on row 2, open and
 * connected. show() sets the row and the box under ReceivedDataGuard so that no handler reacts,
 * and clickBox() then clicks the box as a user would. opensAndCloses() keeps only the Connect and
 * Disconnect events, so the port's changes can be compared.
 */
#include "DetectionFixture.h"

#include "widgets/msCheckClass.h"

#include <QTest>
#include <optional>

namespace {

using Kind = MidiWorld::Event::Kind;

// The MIDI Setup window's keyboard page over three inputs: the synthesizer's
// input on row 1, the keyboard saved on row 2.
class KeyboardPortHandlersTest : public DetectionTest {
protected:
    void SetUp() override
    {
        inputs = { world->addSource(endpoint("Synth", "In")), world->addSource(endpoint("Hub", "Port 2")),
            world->addSource(endpoint("Keys", "In")) };
        world->addDestination(endpoint("Synth", "Out"));
        saveSettings("Hub:Port 2", "Synth:Out", "Keys:In");
        start();
        window().Event_Activate();
        window().SetViews(MIDI_IOWindow::kKeyboardPage);
        ASSERT_EQ(window().CB_IN->ListIndex(), 1);
        ASSERT_EQ(window().CB_KB->ListIndex(), 2);
        ASSERT_TRUE(window().ChKbd->mValue);
        // The keyboard port starts connected to the third source, Keys.
        ASSERT_TRUE(world->isConnected(kbdPort(), inputs[2]));
    }

    // Rows and box as the window itself would set them.
    static void show(int keyboardRow, bool box)
    {
        Declarations::ReceivedDataGuard settingSelections;
        window().CB_KB->SetListIndex(keyboardRow);
        // A negative row also clears the selection, leaving no row chosen.
        if (keyboardRow < 0)
            window().CB_KB->clearSelection();
        window().ChKbd->SetValue(box);
    }

    void clickBox()
    {
        world->clearRecord();
        // A real mouse click, so the box's own click handling runs.
        QTest::mouseClick(window().ChKbd, Qt::LeftButton, {}, QPoint(10, 8));
    }

    std::vector<MidiWorld::Event> opensAndCloses() const
    {
        std::vector<MidiWorld::Event> events;
        for (const auto& event : world->record()) {
            if (event.kind == Kind::Connect || event.kind == Kind::Disconnect)
                events.push_back(event);
        }
        return events;
    }

    std::vector<MidiObjectRef> inputs;
};

TEST_F(KeyboardPortHandlersTest, TheBoxRefusesTheSynthesizersInputRow)
{
    show(1, false);
    clickBox();
    EXPECT_FALSE(window().ChKbd->mValue) << "turned straight off";
    EXPECT_TRUE(opensAndCloses().empty());
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 2);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "Keys:In");
}

TEST_F(KeyboardPortHandlersTest, TheBoxOpensTheChosenRowAndClosingItForgetsThePort)
{
    show(0, false);
    clickBox();
    EXPECT_TRUE(window().ChKbd->mValue);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "Synth:In");
    EXPECT_TRUE(world->isConnected(kbdPort(), inputs[0]));
    EXPECT_FALSE(world->isConnected(kbdPort(), inputs[2])) << "the old keyboard port closed first";

    // A second click turns the box off, disconnects the port and clears the keyboard name;
    // quitting then saves that empty name.
    clickBox();
    EXPECT_FALSE(window().ChKbd->mValue);
    EXPECT_FALSE(world->isConnected(kbdPort(), inputs[0]));
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "");
    ASSERT_TRUE(MIDI_OSX_Module::KillMIDI_OSX());
    EXPECT_EQ(folder.contentOf(MidiSettingsFile::kFileName).split('\n').value(MidiSettingsFile::kKbdNameLine), "")
        << "no keyboard port is saved";
}

TEST_F(KeyboardPortHandlersTest, WithoutAKeyboardRowTheBoxOpensNothing)
{
    show(-1, false);
    clickBox();
    EXPECT_TRUE(window().ChKbd->mValue);
    EXPECT_TRUE(opensAndCloses().empty());
}

TEST_F(KeyboardPortHandlersTest, ChoosingARowOpensItWhenTheBoxIsOnAndClosesThePortWhenItIsOff)
{
    world->clearRecord();
    // With the box on from set-up, choosing row 0 opens that row at once.
    window().CB_KB->SetListIndex(0);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 0);
    EXPECT_TRUE(world->isConnected(kbdPort(), inputs[0]));

    show(0, false);
    world->clearRecord();
    // With the box off, choosing a new row only disconnects the open port and clears the name,
    // while the number keeps 0.
    window().CB_KB->SetListIndex(2);
    const auto events = opensAndCloses();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Disconnect);
    EXPECT_EQ(events[0].endpoint, inputs[0]);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "");
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 0) << "nothing chosen while the box is off";
}

TEST_F(KeyboardPortHandlersTest, TheListHandlerLeavesThePortAloneInThreeCases)
{
    struct Case {
        const char* name;
        bool received;
        int row;
        bool box;
    };
    const Case cases[] = {
        { "while the window sets its own selections", true, 0, true },
        { "with no row", false, -1, false },
        { "on the synthesizer input's row", false, 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.row, c.box);
        world->clearRecord();
        {
            // The guard is raised only in the first case, where the window is setting its own
            // selections.
            std::optional<Declarations::ReceivedDataGuard> raised;
            if (c.received)
                raised.emplace();
            window().CB_KB_Change();
        }
        EXPECT_TRUE(opensAndCloses().empty());
        // In every case the saved keyboard's number and name stay unchanged.
        EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 2);
        EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "Keys:In");
    }
}

} // namespace
