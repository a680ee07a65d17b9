/*
 * Tests the outgoing side of the sysex layer: dump requests, program writes to bank slots,
 * edit-buffer sends and the bank queue RUD_Format::Q_BANK_SYX. Requests and writes are built as
 * sysex strings and sent through the in-memory MIDI world. The tests read them back with
 * sentMessages and packetSizes. A write stores a copy of the program in QVM_PROG only after its
 * send succeeds, and redraws the bank lists only when asked. Malformed slots or images are refused
 * with one stderr line, leaving queue, slots, buffer and output untouched.
 */
#include "SysexTestFixture.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Declaration_Module.h"
#include "model/MissingObjectError.h"
#include "model/On_line_module.h"
#include "platform/midi/MidiError.h"
#include "sysex/RUD_Format.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/ZZZZZ.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexMessages.h"

#include <functional>
#include <memory>

using Declaration_Module::EVL_EDIT;
using Declaration_Module::QVM_PROG;

namespace {

using ProgramSends = SysexTest;

// Copies a message string byte for byte so it compares with recorded Bytes.
Bytes asBytes(const std::string& message)
{
    return Bytes(message.begin(), message.end());
}

// Counts newline characters; the refusal tests expect exactly one line on stderr.
std::size_t linesOf(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Fills programs 0 to 98 of a bank, program p getting patternImage(seed + p), so each slot holds a
// distinct whole image.
void fillBank(int bank, unsigned seed)
{
    for (int p = 0; p < 99; ++p) {
        auto program = std::make_shared<TZ_program>();
        program->SetData(SysexTest::patternImage(seed + static_cast<unsigned>(p)));
        QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(p)] = program;
    }
}

} // namespace

TEST_F(ProgramSends, RequestsGoOutExactlyAndStayInTheSendBuffer)
{
    // Type 5 with bank 7 and program 42 puts 0x05, 0x07 and 0x2A at bytes 9 to 11 between F0 and
    // F7. The message is also left in MIDIOutXBuffer.
    RUD_MIDI_Module::Dump_Request(5, 7, 42);
    const Bytes programRequest
        = bytes({ 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x05, 0x07, 0x2A, 0xF7 });
    EXPECT_EQ(asBytes(Declaration_Module::MIDIOutXBuffer), programRequest);

    // Type 14 carries no slot, so bank and program are dropped and the message is two bytes
    // shorter: 11 bytes.
    RUD_MIDI_Module::Dump_Request(14, 3, 3);
    const Bytes globalRequest = bytes({ 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x0E, 0xF7 });

    const std::vector<Bytes> expected = { programRequest, globalRequest };
    EXPECT_EQ(sentMessages(), expected);
    // Short requests go out whole, in one packet each.
    EXPECT_EQ(world->packetSizes(), (std::vector<std::size_t> { 13, 11 }));
}

TEST_F(ProgramSends, EditBufferRequestMarksTheInstrumentOfflineFirst)
{
    // Starts online so the observer can show that the flag was cleared before the packet left.
    On_line_module::ON_LINE = true;
    bool offlineWhenSent = false;
    world->observer = [&](const MidiWorld::Event& event) {
        if (event.kind == MidiWorld::Event::Kind::Packet) {
            offlineWhenSent = !On_line_module::ON_LINE;
            events.push_back("packet");
        }
    };
    RUD_MIDI_Module::Dump_Request(6, 0, 0);

    // The online timer event comes before the packet, so type 6 marks the instrument offline
    // first.
    EXPECT_EQ(events, (std::vector<std::string> { "online timer", "packet" }));
    EXPECT_TRUE(offlineWhenSent);
    EXPECT_EQ(sentMessages(),
        (std::vector<Bytes> { bytes({ 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x06, 0xF7 }) }));
}

