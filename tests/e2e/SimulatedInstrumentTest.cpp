// The simulated instrument's protocol core on its own, without the editor:
// the editor's side is played with the editor's own message builders where
// it has them, so the two sides are known to fit before any road is tested.
#include "SimulatedInstrument.h"
#include "InstrumentContents.h"
#include "InstrumentMessages.h"
#include "model/ParameterTable.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexMessages.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Damage = SimulatedInstrument::Damage;

// Byte-for-byte copy of a string; output of the editor's sysex builders is passed through this to
// be compared as bytes.
Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// A 1024-byte image of random bytes from a seeded Mersenne Twister, so the same seed always gives
// the same image. The write test relies on this by building randomImage(8) twice. Values span
// 0-255 regardless of parameter ranges.
Bytes randomImage(unsigned seed)
{
    std::mt19937 random(seed);
    Bytes image(1024);
    for (auto& byte : image)
        byte = static_cast<std::uint8_t>(random() & 0xFF);
    return image;
}

// Concatenates packets in order, so a reply compares equal however the instrument split it.
Bytes joined(const std::vector<Bytes>& packets)
{
    Bytes all;
    for (const Bytes& packet : packets)
        all.insert(all.end(), packet.begin(), packet.end());
    return all;
}

// The 20 bytes from 107 to 126 hold the program name, padded with spaces.
std::string nameIn(const Bytes& image)
{
    return std::string(image.begin() + 107, image.begin() + 127);
}

class InstrumentCore : public ::testing::Test {
protected:
    // Parameter definitions are loaded before each test because the range test reads ParV. Each
    // test gets its own fresh sim.
    InstrumentCore() { Vozavor_DI1_Module::Load_DOZ_Parameters(); }

    // The message arrives in one packet; everything the instrument sends at
    // once comes back joined.
    Bytes exchange(const Bytes& message)
    {
        sim.receive(message);
        return joined(sim.takeDuePackets());
    }
    Bytes exchange(const std::string& message) { return exchange(bytesOf(message)); }

    // Channel is counted from 0, so channel 0 is the instrument's channel 1. Nothing the
    // instrument sends in reply is collected.
    void nrpn(int channel, std::int64_t number, std::int64_t value)
    {
        sim.receive(InstrumentMessages::nrpn(channel, number, value));
    }

    SimulatedInstrument sim;
};

TEST_F(InstrumentCore, EditBufferRequestIsAnsweredByTheWholeEditBuffer)
{
    const Bytes reply = exchange(SysexMessages::editBufferRequest());

    // The edit-buffer answer is 1182 bytes: a 9-byte header, type byte 0x03, the packed image and
    // a closing 0xF7.
    ASSERT_EQ(reply.size(), 1182u);
    EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 9), bytesOf(SysexMessages::header()));
    EXPECT_EQ(reply[9], 0x03);
    EXPECT_EQ(reply.back(), 0xF7);
    // Unpacking the whole reply must give back the instrument's edit buffer exactly.
    EXPECT_EQ(bytesOf(RUD_Zip::UnPackData(std::string(reply.begin(), reply.end()))), sim.editBuffer());
    EXPECT_EQ(nameIn(sim.editBuffer()), "SIM U1-01           ") << "it starts on U-1 program 1";
}

