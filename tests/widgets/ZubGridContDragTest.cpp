/*
 * Tests row drags between ZubGridCont grids, the Bank_Module program exchange they drive, the list
 * fills, and the ProgramDragData tag table. The fixture fills banks 0–9 with programs named after
 * their slots and records every program write. It also replaces each grid's RunDrag, so a drag
 * records what it carries and can run drop calls while it is still "running". The exchange keeps
 * state in Bank_Module globals between calls: DPR, dragprg_OBJ, Exch_Bn/Pr A and B, and
 * EXCH_PROG_A/B. A press records source A, DragOver records target B, and DropObject carries out
 * the swap.
 */
#include "GridTestSupport.h"
#include "WidgetTestSupport.h"

#include "model/Bank_Module.h"
#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/GeneratorArrays.h"
#include "model/MissingObjectError.h"
#include "widgets/Bank_ModuleGrids.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ZubGridCont.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace WidgetTestSupport;
using namespace GridTestSupport;

namespace {

// One recorded writeProgram call; the boolean argument is not kept. The defaulted == lets whole
// vectors of writes be compared.
struct Write {
    std::string name;
    std::int64_t bank;
    std::int64_t number;
    bool operator==(const Write&) const = default;
};

// What a running drag showed while it ran.
struct SeenDrag {
    QStringList formats;
    QByteArray payload;
    QImage picture;
    bool dragFlag = false;
    bool heldInDPR = false;
};

// Dereferences the slot, so the slot must hold a program.
std::string nameAt(std::int64_t bank, std::int64_t program)
{
    return Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)]->trimName();
}

// The editor's banks filled with programs named after their slots, the
// program writes recorded, and grids as the bank page (a control array
// indexed by bank, style 0) and the pickers (outside an array, style 1) have
// them.
class RowDragTest : public testing::Test {
protected:
    // Banks 0–9, slots 0–98. The second program argument is the category b % 3, so category 1 is
    // banks 1, 4 and 7 and category 0 is banks 0, 3, 6 and 9. Bank 10 is not filled here.
    void SetUp() override
    {
        for (std::int64_t b = 0; b < 10; ++b) {
            for (std::int64_t p = 0; p < 99; ++p) {
                const std::string name = 'B' + std::to_string(b) + "P" + std::to_string(p);
                Declaration_Module::QVM_PROG[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)]
                    = program(name.c_str(), b % 3, p % 4 == 0);
            }
        }
        // Every program write is recorded in place of being performed; TearDown sets the hook back
        // to null for later tests.
        Bank_Module::writeProgram = [this](const TZ_program& program, std::int64_t bank, std::int64_t number, bool) {
            writes.push_back({ program.trimName(), bank, number });
        };
    }
    // Cleared so a test that expects no writer (see TheExchangeRefusesWhatItCannotDo) starts from
    // null.
    void TearDown() override { Bank_Module::writeProgram = nullptr; }

    // A grid in a window of its own, filled with one bank.
    std::unique_ptr<ZubGridCont> makeGrid(int style, std::int64_t index, std::int64_t bank)
    {
        // Style 0 (bank list) is 230 high with rows 46 high, so y 3·46+10 is row 3. Style 1
        // (picker) is 154 high with rows 22 high, so y 50 is row 2.
        auto grid = std::make_unique<ZubGridCont>();
        grid->setGeometry(0, 0, 212, style == 0 ? 230 : 154);
        grid->Style = style;
        grid->Index = index;
        grid->open();
        Bank_Module::Populate_Bank(bank, *grid);
        // The lambda keeps a raw pointer to the grid, which the returned unique_ptr owns;
        // whileDragging runs inside the drag so drops can be tested before it returns.
        grid->RunDrag = [this, g = grid.get()](QDrag& drag) {
            SeenDrag seen;
            seen.formats = drag.mimeData()->formats();
            seen.payload = drag.mimeData()->data(ProgramDragData::kMimeType);
            seen.picture = drag.pixmap().toImage();
            seen.dragFlag = Bank_Module::dragprg_OBJ;
            seen.heldInDPR = Bank_Module::DPR == &drag;
            drags.push_back(seen);
            if (whileDragging)
                whileDragging(*g, drag);
        };
        return grid;
    }

    // Press on a row with the modifiers held, drag, release.
    void rowDrag(ZubGridCont& grid, QPoint at, Qt::KeyboardModifiers modifiers)
    {
        // Moves in two steps, (5,8) and then (30,40) from the press, before releasing at the last
        // point.
        clock.apart();
        press(grid, at, Qt::LeftButton, modifiers);
        drag(grid, at + QPoint(5, 8));
        drag(grid, at + QPoint(30, 40));
        release(grid, at + QPoint(30, 40));
    }

    static std::unique_ptr<QMimeData> bankDrag()
    {
        // make returns a raw pointer; the unique_ptr gives the test ownership.
        return std::unique_ptr<QMimeData>(ProgramDragData::make(ProgramDragData::kBankTag));
    }

    PressClock clock;
    std::vector<Write> writes;
    std::vector<SeenDrag> drags;
    std::function<void(ZubGridCont& source, QDrag& drag)> whileDragging;
};

} // namespace

