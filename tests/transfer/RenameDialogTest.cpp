/*
 * Exercises the rename dialog against instrument slots, the edit buffer, snapshots, the library
 * and phantom rows. For each target it checks the layout, what a confirm stores, whether it
 * records undo and what it sends, and what Cancel or an unreachable target leaves alone. Each test
 * opens the shared dialog through renwin(), binds it with Set_Rename, Set_RenameLib or
 * Set_RenamePhan, types through typeName, then presses OK (PushButton2) or Cancel (PushButton1).
 * Library and phantom renames are observed through the link objects these tests install for their
 * own lifetime. settle() runs before a later dialog opens, so the closed one is gone first.
 */
#include "ProgramDialogFixture.h"

#include "library/LibrarianListsLink.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/PageInFront.h"
#include "model/PhantomLink.h"
#include "model/UndoClass.h"
#include "sysex/QSnapShots.h"
#include "transfer/RenameDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Holds the librarian link for its lifetime and counts displayCats calls, so a library rename can
// be shown to redraw its categories once; the destructor empties the link slot again.
class RecordingLibrarian : public LibrarianListsLink {
public:
    RecordingLibrarian() { LibrarianListsLink::slot.install(this); }
    ~RecordingLibrarian() override { LibrarianListsLink::slot.install(nullptr); }
    void refreshBankList() override { }
    void setDefaultRowHeights(std::int64_t) override { }
    void displayCats() override { ++displayed; }
    int displayed = 0;
};

// A selected phantom bank of one program, at index 5.
class OnePhantomProgram : public PhantomLink {
public:
    // Installs itself as the phantom link and keeps what install returned, which the destructor
    // puts back, so later code sees the earlier link again.
    explicit OnePhantomProgram(TZ_program held)
        : program(std::move(held))
    {
        previous_ = PhantomLink::slot.install(this);
    }
    ~OnePhantomProgram() override { PhantomLink::slot.install(previous_); }
    bool EXE_AddCurrentProg(const std::string&, std::int64_t, bool) override { return false; }
    const TZ_program* PHAN_P(std::int64_t index) const override { return index == 5 ? &program : nullptr; }
    void Update_Row(std::int64_t index, const TZ_program& renamed) override
    {
        // ASSERT_EQ returns from this void method on a mismatch, so a write to any other row
        // neither changes program nor counts as an update.
        ASSERT_EQ(index, 5);
        program = renamed;
        ++updates;
    }
    TZ_program program;
    int updates = 0;

private:
    PhantomLink* previous_ = nullptr;
};

class RenameDialogTest : public ProgramDialogTest {
public:
    // Replaces the line the way typing does, through QLineEdit's selection and insert rather than
    // setText.
    static void typeName(RenameDialog& dialog, const QString& text)
    {
        dialog.EText().selectAll();
        // Typed over the selection, as the user replaces the name.
        dialog.EText().insert(text);
    }

    // Program messages sent: (command byte, length).
    std::vector<std::pair<int, std::size_t>> programMessages() const
    {
        // at() throws on a message shorter than ten bytes, failing the test instead of reading
        // past the end.
        std::vector<std::pair<int, std::size_t>> found;
        for (const Sent& message : sent())
            found.emplace_back(message.bytes.at(9), message.bytes.size());
        return found;
    }
};

TEST_F(RenameDialogTest, OpensFixedWithTheTrimmedNameSelected)
{
    // The two leading spaces check that the dialog trims the name before filling and selecting the
    // edit line.
    putSlot(3, 57, "  Warm Pad", 24, 5);
    RenameDialog& dialog = renwin();
    dialog.Set_Rename(*Declaration_Module::QVM_PROG[3][57], 3, 57, "BN");
    EXPECT_EQ(dialog.windowTitle(), "Rename ");
    EXPECT_EQ(dialog.size(), QSize(291, 101));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.EText().geometry(), QRect(42, 14, 209, 23));
    EXPECT_EQ(dialog.Categ1().geometry(), QRect(40, 40, 111, 20));
    EXPECT_EQ(dialog.Categ1().text(), "Program Category:");
    EXPECT_EQ(dialog.Categ().geometry(), QRect(163, 40, 108, 20));
    EXPECT_EQ(dialog.PushButton1().geometry(), QRect(71, 68, 69, 22));
    EXPECT_EQ(dialog.PushButton2().geometry(), QRect(152, 68, 69, 22));
    EXPECT_TRUE(dialog.PushButton2().isDefault());
    EXPECT_EQ(dialog.EText().text(), "Warm Pad");
    EXPECT_EQ(dialog.EText().selectedText(), "Warm Pad");
    EXPECT_EQ(dialog.Categ().text(), "Pads");
    EXPECT_TRUE(dialog.Categ().isVisibleTo(&dialog));
    // While the dialog is open, renwin() hands back the same instance.
    EXPECT_EQ(&renwin(), &dialog);
}