TEST_F(InstrumentCore, ProgramRequestIsAnsweredByThatSlotAndOnlyForItsSlots)
{
    struct Row {
        int bank;
        int program;
        const char* name;
    };
    // Banks 0-4 are named U1-U5 and banks 5-9 F1-F5, with programs counted from 1. For example,
    // bank 1 program 14 is U2-15 and bank 9 program 98 is F5-99.
    for (const Row& row : { Row { 0, 0, "SIM U1-01" }, Row { 1, 14, "SIM U2-15" }, Row { 4, 98, "SIM U5-99" },
             Row { 5, 0, "SIM F1-01" }, Row { 9, 98, "SIM F5-99" } }) {
        SCOPED_TRACE(row.name);
        const Bytes reply = exchange(SysexMessages::programRequest(row.bank, row.program));
        // A program dump is two bytes longer than the edit buffer's, because bank and program
        // follow its 0x02 type byte at bytes 10 and 11.
        ASSERT_EQ(reply.size(), 1184u);
        EXPECT_EQ(reply[9], 0x02);
        EXPECT_EQ(reply[10], row.bank);
        EXPECT_EQ(reply[11], row.program);
        EXPECT_EQ(reply.back(), 0xF7);
        const Bytes image = bytesOf(RUD_Zip::UnPackData(std::string(reply.begin(), reply.end())));
        EXPECT_EQ(image, sim.program(row.bank, row.program));
        // Names are padded to 20 characters, so "SIM U1-01" gets 11 trailing spaces.
        EXPECT_EQ(nameIn(image), std::string(row.name) + std::string(20 - std::string(row.name).size(), ' '));
    }
    // The editor never builds these; the instrument has no such slots.
    for (const auto& [bank, program] : { std::pair { 10, 0 }, std::pair { 0, 99 }, std::pair { 127, 127 } })
        EXPECT_TRUE(exchange(InstrumentMessages::programRequest(bank, program)).empty()) << bank << " " << program;
}

TEST_F(InstrumentCore, SlotsHoldDistinctProgramsInsideTheParameterRanges)
{
    // Neighbouring slots differ, and so does the same program number in U1 and F1.
    EXPECT_NE(sim.program(0, 0), sim.program(0, 1));
    EXPECT_NE(sim.program(0, 0), sim.program(5, 0));
    for (int bank : { 0, 3, 9 }) {
        for (int program : { 0, 50, 98 }) {
            const Bytes& image = sim.program(bank, program);
            // Only the first 106 bytes are checked against each parameter's Min and Max, in 9
            // sampled slots across banks 0, 3 and 9.
            for (std::size_t byte = 0; byte < 106; ++byte) {
                const auto& d = *Vozavor_DI1_Module::ParV[byte];
                EXPECT_GE(image[byte], d.Min) << "byte " << byte;
                EXPECT_LE(image[byte], d.Max) << "byte " << byte;
            }
        }
    }
}

TEST_F(InstrumentCore, GlobalRequestIsAnsweredByTheGlobalValues)
{
    // Entry 2 set to 5 must appear at reply byte 12, because the 48 entries start at byte 10,
    // right after the header and the 0x0F type byte.
    sim.setGlobal(2, 5);
    const Bytes reply = exchange(SysexMessages::globalRequest());

    Bytes expected = bytesOf(SysexMessages::header());
    expected.push_back(0x0F);
    expected.insert(expected.end(), sim.globals().begin(), sim.globals().end());
    expected.push_back(0xF7);
    EXPECT_EQ(reply, expected);
    EXPECT_EQ(sim.globals().size(), 48u);
    EXPECT_EQ(reply[10 + 2], 5) << "entry 2 is the channel";
}

TEST_F(InstrumentCore, ProgramWritesAreStoredInItsSlotsAndIgnoredOutsideThem)
{
    // Writes to U1-01 and F5-99 are stored exactly as sent.
    const Bytes image = randomImage(7);
    exchange(SysexMessages::programWrite(image, 0, 0));
    exchange(SysexMessages::programWrite(randomImage(8), 9, 98));
    EXPECT_EQ(sim.program(0, 0), image);
    EXPECT_EQ(sim.program(9, 98), randomImage(8));

    // A fresh instrument is the reference for every slot that must stay unchanged, so the check
    // relies on two fresh instruments starting alike.
    SimulatedInstrument untouched;
    // Dumps for bank 10, program 99 and bank 127 name no slot and must be dropped.
    for (const auto& [bank, program] : { std::pair { 10, 3 }, std::pair { 3, 99 }, std::pair { 127, 0 } })
        exchange(InstrumentMessages::programDump(bank, program, randomImage(9)));
    Bytes shortWrite = bytesOf(SysexMessages::programWrite(randomImage(9), 3, 3));
    // A valid write with one byte removed must be ignored.
    shortWrite.erase(shortWrite.begin() + 20);
    exchange(shortWrite);
    // Every one of the 990 slots except the two written must still match the fresh instrument.
    for (int bank = 0; bank < 10; ++bank) {
        for (int program = 0; program < 99; ++program) {
            if ((bank == 0 && program == 0) || (bank == 9 && program == 98))
                continue;
            ASSERT_EQ(sim.program(bank, program), untouched.program(bank, program)) << bank << " " << program;
        }
    }
}

