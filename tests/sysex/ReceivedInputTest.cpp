/*
 * Tests MIDI input received from the synthesizer's port on the in-memory world. It covers a flood
 * of short dumps arriving while a diagnostic box is open, and bank selects outside the
 * instrument's banks. The fixture wires a source endpoint to the app's input port. It wraps
 * MidiInputHooks::routeSysex to record every routed message and how deeply routing is nested.
 * FloodedBox stands in for the prompts so a test can inject more input from inside the box.
 */
#include "SysexTestFixture.h"
#include "midi/MIDIInPortInClass.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiInputHooks.h"
#include "midi/MidiService.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>

namespace {

// A diagnostic box that, while it is open, lets the flood in as the box's
// own event loop would; any other prompt is a fault.
class FloodedBox : public Prompts {
public:
    // Installs itself as the prompts and keeps the previous ones for the destructor to put back;
    // copying is deleted so that restore happens only once.
    FloodedBox()
        : previous_(installPrompts(this))
    {
    }
    ~FloodedBox() override { installPrompts(previous_); }
    FloodedBox(const FloodedBox&) = delete;
    FloodedBox& operator=(const FloodedBox&) = delete;

    std::function<void()> whileOpen;
    std::vector<QString> texts;
    int open = 0;
    int mostOpenAtOnce = 0;

    // Records the text and tracks how many boxes are open at once. whileOpen is moved out and
    // cleared before it runs, so a box opened inside it does not run it again.
    void message(const QString& text) override
    {
        texts.push_back(text);
        ++open;
        mostOpenAtOnce = std::max(mostOpenAtOnce, open);
        if (whileOpen) {
            const std::function<void()> run = std::move(whileOpen);
            whileOpen = nullptr;
            run();
        }
        --open;
    }
    bool askYesNo(const QString&) override { return unexpected(false); }
    int askThreeButtons(const ThreeButtonQuestion&) override { return unexpected(ThreeButtonQuestion::kCancel); }
    std::optional<QString> openFile(const FileDialogRequest&) override { return unexpected(std::nullopt); }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return unexpected(std::nullopt); }
    int popUpMenu(const QStringList&, QPoint) override { return unexpected(kNoChoice); }
    int popUpMenuTree(const std::vector<PopUpMenuEntry>&, QPoint) override { return unexpected(kNoChoice); }
    std::optional<QString> askText(const TextEntryRequest&) override { return unexpected(std::nullopt); }

private:
    // Fails the test for any prompt other than a message box, and returns a neutral answer so the
    // code under test can go on.
    template <class T> T unexpected(T answer)
    {
        ADD_FAILURE() << "only the diagnostic box was expected";
        return answer;
    }

    Prompts* previous_;
};

// The synthesizer's input port on the in-memory world, with every message
// the router takes recorded, and how deeply routing was nested.
class ReceivedInput : public SysexTest {
protected:
    ReceivedInput()
    {
        MidiWorld::EndpointProperties properties;
        properties.model = "Synth";
        properties.name = "Port B";
        source = world->addSource(properties);
        // The input port forwards each packet list to Event_Read on the object held in
        // MIDIOSXPortIN, which the destructor resets.
        MIDI_OSX_Module::MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
        MIDI_OSX_Module::MIDIOSXPortIN->port = world->createInputPort(
            MIDI_OSX_Module::client, "inport", [](MidiObjectRef from, const MidiPacketList& packets) {
                MIDI_OSX_Module::MIDIOSXPortIN->Event_Read(from, packets);
            });
        world->connect(MIDI_OSX_Module::MIDIOSXPortIN->port, source);

        // Wraps the current route so every routed message is recorded and the nesting depth is
        // counted around the real call.
        auto route = MidiInputHooks::routeSysex.current();
        MidiInputHooks::routeSysex = [this, route](const Bytes& message) {
            routed.push_back(message);
            ++depth;
            deepest = std::max(deepest, depth);
            route(message);
            --depth;
        };
    }
    ~ReceivedInput() override { MIDI_OSX_Module::MIDIOSXPortIN.reset(); }

    // Builds a short dump: the fixture header, 0x03, any extra bytes, then F7.
    static Bytes shortDump(std::initializer_list<int> extra = {})
    {
        Bytes dump = header();
        dump.push_back(0x03);
        for (const int byte : extra) {
            dump.push_back(static_cast<std::uint8_t>(byte));
        }
        dump.push_back(0xF7);
        return dump;
    }

