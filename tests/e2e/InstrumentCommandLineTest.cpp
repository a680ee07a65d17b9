// The line protocol that drives the instrument process, tried on the core
// directly: every line gets one answer, and the commands do what they say.
#include "InstrumentCommandLine.h"
#include "InstrumentMessages.h"
#include "InstrumentProtocol.h"
#include "SimulatedInstrument.h"
#include "model/ParameterTable.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test gets a fresh SimulatedInstrument and a command line bound to it. Members are built
// before the constructor body runs, so Load_DOZ_Parameters is called after sim and commands
// already exist.
class InstrumentCommands : public ::testing::Test {
protected:
    InstrumentCommands() { Vozavor_DI1_Module::Load_DOZ_Parameters(); }

    // run passes one text line to the command line and returns the single answer string it
    // produces.
    std::string run(const std::string& line) { return commands.execute(line); }

    SimulatedInstrument sim;
    // commands is declared after sim, so sim is already constructed when commands takes it.
    InstrumentCommandLine commands { sim };
};

// Each packet count is taken right after its own command. For example, knob 62 100 must put 100
// into edit-buffer byte 27 and send one packet.
TEST_F(InstrumentCommands, PanelCommandsSendAndChangeTheInstrument)
{
    EXPECT_EQ(run("ping"), "ok");
    EXPECT_EQ(run("knob 62 100"), "ok");
    EXPECT_EQ(sim.editBuffer()[27], 100);
    EXPECT_EQ(sim.takeDuePackets().size(), 1u);

    // select 2 7 must copy program 2/7 into the edit buffer and send two packets.
    EXPECT_EQ(run("select 2 7"), "ok");
    EXPECT_EQ(sim.editBuffer(), sim.program(2, 7));
    EXPECT_EQ(sim.takeDuePackets().size(), 2u);

    for (const char* line : { "identity", "dump edit", "dump global", "dump program 9 98" }) {
        EXPECT_EQ(run(line), "ok") << line;
        EXPECT_EQ(sim.takeDuePackets().size(), 1u) << line;
    }
}

// With split 3, one edit dump comes out as 394 packets. The split is set back to 0 so the checks
// after it see one packet per message.
TEST_F(InstrumentCommands, BehaviourCommandsShapeWhatItSends)
{
    EXPECT_EQ(run("split 3"), "ok");
    run("dump edit");
    EXPECT_EQ(sim.takeDuePackets().size(), 394u);
    EXPECT_EQ(run("split 0"), "ok");

    // After damage maker, the second byte of the first dumped packet is 0x7D.
    EXPECT_EQ(run("damage maker"), "ok");
    run("dump edit");
    EXPECT_EQ(sim.takeDuePackets().at(0)[1], 0x7D);

    // With delay 1500, the answer to an edit-buffer request is not due yet, so nothing can be
    // taken.
    EXPECT_EQ(run("delay 1500"), "ok");
    sim.receive(InstrumentMessages::shortRequest(InstrumentProtocol::kEditBufferRequest));
    EXPECT_TRUE(sim.takeDuePackets().empty());
    EXPECT_EQ(run("delay 0"), "ok");

    // silent on suppresses even the identity reply.
    EXPECT_EQ(run("silent on"), "ok");
    run("identity");
    EXPECT_TRUE(sim.takeDuePackets().empty());
    EXPECT_EQ(run("silent off"), "ok");

    EXPECT_EQ(run("global 2 5"), "ok");
    EXPECT_EQ(sim.globals()[2], 5);
    // The version's first number, 18, appears at byte 10 of the identity reply.
    EXPECT_EQ(run("version 18 3 1"), "ok");
    run("identity");
    EXPECT_EQ(sim.takeDuePackets().at(0)[10], 18);
}

// Each query answers "ok", then a space and uppercase hex. state gives the edit buffer, then the
// globals, separated by a space. received lists each received message the same way, is a bare "ok"
// when empty, and is emptied by clear.
TEST_F(InstrumentCommands, MemoryAndRecordAreAnsweredInHex)
{
    EXPECT_EQ(run("edit"), "ok " + InstrumentMessages::toHex(sim.editBuffer()));
    EXPECT_EQ(run("globals"), "ok " + InstrumentMessages::toHex(sim.globals()));
    EXPECT_EQ(run("program 1 14"), "ok " + InstrumentMessages::toHex(sim.program(1, 14)));
    EXPECT_EQ(run("state"),
        "ok " + InstrumentMessages::toHex(sim.editBuffer()) + " " + InstrumentMessages::toHex(sim.globals()));

    EXPECT_EQ(run("received"), "ok");
    sim.receive({ 0xB0, 123, 0 });
    sim.receive(InstrumentMessages::shortRequest(InstrumentProtocol::kGlobalRequest));
    EXPECT_EQ(run("received"),
        "ok B07B00 " + InstrumentMessages::toHex(InstrumentMessages::shortRequest(InstrumentProtocol::kGlobalRequest)));
    EXPECT_EQ(run("clear"), "ok");
    EXPECT_EQ(run("received"), "ok");
}

// The lines fail in several ways: missing or extra fields, non-numbers, unknown words, and
// out-of-range values such as global 300, bank 10 or slot 99. rfind("error", 0) == 0 checks that
// each answer starts with "error".
TEST_F(InstrumentCommands, MalformedLinesAreRefusedAndChangeNothing)
{
    const Bytes before = sim.editBuffer();
    for (const char* line :
        { "", "   ", "knob 62", "knob a b", "knob 62 1 2", "select 1", "silent maybe", "damage heavy", "dump",
            "dump program 1", "delay -5", "global 2 300", "program 10 0", "program 0 99", "fly" }) {
        const std::string answer = run(line);
        EXPECT_EQ(answer.rfind("error", 0), 0u) << "\"" << line << "\" answered \"" << answer << "\"";
    }
    // A refused line must leave the edit buffer untouched and queue no packet.
    EXPECT_EQ(sim.editBuffer(), before);
    EXPECT_TRUE(sim.takeDuePackets().empty());
}

} // namespace