// Alt, Shift, Control or Alt+Shift start exactly one drag; no modifier and Meta start none. The
// press selects row 2 in every case.
TEST_F(RowDragTest, OnlyAPressWithAModifierStartsADragAndOnlyOne)
{
    const struct {
        Qt::KeyboardModifiers modifiers;
        int drags;
    } cases[] = { { Qt::NoModifier, 0 }, { Qt::AltModifier, 1 }, { Qt::ShiftModifier, 1 }, { Qt::ControlModifier, 1 },
        { Qt::AltModifier | Qt::ShiftModifier, 1 }, { Qt::MetaModifier, 0 } };
    for (const auto& c : cases) {
        auto grid = makeGrid(1, -1, 3);
        drags.clear();
        rowDrag(*grid, { 40, 50 }, c.modifiers);
        EXPECT_EQ(static_cast<int>(drags.size()), c.drags) << "modifiers " << c.modifiers.toInt();
        EXPECT_EQ(grid->Row, 2) << "the press selects in every case";
    }
}

TEST_F(RowDragTest, AGridWithRowDragsOffOnlySelectsWhateverTheModifier)
{
    for (Qt::KeyboardModifiers modifiers :
        { Qt::NoModifier, Qt::AltModifier, Qt::ShiftModifier, Qt::ControlModifier }) {
        auto grid = makeGrid(1, -1, 3);
        // With rowDragEnabled off, no modifier starts a drag or sets drag_OBJ, but the press still
        // selects.
        grid->rowDragEnabled = false;
        drags.clear();
        rowDrag(*grid, { 40, 50 }, modifiers);
        EXPECT_TRUE(drags.empty()) << "modifiers " << modifiers.toInt();
        EXPECT_FALSE(grid->drag_OBJ);
        EXPECT_EQ(grid->Row, 2);
    }
}

// The drag carries only the private format with payload "Obj_Bank", and a 192×22 picture equal to
// f_drawRow(2). Its (185,5) pixel is 0xFF4E4E4E.
TEST_F(RowDragTest, TheDragCarriesThePrivateTagAndTheSelectedRowPicture)
{
    auto grid = makeGrid(1, -1, 3);
    GridOwner owner(*grid);
    rowDrag(*grid, { 40, 50 }, Qt::AltModifier);
    ASSERT_EQ(drags.size(), 1u);
    const SeenDrag& seen = drags[0];
    EXPECT_EQ(seen.formats, QStringList({ "application/x-qvm5-program-drag" }));
    EXPECT_EQ(seen.payload, QByteArray("Obj_Bank"));
    EXPECT_EQ(seen.picture.size(), QSize(192, 22));
    EXPECT_EQ(
        firstDifference(seen.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), grid->f_drawRow(2)), "");
    EXPECT_EQ(seen.picture.pixel(185, 5), 0xFF4E4E4Eu) << "the selected look";
    EXPECT_TRUE(seen.dragFlag);
    EXPECT_TRUE(seen.heldInDPR);

    // The drag item is let go when the drag returns; the flag lasts until the
    // next press in a grid.
    EXPECT_TRUE(Bank_Module::DPR.isNull());
    EXPECT_TRUE(Bank_Module::dragprg_OBJ);
    EXPECT_EQ(Bank_Module::Exch_Bn_A, -1) << "a picker passes no bank";
    EXPECT_EQ(Bank_Module::Exch_Pr_A, 2);
    clock.apart();
    press(*grid, { 40, 80 });
    release(*grid, { 40, 80 });
    EXPECT_FALSE(Bank_Module::dragprg_OBJ);
}

