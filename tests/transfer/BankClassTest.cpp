// Transfer banks: what a new one holds, their names, and how sending one
// reaches the Transmit window and redraws the destination afterwards.
#include "TransferTestFixture.h"

#include "transfer/TransmitWindow.h"
#include "transfer/core/BankClass.h"
#include "transfer/core/Transmit_Support.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QLabel>
#include <QPushButton>

namespace {

using TransferBanks = TransferTest;

TEST_F(TransferBanks, NewBankHoldsNinetyNineProgramsWithoutImage)
{
    // placeNew registers the bank at its index, so at returns the same object. Indexes 10 and -1
    // give null.
    BankClass& bank = Transmit_Support::placeNew(7);
    EXPECT_EQ(Transmit_Support::at(7), &bank);
    EXPECT_EQ(bank.bank_Index, 7);
    EXPECT_EQ(bank.NumberOfProg, 0);
    EXPECT_FALSE(bank.Bank_OK);
    for (TZ_program& program : bank.PRG)
        EXPECT_FALSE(program.OK());
    EXPECT_EQ(Transmit_Support::at(10), nullptr);
    EXPECT_EQ(Transmit_Support::at(-1), nullptr);
}

TEST_F(TransferBanks, NamesOfBanksAndPrograms)
{
    struct Case {
        std::int64_t bank;
        const char* title;
        const char* list;
        const char* button;
    };
    // Indexes 0 to 4 name user banks 1 to 5, and indexes 5 to 9 name factory banks 1 to 5. Each is
    // checked in three formats: title, list and button.
    for (const Case one :
        { Case { 0, "Bank User 1", " U:1", "Bank U: 1" }, Case { 4, "Bank User 5", " U:5", "Bank U: 5" },
            Case { 5, "Bank Factory 1", " F:1", "Bank F: 1" }, Case { 9, "Bank Factory 5", " F:5", "Bank F: 5" } }) {
        SCOPED_TRACE(one.bank);
        EXPECT_EQ(Transmit_Support::get_BankDest_Format(one.bank), one.title);
        EXPECT_EQ(Transmit_Support::get_BankDest_Format_sm(one.bank), one.list);
        EXPECT_EQ(Transmit_Support::get_BankDest_Format_Ext(one.bank), one.button);
    }
    // Bank 6 is factory 2, and program 30 shows as P 31, numbered from one.
    EXPECT_EQ(Transmit_Support::placeNew(6).get_Prog_Format(30), "F-2 P 31");
    EXPECT_EQ(Transmit_Support::placeNew(0).get_Prog_Format(98), "U-1 P 99");
}

TEST_F(TransferBanks, SendBankWritesIntoTheChosenBankAndRedrawsItAfterTheWindowClosed)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 1;
    BankClass& bank = Transmit_Support::placeNew(2);
    // Only the first and last of the 99 programs get images. The other 97 are not sent, as the
    // count of two shows.
    bank.PRG[0] = programNamed("FIRST", 1);
    bank.PRG[98] = programNamed("LAST", 2);
    std::vector<std::int64_t> redrawnWhileShown;
    // Runs while the Transmit window is open. It checks that the title names the destination,
    // presses Start, waits for the close, and takes a copy of the redraw log at that point.
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<TransmitWindow&>(dialog);
        EXPECT_EQ(window.SType().text(), "Transmit Program  Bank Factory 2");
        window.StartCom().click();
        runUntilClosed();
        redrawnWhileShown = redrawn;
    };
    // Bank 2's programs go to factory bank 6, and bank 2's own slots stay empty.
    bank.Send_Bank(6, false);
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_EQ(slot(6, 0), bank.PRG[0].GetData());
    EXPECT_EQ(slot(6, 98), bank.PRG[98].GetData());
    EXPECT_TRUE(slot(2, 0).empty());
    // The window's close redraws the user banks; then the destination.
    EXPECT_EQ(redrawnWhileShown, (std::vector<std::int64_t> { 0, 1, 2, 3, 4 }));
    EXPECT_EQ(redrawn, (std::vector<std::int64_t> { 0, 1, 2, 3, 4, 6 }));
}

TEST_F(TransferBanks, SendSelectedStartsAtOnceAndWritesEachSourceToItsPair)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 1;
    for (const std::int64_t index : { 3, 8 }) {
        BankClass& bank = Transmit_Support::placeNew(index);
        bank.PRG[4] = programNamed("BANK " + std::to_string(index), static_cast<unsigned>(index));
    }
    // The handler never presses Start, so the transfer must begin by itself because of the true
    // argument.
    whenShown = [&](QDialog&) { runUntilClosed(); };
    // Each source goes to the destination at the same position: 3 to 3 and 8 to 8.
    Transmit_Support::at(3)->Send_Selected({ 3, 8 }, { 3, 8 }, true);
    EXPECT_EQ(slot(3, 4), Transmit_Support::at(3)->PRG[4].GetData());
    EXPECT_EQ(slot(8, 4), Transmit_Support::at(8)->PRG[4].GetData());
    EXPECT_EQ(sent().size(), 2u);
}

} // namespace
