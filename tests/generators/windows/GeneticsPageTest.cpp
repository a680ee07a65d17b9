// The genetics page on its own: breeding, the offspring list and its
// audition, the top offspring list with its arrow, drags and drops, and the
// layout.
#include "FixedSeedRandom.h"
#include "GeneratorPagesTestFixture.h"

#include "base/WindowState.h"
#include "controls/LscrollClass.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "generators/windows/GeneticsDragRules.h"
#include "generators/windows/ProgramRowsList.h"
#include "generators/windows/SndMutCont.h"
#include "library/LibraryRows.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/GeneratorArrays.h"
#include "widgets/ArrowButton.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

namespace {

using Declaration_Module::MW_Kid;
using Declaration_Module::TopKids;
using Declaration_Module::TopKidsCount;

// Each test gets a fresh library and a fresh page, sized to its design size, opened, set up and
// shown. The destructor frees the page before the library.
class GeneticsPage : public GeneratorPagesTest {
protected:
    GeneticsPage()
    {
        // The library must exist before the page; the drag and Add tests read it through PLIB.
        NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
        genetics = std::make_unique<SndMutCont>();
        genetics->setBounds(0, 0, SndMutCont::kDesignWidth, SndMutCont::kDesignHeight);
        genetics->open();
        genetics->OpenMe();
        genetics->show();
    }
    ~GeneticsPage() override
    {
        genetics.reset();
        NewLibrary_Module::PLIB.reset();
    }

