// The phantom banks against the instrument: its current program put into a
// slot, a silent instrument, the bank shown dumped into an instrument bank
// through the Transmit window, and "EDIT".
#include "EndToEndTest.h"
#include "ModalScript.h"
#include "base/FileH.h"
#include "model/Declaration_Module.h"
#include "model/EditBufferWaits.h"
#include "model/InstrumentHooks.h"
#include "model/PageInFront.h"
#include "model/ProgramImageLayout.h"
#include "phantom/PhanSnd.h"
#include "phantom/PhantomBankListClass.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomProgListClass.h"
#include "phantom/Phantom_control.h"
#include "shell/ModPop.h"
#include "sysex/PendingEditBufferActions.h"
#include "transfer/ModalShow.h"
#include "transfer/TransmitWindow.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QProgressBar>
#include <QPushButton>

#include <memory>

namespace {

// Waits long enough for a paced run of 1184-byte writes over a real cable.
constexpr int kTransferWaitMs = 60000;
constexpr int kDumpBank = 6;

// A bank of 99 programs that differ from each other and from the
// instrument's own.
PhantomStore::Bank distinctBank()
{
    PhantomStore::Bank bank;
    for (int k = 0; k < PhantomClass::kPrograms; ++k) {
        TZ_program program;
        program.INITIALIZE();
        for (std::size_t b = 0; b < 100; ++b)
            program.image()[b] = static_cast<std::uint8_t>((k * 31 + static_cast<int>(b) * 7) % 100);
        program.SetNameA("PHANTOM " + std::to_string(k));
        bank.insert(bank.end(), program.image().begin(), program.image().end());
    }
    return bank;
}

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

    // Over a real cable each write takes its pacing time: the first ten
    // slots keep the run short, the others are passed over.
    int dumpedSlots(PhantomClass& phantom)
    {
        if (!overJack())
            return PhantomClass::kPrograms;
        for (std::int64_t k = 10; k < PhantomClass::kPrograms; ++k)
            phantom.working(k).Data.reset();
        return 10;
    }

    // Dumps the programs shown into instrument bank 6, starting the Transmit
    // window only after it was seen waiting; true when it closed.
    bool dumpShownBank(PhantomClass& phantom)
    {
        bool closed = false;
        const ModalScript script([&](QDialog& dialog) {
            auto& window = static_cast<TransmitWindow&>(dialog);
            EXPECT_TRUE(window.StartCom().isEnabled());
            if (!overJack())
                passTime(1000);
            EXPECT_EQ(window.PBar().value(), 0);
            window.StartCom().click();
            closed = waitFor([&] { return !dialog.isVisible(); }, kTransferWaitMs);
        });
        phantom.menu_MIDIDumpBanktoBank(kDumpBank);
        return closed;
    }

    void expectBankDumped(PhantomClass& phantom, int written)
    {
        for (int k = 0; k < written; ++k) {
            const Bytes image = phantom.working(k).GetData();
            EXPECT_TRUE(waitFor([&] { return instrument().program(kDumpBank, k) == image; }, kTransferWaitMs)) << k;
            EXPECT_EQ(editorSlot(kDumpBank, k), image) << k;
        }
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
    prompts->expectMessage(QString::fromLatin1(InstrumentHooks::kCheckConnection));

    RUD_MIDI_Module::req_DUMP_toPHAN();
    if (!overJack())
        passTime(PendingEditBufferActions::kWatchdogMs + 100);
    EXPECT_TRUE(waitFor([&] { return prompts->allShown(); }));

    EXPECT_EQ(phantom.DATA, before);
    EXPECT_FALSE(RUD_MIDI_Module::WRITE_ADD_toPHAN);
}

TEST_F(PhantomRoad, TheBankShownIsDumpedIntoTheInstrumentBankInBothViews)
{
    startEditor();
    ASSERT_TRUE(FileH::PhC);
    WinPrgSend_supportModule::TimerSpoolPeriod = 1;
    PhantomClass& phantom = openWithSlot7();
    phantom.add_Bank(distinctBank(), "Road");
    const int written = dumpedSlots(phantom);
    ASSERT_EQ(phantom.working(3).trimName(), "PHANTOM 3");

    EXPECT_TRUE(dumpShownBank(phantom));
    expectBankDumped(phantom, written);

    phantom.ACTIVE = false;
    phantom.Change_FactoryList(2);
    dumpedSlots(phantom);
    ASSERT_NE(phantom.working(3).trimName(), "PHANTOM 3");
    EXPECT_TRUE(dumpShownBank(phantom));
    expectBankDumped(phantom, written);
    EXPECT_TRUE(prompts->shown().empty());
}

#ifndef AS1_E2E_OVER_JACK
// Only the in-memory MIDI world can pull the cable out.
TEST_F(PhantomRoad, ADumpWithoutAnOutputSaysCheckConnectionAndWritesNothing)
{
    startEditor();
    PhantomClass& phantom = openWithSlot7();
    phantom.add_Bank(distinctBank(), "Road");
    const Bytes before = instrument().program(kDumpBank, 0);
    unplugInstrument();
    prompts->expectMessage(QString::fromLatin1(InstrumentHooks::kCheckConnection));
    const ModalScript script([&](QDialog& dialog) {
        auto& window = static_cast<TransmitWindow&>(dialog);
        window.StartCom().click();
        passTime(1000);
        window.PushClose().click();
    });
    phantom.menu_MIDIDumpBanktoBank(kDumpBank);
    EXPECT_TRUE(prompts->allShown());
    EXPECT_EQ(instrument().program(kDumpBank, 0), before);
    EXPECT_NE(editorSlot(kDumpBank, 0), phantom.working(0).GetData());
}
#endif

TEST_F(PhantomRoad, EditLeavesTheSlotInTheInstrumentsEditBufferAndTheVoicePageInFront)
{
    startEditor();
    PhantomClass& phantom = openWithSlot7();
    phantom.add_Bank(distinctBank(), "Road");
    programs->select(41);
    DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kBanksPage;

    phantom.Send_and_edit();

    const Bytes image = phantom.working(41).GetData();
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer() == image; }));
    // The editor's copy keeps the slot's name; the page it shows may bring
    // values of these made-up images into their ranges.
    EXPECT_EQ(Declaration_Module::EVL_EDIT.trimName(), "PHANTOM 41");
    EXPECT_EQ(DI1_FunctionsModule::Display_Type, DI1_FunctionsModule::kVoicePage);
    EXPECT_TRUE(prompts->shown().empty());
}

TEST_F(PhantomRoad, TheSendKeyOfAProgramRowLeavesThatSlotInTheInstrumentsEditBuffer)
{
    startEditor();
    FileH::PhC->add_Bank(distinctBank(), "Road");
    ModPop::AccessPRO(ModPop::kPhantomBanksWindow, 0, 0);
    ASSERT_TRUE(PhanSndWindow::exists());
    PhantomProgListClass& list = PhanSnd().PCON().Combo_Prog();
    PhanSnd().PCON().Combo_Bank().listModel()->select(FileH::PhC->uCount);

    list.CellClick(23, PhantomProgListClass::kSendColumn);

    const Bytes image = FileH::PhC->working(23).GetData();
    ASSERT_EQ(FileH::PhC->working(23).trimName(), "PHANTOM 23");
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer() == image; }));
    delete &PhanSnd();
}

} // namespace
