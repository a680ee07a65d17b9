// The MIDI menu's bank transmit commands: the question, the transfer banks
// they fill from the editor's banks or the phantom bank, and the writes
// that follow "Start".
#include "TransferTestFixture.h"

#include "midi/MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/PhantomLink.h"
#include "model/Window_Menus.h"
#include "shell/MenuHandlers.h"
#include "transfer/ReceiveWindow.h"
#include "transfer/TransmitWindow.h"
#include "transfer/Window_Menus_Commands.h"
#include "transfer/core/BankClass.h"
#include "transfer/core/Transmit_Support.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// A phantom collection whose selected bank holds the given programs.
class PhantomDouble : public PhantomLink {
public:
    bool EXE_AddCurrentProg(const std::string&, std::int64_t, bool) override { return false; }
    const TZ_program* PHAN_P(std::int64_t index) const override
    {
        // Returns null outside 0..size-1, which for an empty double means every index.
        if (index < 0 || index >= static_cast<std::int64_t>(programs.size()))
            return nullptr;
        return &programs[static_cast<std::size_t>(index)];
    }
    std::vector<TZ_program> programs;
};

class TransmitCommands : public TransferTest {
public:
    TransmitCommands()
    {
        // Sets the spool period to 1 and fills all 990 editor slots with their own seeded
        // programs. For example, bank 3 slot 10 is "E3.10" from seed 5310.
        WinPrgSend_supportModule::TimerSpoolPeriod = 1;
        for (int bank = 0; bank < 10; ++bank) {
            for (int k = 0; k < 99; ++k)
                fillEditorSlot(bank, k,
                    programNamed('E' + std::to_string(bank) + "." + std::to_string(k),
                        static_cast<unsigned>(5000 + 100 * bank + k)));
        }
    }
};

TEST_F(TransmitCommands, NoToTheQuestionLeavesTheTransferBankAndOpensNothing)
{
    // Bank index 3 is shown to the user as User Bank 4. Answering No keeps the transfer bank
    // already there and shows no window.
    BankClass& before = Transmit_Support::placeNew(3);
    prompts->expectYesNo(false, "This will replace User Bank 4: 01 ... 99. Are you sure?");
    Window_Menus::Menu_Transmit_Bank(3);
    EXPECT_EQ(Transmit_Support::at(3), &before);
    EXPECT_EQ(windowsShown, 0);
}

TEST_F(TransmitCommands, YesCopiesTheEditorsBankAndWritesItAfterStart)
{
    const Bytes editorBefore = slot(3, 10);
    prompts->expectYesNo(true, "This will replace User Bank 4: 01 ... 99. Are you sure?");
    std::vector<std::int64_t> redrawnBeforeClose;
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<TransmitWindow&>(dialog);
        EXPECT_EQ(window.SType().text(), "Transmit Program  Bank User 4");
        BankClass* staged = Transmit_Support::at(3);
        ASSERT_NE(staged, nullptr);
        // The transfer bank holds copies: editing the editor's bank now
        // leaves it.
        Declaration_Module::QVM_PROG[3][10]->image()[0] ^= 1;
        EXPECT_EQ(staged->PRG[10].GetData(), editorBefore);
        // A whole second passes before Start and nothing goes out, so sending waits for the
        // button.
        runUntil(1000);
        EXPECT_TRUE(sent().empty());
        window.StartCom().click();
        runUntilClosed();
        redrawnBeforeClose = redrawn;
    };
    Window_Menus::Menu_Transmit_Bank(3);
    EXPECT_EQ(windowsShown, 1);
    // 99 writes, one per slot, each with bank byte 3 and slot bytes 0 to 98 in order.
    ASSERT_EQ(sent().size(), 99u);
    for (int k = 0; k < 99; ++k)
        EXPECT_EQ(writes()[static_cast<std::size_t>(k)], std::make_pair(3, k));
    // The write stored what went out, the copy taken before the edit.
    EXPECT_EQ(slot(3, 10), editorBefore);
    EXPECT_EQ(redrawn.back(), 3);
    // Exactly one redraw, of bank 3, comes after the window's script has ended.
    EXPECT_EQ(redrawn.size(), redrawnBeforeClose.size() + 1);
}

TEST_F(TransmitCommands, FactoryBankIsAskedForByItsLongName)
{
    // Index 8 is asked about as Factory Bank 4, yet its writes carry bank byte 8.
    prompts->expectYesNo(true, "This will replace Factory Bank 4: 01 ... 99. Are you sure?");
    whenShown = [&](QDialog& dialog) {
        static_cast<TransmitWindow&>(dialog).StartCom().click();
        runUntilClosed();
    };
    Window_Menus::Menu_Transmit_Bank(8);
    ASSERT_EQ(sent().size(), 99u);
    EXPECT_EQ(writes().front(), std::make_pair(8, 0));
    EXPECT_EQ(writes().back(), std::make_pair(8, 98));
}

TEST_F(TransmitCommands, AllUserBanksAsksNothingAndWritesFiveBanksInOrder)
{
    // All user banks, indices 0 to 4, are sent without any question. Write k goes to bank k/99,
    // slot k%99, so write 100 goes to bank 1, slot 1. No transfer bank is staged at index 5.
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<TransmitWindow&>(dialog);
        EXPECT_EQ(window.SType().text(), "Transmit All User Program  Banks");
        for (std::int64_t bank = 0; bank < 5; ++bank) {
            ASSERT_NE(Transmit_Support::at(bank), nullptr);
            EXPECT_EQ(Transmit_Support::at(bank)->PRG[7].GetData(), slot(static_cast<int>(bank), 7));
        }
        window.StartCom().click();
        runUntilClosed();
    };
    Window_Menus::Menu_Transmit_All_user();
    const std::vector<std::pair<int, int>> places = writes();
    ASSERT_EQ(places.size(), 495u);
    for (std::size_t k = 0; k < 495; ++k)
        EXPECT_EQ(places[k], std::make_pair(static_cast<int>(k / 99), static_cast<int>(k % 99))) << k;
    EXPECT_EQ(Transmit_Support::at(5), nullptr);
}