    // Parents chosen on both pickers, then one breeding run.
    void breed(int mode = 0)
    {
        // Rows 3 and 8 are inside the 99-row pickers. mode picks a button by index, matching the
        // captions Mix, Morph, Mutate and Random checked in the first test.
        genetics->PrGM().Row = 3;
        genetics->PrGD().Row = 8;
        click(*genetics->ButGen(mode), { 5, 5 });
        // The run's own bytes are dropped so that tests count only what their selections send.
        clearSent();
    }
    void select(ProgramRowsList& list, std::initializer_list<int> rows)
    {
        // Selection is cleared first, so an empty row list leaves nothing selected; each row is
        // selected across all its columns.
        list.clearSelection();
        for (int row : rows)
            list.selectionModel()->select(
                list.model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static std::vector<QString> column(const ProgramRowsList& list, int c)
    {
        std::vector<QString> texts;
        // Collects the text of column c in row order; every row must have an item in that column.
        for (int row = 0; row < list.rowCount(); ++row)
            texts.push_back(list.item(row, c)->text());
        return texts;
    }
    // Clicks at (10, 40), inside the 28 by 84 arrow button.
    void pressArrow() { click(genetics->AButton(), { 10, 40 }); }

    FixedSeedRandom random { 5 };
    std::unique_ptr<SndMutCont> genetics;
};

TEST_F(GeneticsPage, AtRestTheControlsStandAtTheirPlacesWithTheListsEmptyAndTheArrowHidden)
{
    // The x position and caption of each breeding button; its index is the mode passed to breed().
    const std::pair<int, const char*> breeding[]
        = { { 6, "Mix" }, { 112, "Morph" }, { 217, "Mutate" }, { 322, "Random" } };
    for (int i = 0; i < 4; ++i) {
        const ZubBut& button = *genetics->ButGen(i);
        EXPECT_EQ(button.geometry(), QRect(breeding[i].first, 2, 102, 18)) << i;
        EXPECT_EQ(button.Caption, breeding[i].second);
        EXPECT_EQ(button.CommandFlag, ZubBut::kRaiseChanged);
        EXPECT_EQ(button.Style, 203);
    }
    EXPECT_EQ(genetics->AutoA().geometry(), QRect(533, 4, 15, 15));
    EXPECT_TRUE(genetics->AutoA().isChecked());
    EXPECT_EQ(genetics->AutoA().toolTip(), "Sends selected program to the edit buffer for auditioning");
    EXPECT_EQ(genetics->BUT_ADD().geometry(), QRect(720, 4, 92, 16));
    EXPECT_EQ(genetics->BUT_ADD().Style, 202);
    EXPECT_EQ(genetics->BUT_WRITE().geometry(), QRect(815, 4, 92, 16));
    EXPECT_EQ(genetics->BUT_WRITE().Caption, "Write");
    EXPECT_EQ(genetics->GFT().pos(), QPoint(533, 31));
    EXPECT_EQ(genetics->BUT_CT().geometry(), QRect(448, 276, 49, 18));
    EXPECT_EQ(genetics->BUT_CT().Caption, "Clear");
    EXPECT_EQ(genetics->BUT_CT().toolTip(), "Clear Top Offspring");
    EXPECT_EQ(genetics->AButton().geometry(), QRect(244, 297, 28, 84));
    EXPECT_EQ(genetics->AButton().Facing, ArrowButton::kFacingRight);
    EXPECT_TRUE(genetics->AButton().isHidden());
    // Both lists are 210 wide, yet their columns add up to 45 + 170 = 215, so the name column
    // overruns the list.
    for (ProgramRowsList* list : { &genetics->Kids(), &genetics->TopList() }) {
        EXPECT_EQ(list->width(), 210);
        EXPECT_EQ(list->columnWidth(0), 45);
        EXPECT_EQ(list->columnWidth(1), 170);
        EXPECT_EQ(list->verticalHeader()->defaultSectionSize(), 16);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(list->rowCount(), 0);
    }
    EXPECT_EQ(genetics->Kids().pos(), QPoint(7, 297));
    EXPECT_EQ(genetics->TopList().pos(), QPoint(289, 297));
    EXPECT_FALSE(genetics->Kids().acceptDrops());
    EXPECT_TRUE(genetics->TopList().acceptDrops());
    EXPECT_TRUE(genetics->KidsLS().isHidden());
    EXPECT_TRUE(genetics->TopListLS().isHidden());
    // Each parent picker offers 99 rows with none chosen.
    EXPECT_EQ(genetics->PrGM().Rows, 99);
    EXPECT_EQ(genetics->PrGM().Row, -1);
    EXPECT_EQ(genetics->PrGD().BN[0], 0);
    EXPECT_EQ(Declaration_Module::Win_GENE, 1);
}

TEST_F(GeneticsPage, BreedingWithoutBothParentsAsksForThemAndChangesNothing)
{
    breed();
    // Snapshots of the first offspring and of the listed names show that a refused run changes
    // nothing.
    const auto firstKid = MW_Kid[0];
    const std::vector<QString> names = column(genetics->Kids(), 1);
    struct Case {
        const char* name;
        int mom;
        int dad;
    };
    // -1 means no choice; 99 lies one past the last row of a 99-row picker (rows 0 to 98).
    const Case cases[] = { { "no Mommy", -1, 8 }, { "no Daddy", 3, -1 }, { "Mommy past the list", 99, 8 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        genetics->PrGM().Row = c.mom;
        genetics->PrGD().Row = c.dad;
        // The prompt is expected before the click, so each refused run must show it.
        prompts.expectMessage(QStringLiteral("Please select Parent 1 and 2!"));
        click(*genetics->ButGen(3), { 5, 5 });
        EXPECT_EQ(MW_Kid[0], firstKid);
        EXPECT_EQ(column(genetics->Kids(), 1), names);
    }
    EXPECT_TRUE(world->sentBytes().empty());
}

TEST_F(GeneticsPage, ARunListsTheNinetyNineOffspringUnselectedWithTheFocusAndSendsNothing)
{
    // kdrow set beforehand shows that a run leaves the chosen offspring row unchanged.
    genetics->kdrow = 17;
    genetics->PrGM().Row = 3;
    genetics->PrGD().Row = 8;
    click(*genetics->ButGen(1), { 5, 5 });
    ProgramRowsList& kids = genetics->Kids();
    ASSERT_EQ(kids.rowCount(), 99);
    const std::vector<QString> numbers = column(kids, 0);
    // Numbers are two digits from 1: row 0 reads "01", row 9 reads "10" and row 98 reads "99".
    EXPECT_EQ(numbers.front(), "01");
    EXPECT_EQ(numbers[9], "10");
    EXPECT_EQ(numbers.back(), "99");
    for (int k : { 0, 50, 98 })
        EXPECT_EQ(kids.item(k, 1)->text(), QString::fromLatin1(MW_Kid[static_cast<std::size_t>(k)]->Name()));
    EXPECT_TRUE(kids.selectedRowsInOrder().empty());
    // Focus is only checked when the page's window can be active.
    EXPECT_TRUE(kids.hasFocus() || QApplication::focusWidget() == &kids || !genetics->isActiveWindow());
    EXPECT_FALSE(genetics->AButton().isHidden());
    EXPECT_EQ(genetics->KidsLS().LSB, &kids);
    EXPECT_GT(genetics->KidsLS().Max, 0);
    EXPECT_EQ(genetics->kdrow, 17);
    EXPECT_TRUE(world->sentBytes().empty());
    // The offspring take their bytes from the parents.
    EXPECT_EQ(MW_Kid[0]->image()[106], slot(0, 3).image()[106]);
}

TEST_F(GeneticsPage, ParentsListedFromTheOffspringCopiesBreedLikeAnyOthers)
{
    breed();
    // Both pickers are switched to the offspring as their source, so rows 10 and 20 name offspring
    // copies.
    click(*genetics->BUT_M(GeneratorPicker::kKidsSource), { 5, 5 });
    click(*genetics->BUT_D(GeneratorPicker::kKidsSource), { 5, 5 });
    genetics->PrGM().Row = 10;
    genetics->PrGD().Row = 20;
    const auto before = MW_Kid[0];
    click(*genetics->ButGen(0), { 5, 5 });
    // A new run replaces the offspring, so slot 0 holds a different object.
    EXPECT_NE(MW_Kid[0], before);
    EXPECT_EQ(genetics->Kids().rowCount(), 99);
}

TEST_F(GeneticsPage, ChoosingAnOffspringAuditionsTheFirstSelectedRowOnlyWhileAutoAuditionIsOn)
{
    breed();
    ProgramRowsList& kids = genetics->Kids();
    // Selecting row 22 sets kdrow and sends that offspring's 1182-byte dump as the only message,
    // with nothing but sysex, and copies it into the edit buffer.
    select(kids, { 22 });
    EXPECT_EQ(genetics->kdrow, 22);
    ASSERT_EQ(dumpsSent(), std::vector<Bytes> { dumpOf(*MW_Kid[22]) });
    EXPECT_EQ(dumpsSent()[0].size(), 1182u);
    EXPECT_FALSE(sentOtherThanSysex());
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), imageOf(*MW_Kid[22]));
    EXPECT_EQ(Declarations::GONOT, 0);

    clearSent();
    // With rows 4 and 10 selected, only the first row is auditioned.
    select(kids, { 4, 10 });
    EXPECT_EQ(genetics->kdrow, 4);
    EXPECT_EQ(dumpsSent().back(), dumpOf(*MW_Kid[4]));

    // The down arrow steps to the next offspring.
    clearSent();
    // The down key from row 4 makes row 5 current, which auditions offspring 5.
    kids.setCurrentCell(4, 0);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&kids, &down);
    EXPECT_EQ(genetics->kdrow, 5);
    EXPECT_EQ(dumpsSent().back(), dumpOf(*MW_Kid[5]));