TEST_F(ProgramSends, OtherRequestTypesAndSlotsSendNothing)
{
    // None of these request types sends anything or writes any event.
    for (const int type : { -1, 0, 2, 3, 7, 15, 93 }) {
        RUD_MIDI_Module::Dump_Request(type, 0, 0);
    }
    EXPECT_TRUE(sentBytes().empty());
    EXPECT_TRUE(events.empty());

    struct Slot {
        int bank;
        int program;
    };
    // Valid slots are banks 0 to 9 and programs 0 to 98. Each of these slots prints one stderr
    // line and sends nothing.
    for (const Slot slot : { Slot { -1, 0 }, Slot { 10, 0 }, Slot { 0, -1 }, Slot { 0, 99 } }) {
        testing::internal::CaptureStderr();
        RUD_MIDI_Module::Dump_Request(5, slot.bank, slot.program);
        EXPECT_EQ(linesOf(testing::internal::GetCapturedStderr()), 1u) << slot.bank << " " << slot.program;
    }
    EXPECT_TRUE(sentBytes().empty());
    EXPECT_TRUE(Declaration_Module::MIDIOutXBuffer.empty());
}

TEST_F(ProgramSends, WriteProgramSendsThenStoresItsOwnCopyAndRedraws)
{
    TZ_program program = programWith(patternImage(3));
    const TZ_program::Image original = *program.Data;
    // Type 0x02 goes to byte 9, and bank 6 and program 40 go to bytes 10 and 11 (0x06, 0x28). The
    // 1184-byte message unpacks back to the program's image.
    EXPECT_TRUE(ZZZZZ::Send_Write_Program(program, 6, 40, true));

    EXPECT_EQ(events, (std::vector<std::string> { "packet", "update banks 6" }));
    const auto messages = sentMessages();
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(messages[0].size(), 1184u);
    EXPECT_EQ(messages[0][9], 0x02);
    EXPECT_EQ(messages[0][10], 0x06);
    EXPECT_EQ(messages[0][11], 0x28);
    EXPECT_EQ(RUD_Zip::UnPackData(std::string(messages[0].begin(), messages[0].end())),
        std::string(original.begin(), original.end()));

    const auto& slot = QVM_PROG[6][40];
    ASSERT_TRUE(slot);
    // Flipping a byte of the sent program leaves the stored slot unchanged, so the slot holds its
    // own copy.
    program.image()[19] = static_cast<std::uint8_t>(program.image()[19] ^ 0xFF);
    EXPECT_EQ(*slot->Data, original);

    // Without refresh the lists are not redrawn; the write still goes out.
    events.clear();
    // Refresh false skips the update banks redraw but still sends.
    EXPECT_TRUE(ZZZZZ::Send_Write_Program(program, 0, 0, false));
    EXPECT_EQ(events, (std::vector<std::string> { "packet" }));
}

TEST_F(ProgramSends, WriteProgramThatCannotGoOutLeavesTheSlotAndTheListsAlone)
{
    const TZ_program program = programWith(patternImage(6));
    const auto slotBefore = QVM_PROG[6][40];
    const std::string bufferBefore = Declaration_Module::MIDIOutXBuffer;
    const MidiObjectRef destination = MIDI_OSX_Module::currentDest;
    struct Case {
        const char* what;
        std::function<void()> breakOutput;
    };
    // Three ways of losing output: no destination, output closed, destination unplugged. Each
    // makes the write return false with nothing sent or stored.
    const Case cases[] = {
        { "no destination chosen", [] { MIDI_OSX_Module::currentDest = kNoMidiObject; } },
        { "output closed", [] { MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE(); } },
        { "destination unplugged", [&] { world->unplug(destination); } },
    };
    for (const Case& c : cases) {
        // The destination is restored on each pass so only this case's fault applies.
        MIDI_OSX_Module::currentDest = destination;
        c.breakOutput();
        EXPECT_FALSE(ZZZZZ::Send_Write_Program(program, 6, 40, true)) << c.what;
        EXPECT_TRUE(events.empty()) << c.what << ": no packet, no redraw";
        EXPECT_EQ(QVM_PROG[6][40], slotBefore) << c.what;
        EXPECT_EQ(Declaration_Module::MIDIOutXBuffer, bufferBefore) << c.what;
    }
}

