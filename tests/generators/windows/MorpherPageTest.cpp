// The morpher page on its own: the starting preset, the slider's steps, the
// choices of A and B with their reset LEDs, the exclusion panel, the buttons,
// keys and the layout.
#include "GeneratorPagesTestFixture.h"

#include "base/App_DoubleClick.h"
#include "controls/LscrollClass.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/MorpherModule.h"
#include "generators/engine/controls/GenFiltersGrid.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "generators/engine/controls/MorphGraph.h"
#include "generators/windows/MorpherCont.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "performance/PadControl.h"
#include "performance/PadPresetClass.h"
#include "shell/ModPop.h"
#include "shell/NotePlayerHooks.h"
#include "widgets/Bank_ModuleGrids.h"
#include "widgets/LedCheckClass.h"
#include "widgets/MorphScreenClass.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

using MorpherModule::Morphers;

class MorpherPage : public GeneratorPagesTest {
protected:
    // The page after its first showing's set-up, the traffic cleared.
    MorpherCont& started()
    {
        MorpherCont& page = openMorpher();
        page.OpenMe();
        // Clearing after OpenMe drops the two dumps the first showing sends (step 0, then step 41,
        // as the first test shows). A test's first check on dumpsSent then sees only what its own
        // action sent.
        clearSent();
        return page;
    }
    // The SysEx dump expected for step i of the morph series. The loops below read Morphers at
    // indexes 0 through 100, one per slider percent.
    static Bytes step(int i) { return dumpOf(*Morphers[static_cast<std::size_t>(i)]); }
    // Chooses a row of a list as a single press on it does.
    static void choose(ZubGridCont& grid, int row)
    {
        // The remembered click position is set to its forgotten value before the click, so this
        // press cannot pair with an earlier one and is taken as a single press.
        App::DB_X = App::kForgottenPosition;
        // Scrolling the wanted row to the top puts it under the click at y 5. The assertion after
        // the click checks that the press landed on that row.
        grid.setTopIndex(row);
        click(grid, { 50, 5 });
        ASSERT_EQ(grid.Row, row);
    }
};

// Rows 50 and 93 of bank index 4 are the starting A and B. The label counts banks and programs
// from one, so bank 4 row 50 reads U-5 P 51 and row 93 reads P 94.
TEST_F(MorpherPage, TheFirstShowingListsBankFiveChoosesRowsFiftyAndNinetyThreeAndSendsStepZeroThenFortyOne)
{
    MorpherCont& page = openMorpher();
    EXPECT_EQ(page.MorphLabel().text(), "Morph");
    page.OpenMe();

    EXPECT_TRUE(page.Loaded);
    // Both lists hold 99 rows. The first row of A and the last row of B are checked to come from
    // bank index 4.
    EXPECT_EQ(page.PrGA().Rows, 99);
    EXPECT_EQ(page.PrGA().BN[0], 4);
    EXPECT_EQ(page.PrGB().BN[98], 4);
    EXPECT_EQ(page.PrGA().Row, 50);
    EXPECT_EQ(page.PrGB().Row, 93);
    EXPECT_EQ(page.MorphLabel().text(),
        QString::fromStdString("U-5 P 51  " + slot(4, 50).trimName() + " to -> U-5 P 94  " + slot(4, 93).trimName()));
    // Two dumps only: a list change event would have sent step 0 once more.
    EXPECT_EQ(dumpsSent(), (std::vector<Bytes> { step(0), step(41) }));
    // 1182 bytes is the length of one program dump as sent. The patch maker's dump is checked
    // against the same figure.
    EXPECT_EQ(dumpsSent()[1].size(), 1182u);
    EXPECT_FALSE(sentOtherThanSysex());
    EXPECT_EQ(page.SCR().Value, 41);
    EXPECT_EQ(page.SCR_GetCaption(), "41 %");
    EXPECT_EQ(page.SlidTag, 41);
    // The edit buffer ends holding step 41, the slider's starting value, so what is heard matches
    // where the slider stands.
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), imageOf(*Morphers[41]));
    // The series morphs copies of the two slots.
    EXPECT_EQ(imageOf(*page.engine()->MOM_P12), imageOf(slot(4, 50)));
    // The pointers differ, so MOM_P12 is a separate copy of the slot. Building the series cannot
    // alter the stored program.
    EXPECT_NE(page.engine()->MOM_P12.get(), Declaration_Module::QVM_PROG[4][50].get());
    EXPECT_EQ(page.Morph_Screen().geometry(), QRect(16, 10, 607, 130));
    EXPECT_FALSE(page.Morph_Screen().PPP.isNull());
}

