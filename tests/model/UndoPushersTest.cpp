/*
 * Checks how the three undo stacks get their records. A program about to be overwritten goes onto
 * the data stack with its slot, padded name and current image. A control's value goes onto the
 * parameter stack. Showing a program empties the parameter stack and rewinds the other two. Every
 * test runs on the fixture's recorders, so captions, parameter changes and program writes become
 * lines of one log whose order is asserted.
 */
#include "UndoStackFixture.h"

#include "model/Declaration_Module.h"
#include "model/InstrumentHooks.h"
#include "model/MissingObjectError.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"

#include <string>
#include <vector>

using Declaration_Module::EVL_EDIT;

namespace {

using UndoPushers = UndoStackTest;

// Builds a full-size program from the fixture's 1024-byte image, so set_PRG_UNDO accepts it,
// unlike the 200-byte program further down.
TZ_program namedProgram(const std::string& name)
{
    TZ_program program;
    program.SetData(UndoStackTest::image(9));
    program.SetNameA(name);
    return program;
}

} // namespace

TEST_F(UndoPushers, AProgramAboutToBeOverwrittenIsPushedWithItsSlotAndName)
{
    TZ_program program = namedProgram("Glass Bells");
    program.set_PRG_UNDO(2, 41);
    // The bytes are copied before the rename, so the last image check shows the pushed image is
    // the data at the time of the push, not the data after it.
    const std::vector<std::uint8_t> before = program.GetData();
    program.SetNameA("Renamed");

    UndoClass& stack = DI1_Module::UNDO_DATA;
    // Count stays 0 although Records[0] holds the new record, so Count is not read as the number
    // of records in these tests.
    ASSERT_EQ(stack.Count, 0);
    EXPECT_EQ(stack.Records[0].ActionType, 5);
    // Bank 2 and number 41 are expected as the single action code 2041.
    EXPECT_EQ(stack.Records[0].Action, 2041);
    EXPECT_EQ(stack.Records[0].Description, "Glass Bells         ");
    EXPECT_EQ(stack.Records[0].Image, before);
    EXPECT_EQ(log, (std::vector<std::string> { "undo caption Restore Glass Bells         " }));
    EXPECT_TRUE(DI1_Module::UNDO_PAR.Records.empty());
    EXPECT_TRUE(DI1_Module::UNDO_SEQ.Records.empty());
}

TEST_F(UndoPushers, ASlotOutsideTheInstrumentOrAnIncompleteProgramPushesNothing)
{
    const TZ_program program = namedProgram("Glass Bells");
    // Banks -1 and 10 and numbers 99 and -1000 lie outside the slots the push accepts, and
    // set_PRG_UNDO can be called on the const program.
    for (const auto& [bank, number] :
        std::vector<std::pair<int, int>> { { -1, 0 }, { 10, 0 }, { 0, 99 }, { 3, -1000 } }) {
        program.set_PRG_UNDO(bank, number);
    }
    TZ_program shortProgram;
    // A 200-byte program is shorter than a full image, so its push is skipped as well, while a
    // program with no data at all throws instead of pushing.
    shortProgram.SetData(std::vector<std::uint8_t>(200, 65));
    shortProgram.set_PRG_UNDO(1, 1);

    EXPECT_TRUE(DI1_Module::UNDO_DATA.Records.empty());
    EXPECT_TRUE(log.empty());
    EXPECT_THROW(TZ_program().set_PRG_UNDO(1, 1), MissingObjectError);
}

TEST_F(UndoPushers, AControlPushesItsValueAndCaption)
{
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Vozavor_DI1_Module::ParV[38]->xValue = 100;
    // The first push records 100. The second push, for the same index, still leaves one record,
    // and that record holds the first value.
    ParameterUndoLink::set_UNDO(38);
    Vozavor_DI1_Module::ParV[38]->xValue = 20;
    ParameterUndoLink::set_UNDO(38);

    ASSERT_EQ(DI1_Module::UNDO_PAR.Records.size(), 1u);
    const UndoRecord& record = DI1_Module::UNDO_PAR.Records[0];
    EXPECT_EQ(record.ActionType, 1);
    EXPECT_EQ(record.Action, 38);
    EXPECT_EQ(record.Value, 100);
    EXPECT_EQ(record.Description, "DECAY");
}

TEST_F(UndoPushers, WithoutControlsTheUndoSetsTheTableAndSendsThroughTheParameterChange)
{
    // With no control installed, undo has to go through the parameter table and the
    // sendParamChange hook, which the lambda turns into log lines.
    ParameterUndoLink::slot.install(nullptr);
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    InstrumentHooks::sendParamChange = [this](std::int64_t kind, std::int64_t byte, std::int64_t format,
                                           std::int64_t nrpn, std::int64_t value, bool send) {
        log.push_back("change " + std::to_string(kind) + " " + std::to_string(byte) + " " + std::to_string(format) + " "
            + std::to_string(nrpn) + " " + std::to_string(value) + (send ? " send" : ""));
    };
    Vozavor_DI1_Module::ParV[38]->xValue = 20;
    DI1_Module::UNDO_PAR.Add(1, 38, 200, "DECAY"); // beyond the knob's range
    // The log is cleared after Add so that only what Undo does is compared.
    log.clear();

    DI1_Module::UNDO_PAR.Undo();
    // The stored 200 is sent as 127, the top of the knob's range. Afterwards the record holds 20,
    // the value it replaced, which is ready for redo.
    EXPECT_EQ(Vozavor_DI1_Module::ParV[38]->xValue, 127);
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "change 1 38 0 68 127 send", "redo caption Redo DECAY", "undo caption Can't Undo" }));
    EXPECT_EQ(DI1_Module::UNDO_PAR.Records[0].Value, 20);
    // The hook is static and its lambda captures this fixture, so it is cleared before the fixture
    // goes away.
    InstrumentHooks::sendParamChange = nullptr;
}

TEST_F(UndoPushers, ShowingAProgramEmptiesOnlyTheParameterStack)
{
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    EVL_EDIT.INITIALIZE();
    DI1_Module::UNDO_PAR.Add(1, 38, 100, "DECAY");
    DI1_Module::UNDO_DATA.AddData(5, 2041, image(1), "Slot");
    DI1_Module::UNDO_SEQ.Add(6, 20, 50, "Step 21 Vel.");
    log.clear();

    // Display_Sound removes the parameter records but only rewinds Count on the data and sequencer
    // stacks. Both captions are reset, each with a trailing space.
    EVL_EDIT.Display_Sound();
    EXPECT_TRUE(DI1_Module::UNDO_PAR.Records.empty());
    EXPECT_EQ(DI1_Module::UNDO_DATA.Count, 0);
    EXPECT_EQ(DI1_Module::UNDO_SEQ.Count, 0);
    EXPECT_EQ(log, (std::vector<std::string> { "undo caption Can't Undo ", "redo caption Can't Redo " }));
}