TEST_F(ProgramSends, WriteProgramWhoseSendFailsStoresNothing)
{
    const TZ_program program = programWith(patternImage(7));
    const auto slotBefore = QVM_PROG[2][3];
    // The first send throws, and the write must pass MidiError on before storing or redrawing
    // anything.
    world->failSendNumber(1);
    EXPECT_THROW(ZZZZZ::Send_Write_Program(program, 2, 3, true), MidiError);
    EXPECT_EQ(QVM_PROG[2][3], slotBefore);
    EXPECT_TRUE(std::find(events.begin(), events.end(), "update banks 2") == events.end());
}

TEST_F(ProgramSends, EditProgramWithoutCopyLeavesTheEditBufferAlone)
{
    const TZ_program::Image before = *EVL_EDIT.Data;
    const TZ_program program = programWith(patternImage(4));
    // With copy false the edit buffer and surface stay untouched; only a 1182-byte edit-buffer
    // dump goes out, two bytes shorter than a slot write.
    ZZZZZ::Send_Edit_Program(program, false);

    EXPECT_EQ(*EVL_EDIT.Data, before);
    EXPECT_TRUE(surface->lines.empty());
    const auto messages = sentMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], asBytes(SysexMessages::editBufferDump(*program.Data)));
    EXPECT_EQ(messages[0].size(), 1182u);
}

TEST_F(ProgramSends, EditProgramWithCopyShowsTheCopyBeforeSending)
{
    TZ_program program = programWith(patternImage(5));
    // With copy true the program is copied into EVL_EDIT and shown first; the packet is the last
    // event.
    ZZZZZ::Send_Edit_Program(program, true);

    EXPECT_EQ(*EVL_EDIT.Data, *program.Data);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().rfind("program ", 0), 0u);
    EXPECT_EQ(events.back(), "packet");
    EXPECT_NE(std::find(events.begin(), events.end(), "sequencer"), events.end());

    // Changing the source afterwards leaves EVL_EDIT different, so the copy is independent of it.
    program.image()[0] = static_cast<std::uint8_t>(program.image()[0] ^ 0xFF);
    EXPECT_NE(*EVL_EDIT.Data, *program.Data);

    // The edit buffer may send itself.
    world->clearRecord();
    // Passing EVL_EDIT itself must still send its own image, once.
    ZZZZZ::Send_Edit_Program(EVL_EDIT, true);
    ASSERT_EQ(sentMessages().size(), 1u);
    EXPECT_EQ(sentMessages()[0], asBytes(SysexMessages::editBufferDump(*EVL_EDIT.Data)));
}

TEST_F(ProgramSends, ProgramObjectBuildsAndSendsThroughTheSameRoad)
{
    const TZ_program program = programWith(patternImage(6));
    // The member formatter returns the same bytes as ZZZZZ::Format_TZ_program for the same bank
    // and program.
    EXPECT_EQ(program.Format_Program_ROM(2, 17), ZZZZZ::Format_TZ_program(program, 2, 17));
    EXPECT_EQ(program.Format_Program_ROM(2, 17).size(), 1184u);

    // The program called on plays no part: the argument is sent.
    const TZ_program other = programWith(patternImage(7));
    // The member send ignores the object it is called on and sends other's image.
    program.Send_Edit_Program(other, false);
    ASSERT_EQ(sentMessages().size(), 1u);
    EXPECT_EQ(sentMessages()[0], asBytes(SysexMessages::editBufferDump(*other.Data)));
}