TEST_F(MorpherPage, TheStartingRowsShowInTheirListsAtEveryPageHeightAndThePadOnPresetOne)
{
    MorpherCont& page = started();
    EXPECT_EQ(page.PadC().geometry(), QRect(226, 271, 184, 361));
    EXPECT_EQ(page.PadC().PadPC().Cur_Pad, 1);
    EXPECT_EQ(page.PadC().Presets().Caption, QString::fromStdString(page.PadC().PadPC().PST_Name[1]));

    // From the design height up to one where every row fits.
    for (const int height : { 632, 700, 1000, 2600, 632 }) {
        SCOPED_TRACE(height);
        page.setBounds(0, 0, 1024, height);
        for (const ZubGridCont* grid : { &page.PrGA(), &page.PrGB() }) {
            EXPECT_GE(grid->Row, grid->TopIndex);
            EXPECT_LT(grid->Row, grid->TopIndex + grid->visibleRows());
            // Never scrolled past the position that shows the last row.
            EXPECT_LE(grid->TopIndex, grid->scrollVisible ? grid->Max : 0);
            // Value, the list's scroll position, must always equal its top row.
            EXPECT_EQ(grid->Value, grid->TopIndex);
        }
    }
}

TEST_F(MorpherPage, EachNewSliderPositionSendsItsStepOnceAndTheStepAlreadySentNothing)
{
    MorpherCont& page = started();
    // The graph is copied before the move so the redraw at step 70 can be told from it.
    const QImage graphAt41 = page.Morph_Screen().PPP.copy();

    page.SCR().SetPosition(70);
    EXPECT_EQ(dumpsSent(), std::vector<Bytes> { step(70) });
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), imageOf(*Morphers[70]));
    EXPECT_NE(page.Morph_Screen().PPP, graphAt41);
    EXPECT_EQ(page.SCR_GetCaption(), "70 %");

    // A drag over ten new positions.
    clearSent();
    std::vector<Bytes> expected;
    for (int v = 71; v <= 80; ++v) {
        page.SCR().SetPosition(v);
        expected.push_back(step(v));
    }
    EXPECT_EQ(dumpsSent(), expected);

    // Landing again on the step sent, and hiding and showing the page.
    clearSent();
    // Value is set to 79 so that moving to 80 counts as a change of position. Step 80 is the last
    // one sent, so nothing goes out; hiding and showing the page must not resend either.
    page.SCR().Value = 79;
    page.SCR().SetPosition(80);
    page.hide();
    page.show();
    EXPECT_TRUE(world->sentBytes().empty());
}

// Unlike SetPosition, SetPrograms sends its step even when the slider already stands there. An
// input of 250 is clamped to 100, the last step.
TEST_F(MorpherPage, EverySetProgramsSendsItsStepEvenWhereTheSliderStood)
{
    MorpherCont& page = started();
    page.SetPrograms(41);
    page.SetPrograms(41);
    EXPECT_EQ(dumpsSent(), (std::vector<Bytes> { step(41), step(41) }));
    page.SetPrograms(250);
    EXPECT_EQ(page.SCR().Value, 100);
    EXPECT_EQ(dumpsSent().back(), step(100));
}

TEST_F(MorpherPage, ANewAOrBMovesTheSliderByItsResetLedOrKeepsItAndSendsTheRebuiltStep)
{
    struct Case {
        bool a; // choose in list A, else B
        bool ledOn;
        int slider; // after the choice
    };
    // With its reset LED on, a new A moves the slider to 0 and a new B moves it to 100. With the
    // LED off the slider stays at 41; either way the step at the slider is sent.
    const Case cases[] = { { true, true, 0 }, { true, false, 41 }, { false, true, 100 }, { false, false, 41 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a ? "A" : "B") + (c.ledOn ? " reset on" : " reset off"));
        MorpherCont& page = started();
        EXPECT_TRUE(page.ResetMBut().Value);
        EXPECT_TRUE(page.ResetDBut().Value);
        // A click on an LED only toggles it.
        if (!c.ledOn) {
            // The LED is clicked off at (3,3) before the choice. The click only toggles it and
            // sends nothing.
            click(c.a ? page.ResetMBut() : page.ResetDBut(), { 3, 3 });
            EXPECT_FALSE((c.a ? page.ResetMBut() : page.ResetDBut()).Value);
            EXPECT_TRUE(world->sentBytes().empty());
        }
        // Row 12 is chosen, which the label shows as P 13.
        choose(c.a ? page.PrGA() : page.PrGB(), 12);
        EXPECT_EQ(page.SCR().Value, c.slider);
        EXPECT_EQ(dumpsSent(), std::vector<Bytes> { step(c.slider) });
        EXPECT_EQ(imageOf(*(c.a ? page.engine()->MOM_P12 : page.engine()->DAD_P12)), imageOf(slot(4, 12)));
        EXPECT_TRUE(page.MorphLabel().text().contains(
            c.a ? "U-5 P 13  " + QString::fromStdString(slot(4, 12).trimName()) : "to -> U-5 P 13"));
    }
}

