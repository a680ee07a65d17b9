/*
 * Drives the Write dialog in a test application: its layout and resizing, the edit-buffer request
 * and refill of the fields on each activation, the category menu, and what OK does with the typed
 * name and chosen slot. The fixture fills two banks with named programs so that list rows and
 * stored slots can be compared, and open() shows and activates the dialog as a user would. Sent
 * messages are sorted by content into exact edit-buffer requests and program writes. The failure
 * cases check that nothing is stored or recorded for undo and that the dialog stays open.
 */
#include "ProgramDialogFixture.h"

#include "model/Declaration_Module.h"
#include "model/UndoClass.h"
#include "transfer/WriteDialog.h"
#include "widgets/DialogCategory.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// The exact bytes the dialog sends on each activation. requestsSent counts the messages equal to
// them.
const Bytes kEditBufferRequest = { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x06, 0xF7 };

class WriteDialogTest : public ProgramDialogTest {
public:
    // All 99 slots of banks 6 and 1 get distinct names, which the list shows under F-2 and U-2.
    WriteDialogTest()
    {
        for (int k = 0; k < 99; ++k) {
            putSlot(6, k, "F2 " + std::to_string(k), 1, 100 + static_cast<unsigned>(k));
            putSlot(1, k, "U2 " + std::to_string(k), 2, 300 + static_cast<unsigned>(k));
        }
    }

    // The dialog as the user meets it: shown and active.
    WriteDialog& open()
    {
        // writesnd creates the dialog or returns the open one. Making it active and then settling
        // lets its activation handling run, and that handling sends the request and refills the
        // fields.
        WriteDialog& dialog = writesnd();
        QApplication::setActiveWindow(&dialog);
        settle();
        return dialog;
    }

    // Each match adds one, since the bool comparison converts to 0 or 1.
    int requestsSent() const
    {
        int count = 0;
        for (const Sent& message : sent())
            count += message.bytes == kEditBufferRequest;
        return count;
    }

    // Every program write sent.
    std::vector<Bytes> programWrites() const
    {
        // A message counts as a program write when it is longer than nine bytes and its tenth byte
        // is 0x02. The size check keeps index 9 in range.
        std::vector<Bytes> found;
        for (const Sent& message : sent()) {
            if (message.bytes.size() > 9 && message.bytes[9] == 0x02)
                found.push_back(message.bytes);
        }
        return found;
    }

    // -1 stands for no selection. Otherwise the result is the top row of the first selected range.
    static int selectedRow(const WriteDialog& dialog)
    {
        const auto ranges = dialog.BankCombo().selectedRanges();
        return ranges.isEmpty() ? -1 : ranges.first().topRow();
    }

    static void typeName(WriteDialog& dialog, const QString& text)
    {
        // Selecting all first makes insert replace the whole name.
        dialog.sper().selectAll();
        // Typed over the selection, as the user replaces the name.
        dialog.sper().insert(text);
    }
};

// Only the height may change. At 500 × 400 both buttons move down by the 106 the height grew and
// the list becomes 282 tall, while a width of 700 is refused.
TEST_F(WriteDialogTest, LayoutHoldsItsBoxesAndOnlyTheListAndButtonsFollowTheHeight)
{
    WriteDialog& dialog = open();
    EXPECT_EQ(dialog.windowTitle(), "Write Program to Vovaze AS-1");
    EXPECT_EQ(dialog.size(), QSize(500, 294));
    EXPECT_EQ(dialog.minimumSize(), QSize(500, 290));
    EXPECT_EQ(dialog.maximumSize(), QSize(500, 32000));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.Label1().geometry(), QRect(20, 10, 82, 15));
    EXPECT_EQ(dialog.Label1().text(), "Destination:");
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(dialog.ZubB(k).geometry(), QRect(120 + 62 * k, 10, 60, 18)) << k;
        EXPECT_EQ(dialog.ZubB(k).Caption, QStringLiteral("U - %1").arg(k + 1));
    }
    EXPECT_EQ(dialog.Label3().geometry(), QRect(120, 41, 70, 16));
    EXPECT_EQ(dialog.sper().geometry(), QRect(195, 37, 193, 24));
    EXPECT_EQ(dialog.Categ11().geometry(), QRect(20, 70, 115, 22));
    EXPECT_EQ(dialog.Categ().geometry(), QRect(155, 70, 155, 22));
    EXPECT_EQ(dialog.BankCombo().geometry(), QRect(20, 98, 368, 180));
    EXPECT_EQ(dialog.scl().geometry(), QRect(402, 214, 85, 22));
    EXPECT_EQ(dialog.oks().geometry(), QRect(402, 248, 86, 22));
    EXPECT_TRUE(dialog.oks().isDefault());
    const QTableWidget& list = dialog.BankCombo();
    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.columnWidth(0), 60);
    EXPECT_EQ(list.columnWidth(1), 170);
    EXPECT_FALSE(list.horizontalHeader()->isVisible());
    EXPECT_EQ(list.rowHeight(50), 22);
    EXPECT_TRUE(list.showGrid());

    dialog.resize(500, 400);
    EXPECT_EQ(dialog.BankCombo().geometry(), QRect(20, 98, 368, 282));
    EXPECT_EQ(dialog.scl().geometry(), QRect(402, 320, 85, 22));
    EXPECT_EQ(dialog.oks().geometry(), QRect(402, 354, 86, 22));
    dialog.resize(700, 400);
    EXPECT_EQ(dialog.width(), 500);
}