TEST_F(InstrumentCore, ReceivedEditBufferDumpReplacesTheEditBuffer)
{
    const Bytes image = randomImage(11);
    // A dump into the edit buffer replaces it without any reply packet.
    const Bytes reply = exchange(SysexMessages::editBufferDump(image));
    EXPECT_TRUE(reply.empty()) << "nothing is acknowledged";
    EXPECT_EQ(sim.editBuffer(), image);
}

TEST_F(InstrumentCore, ProgramNrpnChangesTheEditBufferByteOfItsParameter)
{
    // Numbers as the parameter definitions list them, stated here so that a
    // fault in the editor's map still shows.
    struct Row {
        std::int64_t nrpn;
        std::size_t byte;
        std::int64_t value;
    };
    // Each row gives NRPN, edit-buffer byte and value; for example NRPN 62 sets byte 27. Values
    // such as 200 and 250 show that a byte takes the full 0-255 range.
    for (const Row& row : { Row { 62, 27, 100 }, Row { 0, 0, 44 }, Row { 5, 1, 30 }, Row { 6, 2, 200 },
             Row { 45, 19, 164 }, Row { 160, 91, 1 }, Row { 170, 95, 63 }, Row { 167, 87, 250 }, Row { 256, 128, 200 },
             Row { 343, 215, 99 }, Row { 447, 319, 17 } }) {
        SCOPED_TRACE("NRPN " + std::to_string(row.nrpn));
        nrpn(0, row.nrpn, row.value);
        EXPECT_EQ(sim.editBuffer()[row.byte], row.value);
    }
    const Bytes before = sim.editBuffer();
    // These numbers, including 168 and 172 that the sequencer tests use, change no program byte.
    for (const std::int64_t unused : { 12, 171, 1023, 168, 172 })
        nrpn(0, unused, 77);
    EXPECT_EQ(sim.editBuffer(), before) << "numbers without a program byte change none";
}

TEST_F(InstrumentCore, GlobalNrpnChangesTheGlobalEntryOfItsDescriptor)
{
    struct Row {
        std::int64_t nrpn;
        std::size_t entry;
        std::int64_t value;
    };
    // Global numbers do not map in order: 1025 is entry 0 while 1024 is entry 1, and 1045 and 1046
    // land on entries 46 and 47.
    for (const Row& row : { Row { 1025, 0, 3 }, Row { 1024, 1, 77 }, Row { 1027, 3, 4 }, Row { 1034, 15, 1 },
             Row { 1048, 16, 1 }, Row { 1050, 20, 9 }, Row { 1062, 32, 98 }, Row { 1063, 33, 4 }, Row { 1075, 45, 9 },
             Row { 1045, 46, 21 }, Row { 1046, 47, 1 } }) {
        SCOPED_TRACE("NRPN " + std::to_string(row.nrpn));
        nrpn(0, row.nrpn, row.value);
        EXPECT_EQ(sim.globals()[row.entry], row.value);
    }
    const Bytes before = sim.globals();
    // Numbers with no global entry leave all 48 entries as they were.
    for (const std::int64_t unused : { 1036, 1038, 1076, 2000 })
        nrpn(0, unused, 5);
    EXPECT_EQ(sim.globals(), before);
}

TEST_F(InstrumentCore, ListensOnItsGlobalChannelWhichNrpn1026Changes)
{
    // Entry 2 is the receive channel counted from 1, so a value of 3 matches NRPNs sent on channel
    // index 2.
    sim.setGlobal(2, 3); // channel 3
    nrpn(0, 62, 10);
    EXPECT_NE(sim.editBuffer()[27], 10) << "channel 1 is not its channel";
    nrpn(2, 62, 11);
    EXPECT_EQ(sim.editBuffer()[27], 11);

    // The change takes effect at once: afterwards index 2 is ignored and index 4 is heard.
    nrpn(2, 1026, 5); // now channel 5, told on the old one
    EXPECT_EQ(sim.globals()[2], 5);
    nrpn(2, 62, 12);
    EXPECT_EQ(sim.editBuffer()[27], 11);
    nrpn(4, 62, 13);
    EXPECT_EQ(sim.editBuffer()[27], 13);

    // Entry 2 at 0 makes the instrument listen on every channel.
    sim.setGlobal(2, 0); // all channels
    for (int channel : { 0, 7, 15 }) {
        nrpn(channel, 62, 20 + channel);
        EXPECT_EQ(sim.editBuffer()[27], 20 + channel);
    }
}