TEST_F(MorpherPage, AnExclusionChangeRebuildsTheSeriesAndResendsTheStepAtTheSlider)
{
    MorpherCont& page = started();
    const Bytes before = step(41);
    // Exclude section 1 (oscillator 1) by its lamp: those bytes keep A's values.
    click(*page.GFT().EXCLF(0), { 3, 3 });
    ASSERT_EQ(dumpsSent().size(), 1u);
    EXPECT_EQ(dumpsSent()[0], step(41));
    EXPECT_NE(step(41), before);
    EXPECT_EQ(page.SCR().Value, 41);
    const GeneratParClass& engine = *page.engine();
    // Rows run from 0 to GenPar_Count inclusive. For each parameter in group 1, the byte at its
    // index GenPar_Inx must hold in step 41 the same value as in A, slot (4, 50).
    for (std::size_t row = 0; row <= static_cast<std::size_t>(engine.GenPar_Count); ++row) {
        if (engine.GenPar_Group[row] != 1)
            continue;
        const auto byte = static_cast<std::size_t>(engine.GenPar_Inx[row]);
        EXPECT_EQ(Morphers[41]->image()[byte], slot(4, 50).image()[byte]) << byte;
    }
}

TEST_F(MorpherPage, WithAEqualToBEveryStepIsThatProgram)
{
    MorpherCont& page = started();
    // Choosing row 50 in B makes B the same program as A. All 101 steps must then equal that slot.
    choose(page.PrGB(), 50);
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(imageOf(*Morphers[static_cast<std::size_t>(i)]), imageOf(slot(4, 50))) << i;
}

TEST_F(MorpherPage, WithoutAChoiceOnBothListsAChoiceChangesNothing)
{
    MorpherCont& page = started();
    // This click leaves list B with no row chosen (Row -1). With B empty, a later choice in A
    // rebuilds nothing and sends nothing.
    click(*page.BUT_B(2), { 5, 5 });
    EXPECT_EQ(page.PrGB().Row, -1);
    const QString label = page.MorphLabel().text();
    // The step-zero pointer is kept to prove that the series objects are not rebuilt.
    const TZ_program* stepZero = Morphers[0].get();
    const Bytes edit = imageOf(Declaration_Module::EVL_EDIT);

    choose(page.PrGA(), 7);
    EXPECT_EQ(page.MorphLabel().text(), label);
    EXPECT_EQ(Morphers[0].get(), stepZero);
    EXPECT_EQ(page.SCR().Value, 41);
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), edit);
    EXPECT_TRUE(world->sentBytes().empty());

    // The series of the last choice stays in force.
    page.SCR().SetPosition(60);
    EXPECT_EQ(dumpsSent(), std::vector<Bytes> { step(60) });
}

TEST_F(MorpherPage, ASeriesNeverBuiltSendsNoStep)
{
    // The page is opened without OpenMe, so no series exists. Moving the slider changes its value
    // but sends no step.
    MorpherCont& page = openMorpher();
    clearSent();
    page.SCR().SetPosition(30);
    EXPECT_EQ(page.SCR().Value, 30);
    EXPECT_TRUE(world->sentBytes().empty()) << world->sentBytes().size();
}

TEST_F(MorpherPage, AddToLibTakesTheStepHeardUnderItsOwnCategoryRepairingOneOutOfRange)
{
    NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
    MorpherCont& page = started();
    page.SCR().SetPosition(60);
    ASSERT_EQ(imageOf(Declaration_Module::EVL_EDIT), imageOf(*Morphers[60]));
    // Byte 106 of the image is the category the library files the item under. Add to Lib takes the
    // edit buffer, which holds step 60.
    const std::int64_t category = Declaration_Module::EVL_EDIT.image()[106];
    const std::int64_t held = NewLibrary_Module::PLIB->getCatSize(category);
    click(page.BUT_ADD(), { 5, 5 });
    ASSERT_EQ(NewLibrary_Module::PLIB->getCatSize(category), held + 1);
    EXPECT_EQ(NewLibrary_Module::PLIB->getItem(held, category), imageOf(*Morphers[60]));

    // 40 puts the category out of range. Add then files the item under category 0 and writes 0
    // back into both the stored copy and the edit buffer.
    Declaration_Module::EVL_EDIT.image()[106] = 40;
    const std::int64_t inZero = NewLibrary_Module::PLIB->getCatSize(0);
    click(page.BUT_ADD(), { 5, 5 });
    ASSERT_EQ(NewLibrary_Module::PLIB->getCatSize(0), inZero + 1);
    EXPECT_EQ(NewLibrary_Module::PLIB->getItem(inZero, 0)[106], 0);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.image()[106], 0);
    // Adding may send nothing or a single dump, and nothing more.
    EXPECT_TRUE(world->sentBytes().empty() || dumpsSent().size() == 1u);
    NewLibrary_Module::PLIB.reset();
}