// Activation fills the name, category and bank, and row 22 shows as P 23 because slots are
// displayed from 1. Switching to bank 1 relabels the rows as U-2 and brings the selection back to
// 22 without another request. Reactivating sends a second request and resets the typed name and
// the bank.
TEST_F(WriteDialogTest, EachActivationRequestsTheEditBufferAndRefillsEveryField)
{
    WriteDialog& dialog = open();
    EXPECT_EQ(requestsSent(), 1);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(dialog.sper().text(), "Deep Drone");
    EXPECT_EQ(dialog.Categ().text(), "Noise");
    EXPECT_EQ(DialogCategories::writesnd.categX, 22);
    EXPECT_EQ(dialog.P_Prog, 6);
    ASSERT_EQ(dialog.BankCombo().rowCount(), 99);
    EXPECT_EQ(selectedRow(dialog), 22);
    EXPECT_EQ(dialog.BankCombo().item(22, 0)->text(), "F-2 P 23");
    EXPECT_EQ(dialog.BankCombo().item(22, 1)->text().toStdString(), name20("F2 22"));
    EXPECT_EQ(dialog.BankCombo().item(0, 0)->text(), "F-2 P 01");

    // Another bank keeps the slot number, whatever row was chosen before.
    dialog.BankCombo().selectRow(40);
    // Acts as a press of the button captioned "U - 2".
    dialog.ZubB(1).Changed();
    EXPECT_EQ(dialog.P_Prog, 1);
    EXPECT_EQ(dialog.BankCombo().item(22, 0)->text(), "U-2 P 23");
    EXPECT_EQ(dialog.BankCombo().item(98, 1)->text().toStdString(), name20("U2 98"));
    EXPECT_EQ(selectedRow(dialog), 22);
    EXPECT_EQ(requestsSent(), 1);

    // Back after another window was active: typed text and choices go.
    typeName(dialog, "Typed");
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    settle();
    QApplication::setActiveWindow(&dialog);
    settle();
    EXPECT_EQ(requestsSent(), 2);
    EXPECT_EQ(dialog.sper().text(), "Deep Drone");
    EXPECT_EQ(dialog.P_Prog, 6);
    EXPECT_EQ(selectedRow(dialog), 22);
}

// The two menu answers are queued: 7 for the first press and -1 for the second. Both labels open
// the same 26-entry menu, and -1 leaves the label and categX as chosen before.
TEST_F(WriteDialogTest, CategoryLabelsOpenTheNamesAndOnlyAChoiceChangesThem)
{
    WriteDialog& dialog = open();
    prompts->expectPopUpMenuTree(7).expectPopUpMenuTree(-1);
    press(dialog.Categ11());
    EXPECT_EQ(dialog.Categ().text(), "Sync");
    EXPECT_EQ(DialogCategories::writesnd.categX, 7);
    press(dialog.Categ());
    EXPECT_EQ(dialog.Categ().text(), "Sync");
    EXPECT_EQ(DialogCategories::writesnd.categX, 7);
    ASSERT_EQ(prompts->shown().size(), 2u);
    EXPECT_EQ(prompts->shown()[0].items.size(), 26);
    EXPECT_EQ(prompts->shown()[0].items[25], "Arpeggiator");
}

// OK stores the typed name in the edit buffer, padded to 20 with ö and ß each shown as ?, and puts
// category 7 at image byte 106. It sends one 1184-byte write whose bytes 10 and 11 are 1 and 0x16
// = 22, the chosen bank and row. Only slot 22 of bank 1 changes, bank 1 is redrawn, no undo record
// is added, and the dialog is gone after settling.
TEST_F(WriteDialogTest, OkNamesTheEditBufferAndWritesItIntoTheChosenSlotOnly)
{
    WriteDialog& dialog = open();
    dialog.ZubB(1).Changed();
    prompts->expectPopUpMenuTree(7);
    press(dialog.Categ());
    typeName(dialog, QStringLiteral("Größer Pad"));
    const std::int64_t undoBefore = undoRecords();
    redrawn.clear();

    dialog.oks().click();

    const TZ_program& edit = Declaration_Module::EVL_EDIT;
    EXPECT_EQ(edit.Name(), "Gr??er Pad          ");
    EXPECT_EQ(edit.image()[106], 7);
    const std::vector<Bytes> written = programWrites();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].size(), 1184u);
    EXPECT_EQ(written[0][10], 0x01);
    EXPECT_EQ(written[0][11], 0x16);
    EXPECT_EQ(slot(1, 22), edit.GetData());
    EXPECT_EQ(slotName(6, 22), name20("F2 22"));
    EXPECT_NE(std::find(redrawn.begin(), redrawn.end(), 1), redrawn.end());
    EXPECT_EQ(undoRecords(), undoBefore);
    settle();
    EXPECT_FALSE(writeDialogExists());
}