// A drag from bank 2 row 3 is hovered at y 10 on bank 7, which makes target row 0. After
// SetPosition(3), y 2·46+10 is row 2 counted from top row 3, so the target becomes program 5. The
// drop writes each program into the other's slot, keeps both in EXCH_PROG_A/B and resets both
// banks to −1.
TEST_F(RowDragTest, ARowDroppedOnAnotherBankListSwapsTheSlotsAndWritesBoth)
{
    auto bank2 = makeGrid(0, 2, 2);
    auto bank7 = makeGrid(0, 7, 7);
    whileDragging = [&](ZubGridCont&, QDrag& drag) {
        const bool startedHere = drag.source() != nullptr;
        EXPECT_TRUE(startedHere);
        EXPECT_TRUE(bank7->DragOver(drag.mimeData(), startedHere, 30, 10));
        EXPECT_EQ(Bank_Module::Exch_Pr_B, 0);
        // The list scrolled: the row under the pointer counts from its top row,
        // and the last move is the target.
        bank7->SetPosition(3);
        EXPECT_TRUE(bank7->DragOver(drag.mimeData(), startedHere, 30, 2 * 46 + 10));
        bank7->DropObject(drag.mimeData(), startedHere);
    };
    rowDrag(*bank2, { 40, 3 * 46 + 10 }, Qt::ShiftModifier);

    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(writes, std::vector<Write>({ { "B2P3", 7, 5 }, { "B7P5", 2, 3 } }));
    EXPECT_EQ(nameAt(2, 3), "B7P5");
    EXPECT_EQ(nameAt(7, 5), "B2P3");
    EXPECT_EQ(Bank_Module::EXCH_PROG_A->trimName(), "B2P3");
    EXPECT_EQ(Bank_Module::EXCH_PROG_B->trimName(), "B7P5");
    EXPECT_EQ(Bank_Module::Exch_Bn_A, -1);
    EXPECT_EQ(Bank_Module::Exch_Bn_B, -1);
    EXPECT_TRUE(Bank_Module::DPR.isNull());
}

TEST_F(RowDragTest, DropsThatMustNotSwap)
{
    auto bank2 = makeGrid(0, 2, 2);
    auto picker = makeGrid(1, -1, 4);
    auto otherPicker = makeGrid(1, -1, 5);

    // On itself.
    whileDragging = [&](ZubGridCont& source, QDrag& drag) {
        EXPECT_TRUE(source.DragOver(drag.mimeData(), true, 30, 3 * 46 + 20));
        source.DropObject(drag.mimeData(), true);
    };
    rowDrag(*bank2, { 40, 3 * 46 + 10 }, Qt::AltModifier);

    // From a picker onto a bank list: the picker's bank is negative.
    whileDragging = [&](ZubGridCont&, QDrag& drag) {
        EXPECT_TRUE(bank2->DragOver(drag.mimeData(), true, 30, 10));
        bank2->DropObject(drag.mimeData(), true);
    };
    rowDrag(*picker, { 40, 30 }, Qt::AltModifier);

    // Pickers take no drops at all.
    whileDragging = [&](ZubGridCont&, QDrag& drag) {
        // Target B is set to an invalid bank first so the check can show the picker's drop leaves
        // it at −1.
        Bank_Module::Exchange_SetSource_B(-1, 0);
        EXPECT_FALSE(otherPicker->DragOver(drag.mimeData(), true, 30, 10));
        otherPicker->DropObject(drag.mimeData(), true);
        EXPECT_EQ(Bank_Module::Exch_Bn_B, -1);
    };
    rowDrag(*bank2, { 40, 10 }, Qt::AltModifier);
    EXPECT_FALSE(otherPicker->acceptDrops());
    EXPECT_TRUE(bank2->acceptDrops());

    EXPECT_EQ(drags.size(), 3u);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(nameAt(2, 3), "B2P3");
}