TEST_F(MorpherPage, WriteRunsTheNamedCommandAndTypedKeysGoToTheNotePlayerUnhandled)
{
    MorpherCont& page = started();
    EXPECT_EQ(page.BUT_ADD().Caption, "Add to Lib");
    EXPECT_EQ(page.BUT_WRITE().Caption, "Write");
    EXPECT_EQ(page.BUT_WRITE().CommandFlag, ZubBut::kRaiseChanged);
    int writes = 0;
    // A counter is registered under the name the Write button raises, so the click can be counted.
    ModPop::namedCommandActions.add("Write", [&writes] { ++writes; });
    click(page.BUT_WRITE(), { 5, 5 });
    EXPECT_EQ(writes, 1);

    std::vector<std::string> keys;
    NotePlayerHooks::playNoteOn = [&keys](const std::string& key) {
        keys.push_back(key);
        return true;
    };
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(&page, &key);
    EXPECT_EQ(keys, std::vector<std::string> { "z" });
    // An unaccepted key event goes on to the parent widget, so the note player taking the key does
    // not stop it there.
    EXPECT_FALSE(key.isAccepted());
    NotePlayerHooks::playNoteOn = nullptr;
}

TEST_F(MorpherPage, TheListsFollowThePageHeightDownToTheirSmallestAndTheBackgroundIsComposedOncePerSize)
{
    MorpherCont& page = started();
    struct Case {
        int height;
        int lists;
        int panelList;
    };
    // At 700 the lists are 419 high and the panel's list 648. From 300 down both stop at their
    // smallest sizes, 19 and 248, while the page itself still takes every height down to 9.
    const Case cases[] = { { 700, 419, 648 }, { 300, 19, 248 }, { 280, 19, 248 }, { 9, 19, 248 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        page.setBounds(0, 0, 1024, c.height);
        EXPECT_EQ(page.height(), c.height);
        EXPECT_EQ(page.PrGA().height(), c.lists);
        EXPECT_EQ(page.PrGB().height(), c.lists);
        EXPECT_EQ(page.GFT().PPGrid()->height(), c.panelList);
    }

    page.setBounds(0, 0, 1024, 632);
    // A second grab at the same size keeps the cacheKey, so the background was not composed again.
    // A width change to 1000 makes a new buffer of 1000 by 632.
    page.grab();
    const qint64 composed = page.BUFF().cacheKey();
    page.grab();
    EXPECT_EQ(page.BUFF().cacheKey(), composed);
    page.setBounds(0, 0, 1000, 632);
    page.grab();
    EXPECT_NE(page.BUFF().cacheKey(), composed);
    EXPECT_EQ(page.BUFF().size(), QSize(1000, 632));

    const QImage& back = page.BUFF();
    // The five points must show the grey 606060 drawn around the graph area, with alpha masked
    // off. The point (13,7) between them must not.
    for (const QPoint at : { QPoint(12, 6), QPoint(626, 6), QPoint(12, 143), QPoint(14, 8), QPoint(624, 141) })
        EXPECT_EQ(back.pixel(at) & 0xFFFFFF, 0x606060u) << at.x() << "," << at.y();
    EXPECT_NE(back.pixel(13, 7) & 0xFFFFFF, 0x606060u);
    // "Reset" in white, right of each LED, ending above its baseline.
    for (const LedCheckClass* led : { &page.ResetMBut(), &page.ResetDBut() }) {
        int white = 0;
        // Pixels brighter than grey 200 are counted in a 34 by 10 area starting 26 px right of
        // each LED, where the white text stands.
        for (int x = led->x() + 26; x < led->x() + 60; ++x)
            for (int y = led->y(); y < led->y() + 10; ++y)
                white += qGray(back.pixel(x, y)) > 200;
        EXPECT_GT(white, 10);
    }
    EXPECT_EQ(page.ResetMBut().height(), 12);
}

} // namespace