// The field holds the name without the blanks that pad it to 20 bytes, so
// what the user types at the cursor follows the name; the write pads it again.
TEST_F(WriteDialogTest, TheNameShowsWithoutItsPaddingAndTypingAtItsEndExtendsIt)
{
    // The cursor starts at 10, the end of "Deep Drone", so " 2" is appended, and OK pads the 12
    // characters back to 20.
    WriteDialog& dialog = open();
    QLineEdit& field = dialog.sper();
    EXPECT_EQ(field.text(), "Deep Drone");
    EXPECT_EQ(field.cursorPosition(), 10);

    QTest::keyClicks(&field, " 2");
    dialog.oks().click();

    EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), "Deep Drone 2        ");
    EXPECT_EQ(slotName(6, 22), "Deep Drone 2        ");
    const std::vector<Bytes> written = programWrites();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].size(), 1184u);
}

// What OK stores of the typed name, and what leaves everything as it was.
TEST_F(WriteDialogTest, NamesAreCutAndCancelOrAnEmptySelectionStoreNothing)
{
    {
        // Each block opens a fresh dialog. In the first, 26 typed characters are cut to 20. In the
        // second, Cancel destroys the dialog and stores nothing. In the third, OK is disabled
        // without a selected row, and even calling its action leaves the dialog open until a row
        // is selected again.
        WriteDialog& dialog = open();
        typeName(dialog, "Twenty-six characters long");
        dialog.oks().click();
        EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), "Twenty-six character");
        EXPECT_EQ(slotName(6, 22), "Twenty-six character");
        settle();
    }
    const Bytes edit = Declaration_Module::EVL_EDIT.GetData();
    const Bytes before = slot(6, 22);
    const std::size_t sentBefore = programWrites().size();
    {
        WriteDialog& dialog = open();
        typeName(dialog, "Other");
        dialog.scl().click();
        settle();
        EXPECT_FALSE(writeDialogExists());
    }
    {
        WriteDialog& dialog = open();
        typeName(dialog, "Other");
        dialog.BankCombo().clearSelection();
        EXPECT_FALSE(dialog.oks().isEnabled());
        dialog.oks_Action();
        EXPECT_TRUE(dialog.isVisible());
        dialog.BankCombo().selectRow(3);
        EXPECT_TRUE(dialog.oks().isEnabled());
        dialog.scl().click();
    }
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), edit);
    EXPECT_EQ(slot(6, 22), before);
    EXPECT_EQ(programWrites().size(), sentBefore);
}

// A failed send and then an unplugged output each bring one "Check connection." prompt, queued
// before each click. The edit buffer, slot 22, the sent writes and the undo records all stay as
// they were, and the dialog remains open.
TEST_F(WriteDialogTest, WithoutAnOutputOrWithAFailedSendNothingIsAppliedAndTheDialogStays)
{
    const Bytes edit = Declaration_Module::EVL_EDIT.GetData();
    const Bytes before = slot(6, 22);
    WriteDialog& dialog = open();
    prompts->expectPopUpMenuTree(7);
    press(dialog.Categ());
    typeName(dialog, "Changed");

    world->failSendNumber(1);
    prompts->expectMessage("Check connection.");
    dialog.oks().click();
    EXPECT_TRUE(prompts->allShown());

    world->unplug(synth);
    prompts->expectMessage("Check connection.");
    dialog.oks().click();

    EXPECT_TRUE(prompts->allShown());
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), edit);
    EXPECT_EQ(slot(6, 22), before);
    EXPECT_TRUE(programWrites().empty());
    EXPECT_EQ(undoRecords(), 0);
    settle();
    EXPECT_TRUE(writeDialogExists());
    EXPECT_TRUE(dialog.isVisible());
}

// A second writesnd returns the same object, and only one WriteDialog exists among the top-level
// widgets.
TEST_F(WriteDialogTest, OpeningAgainReusesTheOpenDialog)
{
    WriteDialog& first = open();
    WriteDialog& second = writesnd();
    EXPECT_EQ(&first, &second);
    int dialogs = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        dialogs += dynamic_cast<WriteDialog*>(widget) != nullptr;
    EXPECT_EQ(dialogs, 1);
}

} // namespace
