// Sending from the Bank Loader through the Transmit window: one bank to a
// chosen destination, every loaded bank to its own number, a lost
// connection, and the loader's banks standing even when another command
// staged new transfer banks meanwhile.
#include "BankLoaderFixture.h"

#include "sysex/File_Manager.h"
#include "transfer/TransmitWindow.h"
#include "transfer/core/Transmit_Support.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Fixture for the send tests. Each test starts with bank 4's image loaded through
// Load_Single_Bank_As(3), so the loader holds source 0 and destination 3 before any test body
// runs.
class BankLoaderSend : public BankLoaderTest {
public:
    BankLoaderSend()
    {
        // A spool period of 1 lets the queued program writes go out quickly, so the simulated run
        // reaches the end of the send before the window closes.
        WinPrgSend_supportModule::TimerSpoolPeriod = 1;
        prompts->expectOpenFile(put("bank.syx", bankFile(4)));
        File_Manager::Load_Single_Bank_As(3);
    }
};

TEST_F(BankLoaderSend, SendWritesWhatTheLoaderListsIntoTheDestination)
{
    // Another command stages its own bank at index 0 behind the loader.
    BankClass& other = Transmit_Support::placeNew(0);
    other.PRG[0] = programNamed("OTHER", 1);

    std::string title;
    std::string firstStatus;
    // The labels are read when the window first appears, before any write moves the status on.
    // Only then does the hook run until the window closes.
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<TransmitWindow&>(dialog);
        title = window.SType().text().toStdString();
        firstStatus = window.Stat().text().toStdString();
        runUntilClosed();
    };
    loader().PushSend().click();

    EXPECT_EQ(windowsShown, 1);
    EXPECT_EQ(title, "Transmit Program  Bank User 4");
    EXPECT_EQ(firstStatus, "Writing  to: U-4 P 01   " + bankProgram(4, 0).Name());
    // One write per slot, in order: (3, 0) through (3, 98), 99 in all.
    std::vector<std::pair<int, int>> expected;
    for (int k = 0; k < 99; ++k)
        expected.emplace_back(3, k);
    EXPECT_EQ(writes(), expected);
    for (int k : { 0, 50, 98 })
        EXPECT_EQ(slot(3, k), bankProgram(4, k).GetData()) << k;
    EXPECT_EQ(loader().source_Bank, 0);
    EXPECT_EQ(loader().destin_Bank, 3);
}

// The messages alternate between banks 9 and 2, yet the writes come in bank order, 2 and then 9.
// The title names index 2 as U:3 and index 9 as F:5.
TEST_F(BankLoaderSend, SendToOriginalLocationsWritesEachLoadedBankInOrder)
{
    std::vector<std::string> messages;
    for (int k = 0; k < 3; ++k) {
        messages.push_back(programMessage(9, k, bankProgram(9, k)));
        messages.push_back(programMessage(2, k, bankProgram(2, k)));
    }
    splitInto(messages);
    loader().Load_SysexToBanks("two banks", -1);
    std::string title;
    whenShown = [&](QDialog& dialog) {
        title = static_cast<TransmitWindow&>(dialog).SType().text().toStdString();
        runUntilClosed();
    };
    loader().PushAll().click();
    EXPECT_EQ(windowsShown, 1);
    EXPECT_EQ(title, "Transmit Programs to Banks  U:3 ,  F:5 , ");
    EXPECT_EQ(
        writes(), (std::vector<std::pair<int, int>> { { 2, 0 }, { 2, 1 }, { 2, 2 }, { 9, 0 }, { 9, 1 }, { 9, 2 } }));
    EXPECT_EQ(slot(9, 2), bankProgram(9, 2).GetData());
}

TEST_F(BankLoaderSend, UnpluggedSendSaysCheckConnectionAndKeepsTheLoaderAsItWas)
{
    BankClass* staged = Transmit_Support::at(0);
    const std::vector<std::string> listed = rows(loader().LDbank());
    world->unplug(synth);
    prompts->expectMessage("Check connection.");
    whenShown = [&](QDialog& dialog) {
        // A thousand ticks let the failed send report "Check connection." before Close is pressed.
        runUntil(now() + 1000);
        static_cast<TransmitWindow&>(dialog).PushClose().click();
    };
    loader().PushSend().click();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(slot(3, 0).empty());
    // The staged bank at index 0 is the same object, still with 99 programs, so a failed send
    // leaves it in place.
    EXPECT_EQ(Transmit_Support::at(0), staged);
    EXPECT_EQ(Transmit_Support::at(0)->NumberOfProg, 99);
    EXPECT_EQ(loader().source_Bank, 0);
    EXPECT_EQ(loader().destin_Bank, 3);
    EXPECT_EQ(rows(loader().LDbank()), listed);
}

} // namespace
