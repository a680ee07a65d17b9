/*
 * Tests OrganizeEdit, which switches the page in front, with a plain recording panel in every slot
 * and the menu bar hidden. It checks where hidden pages are parked and that a request for the page
 * in front does nothing. It also checks the fixed hide order, the geometry a page keeps, which
 * undo stack a switch empties, the voice page's arrangement and that empty slots or numbers
 * outside the table are ignored. The fixture sends the undo and redo caption hooks into captions
 * and clears the log and arrangements after opening, so each test sees only its own switches.
 */
#include "EditorWindowTest.h"
#include "controls/TopFrame.h"
#include "editor/DI1_FunctionsModule.h"
#include "model/UndoClass.h"

#include <QWidget>

namespace {

using namespace DI1_FunctionsModule;

class PageSwitching : public EditorWindowTest {
protected:
    PageSwitching()
    {
        hostPlainPanels();
        hideMenuBar(openWindow());
        // Replaces the static caption hooks so the test can see when a switch resets the undo and
        // redo captions.
        UndoClass::setUndoCaption = [this](const std::string& text) { captions.push_back("undo " + text); };
        UndoClass::setRedoCaption = [this](const std::string& text) { captions.push_back("redo " + text); };
        log.clear();
        arrangements.clear();
    }

    static void fillStacks()
    {
        // One record per stack brings each Count to 0, its top index.
        for (UndoClass* stack : { &DI1_Module::UNDO_PAR, &DI1_Module::UNDO_DATA, &DI1_Module::UNDO_SEQ })
            stack->Add(UndoClass::kParameter, 10, 1, "Cutoff");
    }

