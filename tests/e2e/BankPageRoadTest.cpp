// The bank page's lists in front of the instrument: a category chosen in a
// row's category area is written to that slot, and a row chosen while the
// instrument is silent or unplugged still shows the editor's own copy.
#include "EndToEndTest.h"
#include "ErrorLineCapture.h"
#include "InstrumentMessages.h"
#include "controls/OLEDClass.h"
#include "controls/TopFrame.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "library/BankLista_cont.h"
#include "library/PRBK_cont.h"
#include "midi/EditorChannel.h"
#include "model/ProgramImageLayout.h"
#include "widgets/Zub_ProgListCont.h"

#include <QTest>

#include <stdexcept>

namespace {

using Bytes = EndToEndTest::Bytes;

constexpr int kUser2 = 1;
constexpr int kFactory4 = 8;
constexpr int kBells = 18;
// Longer than the main window's one-second watchdog.
constexpr int kBeyondTheWatchdogMs = 1500;

class BankPageRoad : public EndToEndTest {
protected:
    // The bank page in front, on MIDI channel 4.
    Zub_ProgListCont& bankList(int bank)
    {
        Key_Piano_Module::MIDI_CH = 3;
        DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kBanksPage);
        auto* page = dynamic_cast<PRBK_cont*>(EditX().PRBK());
        if (!page)
            throw std::runtime_error("the bank page is not hosted");
        return *page->BankHolder()->PBGrid(bank);
    }

    // The row scrolled to the top of its list, then pressed left of its
    // category area at x. Tests that follow each other press at different
    // x: two quick presses at one point would be one double click.
    static void chooseRow(Zub_ProgListCont& list, int row, int x)
    {
        list.setTopIndex(row);
        QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
    }

    static QString displayedPlace() { return EditX().DSPL().OLED()->CurSndN; }
};

TEST_F(BankPageRoad, CategoryChosenInARowsCategoryAreaIsWrittenToThatSlotOnce)
{
    startEditor();
    Zub_ProgListCont& user2 = bankList(kUser2);
    const Bytes editBuffer = editorEditBuffer();
    Bytes expected = editorSlot(kUser2, 7);
    ASSERT_FALSE(expected.empty());
    ASSERT_NE(expected[ProgramImageLayout::kCategoryByte], kBells) << "the choice must change the slot";
    expected[ProgramImageLayout::kCategoryByte] = kBells;
    instrument().clearReceived();
    prompts->expectPopUpMenuTree(kBells);

    // Row 7 at the top; its category area is the right-most 70 px (less the
    // scroll strip), more than 20 px below the row's top.
    user2.setTopIndex(7);
    QTest::mouseClick(&user2, Qt::LeftButton, Qt::NoModifier, QPoint(user2.width() - 40, 34));

    EXPECT_TRUE(prompts->allShown());
    EXPECT_TRUE(waitFor([&] { return instrument().program(kUser2, 7) == expected; }));
    EXPECT_EQ(editorSlot(kUser2, 7), expected);
    const std::vector<Bytes> sent = receivedBeforeMarker();
    ASSERT_EQ(sent.size(), 1u) << describe(sent);
    ASSERT_EQ(sent[0].size(), 1184u);
    EXPECT_EQ(sent[0][10], 0x01);
    EXPECT_EQ(sent[0][11], 0x07);
    EXPECT_EQ(sent[0], InstrumentMessages::programDump(kUser2, 7, expected));
    // The press re-files the slot only: nothing is selected or loaded.
    EXPECT_EQ(user2.Row, -1);
    EXPECT_EQ(editorEditBuffer(), editBuffer);
}

TEST_F(BankPageRoad, SilentInstrumentTheChoiceShowsTheEditorsCopyAndNothingWaitsOrAsks)
{
    startEditor();
    Zub_ProgListCont& factory4 = bankList(kFactory4);
    const Bytes ours = editorSlot(kFactory4, 30);
    ASSERT_FALSE(ours.empty());
    ASSERT_NE(editorEditBuffer(), ours);
    instrument().setSilent(true);

    // Any prompt would fail the test: none is scripted.
    chooseRow(factory4, 30, 80);

    EXPECT_EQ(editorEditBuffer(), ours) << "shown before any answer";
    EXPECT_EQ(displayedPlace(), QStringLiteral("F-4 P 31"));
    // The watchdog's second passes (real time over JACK).
    if (overJack())
        waitFor([] { return false; }, kBeyondTheWatchdogMs);
    else
        passTime(kBeyondTheWatchdogMs);
    const std::vector<Bytes> sent = receivedBeforeMarker();
    const std::vector<Bytes> expected
        = { { 0xB3, 0x20, 0x08 }, { 0xC3, 0x1E }, InstrumentMessages::programRequest(kFactory4, 30) };
    EXPECT_EQ(sent, expected) << describe(sent);
    EXPECT_EQ(editorEditBuffer(), ours);
    EXPECT_EQ(editorSlot(kFactory4, 30), ours);
    EXPECT_EQ(factory4.Row, 30);
}

#ifndef AS1_E2E_OVER_JACK
// The instrument's ports are pulled in process only.
TEST_F(BankPageRoad, UnpluggedInstrumentTheChoiceShowsTheCopyAndThePageKeepsWorking)
{
    startEditor();
    Zub_ProgListCont& factory4 = bankList(kFactory4);
    Zub_ProgListCont& user2 = bankList(kUser2);
    const Bytes ours = editorSlot(kFactory4, 30);
    ASSERT_FALSE(ours.empty());
    ASSERT_NE(editorEditBuffer(), ours);
    unplugInstrument();
    ErrorLineCapture errors;

    chooseRow(factory4, 30, 100);

    EXPECT_EQ(editorEditBuffer(), ours);
    EXPECT_EQ(displayedPlace(), QStringLiteral("F-4 P 31"));
    EXPECT_EQ(factory4.Row, 30);
    EXPECT_EQ(errors.lines().size(), 1u) << errors.text();

    // The next choice on another list is handled the same way.
    chooseRow(user2, 7, 140);

    EXPECT_EQ(editorEditBuffer(), editorSlot(kUser2, 7));
    EXPECT_EQ(displayedPlace(), QStringLiteral("U-2 P 08"));
    EXPECT_EQ(user2.Row, 7);
    EXPECT_EQ(factory4.Row, -1) << "the other list's selection is cleared";
    EXPECT_EQ(errors.lines().size(), 2u) << errors.text();
    EXPECT_TRUE(instrument().received().empty());
}
#endif

} // namespace
