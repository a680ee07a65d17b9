// The phantom banks against the instrument: its current program put into a
// slot, and a silent instrument.
#include "EndToEndTest.h"
#include "app/shared/FileH.h"
#include "model/EditBufferWaits.h"
#include "model/ProgramImageLayout.h"
#include "phantom/PhantomClass.h"
#include "sysex/PendingEditBufferActions.h"

#include <memory>

namespace {

class PhantomRoad : public EndToEndTest {
protected:
    // The phantom view as the panel opens it, with program row 7 selected.
    PhantomClass& openWithSlot7()
    {
        PhantomClass& phantom = *FileH::PhC;
        phantom.ACTIVE = true;
        phantom.populate(banks, programs);
        programs->select(7);
        return phantom;
    }

    std::shared_ptr<PhantomListModel> banks = std::make_shared<PhantomListModel>(false);
    std::shared_ptr<PhantomListModel> programs = std::make_shared<PhantomListModel>(true);
};

TEST_F(PhantomRoad, TheInstrumentsCurrentProgramGoesIntoTheSelectedSlotAndItsBank)
{
    startEditor();
    ASSERT_TRUE(FileH::PhC);
    PhantomClass& phantom = openWithSlot7();
    instrumentTakesProgramSilently(2, 17);
    // The slot takes the name as the instrument trims it.
    TZ_program expected;
    expected.SetData(instrument().editBuffer());
    const std::string name = expected.trimName() + std::string(ProgramImageLayout::kNameLength, ' ');
    std::copy(name.begin(), name.begin() + ProgramImageLayout::kNameLength,
        expected.Data->begin() + ProgramImageLayout::kNameOffset);

    RUD_MIDI_Module::req_DUMP_toPHAN();

    ASSERT_TRUE(waitFor([&] { return phantom.get_prgData(0, 7) == *expected.Data; }));
    EXPECT_EQ(phantom.working(7).GetData(), *expected.Data);
    EXPECT_EQ(phantom.get_prgData(0, 6), phantom.get_prgData(0, 8));
    EXPECT_TRUE(prompts->shown().empty());
}

TEST_F(PhantomRoad, ASilentInstrumentIsReportedAndNothingChanges)
{
    startEditor();
    ASSERT_TRUE(FileH::PhC);
    PhantomClass& phantom = openWithSlot7();
    const std::vector<PhantomStore::Bank> before = phantom.DATA;
    instrument().setSilent(true);
    prompts->expectMessage(QString::fromLatin1(PendingEditBufferActions::kCheckConnection));

    RUD_MIDI_Module::req_DUMP_toPHAN();
    if (!overJack())
        passTime(PendingEditBufferActions::kWatchdogMs + 100);
    EXPECT_TRUE(waitFor([&] { return prompts->allShown(); }));

    EXPECT_EQ(phantom.DATA, before);
    EXPECT_FALSE(RUD_MIDI_Module::WRITE_ADD_toPHAN);
}

} // namespace
