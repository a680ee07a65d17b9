// The program pickers over the cable: a slot swap between two bank lists
// writes both programs into the instrument's memory, and a quick program
// picked in the "Select Program" window sets the instrument's globals.
#include "EndToEndTest.h"
#include "ErrorLineCapture.h"
#include "InstrumentMessages.h"
#include "InstrumentProtocol.h"
#include "editor/EditXWindow.h"
#include "globals/Glob_Con.h"
#include "library/ProgSelClass.h"
#include "library/ProgSelect.h"
#include "midi/EditorChannel.h"
#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "platform/HandlerGuard.h"
#include "shell/ModPop.h"
#include "widgets/Bank_ModuleGrids.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>

namespace {

using PickerRoad = EndToEndTest;

constexpr int kRowHeight = 46;

// Two style-0 lists of a control array, as the bank page's lists of banks
// 4 (U-5) and 8 (F-4) are, and a drag from row `from` of the first dropped
// on row `to` of the second. Drag and drop go through the lists' own drag
// functions; the drop runs inside the handler guard as the framework's drop
// event does.
struct BankLists {
    BankLists()
    {
        for (auto* grid : { &u5, &f4 }) {
            grid->setGeometry(0, 0, 230, 11 * kRowHeight);
            grid->Style = 0;
            grid->open();
        }
        u5.Index = 4;
        f4.Index = 8;
        Bank_Module::Populate_Bank(4, u5);
        Bank_Module::Populate_Bank(8, f4);
    }

    void swap(int from, int to)
    {
        u5.SetPosition(from - 2);
        u5.RunDrag = [this, to](QDrag& drag) {
            f4.SetPosition(0);
            ASSERT_TRUE(f4.DragOver(drag.mimeData(), true, 30, to * kRowHeight + 10));
            HandlerGuard::run("program grid drop", [&] { f4.DropObject(drag.mimeData(), true); });
        };
        const QPointF at(40, 2 * kRowHeight + 10);
        const QPointF away = at + QPointF(10, 20);
        QMouseEvent press(
            QEvent::MouseButtonPress, at, u5.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::AltModifier);
        QApplication::sendEvent(&u5, &press);
        QMouseEvent move(QEvent::MouseMove, away, u5.mapToGlobal(away), Qt::NoButton, Qt::LeftButton, Qt::AltModifier);
        QApplication::sendEvent(&u5, &move);
        QMouseEvent release(
            QEvent::MouseButtonRelease, away, u5.mapToGlobal(away), Qt::LeftButton, Qt::NoButton, Qt::AltModifier);
        QApplication::sendEvent(&u5, &release);
    }

    ZubGridCont u5;
    ZubGridCont f4;
};

TEST_F(PickerRoad, ASwapBetweenTwoBankListsExchangesTheInstrumentsSlots)
{
    startEditor();
    const Bytes x = instrument().program(4, 60);
    const Bytes y = instrument().program(8, 2);
    ASSERT_NE(x, y);
    // The editor's copies, as a bank receive leaves them.
    Declaration_Module::QVM_PROG[4][60]->SetData(x);
    Declaration_Module::QVM_PROG[8][2]->SetData(y);
    const Bytes editBuffer = editorEditBuffer();

    BankLists lists;
    lists.swap(60, 2);

    EXPECT_TRUE(waitFor([&] { return instrument().program(8, 2) == x && instrument().program(4, 60) == y; }));
    const std::vector<Bytes> sent = receivedBeforeMarker();
    ASSERT_EQ(sent.size(), 2u) << describe(sent);
    EXPECT_EQ(sent[0], InstrumentMessages::programDump(8, 2, x));
    EXPECT_EQ(sent[1], InstrumentMessages::programDump(4, 60, y));
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 12),
        Bytes({ 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x02, 0x08, 0x02 }));
    EXPECT_EQ(Bytes(sent[1].begin(), sent[1].begin() + 12),
        Bytes({ 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x02, 0x04, 0x3C }));
    EXPECT_EQ(editorSlot(8, 2), x);
    EXPECT_EQ(editorSlot(4, 60), y);
    EXPECT_EQ(Bank_Module::Exch_Bn_A, -1);
    EXPECT_EQ(Bank_Module::Exch_Pr_A, -1);
    EXPECT_EQ(Bank_Module::Exch_Bn_B, -1);
    EXPECT_EQ(Bank_Module::Exch_Pr_B, -1);
    EXPECT_EQ(editorEditBuffer(), editBuffer) << "the edit buffer is left alone";
    EXPECT_EQ(lists.u5.Row, 60) << "selections untouched";
    EXPECT_EQ(lists.f4.Row, -1);
}