TEST_F(InstrumentCore, BankSelectThenProgramChangeLoadsThatSlot)
{
    // Controller 32 picks the bank, and the program change that follows loads that slot into the
    // edit buffer.
    sim.receive({ 0xB0, 32, 3 });
    sim.receive({ 0xC0, 10 });
    EXPECT_EQ(sim.editBuffer(), sim.program(3, 10));
    EXPECT_TRUE(sim.takeDuePackets().empty()) << "a selection is not answered";

    // After bank 12, which does not exist, the program change loads nothing. Then bank 2 with
    // program 120 loads nothing either, leaving slot 3/10 in place.
    for (const Bytes& bad : { Bytes { 0xB0, 32, 12 }, Bytes { 0xC0, 5 } }) // no bank 12
        sim.receive(bad);
    sim.receive({ 0xB0, 32, 2 });
    sim.receive({ 0xC0, 120 }); // no program 121
    EXPECT_EQ(sim.editBuffer(), sim.program(3, 10));
}

TEST_F(InstrumentCore, AnswersADeviceInquiryWithItsIdentity)
{
    // The version set here appears at bytes 10 to 12 of the 15-byte identity reply.
    sim.setVersion(0x12, 3, 1);
    const Bytes reply = exchange(InstrumentMessages::deviceInquiry());

    ASSERT_EQ(reply.size(), 15u);
    EXPECT_EQ(reply[0], 0xF0);
    EXPECT_EQ(reply[1], 0x7E);
    EXPECT_EQ(reply[3], 0x06);
    EXPECT_EQ(reply[4], 0x02);
    EXPECT_EQ(reply[5], 0x7D) << "the non-commercial maker";
    EXPECT_EQ(reply[6], 0x2D);
    EXPECT_EQ(reply[10], 0x12);
    EXPECT_EQ(reply[11], 3);
    EXPECT_EQ(reply[12], 1);
    EXPECT_EQ(reply.back(), 0xF7);
    EXPECT_TRUE(SysexMessages::isIdentityReply(std::string(reply.begin(), reply.end())));

    // An identity reply sent unasked is byte-for-byte the same as the answered one.
    sim.sendIdentityReply();
    EXPECT_EQ(joined(sim.takeDuePackets()), reply) << "and unasked, the same";
}

TEST_F(InstrumentCore, SysexIsReassembledFromAnySplit)
{
    // Two images in turn, so every cut has to bring its own.
    const Bytes images[2] = { randomImage(21), randomImage(22) };
    const Bytes dumps[2]
        = { bytesOf(SysexMessages::editBufferDump(images[0])), bytesOf(SysexMessages::editBufferDump(images[1])) };
    ASSERT_EQ(dumps[0].size(), 1182u);
    // Every cut from 1 to 1181 is tried, alternating images so each pass must replace the edit
    // buffer. Each pair of pieces must be recorded as a single message.
    for (std::size_t cut = 1; cut < dumps[0].size(); ++cut) {
        const Bytes& dump = dumps[cut % 2];
        sim.receive(Bytes(dump.begin(), dump.begin() + static_cast<std::ptrdiff_t>(cut)));
        sim.receive(Bytes(dump.begin() + static_cast<std::ptrdiff_t>(cut), dump.end()));
        ASSERT_EQ(sim.editBuffer(), images[cut % 2]) << "cut at " << cut;
        ASSERT_EQ(sim.received().size(), 1u);
        sim.clearReceived();
    }
    const Bytes& image = images[0];
    const Bytes& dump = dumps[0];
    // The editor's pacing: three bytes a packet; a clock byte between two
    // pieces is not part of the message.
    for (std::size_t at = 0; at < dump.size(); at += 3) {
        // Three-byte pieces as the editor sends them, with a 0xF8 slipped in after the piece that
        // starts at byte 300. The 0xF8 is recorded first as its own message, and the dump after it
        // whole.
        sim.receive(Bytes(dump.begin() + static_cast<std::ptrdiff_t>(at),
            dump.begin() + static_cast<std::ptrdiff_t>(std::min(dump.size(), at + 3))));
        if (at == 300)
            sim.receive({ 0xF8 });
    }
    EXPECT_EQ(sim.editBuffer(), image);
    ASSERT_EQ(sim.received().size(), 2u);
    EXPECT_EQ(sim.received()[0], Bytes { 0xF8 });
    EXPECT_EQ(sim.received()[1], dump);
}