TEST_F(RenameDialogTest, BankSlotRenameIsRecordedWrittenAndUndoneOnTheBankPage)
{
    const Bytes warm = putSlot(3, 57, "Warm Pad", 24, 5);
    RenameDialog& dialog = renwin();
    dialog.Set_Rename(*Declaration_Module::QVM_PROG[3][57], 3, 57, "BN");
    typeName(dialog, "Cold Pad");
    // The category menu answers with the index of Strings, which the slot then holds as category
    // 3.
    prompts->expectPopUpMenuTree(static_cast<int>(categoryNamed("Strings")));
    press(dialog.Categ());

    dialog.PushButton2().click();

    ASSERT_EQ(undoRecords(), 1);
    const UndoRecord& record = DI1_Module::UNDO_DATA.Records.back();
    EXPECT_EQ(record.ActionType, 5);
    EXPECT_EQ(record.Action, 3057);
    EXPECT_EQ(record.Image, warm);
    // The new name is padded with spaces to 20 characters before it is stored.
    EXPECT_EQ(slotName(3, 57), "Cold Pad            ");
    EXPECT_EQ(slotCategory(3, 57), 3);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].bytes.size(), 1184u);
    // 0x39 is 57, so the single write names bank 3, slot 57.
    EXPECT_EQ(writes()[0], std::make_pair(3, 0x39));
    settle();
    EXPECT_FALSE(renameDialogExists());

    // Undo runs with the banks page current; it restores the image, name and category 24 and sends
    // the old program to the same slot again.
    DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kBanksPage;
    DI1_Module::UnDo_Function();
    EXPECT_EQ(slot(3, 57), warm);
    EXPECT_EQ(slotName(3, 57), name20("Warm Pad"));
    EXPECT_EQ(slotCategory(3, 57), 24);
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(writes()[1], std::make_pair(3, 0x39));
}

TEST_F(RenameDialogTest, UnchangedSlotStillRecordsAndWritesAndAnEmptyNameIsBlanks)
{
    putSlot(3, 57, "Warm Pad", 24, 5);
    renwin().Set_Rename(*Declaration_Module::QVM_PROG[3][57], 3, 57, "BN");
    renwin().PushButton2().click();
    EXPECT_EQ(undoRecords(), 1);
    EXPECT_EQ(sent().size(), 1u);
    // The stored name is still the padded original, so the record and the send happened without
    // any change.
    EXPECT_EQ(slotName(3, 57), name20("Warm Pad"));
    settle();

    RenameDialog& dialog = renwin();
    dialog.Set_Rename(*Declaration_Module::QVM_PROG[3][57], 3, 57, "BN");
    // clear() leaves no text; the confirm stores twenty spaces rather than refusing the name.
    dialog.EText().clear();
    dialog.PushButton2().click();
    EXPECT_EQ(slotName(3, 57), std::string(20, ' '));
}

// A rename that cannot reach its slot stores, records and sends nothing.
TEST_F(RenameDialogTest, SlotRenameWithoutAnOutputOrOutsideTheSlotsChangesNothing)
{
    const Bytes warm = putSlot(3, 57, "Warm Pad", 24, 5);
    // With the synth unplugged, OK shows the connection message, keeps the dialog open and leaves
    // the slot and undo list alone; Cancel then closes it.
    world->unplug(synth);
    prompts->expectMessage("Check connection.");
    RenameDialog& dialog = renwin();
    dialog.Set_Rename(*Declaration_Module::QVM_PROG[3][57], 3, 57, "BN");
    typeName(dialog, "Cold Pad");
    dialog.PushButton2().click();
    EXPECT_TRUE(prompts->allShown());
    EXPECT_EQ(slot(3, 57), warm);
    EXPECT_EQ(undoRecords(), 0);
    EXPECT_TRUE(dialog.isVisible());
    dialog.PushButton1().click();
    settle();

    TZ_program outside = programNamed("Outside", 9);
    // Bank 10, slot 99 and bank -1 each fall outside the slot grid.
    for (const auto& [bank, number] : { std::pair { 10, 0 }, std::pair { 3, 99 }, std::pair { -1, 5 } }) {
        RenameDialog& again = renwin();
        again.Set_Rename(outside, bank, number, "BN");
        typeName(again, "Cold Pad");
        again.PushButton2().click();
        settle();
    }
    EXPECT_EQ(undoRecords(), 0);
    EXPECT_TRUE(sent().empty());
    // The program handed to Set_Rename keeps its name, so a refused rename leaves that object
    // untouched as well.
    EXPECT_EQ(outside.Name(), name20("Outside"));
}

TEST_F(RenameDialogTest, EditBufferRenameSendsTheEditBufferAndWritesNoSlot)
{
    const Bytes slotBefore = putSlot(6, 22, "Deep Drone", 22, 3);
    RenameDialog& dialog = renwin();
    // The ED kind ignores bank and slot: it renames the edit buffer and sends one message with
    // command byte 0x03 and 1182 bytes, with no undo record and no slot change.
    dialog.Set_Rename(Declaration_Module::EVL_EDIT, 0, 0, "ED");
    typeName(dialog, "Deeper");
    dialog.PushButton2().click();
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), name20("Deeper"));
    ASSERT_EQ(programMessages().size(), 1u);
    EXPECT_EQ(programMessages()[0], std::make_pair(0x03, std::size_t { 1182 }));
    EXPECT_EQ(slot(6, 22), slotBefore);
    EXPECT_EQ(undoRecords(), 0);
}

