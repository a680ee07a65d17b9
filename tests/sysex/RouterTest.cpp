/*
 * Tests how RUD_MIDI_Module::MIDIExclRec routes incoming system-exclusive messages. Edit-buffer
 * and program dumps go into EVL_EDIT and the QVM_PROG store, global dumps and identity replies go
 * to SysexHooks, short dumps go to a diagnostic prompt, and foreign or malformed messages go
 * nowhere. A RecordingReceiveWindow writes the bank-receive window's requests into the same events
 * list the surface fills, so their relative order can be checked. State snapshots everything a
 * message may change. Several tests also check that Declarations::GONOT is 1 while received data
 * is applied and 0 afterwards, and that nothing is sent back.
 */
#include "SysexTestFixture.h"
#include "midi/MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/On_line_module.h"
#include "model/ReceiveWindowLink.h"
#include "sysex/ModuleNew.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/SysexHooks.h"

#include <stdexcept>

using Declaration_Module::EVL_EDIT;
using Declaration_Module::QVM_PROG;

namespace {

// The Receive window as the bank receive drives it, written into the log.
class RecordingReceiveWindow : public ReceiveWindowLink {
public:
    // Installs itself as the current Receive window and keeps the one it replaced. The destructor
    // reinstalls that one, so this window is only reached by messages routed while it exists.
    explicit RecordingReceiveWindow(std::vector<std::string>& log)
        : log_(log)
        , previous_(ReceiveWindowLink::slot.install(this))
    {
    }
    ~RecordingReceiveWindow() override { ReceiveWindowLink::slot.install(previous_); }

    // This is how the router asks for the next program, logged as "fire <type> <bank> <program>".
    void Fire_Req(std::int64_t type, std::int64_t bank, std::int64_t program) override
    {
        log_.push_back("fire " + std::to_string(type) + " " + std::to_string(bank) + " " + std::to_string(program));
    }
    void setProgress(std::int64_t value) override { log_.push_back("progress " + std::to_string(value)); }
    void setStatus(const std::string& text) override { log_.push_back("status " + text); }
    void close() override { log_.push_back("close"); }

private:
    // A reference to a log owned by the caller, which must outlive this window.
    std::vector<std::string>& log_;
    ReceiveWindowLink* previous_;
};

class Router : public SysexTest {
protected:
    void route(const Bytes& message) { RUD_MIDI_Module::MIDIExclRec(message); }

    // Renames a pattern image through TZ_program, so the name lands where the program keeps it,
    // and returns a copy of the resulting bytes.
    static TZ_program::Image namedImage(unsigned seed, const std::string& name)
    {
        TZ_program program = programWith(patternImage(seed));
        program.SetNameA(name);
        return *program.Data;
    }

    // Everything a received message may change, to compare before and after.
    struct State {
        TZ_program::Image editBuffer;
        std::vector<TZ_program::Image> storeSlots;
        std::int64_t bank;
        std::int64_t program;
        bool online;
        // The defaulted comparison makes EXPECT_EQ on two snapshots check every field.
        bool operator==(const State&) const = default;
    };
    static State state()
    {
        // A slot that is empty or has no data is recorded as a default Image. This keeps one entry
        // per slot, so positions line up between two snapshots.
        State s { *EVL_EDIT.Data, {}, Program_Module::Cur_SBn, Program_Module::Cur_SPr, On_line_module::ON_LINE };
        for (const auto& row : QVM_PROG) {
            for (const auto& slot : row) {
                s.storeSlots.push_back(slot && slot->Data ? *slot->Data : TZ_program::Image {});
            }
        }
        return s;
    }
};

} // namespace