TEST_F(PickerRoad, ASilentInstrumentGetsBothWritesAndTheEditorKeepsTheSwap)
{
    startEditor();
    const Bytes x = editorSlot(4, 60);
    const Bytes y = editorSlot(8, 2);
    instrument().setSilent(true);
    BankLists lists;
    lists.swap(60, 2);
    if (!overJack())
        passTime(2000);
    const std::vector<Bytes> sent = receivedBeforeMarker();
    EXPECT_EQ(sent.size(), 2u) << describe(sent);
    EXPECT_EQ(editorSlot(8, 2), x);
    EXPECT_EQ(editorSlot(4, 60), y);
}

#ifndef AS1_E2E_OVER_JACK
// The instrument process cannot be unplugged from the server mid-handler; the one in this process can.
TEST_F(PickerRoad, UnpluggedBeforeTheSecondWriteTheEditorsBanksStillHoldTheSwap)
{
    startEditor();
    const Bytes x = editorSlot(4, 60);
    const Bytes y = editorSlot(8, 2);
    const Bytes theirs = instrument().program(4, 60);
    const auto write = Bank_Module::writeProgram.current();
    int writes = 0;
    Bank_Module::writeProgram = [&](const TZ_program& program, std::int64_t bank, std::int64_t number, bool refresh) {
        if (++writes == 2)
            unplugInstrument();
        write(program, bank, number, refresh);
    };
    ErrorLineCapture errors;
    BankLists lists;
    lists.swap(60, 2);
    Bank_Module::writeProgram = write;

    EXPECT_EQ(writes, 2);
    // Whatever the MIDI layer makes of the lost port, it ends at most this
    // handler, with at most one line.
    EXPECT_LE(errors.lines().size(), 1u) << errors.text();
    EXPECT_EQ(editorSlot(8, 2), x);
    EXPECT_EQ(editorSlot(4, 60), y);
    EXPECT_EQ(instrument().program(8, 2), x) << "the first write went out";
    EXPECT_EQ(instrument().program(4, 60), theirs) << "the second did not arrive";
}
#endif

TEST_F(PickerRoad, AQuickProgramPickSetsTheInstrumentsGlobals)
{
    startEditor();
    Key_Piano_Module::MIDI_CH = 0;
    ModPop::EditorsListMenu("Global");
    ASSERT_NE(Glob_Con::current(), nullptr);
    instrument().clearReceived();

    ProgSelect& window = ProgSelect::instance();
    window.present(ProgSelClass::kModeQuickProgram, 9);
    window.show();
    QTest::mouseClick(&window.ProgSel().ButB(7), Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
    QTableWidget& rows = window.ProgSel().PrGrid();
    rows.scrollToItem(rows.item(30, 0));
    QTest::mouseClick(
        rows.viewport(), Qt::LeftButton, Qt::NoModifier, rows.visualRect(rows.model()->index(30, 1)).center());

    const std::size_t bankEntry = *InstrumentProtocol::globalEntryForNrpn(1072);
    const std::size_t programEntry = *InstrumentProtocol::globalEntryForNrpn(1059);
    EXPECT_TRUE(
        waitFor([&] { return instrument().globals()[bankEntry] == 7 && instrument().globals()[programEntry] == 30; }));
    const std::vector<Bytes> sent = receivedBeforeMarker();
    EXPECT_EQ(nrpnsIn(sent), (std::vector<std::pair<std::int64_t, std::int64_t>> { { 1072, 7 }, { 1059, 30 } }));
    window.hide();
}

} // namespace