    MidiObjectRef source = kNoMidiObject;
    std::vector<Bytes> routed;
    int depth = 0;
    int deepest = 0;
};

} // namespace

TEST_F(ReceivedInput, AFloodOfShortDumpsWaitsForTheOpenBoxAndShowsNoMoreBoxes)
{
    // 100 bursts of 100 short dumps plus one numbered dump each make 10100 messages, all injected
    // while the box is open.
    constexpr int kBursts = 100;
    constexpr int kDumpsPerBurst = 100;
    FloodedBox box;
    std::vector<Bytes> sent { shortDump() };
    std::size_t routedWhileOpen = 0;
    box.whileOpen = [&] {
        for (int burst = 0; burst < kBursts; ++burst) {
            // Each burst ends in a numbered short dump, so the order of the
            // drain can be read back.
            MidiPacketList packets;
            for (int k = 0; k < kDumpsPerBurst; ++k) {
                packets.push_back({ shortDump(), 0 });
            }
            packets.push_back({ shortDump({ burst }), 0 });
            for (const MidiPacket& packet : packets) {
                sent.push_back(packet.data);
            }
            world->inject(source, packets);
        }
        routedWhileOpen = routed.size();
    };

    world->inject(source, shortDump());

    // Only the first dump, the one that opened the box, was routed inside it. The other 10100
    // waited, then ran in order, never nested.
    EXPECT_EQ(routedWhileOpen, 1u) << "nothing was handled inside the box";
    EXPECT_EQ(routed, sent) << "everything was handled after it, in order";
    EXPECT_EQ(deepest, 1) << "no delivery inside a delivery";
    EXPECT_EQ(box.mostOpenAtOnce, 1);
    // Only one box opens: dumps that arrive while it is open are counted, not shown.
    ASSERT_EQ(box.texts.size(), 1u) << "the dumps that arrived while it was open are counted, not shown";
    EXPECT_EQ(box.texts[0], "PROGRAM EDIT BUFFER DUMP len:( 5) 1 8 10 3 F7");

    // A good dump after the flood is taken.
    const TZ_program::Image image = patternImage(41);
    world->inject(source, editBufferDump(image));
    EXPECT_EQ(*Declaration_Module::EVL_EDIT.Data, image);

    // Once the event loop has turned, a later short dump is news again.
    QCoreApplication::processEvents();
    world->inject(source, shortDump({ 0x22 }));
    ASSERT_EQ(box.texts.size(), 2u);
    EXPECT_EQ(box.texts[1], "PROGRAM EDIT BUFFER DUMP len:( 6) 1 8 10 3 22 F7");
}

TEST_F(ReceivedInput, ABankSelectOutsideTheInstrumentsBanksIsIgnored)
{
    auto stored = std::make_shared<TZ_program>();
    stored->INITIALIZE();
    Declaration_Module::QVM_PROG[5][2] = stored;
    const TZ_program::Image image = patternImage(42);

    for (const std::uint8_t bank : { 10, 116, 127 }) {
        SCOPED_TRACE(static_cast<int>(bank));
        Program_Module::Cur_SBn = 5;
        Program_Module::Cur_SPr = 2;
        events.clear();
        // A bank select on channel 1 naming a bank outside the instrument is followed by program
        // change 3. Draining runs the timer action that would apply a pending change.
        world->inject(source, { 0xB0, 0x20, bank, 0xC0, 0x03 });
        MidiService::instance().drain().PArMIDITimer_Action();
        // Neither the current bank nor the current program moves for a bank the instrument lacks.
        EXPECT_EQ(Program_Module::Cur_SBn, 5);
        EXPECT_EQ(Program_Module::Cur_SPr, 2) << "the program change named a slot of that bank";

        world->inject(source, editBufferDump(image));
        ASSERT_FALSE(events.empty());
        // A dump shown afterwards ends with the same slot caption for each ignored bank.
        EXPECT_EQ(events.front().substr(events.front().rfind('|')), "|F-1 P 03");
    }

    // A bank the instrument has is taken again, with its program change.
    world->inject(source, { 0xB0, 0x20, 0x03, 0xC0, 0x07 });
    EXPECT_EQ(Program_Module::Cur_SBn, 3);
    EXPECT_EQ(Program_Module::Cur_SPr, 7);
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::kProgramPending);
}