TEST_F(Router, EditBufferDumpBecomesTheEditBufferThenPendingActionsRun)
{
    const TZ_program::Image image = namedImage(21, "Glass Pad");
    std::vector<int> flagWhenPending;
    // The hook records GONOT at the moment it runs. This proves pending actions run while received
    // data is still being applied.
    SysexHooks::runPendingEditBufferActions = [&] {
        flagWhenPending.push_back(Declarations::GONOT);
        events.push_back("pending actions");
    };
    route(editBufferDump(image));

    EXPECT_TRUE(On_line_module::ON_LINE);
    EXPECT_EQ(*EVL_EDIT.Data, image);
    ASSERT_GE(events.size(), 3u);
    // The program line comes first. The name is padded with spaces to 20 characters: "Glass Pad"
    // is 9 characters plus 11 spaces.
    EXPECT_EQ(events.front(), "program Glass Pad           |" + EVL_EDIT.Category() + "|U-1 P 01");
    EXPECT_EQ(events[events.size() - 2], "sequencer");
    EXPECT_EQ(events.back(), "pending actions");
    EXPECT_EQ(flagWhenPending, std::vector<int> { 1 });
    // Inside the hook GONOT was 1; once routing returns it is back to 0.
    EXPECT_EQ(Declarations::GONOT, 0);
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(Router, ProgramDumpOutsideABankReceiveBecomesTheCurrentProgram)
{
    const TZ_program::Image image = namedImage(22, "Reed Organ");
    route(programDump(image, 7, 12));

    EXPECT_EQ(Program_Module::Cur_SBn, 7);
    EXPECT_EQ(Program_Module::Cur_SPr, 12);
    EXPECT_EQ(*EVL_EDIT.Data, image);
    ASSERT_TRUE(QVM_PROG[7][12]);
    EXPECT_EQ(*QVM_PROG[7][12]->Data, image);
    // The store slot and the edit buffer must be separate images. This is checked here by address
    // and again by the byte flip at the end.
    EXPECT_NE(&*QVM_PROG[7][12]->Data, &*EVL_EDIT.Data);
    ASSERT_GE(events.size(), 2u);
    // In the cases below, banks 0 to 4 show as U-1 to U-5 and banks 5 to 9 as F-1 to F-5, so bank
    // 7 is F-3. Program 12 is shown one-based as 13.
    EXPECT_EQ(events[0], "update banks 7");
    EXPECT_EQ(events[1], "program Reed Organ          |" + EVL_EDIT.Category() + "|F-3 P 13");
    // Unlike an edit-buffer dump, a program dump outside a bank receive leaves the on-line flag
    // false.
    EXPECT_FALSE(On_line_module::ON_LINE);
    EXPECT_TRUE(sentBytes().empty());

    // Changing the edit buffer afterwards must not reach the stored slot.
    EVL_EDIT.image()[0] ^= 0xFF;
    EXPECT_EQ(*QVM_PROG[7][12]->Data, image);
}

TEST_F(Router, BankReceiveFillsTheStoreAndAsksForTheNextProgram)
{
    struct Case {
        int receiveType;
        int bank;
        int program;
        std::string slot;
        std::string next;
    };
    // With type 11, program 98 of a bank is followed by program 0 of the next bank, and the
    // receive closes after bank 4. With the other types listed, the next program in the same bank
    // is requested, and the receive closes after program 98.
    const std::vector<Case> cases = {
        { 11, 1, 98, "U-2: 99", "fire 5 2 0" },
        { 11, 2, 98, "U-3: 99", "fire 5 3 0" },
        { 11, 4, 98, "U-5: 99", "close" },
        { 11, 3, 0, "U-4: 01", "fire 5 3 1" },
        { 8, 7, 50, "F-3: 51", "fire 5 7 51" },
        { 2, 1, 97, "U-2: 98", "fire 5 1 98" },
        { 7, 6, 98, "F-2: 99", "close" },
        { 1, 0, 98, "U-1: 99", "close" },
        // The dump's own slot is followed, whatever the window asked for.
        { 1, 9, 3, "F-5: 04", "fire 5 9 4" },
    };
    RecordingReceiveWindow window(events);
    // With Receive_ON set, a program dump fills its store slot and does not become the current
    // program.
    Program_Module::Receive_ON = true;
    for (const Case& c : cases) {
        events.clear();
        MIDI_Module::Receive_TYPE = c.receiveType;
        const TZ_program::Image editBefore = *EVL_EDIT.Data;
        const std::string name = "Bank Program " + std::to_string(c.program);
        // The seed is bank*100+program, for example 750 for bank 7 program 50, so each case stores
        // a distinct image.
        const TZ_program::Image image = namedImage(static_cast<unsigned>(c.bank * 100 + c.program), name);
        route(programDump(image, c.bank, c.program));

        std::string paddedName = name;
        // The status line pads the name to 20 characters. The progress value is the program plus
        // one, for example 99 for program 98.
        paddedName.resize(20, ' ');
        const std::vector<std::string> expected = {
            "progress " + std::to_string(c.program + 1),
            "status Receiving Program " + c.slot + "  " + paddedName,
            c.next,
        };
        EXPECT_EQ(events, expected) << c.slot;
        ASSERT_TRUE(QVM_PROG[static_cast<std::size_t>(c.bank)][static_cast<std::size_t>(c.program)]);
        EXPECT_EQ(*QVM_PROG[static_cast<std::size_t>(c.bank)][static_cast<std::size_t>(c.program)]->Data, image);
        // During a bank receive the edit buffer and the current bank and program stay untouched.
        EXPECT_EQ(*EVL_EDIT.Data, editBefore);
        EXPECT_EQ(Program_Module::Cur_SBn, 0);
        EXPECT_EQ(Program_Module::Cur_SPr, 0);
    }

    // Any other receive kind stores and reports, and asks for nothing.
    events.clear();
    // Receive type 0 is not among the types above. The dump is still stored and reported through
    // progress and status, but no fire or close follows.
    MIDI_Module::Receive_TYPE = 0;
    route(programDump(namedImage(5, "X"), 2, 2));
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(Router, GlobalDumpGoesToTheGlobalSettings)
{
    Bytes dump = header();
    // Command 0x0F, six data bytes and the end byte form a global dump.
    for (const int byte : { 0x0F, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xF7 }) {
        dump.push_back(static_cast<std::uint8_t>(byte));
    }
    route(dump);
    EXPECT_TRUE(On_line_module::ON_LINE);
    // The main-dump hook receives the message as hex text, starting after F0.
    EXPECT_EQ(events, (std::vector<std::string> { "main dump 01 08 10 0F 01 02 03 04 05 06 F7" }));

    events.clear();
    On_line_module::ON_LINE = false;
    // With Win_MIDI_IO at 1 and the flag off, a "settings on-line" line comes before the dump is
    // passed on.
    MIDI_Module::Win_MIDI_IO = 1;
    route(dump);
    EXPECT_TRUE(On_line_module::ON_LINE);
    EXPECT_EQ(events, (std::vector<std::string> { "settings on-line", "main dump 01 08 10 0F 01 02 03 04 05 06 F7" }));
}

TEST_F(Router, IdentityReplyReachesTheIdentityCheckWhole)
{
    const Bytes reply = bytes({ 0xF0, 0x7E, 0x10, 0x06, 0x02, 0x00, 0x40, 0x05, 0x00, 0x01, 0x02, 0x05, 0x07, 0xF7 });
    route(reply);
    EXPECT_EQ(events, (std::vector<std::string> { "device inquiry " + text(reply) }));
    // An identity reply reaches its hook whole but does not set the on-line flag.
    EXPECT_FALSE(On_line_module::ON_LINE);
}

TEST_F(Router, ShortDumpsAreShownInTheDiagnosticBox)
{
    // The expected prompt is registered before routing, so the message must be shown during route.
    prompts->expectMessage("PROGRAM EDIT BUFFER DUMP len:( 8) 1 8 10 3 0 11 22 F7");
    Bytes message = header();
    for (const int byte : { 0x03, 0x00, 0x11, 0x22, 0xF7 }) {
        message.push_back(static_cast<std::uint8_t>(byte));
    }
    route(message);

    // A program dump with a rest of 15 bytes is shown too, in the same words.
    Bytes program = header();
    program.push_back(0x02);
    // The program dump is padded with 0x01 up to 20 bytes before the end byte, which gives the
    // rest of 15 bytes.
    program.resize(20, 0x01);
    program.push_back(0xF7);
    prompts->expectMessage("PROGRAM EDIT BUFFER DUMP len:( 15) 1 8 10 2 1 1 1 1 1 1 1 1 1 1 F7");
    route(program);
    EXPECT_TRUE(prompts->allShown());
}

TEST_F(Router, DumpsOfOtherLengthsAreIgnoredSilently)
{
    const State before = state();
    for (const std::size_t rest : { 16u, 40u, 1177u, 1179u }) {
        for (const int command : { 0x02, 0x03 }) {
            Bytes message = header();
            message.push_back(static_cast<std::uint8_t>(command));
            // The header, the command byte, the padding and the final F7 make the message six
            // bytes longer than rest, as the assertion checks. Neither command accepts any of
            // these rests.
            message.resize(rest + 6 - 1, 0x00);
            message.push_back(0xF7);
            ASSERT_EQ(message.size() - 6, rest);
            route(message);
        }
    }
    // An edit-buffer dump of a wrong length still came from the instrument.
    State after = state();
    // The edit-buffer command sets the on-line flag even when its length is rejected, so only that
    // field is excused before comparing.
    EXPECT_TRUE(after.online);
    after.online = before.online;
    EXPECT_EQ(after, before);
    EXPECT_TRUE(events.empty());
}

TEST_F(Router, MessagesNotFromTheInstrumentChangeNothing)
{
    const TZ_program::Image image = patternImage(31);
    Bytes foreignHeader = programDump(image, 1, 1);
    // Changing byte 2 makes the header no longer match.
    foreignHeader[2] = 0x41;
    Bytes noEnd = editBufferDump(image);
    // Replacing the end byte leaves the message without F7.
    noEnd.back() = 0x00;
    Bytes reply = bytes({ 0xF0, 0x7E, 0x10, 0x06, 0x03, 0x00, 0xF7 });
    Bytes unendedReply = bytes({ 0xF0, 0x7E, 0x10, 0x06, 0x02, 0x00 });
    Bytes headerOnly = header();
    Bytes headerAndEnd = header();
    headerAndEnd.push_back(0xF7);
    Bytes unknownCommand = header();
    unknownCommand.push_back(0x05);
    unknownCommand.push_back(0xF7);

    // Banks 10 and 0x7F and programs 99 and 0x7F are refused. Together with the cases above, which
    // accept bank 9 and program 98, this bounds the accepted slots.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        { "foreign header", foreignHeader },
        { "no F7", noEnd },
        { "identity byte 4", reply },
        { "identity without F7", unendedReply },
        { "bank 10", programDump(image, 10, 0) },
        { "bank 7F", programDump(image, 0x7F, 0) },
        { "program 99", programDump(image, 0, 99) },
        { "program 7F", programDump(image, 3, 0x7F) },
        { "F0 F7", bytes({ 0xF0, 0xF7 }) },
        { "empty", {} },
        { "one byte", bytes({ 0xF0 }) },
        { "header only", headerOnly },
        { "header and F7", headerAndEnd },
        { "unknown command", unknownCommand },
    };
    const State before = state();
    for (const auto& [what, message] : cases) {
        route(message);
        // Each case is checked on its own, so a failure names the message that changed something.
        EXPECT_EQ(state(), before) << what;
        EXPECT_TRUE(events.empty()) << what;
        EXPECT_EQ(Declarations::GONOT, 0) << what;
    }
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(Router, ReceivedDataModeIsRestoredOnEveryPath)
{
    std::vector<int> seen;
    // Both hooks record GONOT at the moment they are called.
    SysexHooks::mainDump = [&](std::string_view) { seen.push_back(Declarations::GONOT); };
    SysexHooks::deviceInquiry = [&](std::string_view) { seen.push_back(Declarations::GONOT); };
    Bytes global = header();
    global.push_back(0x0F);
    global.push_back(0xF7);
    route(global);
    // A short identity message with byte 2 at 0x00 still reaches deviceInquiry, which gives the
    // second entry in seen.
    route(bytes({ 0xF0, 0x7E, 0x00, 0x06, 0x02, 0xF7 }));
    EXPECT_EQ(seen, (std::vector<int> { 1, 1 }));
    EXPECT_EQ(Declarations::GONOT, 0);

    // Nested in an outer application of received data, it stays raised.
    {
        // An outer guard already holds GONOT at 1. Routing must not drop it when it finishes; only
        // the guard's end does.
        Declarations::ReceivedDataGuard outer;
        route(editBufferDump(patternImage(40)));
        EXPECT_EQ(Declarations::GONOT, 1);
    }
    EXPECT_EQ(Declarations::GONOT, 0);

    // A panel that throws ends the routing; the flag is back all the same.
    surface->onRequest = [](const std::string& line) {
        if (line == "refresh 4") {
            throw std::runtime_error("panel failed");
        }
    };
    EXPECT_THROW(route(programDump(patternImage(41), 2, 5)), std::runtime_error);
    EXPECT_EQ(Declarations::GONOT, 0);
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(Router, NothingReceivedIsEchoed)
{
    // A control that passes its value on while a received program is shown
    // reaches the instrument with nothing.
    surface->onRequest = [](const std::string& line) {
        if (line == "refresh 11") {
            // During the refresh of panel 11, a parameter change is made. Its value reaches byte
            // 19 of the edit buffer, as checked below, but no bytes are sent.
            ModuleNew::SendParamChange(1, 19, 0, 45, 100, true);
        }
    };
    route(editBufferDump(patternImage(50)));
    route(programDump(patternImage(51), 4, 4));
    EXPECT_EQ(EVL_EDIT.image()[19], 100);
    EXPECT_TRUE(sentBytes().empty());
}