TEST_F(TransmitCommands, CopyFromAnotherBankPutsANewTransferBankThereOnce)
{
    BankClass& zero = Transmit_Support::placeNew(0);
    BankClass& old = Transmit_Support::placeNew(4);
    // Copying bank 4 through bank 0's object places a new transfer bank at index 4 and leaves the
    // caller empty. A second copy to 4 from that new bank keeps the same object.
    zero.CopyFromBank(4);
    BankClass* four = Transmit_Support::at(4);
    ASSERT_NE(four, nullptr);
    EXPECT_NE(four, &old);
    EXPECT_EQ(four->bank_Index, 4);
    EXPECT_EQ(four->PRG[98].GetData(), slot(4, 98));
    EXPECT_FALSE(zero.PRG[0].OK());
    four->CopyFromBank(4);
    EXPECT_EQ(Transmit_Support::at(4), four);
}

TEST_F(TransmitCommands, PhantomBankGoesToTheChosenUserBank)
{
    PhantomDouble phantom;
    for (int k = 0; k < 99; ++k)
        phantom.programs.push_back(programNamed("PH " + std::to_string(k), 9000 + static_cast<unsigned>(k)));
    PhantomLink::slot.install(&phantom);
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<TransmitWindow&>(dialog);
        EXPECT_EQ(window.SType().text(), "Transmit Program  Bank User 3");
        window.StartCom().click();
        runUntilClosed();
    };
    // After the 99 writes, the editor's bank 2 holds the phantom programs, and the title names the
    // bank User 3.
    Transmit_Support::placeNew(2).Write_Bank_Phantom(2, false);
    PhantomLink::slot.install(nullptr);
    ASSERT_EQ(sent().size(), 99u);
    for (int k = 0; k < 99; ++k)
        EXPECT_EQ(slot(2, k), phantom.programs[static_cast<std::size_t>(k)].GetData()) << k;
}

TEST_F(TransmitCommands, BankNeverFilledWritesNothingAndStillEnds)
{
    std::int64_t started = 0;
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<TransmitWindow&>(dialog);
        started = now();
        // With no phantom link nothing is sent, yet the progress bar moves one step per ms and
        // reaches 98 at 98 ms. The window closes 300 ms after the 99th step.
        window.StartCom().click();
        EXPECT_EQ(window.Stat().text(), "...");
        runUntil(started + 98);
        EXPECT_EQ(window.PBar().value(), 98);
        EXPECT_EQ(window.Stat().text(), "...");
        runUntilClosed();
    };
    // Without the phantom collection no phantom bank is selected.
    Transmit_Support::placeNew(1).Write_Bank_Phantom(1, false);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(closedAt, started + 99 + 300);
}

TEST_F(TransmitCommands, BankNames)
{
    // Indices 0 to 4 are U-1 to U-5 and indices 5 to 9 are F-1 to F-5. Programs print 1-based with
    // two digits, so (7, 8) gives "F-3: 09".
    EXPECT_EQ(Window_Menus::GetBankName(8), "F-4");
    EXPECT_EQ(Window_Menus::GetBankName(0), "U-1");
    EXPECT_EQ(Window_Menus::GetBankNameLong(2), "User Bank 3");
    EXPECT_EQ(Window_Menus::GetBankNameLong(9), "Factory Bank 5");
    EXPECT_EQ(Window_Menus::GetBankProgram(7, 8), "F-3: 09");
    EXPECT_EQ(Window_Menus::GetBankProgram(4, 98), "U-5: 99");
}

TEST_F(TransmitCommands, MenuItemsReachTheCommandsAndKeepTheirAnswers)
{
    MenuHandlers& commands = MenuHandlers::registered();
    prompts->expectYesNo(false, "This will replace Factory Bank 1: 01 ... 99. Are you sure?");
    // The handler returns true even after the No answer, for factory bank 1 at index 5.
    EXPECT_EQ(commands.invoke(u"Transmit_ProgramBank", 5), std::optional<bool>(true));

    EXPECT_EQ(commands.invoke(u"Receive_ProgramBank", 7), std::optional<bool>(true));
    // Receiving bank 7 sets Receive_TYPE to 8 and shows the receive window.
    EXPECT_EQ(MIDI_Module::Receive_TYPE, 8);
    EXPECT_TRUE(M_REC().isVisible());
    M_REC().PushButton1().click();
    EXPECT_EQ(commands.invoke(u"ReceiveBankAllBanks", 0), std::optional<bool>(false));
    EXPECT_EQ(MIDI_Module::Receive_TYPE, 11);
    M_REC().PushButton1().click();

    whenShown = [](QDialog& dialog) { static_cast<TransmitWindow&>(dialog).PushClose().click(); };
    // Transmitting all banks shows one window, and closing it without Start sends nothing.
    EXPECT_EQ(commands.invoke(u"TransmitBankAllBanks", 0), std::optional<bool>(true));
    EXPECT_EQ(windowsShown, 1);
    EXPECT_TRUE(sent().empty());
}

} // namespace