TEST_F(InstrumentCore, RecordsEveryMessageWholeInOrder)
{
    const Bytes request = bytesOf(SysexMessages::editBufferRequest());
    // The first four bytes of a request are cut short by the program change and recorded as they
    // stand. The running-status pair at the end is recorded as two full three-byte controllers.
    sim.receive(Bytes(request.begin(), request.begin() + 4));
    sim.receive({ 0xC0, 4 });
    sim.receive(request);
    sim.receive({ 0xB0, 99, 0, 98, 62 }); // running status

    const std::vector<Bytes> expected = {
        Bytes(request.begin(), request.begin() + 4), // cut short by the program change
        { 0xC0, 4 },
        request,
        { 0xB0, 99, 0 },
        { 0xB0, 98, 62 },
    };
    EXPECT_EQ(sim.received(), expected);
    sim.clearReceived();
    EXPECT_TRUE(sim.received().empty());
}

TEST_F(InstrumentCore, KnobSendsOneNrpnOnItsChannelAndChangesItsOwnByte)
{
    sim.setGlobal(2, 5);
    // Value 300 goes out as 2 and 44 (2 × 128 + 44) on status 0xB4, channel index 4 for global
    // channel 5. The stored byte is held at 255.
    sim.turnKnob(62, 300);
    const std::vector<Bytes> packets = sim.takeDuePackets();
    ASSERT_EQ(packets.size(), 1u) << "the four controllers travel in one packet";
    EXPECT_EQ(packets[0], (Bytes { 0xB4, 99, 0, 0xB4, 98, 62, 0xB4, 6, 2, 0xB4, 38, 44 }));
    EXPECT_EQ(sim.editBuffer()[27], 255) << "a byte holds at most 255";

    sim.setSplit(3);
    // With split 3, the same twelve bytes leave as four packets of three.
    sim.turnKnob(62, 7);
    EXPECT_EQ(sim.takeDuePackets().size(), 4u) << "cut into three bytes, one packet a controller";
}

TEST_F(InstrumentCore, SelectionSendsBankSelectAndProgramChangeAndLoadsTheSlot)
{
    sim.setGlobal(2, 2);
    sim.selectProgram(6, 42);
    EXPECT_EQ(sim.takeDuePackets(), (std::vector<Bytes> { { 0xB1, 32, 6 }, { 0xC1, 42 } }));
    EXPECT_EQ(sim.editBuffer(), sim.program(6, 42));
}

TEST_F(InstrumentCore, SplitCutsWhatItSendsIntoPacketsOfThatSize)
{
    // 1182 bytes in packets of three make 394 packets.
    sim.setSplit(3);
    sim.receive(bytesOf(SysexMessages::editBufferRequest()));
    const std::vector<Bytes> packets = sim.takeDuePackets();
    ASSERT_EQ(packets.size(), 394u);
    for (const Bytes& packet : packets)
        EXPECT_EQ(packet.size(), 3u);
    EXPECT_EQ(joined(packets), InstrumentMessages::editBufferDump(sim.editBuffer()));
}