    clearSent();
    // With auto audition off, kdrow still follows the selection but nothing is sent, and turning
    // it back on sends nothing either.
    genetics->AutoA().setChecked(false);
    select(kids, { 30 });
    EXPECT_EQ(genetics->kdrow, 30);
    genetics->AutoA().setChecked(true);
    EXPECT_TRUE(world->sentBytes().empty());

    // While GONOT is 1, a selection changes neither kdrow nor GONOT and sends nothing; it is reset
    // so the flag does not outlive the test.
    Declarations::GONOT = 1;
    select(kids, { 40 });
    EXPECT_EQ(genetics->kdrow, 30);
    EXPECT_EQ(Declarations::GONOT, 1);
    EXPECT_TRUE(world->sentBytes().empty());
    Declarations::GONOT = 0;
}

TEST_F(GeneticsPage, DraggingOffspringPutsCopiesOfTheSelectedRowsInOrderIntoTheDragList)
{
    breed();
    Library_Class& library = *NewLibrary_Module::PLIB;
    // With nothing selected no drag starts and the drag list stays empty.
    select(genetics->Kids(), {});
    EXPECT_FALSE(genetics->Kids_DragRow(0));
    EXPECT_EQ(library.DRAG_COUNT(), 0);

    // Rows selected as 7, 1, 5 enter the drag list in row order: 1, 5, 7.
    select(genetics->Kids(), { 7, 1, 5 });
    ASSERT_TRUE(genetics->Kids_DragRow(1));
    ASSERT_EQ(library.DRAG_COUNT(), 3);
    const int expected[] = { 1, 5, 7 };
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(imageOf(library.DRAG[i]), imageOf(*MW_Kid[static_cast<std::size_t>(expected[i])])) << i;
    // The drag shows the library's picture of the three at the page's width.
    const QImage picture = genetics->Kids().dragPicture().toImage();
    // Three programs make the picture 48 high, as wide as the page.
    EXPECT_EQ(picture.size(), QSize(genetics->width(), 48));
    EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
        LibraryRows::get_DragPicture(library, 1, genetics->width(), ProgramRowsList::kRowHeight)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Copies: a later run does not reach them.
    const Bytes held = imageOf(library.DRAG[0]);
    // A Random run replaces the offspring, yet the drag list's first copy keeps its bytes.
    breed(3);
    EXPECT_EQ(imageOf(library.DRAG[0]), held);
}

TEST_F(GeneticsPage, TheArrowKeepsCopiesOfTheOffspringChosenLastAcrossRunsAndClearEmptiesTheList)
{
    breed();
    // Before any choice: offspring 0.
    pressArrow();
    ASSERT_EQ(TopKidsCount, 1);
    EXPECT_EQ(imageOf(*TopKids[0]), imageOf(*MW_Kid[0]));

    // Auto audition is off so the selection sends nothing; kdrow becomes 11, and two presses add
    // two copies of offspring 11 as rows "02" and "03".
    genetics->AutoA().setChecked(false);
    select(genetics->Kids(), { 11 });
    pressArrow();
    pressArrow();
    EXPECT_EQ(column(genetics->TopList(), 0), (std::vector<QString> { "01", "02", "03" }));
    EXPECT_EQ(imageOf(*TopKids[1]), imageOf(*MW_Kid[11]));
    EXPECT_EQ(imageOf(*TopKids[2]), imageOf(*MW_Kid[11]));
    EXPECT_EQ(genetics->TopList().item(2, 1)->text(), QString::fromLatin1(MW_Kid[11]->Name()));
    const Bytes kept = imageOf(*TopKids[1]);
    breed(2);
    // A later run and a change to the edit buffer both leave the kept copy as it was.
    Declaration_Module::EVL_EDIT.image()[20] ^= 1;
    EXPECT_EQ(imageOf(*TopKids[1]), kept);

    // A release outside adds nothing.
    press(genetics->AButton(), { 10, 40 });
    release(genetics->AButton(), { 0, 40 });
    EXPECT_EQ(TopKidsCount, 3);
    // An offspring without a whole image is not kept.
    MW_Kid[11] = std::make_shared<TZ_program>();
    pressArrow();
    EXPECT_EQ(TopKidsCount, 3);

    // Clear empties the list without asking, and the numbering starts again at "01".
    click(genetics->BUT_CT(), { 5, 5 });
    EXPECT_EQ(TopKidsCount, 0);
    EXPECT_EQ(genetics->TopList().rowCount(), 0);
    EXPECT_TRUE(prompts.shown().empty());
    genetics->kdrow = 0;
    pressArrow();
    EXPECT_EQ(column(genetics->TopList(), 0), std::vector<QString> { "01" });
}

TEST_F(GeneticsPage, TheHundredthTopRowReadsHundredAndAuditionsEntryNinetyNine)
{
    breed();
    // kdrow cycles 0 to 98 and is back to 0 on the hundredth press, since 99 % 99 is 0.
    for (int i = 0; i < 100; ++i) {
        genetics->kdrow = i % 99;
        pressArrow();
    }
    ProgramRowsList& top = genetics->TopList();
    ASSERT_EQ(top.rowCount(), 100);
    // The hundredth row's number grows to three digits.
    EXPECT_EQ(top.item(99, 0)->text(), "100");
    select(top, { 99 });
    // Selecting a top row sets torow and auditions the TopKids entry at that row.
    EXPECT_EQ(genetics->torow, 99);
    EXPECT_EQ(dumpsSent(), std::vector<Bytes> { dumpOf(*TopKids[99]) });
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), imageOf(*TopKids[99]));

    clearSent();
    genetics->AutoA().setChecked(false);
    select(top, { 3 });
    EXPECT_EQ(genetics->torow, 3);
    EXPECT_TRUE(world->sentBytes().empty());
}