TEST_F(ProgramSends, BankFormatsAsNinetyNineWritesInProgramOrder)
{
    fillBank(8, 100);
    // Reset true starts a fresh queue of 99 writes, message i carrying bank 8 at byte 10 and
    // program i at byte 11. Formatting sends nothing.
    RUD_Format::Format_Program_Bank(QVM_PROG, 8, true);
    ASSERT_TRUE(RUD_Format::Q_BANK_SYX);
    const auto& queue = *RUD_Format::Q_BANK_SYX;
    ASSERT_EQ(queue.size(), 99u);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        ASSERT_EQ(queue[i].size(), 1184u);
        EXPECT_EQ(static_cast<unsigned char>(queue[i][10]), 8u);
        EXPECT_EQ(static_cast<unsigned char>(queue[i][11]), i);
        EXPECT_EQ(queue[i], ZZZZZ::Format_TZ_program(*QVM_PROG[8][i], 8, static_cast<std::int64_t>(i)));
    }
    EXPECT_TRUE(sentBytes().empty());

    // Without reset the next bank is appended.
    fillBank(2, 300);
    // Reset false appends bank 2's 99 writes to the 99 already queued, 198 in all.
    RUD_Format::Format_Program_Bank(QVM_PROG, 2, false);
    EXPECT_EQ(RUD_Format::Q_BANK_SYX->size(), 198u);
}

TEST_F(ProgramSends, TheQueueMustBeStartedBeforeSingleProgramsAreAppended)
{
    const TZ_program program = programWith(patternImage(8));
    // With no queue started, appending one program throws MissingObjectError; emplace starts an
    // empty queue, and the append then succeeds.
    EXPECT_THROW(RUD_Format::Format_Program_Set(program, 0, 0), MissingObjectError);
    RUD_Format::Q_BANK_SYX.emplace();
    RUD_Format::Format_Program_Set(program, 9, 98);
    ASSERT_EQ(RUD_Format::Q_BANK_SYX->size(), 1u);
    EXPECT_EQ(RUD_Format::Q_BANK_SYX->front(), ZZZZZ::Format_TZ_program(program, 9, 98));
}

// Refusals: a slot the instrument does not have, or an image that is not one
// whole program. Nothing is stored, queued or sent; one line is written.
TEST_F(ProgramSends, MalformedWritesAreRefusedWithOneLine)
{
    // Each case breaks one rule: a bank outside 0 to 9, a program outside 0 to 98, or an image
    // that is not exactly 1024 bytes. Size 0 leaves the program without data.
    struct Case {
        const char* what;
        int bank;
        int program;
        std::size_t imageSize; // 0: no image at all
    };
    const Case cases[] = {
        { "bank -1", -1, 0, 1024 },
        { "bank 10", 10, 0, 1024 },
        { "program -1", 0, -1, 1024 },
        { "program 99", 0, 99, 1024 },
        { "short image", 1, 1, 1023 },
        { "long image", 1, 1, 1025 },
        { "no image", 1, 1, 0 },
    };
    for (const Case& c : cases) {
        TZ_program program;
        if (c.imageSize > 0) {
            program.SetData(patternImage(9, c.imageSize));
        }
        // A fresh empty queue on each pass, so that any queued message would show.
        RUD_Format::Q_BANK_SYX.emplace();

        // Write, format and queue must each refuse on their own with one line; format also returns
        // an empty string.
        const std::vector<std::pair<const char*, std::function<void()>>> operations = {
            { "write", [&] { ZZZZZ::Send_Write_Program(program, c.bank, c.program, true); } },
            { "format", [&] { EXPECT_TRUE(ZZZZZ::Format_TZ_program(program, c.bank, c.program).empty()); } },
            { "queue", [&] { RUD_Format::Format_Program_Set(program, c.bank, c.program); } },
        };
        for (const auto& [name, operation] : operations) {
            testing::internal::CaptureStderr();
            operation();
            EXPECT_EQ(linesOf(testing::internal::GetCapturedStderr()), 1u) << c.what << " " << name;
        }
        EXPECT_TRUE(RUD_Format::Q_BANK_SYX->empty()) << c.what;
        EXPECT_TRUE(sentBytes().empty()) << c.what;
        EXPECT_TRUE(events.empty()) << c.what;
        // No slot of QVM_PROG is filled by any refused write.
        for (const auto& row : QVM_PROG) {
            for (const auto& slot : row) {
                EXPECT_FALSE(slot) << c.what;
            }
        }
    }

    // An edit-buffer send of a program that is not whole changes nothing.
    const TZ_program::Image before = *EVL_EDIT.Data;
    const TZ_program shortProgram = programWith(patternImage(10, 1000));
    testing::internal::CaptureStderr();
    // A 1000-byte program sent with copy true is refused before the copy, the display and the
    // send.
    ZZZZZ::Send_Edit_Program(shortProgram, true);
    EXPECT_EQ(linesOf(testing::internal::GetCapturedStderr()), 1u);
    EXPECT_EQ(*EVL_EDIT.Data, before);
    EXPECT_TRUE(sentBytes().empty());
    EXPECT_TRUE(surface->lines.empty());
    EXPECT_TRUE(Declaration_Module::MIDIOutXBuffer.empty());
}