TEST_F(InstrumentCore, LateAnswersComeAfterTheirDelayAndLetThePanelPass)
{
    // At time 1000 with a 1500 ms delay, the dump is due at 2500 and nothing is due at 2499. The
    // knob's NRPN is not delayed, and nothing is left due afterwards.
    sim.setTime(1000);
    sim.setAnswerDelay(1500);
    sim.receive(bytesOf(SysexMessages::editBufferRequest()));
    sim.turnKnob(62, 9);
    EXPECT_EQ(sim.takeDuePackets().size(), 1u) << "the knob goes out at once";
    EXPECT_EQ(sim.nextDueTime(), 2500);
    sim.setTime(2499);
    EXPECT_TRUE(sim.takeDuePackets().empty());
    sim.setTime(2500);
    EXPECT_EQ(joined(sim.takeDuePackets()).size(), 1182u);
    EXPECT_FALSE(sim.nextDueTime().has_value());
}

TEST_F(InstrumentCore, SilentInstrumentSendsNothingButStillListens)
{
    // Silent mode sends nothing but still stores writes. received() holds the two incoming
    // messages, the request and the write.
    sim.setSilent(true);
    sim.receive(bytesOf(SysexMessages::editBufferRequest()));
    sim.turnKnob(62, 3);
    sim.sendIdentityReply();
    const Bytes image = randomImage(5);
    sim.receive(bytesOf(SysexMessages::programWrite(image, 2, 2)));
    EXPECT_TRUE(sim.takeDuePackets().empty());
    EXPECT_EQ(sim.received().size(), 2u);
    EXPECT_EQ(sim.program(2, 2), image);
}

TEST_F(InstrumentCore, DamageSpoilsTheNextDumpOnly)
{
    // The undamaged answer to compare with; each damage must spoil exactly one answer and leave
    // the next one whole.
    const Bytes good = InstrumentMessages::editBufferDump(sim.editBuffer());
    struct Row {
        Damage damage;
        const char* name;
    };
    for (const Row& row :
        { Row { Damage::Length, "length" }, Row { Damage::Cut, "cut" }, Row { Damage::Maker, "maker" } }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SimulatedInstrument::damageNamed(row.name), row.damage);
        sim.damageNextDump(row.damage);
        const Bytes bad = exchange(SysexMessages::editBufferRequest());
        EXPECT_NE(bad, good);
        EXPECT_FALSE(InstrumentMessages::imageOf(bad).has_value());
        EXPECT_EQ(exchange(SysexMessages::editBufferRequest()), good) << "the next one is whole";
        // Length drops one byte but keeps the closing 0xF7, and Cut shortens the dump so no 0xF7
        // remains. Maker replaces the three bytes after 0xF0 and leaves the rest as it was.
        switch (row.damage) {
        case Damage::Length:
            EXPECT_EQ(bad.size(), 1181u);
            EXPECT_EQ(bad.back(), 0xF7);
            break;
        case Damage::Cut:
            EXPECT_LT(bad.size(), good.size());
            EXPECT_EQ(std::count(bad.begin(), bad.end(), 0xF7), 0);
            break;
        default:
            EXPECT_EQ(bad.size(), good.size());
            EXPECT_EQ((Bytes(bad.begin() + 1, bad.begin() + 4)), (Bytes { 0x7D, 0x00, 0x00 }));
            EXPECT_EQ(Bytes(bad.begin() + 4, bad.end()), Bytes(good.begin() + 4, good.end()));
            break;
        }
    }
    // A bank above 9 can only be told in a program dump: the edit buffer's
    // answer stays whole and the program dump after it carries bank 10.
    sim.damageNextDump(Damage::Bank);
    // Bank damage passes over the edit-buffer answer and spoils the next program dump instead,
    // reporting bank 10 for a request to bank 3. The one after it carries bank 3 again.
    EXPECT_EQ(exchange(SysexMessages::editBufferRequest()), good);
    const Bytes bad = exchange(SysexMessages::programRequest(3, 4));
    ASSERT_EQ(bad.size(), 1184u);
    EXPECT_EQ(bad[10], 10);
    EXPECT_EQ(bad[11], 4);
    EXPECT_EQ(exchange(SysexMessages::programRequest(3, 4))[10], 3);
    // An unknown damage name gives no value.
    EXPECT_FALSE(SimulatedInstrument::damageNamed("heavy").has_value());
}

} // namespace