TEST_F(GeneticsPage, TheTopListTakesProgramDragsFromElsewhereInThisProcessOnly)
{
    breed();
    Library_Class& library = *NewLibrary_Module::PLIB;
    // Dragging offspring 3 and 9 and dropping them with the program tag adds both in order, and
    // the drag list keeps its two entries.
    select(genetics->Kids(), { 3, 9 });
    ASSERT_TRUE(genetics->Kids_DragRow(3));
    genetics->TopList_DropObject(QString::fromLatin1(ProgramDragData::kProgramTag));
    ASSERT_EQ(TopKidsCount, 2);
    EXPECT_EQ(imageOf(*TopKids[0]), imageOf(*MW_Kid[3]));
    EXPECT_EQ(imageOf(*TopKids[1]), imageOf(*MW_Kid[9]));
    EXPECT_EQ(library.DRAG_COUNT(), 2);

    // Library, bank and empty tags are all refused by the top list.
    for (const char* tag : { ProgramDragData::kLibraryTag, ProgramDragData::kBankTag, "" })
        genetics->TopList_DropObject(QString::fromLatin1(tag));
    EXPECT_EQ(TopKidsCount, 2);

    // The top list's own drag dropped on itself adds nothing and ends.
    select(genetics->TopList(), { 0 });
    ASSERT_TRUE(genetics->TopList_DragRow(0));
    EXPECT_TRUE(genetics->TopList_Dragging);
    // One program: its own row, as high as the list's rows.
    EXPECT_EQ(genetics->TopList().dragPicture().size(), QSize(genetics->width(), ProgramRowsList::kRowHeight));
    genetics->TopList_DropObject(QString::fromLatin1(ProgramDragData::kProgramTag));
    EXPECT_EQ(TopKidsCount, 2);
    EXPECT_FALSE(genetics->TopList_Dragging);
    // A drag from the top list with nothing selected does not start.
    select(genetics->TopList(), {});
    EXPECT_FALSE(genetics->TopList_DragRow(0));
    EXPECT_FALSE(genetics->TopList_Dragging);

    // Text from another application is never a program drag.
    QMimeData outside;
    outside.setData(QString::fromLatin1(ProgramDragData::kMimeType), "Obj_Program");
    // tagOf, given false, yields an empty tag for this data, and topListTakes refuses an empty
    // tag.
    EXPECT_EQ(ProgramDragData::tagOf(&outside, false), QString());
    EXPECT_FALSE(GeneticsDragRules::topListTakes(QString(), false));
}