TEST_F(ProgramSends, ABankWithOneBadSlotQueuesNothing)
{
    // Each spoiler breaks one slot of bank 3: a missing program, a 1023-byte image, or a program
    // with no data.
    for (const auto& spoil : std::vector<std::function<void()>> {
             [] { QVM_PROG[3][57].reset(); },
             [] { QVM_PROG[3][98]->SetData(TZ_program::Image(1023)); },
             [] { QVM_PROG[3][0] = std::make_shared<TZ_program>(); },
         }) {
        fillBank(3, 500);
        spoil();
        // The queue starts with a stale entry; a refused bank with reset true leaves the queue
        // empty, with neither the stale entry nor a partial bank.
        RUD_Format::Q_BANK_SYX.emplace(std::vector<std::string> { "stale" });
        testing::internal::CaptureStderr();
        RUD_Format::Format_Program_Bank(QVM_PROG, 3, true);
        EXPECT_EQ(linesOf(testing::internal::GetCapturedStderr()), 1u);
        EXPECT_TRUE(RUD_Format::Q_BANK_SYX->empty());
    }
    fillBank(3, 500);
    // Banks outside 0 to 9 are refused the same way.
    for (const int bank : { -1, 10 }) {
        testing::internal::CaptureStderr();
        RUD_Format::Format_Program_Bank(QVM_PROG, bank, true);
        EXPECT_EQ(linesOf(testing::internal::GetCapturedStderr()), 1u);
        EXPECT_TRUE(RUD_Format::Q_BANK_SYX->empty());
    }
}

TEST_F(ProgramSends, NoBuiltMessageCarriesADataByteAboveSevenBits)
{
    // An image of all 0xFF bytes sets the top bit of every data byte.
    const TZ_program::Image allHigh(1024, 0xFF);
    const std::vector<std::string> messages = {
        SysexMessages::programWrite(allHigh, 9, 98),
        SysexMessages::editBufferDump(allHigh),
        SysexMessages::programRequest(9, 98),
        SysexMessages::editBufferRequest(),
        SysexMessages::globalRequest(),
    };
    for (const std::string& message : messages) {
        ASSERT_GE(message.size(), 11u);
        EXPECT_EQ(static_cast<unsigned char>(message.front()), 0xF0u);
        EXPECT_EQ(static_cast<unsigned char>(message.back()), 0xF7u);
        // Every byte between F0 and F7 must be below 0x80, as MIDI requires of sysex data bytes.
        for (std::size_t i = 1; i + 1 < message.size(); ++i) {
            EXPECT_LT(static_cast<unsigned char>(message[i]), 0x80u) << "byte " << i << " of " << message.size();
        }
    }
}
