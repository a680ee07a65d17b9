// Whole runs of programs both ways through the transfer windows: a paste
// through the Send window and a bank through the Transmit window land in the
// instrument's slots, and a bank received through the Receive window lands
// in the editor's.
#include "EndToEndTest.h"
#include "ModalScript.h"
#include "model/Declaration_Module.h"
#include "sysex/LibraryClipboardLink.h"
#include "transfer/ModalShow.h"
#include "transfer/ReceiveWindow.h"
#include "transfer/TransmitWindow.h"
#include "transfer/WinPrgSend.h"
#include "transfer/Window_Menus_Commands.h"
#include "transfer/core/Transmit_Support.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QProgressBar>
#include <QPushButton>

namespace {

using TransferRoad = EndToEndTest;
using Bytes = EndToEndTest::Bytes;

// Waits long enough for a paced run of 1184-byte writes over a real cable.
constexpr int kTransferWaitMs = 60000;

TZ_program programFrom(int seed, const std::string& name)
{
    TZ_program program;
    program.INITIALIZE();
    for (std::size_t k = 0; k < 100; ++k)
        program.image()[k] = static_cast<std::uint8_t>((seed * 31 + static_cast<int>(k) * 7) % 100);
    program.SetNameA(name);
    return program;
}

TEST_F(TransferRoad, PasteThroughTheSendWindowLandsInTheInstrumentsSlots)
{
    startEditor();
    WinPrgSend_supportModule::TimerSpoolPeriod = 10;
    std::vector<TZ_program> programs;
    for (int k = 0; k < 4; ++k) {
        programs.push_back(programFrom(k + 1, "ROAD PASTE " + std::to_string(k)));
        LibraryClipboardLink::slot.current().copy_Add_OneProgram(programs.back(), k == 0);
    }
    bool closed = false;
    const ModalScript script([&](QDialog& dialog) {
        static_cast<WinPrgSend&>(dialog).PushOK().click();
        closed = waitFor([&] { return !dialog.isVisible(); }, kTransferWaitMs);
    });
    WinPrgSend::EXE_PasteToProgramBank(40, 43, "Paste", "Sure?", 4);
    EXPECT_TRUE(closed);
    for (int k = 0; k < 4; ++k) {
        const Bytes image = programs[static_cast<std::size_t>(k)].GetData();
        EXPECT_TRUE(waitFor([&] { return instrument().program(4, 40 + k) == image; }, kTransferWaitMs)) << k;
        EXPECT_EQ(editorSlot(4, 40 + k), image) << k;
    }
}

TEST_F(TransferRoad, TransmittedBankLandsInTheInstrumentAfterStart)
{
    startEditor();
    WinPrgSend_supportModule::TimerSpoolPeriod = 1;
    // Over a real cable each write takes its pacing time; ten keep the run
    // short.
    const int filled = overJack() ? 10 : 99;
    BankClass& bank = Transmit_Support::placeNew(6);
    for (int k = 0; k < filled; ++k)
        bank.PRG[static_cast<std::size_t>(k)] = programFrom(100 + k, "ROAD BANK " + std::to_string(k));
    bool closed = false;
    const ModalScript script([&](QDialog& dialog) {
        static_cast<TransmitWindow&>(dialog).StartCom().click();
        closed = waitFor([&] { return !dialog.isVisible(); }, kTransferWaitMs);
    });
    bank.Send_Bank(6, false);
    EXPECT_TRUE(closed);
    for (int k = 0; k < filled; ++k) {
        const Bytes image = bank.PRG[static_cast<std::size_t>(k)].GetData();
        EXPECT_TRUE(waitFor([&] { return instrument().program(6, k) == image; }, kTransferWaitMs)) << k;
        EXPECT_EQ(editorSlot(6, k), image) << k;
    }
}

TEST_F(TransferRoad, ReceivedBankLandsInTheEditorsBank)
{
    startEditor();
    Window_Menus::Menu_Receive(8);
    M_REC().StartCom().click();
    EXPECT_TRUE(waitFor([] { return !M_REC().isVisible(); }, kTransferWaitMs));
    for (int k = 0; k < 99; ++k)
        EXPECT_EQ(editorSlot(7, k), instrument().program(7, k)) << k;
    EXPECT_FALSE(Program_Module::Receive_ON);
}

#ifndef AS1_E2E_OVER_JACK
// Silence from one slot on is staged on the fake clock, in process only.
TEST_F(TransferRoad, ReceiveCompletesAfterOneRepeatedRequest)
{
    startEditor();
    prompts->expectThreeButtons(1, "Data not received or received incomplete - request again?");
    Window_Menus::Menu_Receive(8);
    M_REC().StartCom().click();
    // Program 39 is in; the request for 40 leaves 10 ms later.
    ASSERT_TRUE(waitFor([] { return M_REC().PBar().value() == 40; }));
    instrument().setSilent(true);
    passTime(100);
    instrument().setSilent(false);
    EXPECT_TRUE(waitFor([] { return !M_REC().isVisible(); }, kTransferWaitMs));
    EXPECT_TRUE(prompts->allShown());
    for (int k = 0; k < 99; ++k)
        EXPECT_EQ(editorSlot(7, k), instrument().program(7, k)) << k;
}
#endif

TEST_F(TransferRoad, TransmittedUserBankLandsInTheInstrument)
{
    startEditor();
    WinPrgSend_supportModule::TimerSpoolPeriod = 1;
    if (overJack()) {
        // Ten programs keep the run short; the other slots are passed over.
        for (int k = 10; k < 99; ++k)
            Declaration_Module::QVM_PROG[3][static_cast<std::size_t>(k)].reset();
    }
    prompts->expectYesNo(true, "This will replace User Bank 4: 01 ... 99. Are you sure?");
    const ModalScript script([&](QDialog& dialog) {
        static_cast<TransmitWindow&>(dialog).StartCom().click();
        waitFor([&] { return !dialog.isVisible(); }, kTransferWaitMs);
    });
    Window_Menus::Menu_Transmit_Bank(3);
    for (int k = 0; k < 99; ++k) {
        const Bytes ours = editorSlot(3, k);
        if (ours.empty())
            continue;
        EXPECT_TRUE(waitFor([&] { return instrument().program(3, k) == ours; }, kTransferWaitMs)) << k;
    }
}

} // namespace