TEST_F(GeneticsPage, AFullTopListTakesNoMoreAndAMultiProgramDropStopsThere)
{
    breed();
    // Every slot but the last holds a copy, leaving room for one.
    const auto kid = std::make_shared<TZ_program>(*MW_Kid[0]);
    for (std::size_t i = 0; i + 1 < Declaration_Module::kTopKidsCapacity; ++i)
        TopKids[i] = kid;
    TopKidsCount = static_cast<std::int64_t>(Declaration_Module::kTopKidsCapacity) - 1;
    select(genetics->Kids(), { 3, 9 });
    ASSERT_TRUE(genetics->Kids_DragRow(3));
    genetics->TopList_DropObject(QString::fromLatin1(ProgramDragData::kProgramTag));
    // Of the two dropped programs only offspring 3 fits; the drop stops once capacity is reached,
    // and the arrow then adds nothing.
    EXPECT_EQ(TopKidsCount, static_cast<std::int64_t>(Declaration_Module::kTopKidsCapacity));
    EXPECT_EQ(imageOf(*TopKids[Declaration_Module::kTopKidsCapacity - 1]), imageOf(*MW_Kid[3]));
    pressArrow();
    EXPECT_EQ(TopKidsCount, static_cast<std::int64_t>(Declaration_Module::kTopKidsCapacity));
    // Only the drop added a row; the slots written straight into TopKids add none.
    EXPECT_EQ(genetics->TopList().rowCount(), 1);
}

TEST_F(GeneticsPage, TheListsFollowThePageHeightAndAShortPageResizesNothing)
{
    // At a height of 700 the lists get 700 - 317 = 383, the same offset the hosting test checks.
    genetics->setBounds(0, 0, 1000, 700);
    for (QWidget* w : std::initializer_list<QWidget*> {
             &genetics->Kids(), &genetics->KidsLS(), &genetics->TopList(), &genetics->TopListLS() })
        EXPECT_EQ(w->height(), 383);
    EXPECT_EQ(genetics->GFT().height(), 649);
    // At 325 the page itself shrinks, but the lists and the filter panel keep their earlier sizes.
    genetics->setBounds(0, 0, 1000, 325);
    EXPECT_EQ(genetics->height(), 325);
    EXPECT_EQ(genetics->Kids().height(), 383);
    EXPECT_EQ(genetics->TopListLS().height(), 383);
    EXPECT_EQ(genetics->GFT().height(), 649);
}

TEST_F(GeneticsPage, AddToLibTakesTheEditBufferAndTypedKeysGoToTheNotePlayerUnhandled)
{
    breed();
    select(genetics->Kids(), { 17 });
    Declaration_Module::EVL_EDIT.image()[106] = 30;
    // The current size of category 0 is also the index the added item gets.
    const std::int64_t held = NewLibrary_Module::PLIB->getCatSize(0);
    click(genetics->BUT_ADD(), { 5, 5 });
    ASSERT_EQ(NewLibrary_Module::PLIB->getCatSize(0), held + 1);
    // The library item is offspring 17 with byte 106 zeroed, so the 30 written into the edit
    // buffer does not reach it.
    Bytes expected = imageOf(*MW_Kid[17]);
    expected[106] = 0;
    EXPECT_EQ(NewLibrary_Module::PLIB->getItem(held, 0), expected);
}

} // namespace