TEST_F(RenameDialogTest, SnapshotRenameChangesTheSnapshotAndRedrawsItsRow)
{
    QSnapShots::AddSnapShot(programNamed("Snap A", 1));
    QSnapShots::AddSnapShot(programNamed("Snap B", 2));
    std::vector<std::int64_t> rows;
    // SnapList receives each row the dialog redraws; it is cleared at the end so the lambda
    // holding a reference to rows does not outlive the test.
    QSnapShots::SnapList = [&rows](std::int64_t row) { rows.push_back(row); };
    RenameDialog& dialog = renwin();
    dialog.Set_Rename(*QSnapShots::SnapPrg[1], 0, 1, "SN");
    typeName(dialog, "Snap Z");
    prompts->expectPopUpMenuTree(12);
    // Pressing the Program Category label opens the same category menu, here answered with 12.
    press(dialog.Categ1());
    dialog.PushButton2().click();
    EXPECT_EQ(QSnapShots::SnapPrg[1]->Name(), name20("Snap Z"));
    EXPECT_EQ(QSnapShots::SnapPrg[1]->Cat(), 12);
    EXPECT_EQ(QSnapShots::SnapPrg[0]->Name(), name20("Snap A"));
    EXPECT_EQ(rows, std::vector<std::int64_t> { 1 });
    EXPECT_TRUE(sent().empty());
    QSnapShots::SnapList = nullptr;
}

TEST_F(RenameDialogTest, LibraryAndPhantomRenamesHideTheCategoryAndKeepIt)
{
    RecordingLibrarian librarian;
    Library_Class& library = *NewLibrary_Module::PLIB;
    // The same record goes into category 18 twice, so renaming entry 1 can be told apart from
    // entry 0.
    TZ_program::Image record = programNamed("Lib One", 4).GetData();
    library.AddItem(record, 18);
    library.AddItem(record, 18);
    RenameDialog& dialog = renwin();
    dialog.Set_RenameLib(18, 1, "LL");
    EXPECT_EQ(dialog.EText().text(), "Lib One");
    // Library renames offer no category choice: the field and its label are both hidden, and the
    // stored category stays 18.
    EXPECT_FALSE(dialog.Categ().isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Categ1().isVisibleTo(&dialog));
    // ö is not ASCII; the library stores it as ?.
    typeName(dialog, QStringLiteral("Lib Zwö"));
    dialog.PushButton2().click();
    EXPECT_EQ(library.get_Name(18, 1), name20("Lib Zw?"));
    EXPECT_EQ(library.get_Name(18, 0), name20("Lib One"));
    EXPECT_EQ(library.get_Cat(18, 1), 18);
    EXPECT_EQ(librarian.displayed, 1);
    settle();

    TZ_program phantom = programNamed("Ghost", 6);
    phantom.SetCat(16);
    OnePhantomProgram collection(phantom);
    RenameDialog& phantomDialog = renwin();
    // Set_RenamePhan takes only the row: the dialog reads the program through PHAN_P and writes it
    // back once through Update_Row, keeping category 16.
    phantomDialog.Set_RenamePhan(5);
    EXPECT_EQ(phantomDialog.Typex, "PHAN");
    EXPECT_EQ(phantomDialog.EText().text(), "Ghost");
    EXPECT_FALSE(phantomDialog.Categ().isVisibleTo(&phantomDialog));
    typeName(phantomDialog, "Ghostly");
    phantomDialog.PushButton2().click();
    EXPECT_EQ(collection.updates, 1);
    EXPECT_EQ(collection.program.Name(), name20("Ghostly"));
    EXPECT_EQ(collection.program.Cat(), 16);
    settle();

    // A fresh window: the labels show again.
    putSlot(3, 57, "Warm Pad", 24, 5);
    RenameDialog& slotDialog = renwin();
    slotDialog.Set_Rename(*Declaration_Module::QVM_PROG[3][57], 3, 57, "BN");
    EXPECT_TRUE(slotDialog.Categ().isVisibleTo(&slotDialog));
    // Neither the library nor the phantom rename, nor the unconfirmed slot dialog, sent any
    // message.
    EXPECT_TRUE(sent().empty());
}

TEST_F(RenameDialogTest, CancelStoresNothing)
{
    const Bytes warm = putSlot(3, 57, "Warm Pad", 24, 5);
    RenameDialog& dialog = renwin();
    dialog.Set_Rename(*Declaration_Module::QVM_PROG[3][57], 3, 57, "BN");
    typeName(dialog, "Cold Pad");
    // Cancel after typing destroys the dialog without storing, recording or sending.
    dialog.PushButton1().click();
    settle();
    EXPECT_FALSE(renameDialogExists());
    EXPECT_EQ(slot(3, 57), warm);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(undoRecords(), 0);
}

} // namespace