    std::vector<std::string> captions;
};

TEST_F(PageSwitching, AfterOpeningOnlyTheVoicePageIsVisibleAndTheOthersAreParked)
{
    ASSERT_EQ(Display_Type, kVoicePage);
    EXPECT_TRUE(pages[kVoicePage]->isVisible());
    EXPECT_TRUE(EditX().DSPL().isVisible());
    // Each hidden page sits at a negative top for its slot, and some slots share a top.
    const std::map<std::int64_t, int> parked = {
        { kBanksPage, -10100 },
        { kMorpherPage, -10100 },
        { kGeneticsPage, -10100 },
        { kSequencerPage, -11100 },
        { kGlobalSettingsPage, -12100 },
    };
    for (const auto& [page, top] : parked) {
        EXPECT_FALSE(pages[page]->isVisible()) << page;
        EXPECT_EQ(pages[page]->y(), top) << page;
    }
}

TEST_F(PageSwitching, ARequestForThePageInFrontDoesNothingAtAll)
{
    fillStacks();
    captions.clear();
    OrganizeEdit(kVoicePage);
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    EXPECT_TRUE(captions.empty());
    // The parameter stack still holds its one record.
    EXPECT_EQ(DI1_Module::UNDO_PAR.Count, 0);

    OrganizeEdit(kSequencerPage);
    log.clear();
    captions.clear();
    OrganizeEdit(kSequencerPage);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(captions.empty());
}

TEST_F(PageSwitching, ThePageNumberIsSetFirstAndHidesRunInTheirFixedOrder)
{
    // Every other page visible, so each hide shows in the log.
    for (auto& [page, panel] : pages) {
        if (page != kMorpherPage)
            panel->show();
    }
    log.clear();

    // Every log line says "in front 3", the number of the new page, so Display_Type changed before
    // the first hide ran. The hides follow a fixed order, not page-number order.
    OrganizeEdit(kMorpherPage);
    const std::vector<std::string> expected = {
        "hide voice in front 3",
        "hide banks in front 3",
        "hide global in front 3",
        "hide sequencer in front 3",
        "hide genetics in front 3",
        "show morpher in front 3",
    };
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(pages[kMorpherPage]->isVisible());
}

TEST_F(PageSwitching, AHiddenPageKeepsItsLeftAndSizeAndGoesToItsParkedTop)
{
    QWidget& sequencer = *pages[kSequencerPage];
    OrganizeEdit(kSequencerPage);
    const QRect shown = sequencer.geometry();
    EXPECT_EQ(shown, QRect(20, 112, 1114, 634));

    OrganizeEdit(kGlobalSettingsPage);
    EXPECT_FALSE(sequencer.isVisible());
    // Only the top changes when the page is parked. The left of 20 and the 1114 by 634 size are
    // kept.
    EXPECT_EQ(sequencer.geometry(), QRect(20, -11100, 1114, 634));
    EXPECT_EQ(pages[kGlobalSettingsPage]->geometry(), QRect(20, 112, 1114, 634));

    OrganizeEdit(kBanksPage);
    EXPECT_EQ(pages[kGlobalSettingsPage]->geometry(), QRect(20, -12100, 1114, 634));
}

TEST_F(PageSwitching, EnteringAPageEmptiesOnlyItsOwnUndoStack)
{
    struct Case {
        std::int64_t page;
        std::int64_t parameterRecords;
        std::int64_t writeRecords;
        std::int64_t stepRecords;
        bool captionsSet;
    };
    // Count is the top index: 0 holds one record, -1 none.
    const std::vector<Case> cases = {
        { kBanksPage, 0, -1, 0, true },
        { kMorpherPage, 0, 0, 0, false },
        { kGeneticsPage, 0, 0, 0, false },
        { kSequencerPage, 0, 0, -1, true },
        { kGlobalSettingsPage, 0, 0, 0, false },
    };
    for (const Case& c : cases) {
        // Each case starts from the voice page.
        OrganizeEdit(kVoicePage);
        ASSERT_EQ(Display_Type, kVoicePage);
        // The stacks are rebuilt because entering the voice page empties the parameter stack, as
        // the end of this test shows.
        DI1_Module::UNDO_PAR = UndoClass();
        DI1_Module::UNDO_DATA = UndoClass();
        DI1_Module::UNDO_SEQ = UndoClass();
        fillStacks();
        captions.clear();

        OrganizeEdit(c.page);
        EXPECT_EQ(Display_Type, c.page);
        EXPECT_EQ(DI1_Module::UNDO_PAR.Count, c.parameterRecords) << c.page;
        EXPECT_EQ(DI1_Module::UNDO_DATA.Count, c.writeRecords) << c.page;
        EXPECT_EQ(DI1_Module::UNDO_SEQ.Count, c.stepRecords) << c.page;
        const std::vector<std::string> expected = c.captionsSet
            ? std::vector<std::string> { "undo Can't Undo ", "redo Can't Redo " }
            : std::vector<std::string> {};
        EXPECT_EQ(captions, expected) << c.page;
    }

    fillStacks();
    captions.clear();
    OrganizeEdit(kVoicePage);
    // Entering the voice page empties the parameter stack and resets the captions, while the step
    // stack keeps its record.
    EXPECT_EQ(DI1_Module::UNDO_PAR.Count, -1);
    EXPECT_EQ(DI1_Module::UNDO_SEQ.Count, 0);
    EXPECT_EQ(captions, (std::vector<std::string> { "undo Can't Undo ", "redo Can't Redo " }));
}

TEST_F(PageSwitching, TheVoicePageIsArrangedOnceAtIndexZeroAndItsOwnRequestReturnsAtOnce)
{
    OrganizeEdit(kBanksPage);
    arrangements.clear();
    log.clear();
    OrganizeEdit(kVoicePage);
    EXPECT_EQ(arrangements, std::vector<std::int64_t> { 0 });
    // The arrangement runs after the voice page is shown. The voice page's rectangle is 2 pixels
    // narrower on each side than the 20, 1114 used by the other pages.
    EXPECT_EQ(log, (std::vector<std::string> { "hide banks in front 2", "show voice in front 2", "arrange 0" }));
    EXPECT_EQ(pages[kVoicePage]->geometry(), QRect(22, 112, 1110, 634));
}

using PageSwitchingSlots = EditorWindowTest;

TEST_F(PageSwitchingSlots, AnEmptySlotOrANumberOutsideTheTableChangesNothing)
{
    auto* banks = new RecordingPanel("banks", log);
    // Only the banks slot is hosted, with a panel the test created.
    PageRegistry::add(kBanksPage, { .panel = [&] { return banks; } });
    EditXWindow& window = EditX();
    hideMenuBar(window);
    EXPECT_EQ(Display_Type, kVoicePage);

    OrganizeEdit(kBanksPage);
    ASSERT_EQ(Display_Type, kBanksPage);
    log.clear();
    // The sequencer and morpher slots are empty here, and 0, 7 and -1 are outside the table. None
    // of them changes the page or logs a step.
    for (std::int64_t page :
        { kSequencerPage, kMorpherPage, std::int64_t { 0 }, std::int64_t { 7 }, std::int64_t { -1 } }) {
        OrganizeEdit(page);
        EXPECT_EQ(Display_Type, kBanksPage) << page;
    }
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(banks->isVisible());
    // The layout skips the empty slots.
    window.resize(900, 600);
    // Resized to 900 by 600, the panel spans 900 - 20 - 20 = 860 wide and 600 - 112 = 488 high.
    EXPECT_EQ(banks->geometry(), QRect(20, 112, 860, 488));
}

} // namespace