// Each case uses a fresh held QDrag in DPR. A refused drop leaves DPR held and target B unset,
// which is why the test deletes it. The last check sends a real QDropEvent with no drag source,
// and the grid must not accept it.
TEST_F(RowDragTest, OnlyAnObjBankDragFromThisProcessIsTaken)
{
    auto bank2 = makeGrid(0, 2, 2);
    auto bank7 = makeGrid(0, 7, 7);
    // A source recorded, as a drag from bank 2 row 3 leaves it.
    Bank_Module::Exchange_SetSource_A(2, 3);
    Bank_Module::Exchange_SetSource_B(-1, 0);

    QMimeData plainText;
    plainText.setText("Obj_Bank");
    QMimeData otherTag;
    otherTag.setData(ProgramDragData::kMimeType, "Obj_Library");
    const auto ours = bankDrag();
    const struct {
        const QMimeData* data;
        bool startedHere;
        const char* what;
    } cases[] = { { &plainText, false, "plain text from another application" },
        { &plainText, true, "plain text from this process" }, { ours.get(), false, "our type from elsewhere" },
        { &otherTag, true, "another tag" }, { nullptr, true, "no data" } };
    for (const auto& c : cases) {
        QPointer<QDrag> held = new QDrag(bank2.get());
        Bank_Module::DPR = held;
        EXPECT_FALSE(bank7->DragOver(c.data, c.startedHere, 30, 10)) << c.what;
        bank7->DropObject(c.data, c.startedHere);
        EXPECT_EQ(Bank_Module::Exch_Bn_B, -1) << c.what;
        EXPECT_FALSE(Bank_Module::DPR.isNull()) << c.what;
        delete held;
    }

    // A real drop of text from another application: the framework names no
    // source for it.
    QDropEvent drop(QPointF(30, 10), Qt::CopyAction, &plainText, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bank7.get(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(nameAt(7, 0), "B7P0");
}

// With no whileDragging, the drag ends with nothing dropped, and DPR is still let go. A DropObject
// with no held drag changes nothing, not even source A.
TEST_F(RowDragTest, TheDragItemIsLetGoWhateverBecameOfTheDrag)
{
    auto picker = makeGrid(1, -1, 4);
    // Dropped outside every grid.
    rowDrag(*picker, { 40, 30 }, Qt::ControlModifier);
    EXPECT_TRUE(Bank_Module::DPR.isNull());
    // A drop without a held item swaps nothing.
    auto bank2 = makeGrid(0, 2, 2);
    Bank_Module::Exchange_SetSource_A(2, 1);
    Bank_Module::Exchange_SetSource_B(2, 4);
    const auto data = bankDrag();
    bank2->DropObject(data.get(), true);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(Bank_Module::Exch_Bn_A, 2);
}

// Each case sets both ends and must produce no writes and leave source A as set. The last case
// (2,3,12,5) still counts as ready by is_Exchange_Ready. An empty target slot is refused too. With
// no writeProgram, Execute throws MissingObjectError before changing either slot or the source.
TEST_F(RowDragTest, TheExchangeRefusesWhatItCannotDo)
{
    const struct {
        std::int64_t a, p, b, q;
        const char* what;
    } cases[] = { { -1, 3, 7, 5, "no source" }, { 2, 3, 7, -1, "no target" }, { 4, 8, 4, 8, "the same slot" },
        { 10, 3, 7, 5, "the offspring bank" }, { 2, 99, 7, 5, "a spare slot" }, { 2, 3, 12, 5, "past the store" } };
    for (const auto& c : cases) {
        Bank_Module::Exchange_SetSource_A(c.a, c.p);
        Bank_Module::Exchange_SetSource_B(c.b, c.q);
        Bank_Module::Exchange_Execute();
        EXPECT_TRUE(writes.empty()) << c.what;
        EXPECT_EQ(Bank_Module::Exch_Bn_A, c.a) << c.what;
    }
    EXPECT_TRUE(Bank_Module::is_Exchange_Ready()) << "ready by its numbers, refused by the slots";

    // A slot without a program.
    Declaration_Module::QVM_PROG[7][5].reset();
    Bank_Module::Exchange_SetSource_A(2, 3);
    Bank_Module::Exchange_SetSource_B(7, 5);
    EXPECT_TRUE(Bank_Module::is_Exchange_Ready());
    Bank_Module::Exchange_Execute();
    EXPECT_TRUE(writes.empty());

    // No program writes connected: nothing changes.
    Declaration_Module::QVM_PROG[7][5] = program("B7P5");
    Bank_Module::writeProgram = nullptr;
    EXPECT_THROW(Bank_Module::Exchange_Execute(), MissingObjectError);
    EXPECT_EQ(nameAt(2, 3), "B2P3");
    EXPECT_EQ(nameAt(7, 5), "B7P5");
    EXPECT_EQ(Bank_Module::Exch_Bn_A, 2);
}

// Category 1 normally lists 3·99 rows. Byte 106 of [1][7] set to 30 moves that slot under category
// 0, giving 296 and 4·99+1 = 397, and the category 0 fill resets the byte to 0. An empty category
// hides the scroll bar. A menu reply of 2 lists banks 2, 5 and 8; −1 keeps the list. Offspring
// list nothing until MW_Kid is filled, then bank 10 holds copies.
TEST_F(RowDragTest, FillsListBanksCategoriesArpeggiatorsAndOffspring)
{
    ZubGridCont grid;
    grid.setGeometry(0, 0, 212, 154);
    grid.Style = 1;
    grid.open();

    Bank_Module::Populate_Bank(6, grid);
    EXPECT_EQ(grid.Rows, 99);
    EXPECT_EQ(grid.BN.size(), 99u);
    EXPECT_EQ(grid.BN[98], 6);
    EXPECT_EQ(grid.PR[98], 98);

    // Category 1: banks 1, 4 and 7, in order; a category byte of 30 lists
    // under 0 and is rewritten.
    Declaration_Module::QVM_PROG[1][7]->image()[106] = 30;
    // A row selected before the fill, so the Row check below shows the fill deselects.
    grid.ListIndex(5);
    Bank_Module::Populate_Cat(1, grid);
    EXPECT_EQ(grid.Rows, 3 * 99 - 1);
    EXPECT_EQ(grid.BN.front(), 1);
    EXPECT_EQ(grid.BN.back(), 7);
    EXPECT_EQ(grid.Row, -1);
    Bank_Module::Populate_Cat(0, grid);
    EXPECT_EQ(grid.Rows, 4 * 99 + 1);
    EXPECT_EQ(Declaration_Module::QVM_PROG[1][7]->image()[106], 0);
    Bank_Module::Populate_Cat(20, grid);
    EXPECT_EQ(grid.Rows, 0);
    // Category 20 matches no slot: Rows is 0 and no scroll bar shows.
    EXPECT_FALSE(grid.scrollVisible);

    Bank_Module::Populate_Arp(grid);
    EXPECT_EQ(grid.Rows, 10 * 25);
    EXPECT_EQ(grid.PR[1], 4);

    // The category menu: a choice lists it, a dismissed menu changes nothing.
    {
        RecordingPrompts prompts;
        prompts.expectPopUpMenuTree(2).expectPopUpMenuTree(-1);
        Bank_Module::Populate_Cat_Menu(grid);
        EXPECT_EQ(grid.Rows, 3 * 99);
        EXPECT_EQ(grid.BN.front(), 2);
        Bank_Module::Populate_Cat_Menu(grid);
        EXPECT_EQ(grid.Rows, 3 * 99);
        ASSERT_EQ(prompts.menus.size(), 2u);
        ASSERT_EQ(prompts.menus[0].size(), 26u);
        EXPECT_EQ(prompts.menus[0][0].text, "- Not Assigned -");
        EXPECT_EQ(prompts.menus[0][25].tag, 25);
    }

    // Offspring: nothing before a generation; then copies in bank 10.
    Bank_Module::Populate_FromKids(grid);
    EXPECT_EQ(grid.Rows, 3 * 99);
    for (std::size_t j = 0; j < 99; ++j)
        Declaration_Module::MW_Kid[j] = program(("Kid " + std::to_string(j)).c_str());
    Bank_Module::Populate_FromKids(grid);
    EXPECT_EQ(grid.Rows, 99);
    EXPECT_EQ(grid.BN[0], 10);
    EXPECT_EQ(nameAt(10, 98), "Kid 98");
    Declaration_Module::MW_Kid[98]->SetNameA("Changed");
    EXPECT_EQ(nameAt(10, 98), "Kid 98") << "the bank holds copies";
}

// Every filled slot is set to category 3 except three set to 24, and bank 10 is never searched. A
// byte of 27 in [4][11] is reset to 0 by any category fill and then lists under 0 as its only row.
// Menu labels are read when the menu pops, and the label is restored before the assertions so a
// failure cannot leak it.
TEST_F(RowDragTest, CategoryFillsRepairBytesAboveTheNamesAndTheMenuOffersTheCurrentNames)
{
    ZubGridCont grid;
    grid.setGeometry(0, 0, 212, 154);
    grid.Style = 1;
    grid.open();
    // Category 24 held by three slots only, one of them past bank 4; a byte
    // of 27 in a slot that also carried category 1 before.
    for (auto& bank : Declaration_Module::QVM_PROG)
        for (auto& slot : bank)
            if (slot)
                slot->SetCat(3);
    Declaration_Module::QVM_PROG[6][2]->SetCat(24);
    Declaration_Module::QVM_PROG[0][5]->SetCat(24);
    Declaration_Module::QVM_PROG[2][90]->SetCat(24);
    Declaration_Module::QVM_PROG[10][0] = program("Kid", 24);
    Declaration_Module::QVM_PROG[4][11]->image()[106] = 27;

    Bank_Module::Populate_Cat(24, grid);
    EXPECT_EQ(grid.BN, std::vector<std::int64_t>({ 0, 2, 6 })) << "bank order, the scratch bank never";
    EXPECT_EQ(grid.PR, std::vector<std::int64_t>({ 5, 90, 2 }));
    EXPECT_EQ(Declaration_Module::QVM_PROG[4][11]->image()[106], 0) << "any category fill repairs the byte";
    Bank_Module::Populate_Cat(0, grid);
    EXPECT_EQ(grid.Rows, 1);
    EXPECT_EQ(grid.BN[0], 4);
    EXPECT_EQ(grid.PR[0], 11);

    // The menu shows the names as the library has them now.
    const std::string previous = CategoryNames::Labels[17];
    CategoryNames::Labels[17] = "Choirs";
    Declaration_Module::QVM_PROG[9][98]->SetCat(17);
    RecordingPrompts prompts;
    prompts.expectPopUpMenuTree(17);
    Bank_Module::Populate_Cat_Menu(grid);
    CategoryNames::Labels[17] = previous;
    ASSERT_EQ(prompts.menus.size(), 1u);
    EXPECT_EQ(prompts.menus[0][17].text, "Choirs");
    EXPECT_EQ(grid.Rows, 1);
    EXPECT_EQ(grid.BN[0], 9);
}

// Bank 10 takes copies of MW_Kid only when Populate_FromKids runs, and that fill clears the
// selection. The arpeggiator list ends at bank 9.
TEST_F(RowDragTest, OffspringReachTheScratchBankOnlyWhenListed)
{
    ZubGridCont grid;
    grid.setGeometry(0, 0, 212, 154);
    grid.Style = 1;
    grid.open();
    for (std::size_t j = 0; j < 99; ++j)
        Declaration_Module::MW_Kid[j] = program(("First " + std::to_string(j)).c_str());
    Bank_Module::Populate_FromKids(grid);
    // A later generation: bank 10 keeps the first until the next press.
    for (std::size_t j = 0; j < 99; ++j)
        Declaration_Module::MW_Kid[j] = program(("Second " + std::to_string(j)).c_str());
    EXPECT_EQ(nameAt(10, 0), "First 0");
    grid.ListIndex(4);
    Bank_Module::Populate_FromKids(grid);
    EXPECT_EQ(nameAt(10, 0), "Second 0");
    EXPECT_EQ(nameAt(10, 98), "Second 98");
    EXPECT_EQ(grid.Row, -1);
    EXPECT_EQ(grid.BN.back(), 10);
    EXPECT_EQ(grid.PR.back(), 98);
    // Never among the category or arpeggiator lists.
    Bank_Module::Populate_Arp(grid);
    EXPECT_EQ(grid.BN.back(), 9);
}

// For each target the table gives its action for the three tags. Any other string gets Ignore,
// including "", a lower-case "obj_bank" and a trailing space. Plain text reading "Obj_Bank" yields
// no tag, because tagOf does not take plain text as a tag.
TEST(ProgramDragTags, EachTargetTakesItsTagsAndNoOther)
{
    using ProgramDragData::DropAction;
    using ProgramDragData::DropTarget;
    const struct {
        DropTarget target;
        DropAction program, library, bank;
        const char* what;
    } table[] = {
        { DropTarget::ProgramGrid, DropAction::Ignore, DropAction::Ignore, DropAction::SwapSlots, "program grid" },
        { DropTarget::LibrarianBankList, DropAction::TakeDragList, DropAction::TakeDragList, DropAction::Ignore,
            "librarian bank list" },
        { DropTarget::LibraryList, DropAction::TakeDragList, DropAction::TakeDragList, DropAction::Ignore,
            "library list" },
        { DropTarget::CategoryBox, DropAction::TakeDragList, DropAction::MoveLibraryRecords, DropAction::Ignore,
            "category box" },
        { DropTarget::TopOffspringList, DropAction::TakeDragList, DropAction::Ignore, DropAction::Ignore,
            "top offspring" },
        { DropTarget::PhantomProgramList, DropAction::TakeDragList, DropAction::TakeDragList,
            DropAction::TakeSourceSlot, "phantom list" },
    };
    for (const auto& row : table) {
        EXPECT_EQ(ProgramDragData::dropAction(row.target, "Obj_Program"), row.program) << row.what;
        EXPECT_EQ(ProgramDragData::dropAction(row.target, "Obj_Library"), row.library) << row.what;
        EXPECT_EQ(ProgramDragData::dropAction(row.target, "Obj_Bank"), row.bank) << row.what;
        for (const char* other : { "", "obj_bank", "Obj_Bank ", "text/plain" })
            EXPECT_EQ(ProgramDragData::dropAction(row.target, other), DropAction::Ignore) << row.what << other;
    }

    // A plain text reading "Obj_Bank" from another application has no tag.
    QMimeData plainText;
    plainText.setText("Obj_Bank");
    EXPECT_EQ(ProgramDragData::dropAction(DropTarget::PhantomProgramList, ProgramDragData::tagOf(&plainText, false)),
        DropAction::Ignore);
}

// Only banks 0–9 and slots 0–98 that hold a program give a copy, and the copy is a separate object
// from the slot's program. No source (−1), bank 10, slot 99, bank 12 and an emptied slot all give
// null.
TEST_F(RowDragTest, AnObjBankDropTakenAsAProgramCopiesOnlyARecordedInstrumentSlot)
{
    const struct {
        std::int64_t bank, program;
        bool copied;
        const char* what;
    } cases[] = { { 4, 60, true, "a bank slot" }, { -1, 0, false, "no source" }, { 10, 3, false, "the scratch bank" },
        { 4, 99, false, "a spare slot" }, { 12, 0, false, "past the store" } };
    for (const auto& c : cases) {
        Bank_Module::Exchange_SetSource_A(c.bank, c.program);
        const auto copy = Bank_Module::Exchange_SourceProgram();
        EXPECT_EQ(copy != nullptr, c.copied) << c.what;
        if (copy) {
            EXPECT_EQ(copy->trimName(), "B4P60");
            EXPECT_NE(copy.get(), Declaration_Module::QVM_PROG[4][60].get()) << "a copy";
        }
    }
    Declaration_Module::QVM_PROG[4][60].reset();
    Bank_Module::Exchange_SetSource_A(4, 60);
    EXPECT_EQ(Bank_Module::Exchange_SourceProgram(), nullptr) << "an empty slot";
}
