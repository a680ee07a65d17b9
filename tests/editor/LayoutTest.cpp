/*
 * Checks where the editor window places its top strip, pages and side panels as it is resized.
 * Each test registers plain recording panels for every page before the window opens, then hides
 * the menu bar. The content area is then the whole window, and a resize sets its size directly.
 * pages holds each hosted panel, and arrangements holds the voice page's arrangement indexes in
 * order.
 */
#include "EditorWindowTest.h"
#include "base/WindowState.h"
#include "controls/LscrollClass.h"
#include "controls/TopFrame.h"
#include "controls/Wood_Class.h"
#include "editor/DI1_FunctionsModule.h"

namespace {

using namespace DI1_FunctionsModule;

class Layout : public EditorWindowTest {
protected:
    Layout()
    {
        // Registration must come before the window opens, because the window hosts the registered
        // panels while it opens.
        hostPlainPanels();
        hideMenuBar(openWindow());
    }
};

TEST_F(Layout, TheTopStripAndVoicePageAreAtMost1110WideAndCentredBeyond)
{
    struct Case {
        int windowWidth;
        int stripLeft;
        int stripWidth;
        int pageLeft;
        int pageWidth;
    };
    // Up to 1150 the strip is the width less 20 on each side. Beyond that it stays 1110 wide and
    // is centred: at 1200 its left is (1200 - 1110) / 2 = 45, and 1151 rounds down to 20. The
    // voice page matches the strip, while other pages keep the 20 margin and take the rest, 1200 -
    // 40 = 1160.
    const std::vector<Case> cases = {
        { 380, 20, 340, 20, 340 },
        { 700, 20, 660, 20, 660 },
        { 1048, 20, 1008, 20, 1008 },
        { 1150, 20, 1110, 20, 1110 },
        { 1151, 20, 1110, 20, 1111 },
        { 1152, 21, 1110, 20, 1112 },
        { 1153, 21, 1110, 20, 1113 },
        { 1200, 45, 1110, 20, 1160 },
        { 1500, 195, 1110, 20, 1460 },
        { 3000, 945, 1110, 20, 2960 },
    };
    EditXWindow& window = EditX();
    for (const Case& c : cases) {
        // Each page is switched to before the resize, so both layouts are checked at every width.
        for (std::int64_t page : { kVoicePage, kSequencerPage }) {
            OrganizeEdit(page);
            window.resize(c.windowWidth, 746);
            ASSERT_EQ(window.surface().width(), c.windowWidth);
            EXPECT_EQ(window.DSPL().geometry(), QRect(c.stripLeft, 0, c.stripWidth, 112)) << c.windowWidth;
            if (page == kVoicePage)
                EXPECT_EQ(pages[page]->geometry(), QRect(c.stripLeft, 112, c.stripWidth, 634)) << c.windowWidth;
            else
                EXPECT_EQ(pages[page]->geometry(), QRect(c.pageLeft, 112, c.pageWidth, 634)) << c.windowWidth;
        }
    }
}

TEST_F(Layout, PagesFillTheHeightBelowTheTopStripAndNeverGetANegativeHeight)
{
    EditXWindow& window = EditX();
    OrganizeEdit(kBanksPage);
    // A page is as high as the surface less the strip's 112, never below 0: 500 gives 388, while
    // 112, 100 and 64 give 0.
    for (const auto& [height, pageHeight] : std::vector<std::pair<int, int>> {
             { 746, 634 }, { 500, 388 }, { 1050, 938 }, { 112, 0 }, { 100, 0 }, { 64, 0 } }) {
        window.resize(900, height);
        ASSERT_EQ(window.surface().height(), height);
        EXPECT_EQ(pages[kBanksPage]->geometry(), QRect(20, 112, 860, pageHeight)) << height;
        EXPECT_EQ(Edit_Height(), pageHeight);
    }
    // A switch at that height places the next page the same way.
    OrganizeEdit(kVoicePage);
    EXPECT_EQ(pages[kVoicePage]->geometry(), QRect(20, 112, 860, 0));
}

TEST_F(Layout, AResizeArrangesTheVisibleVoicePageAgainAtIndexZero)
{
    arrangements.clear();
    // A resize with the voice page visible arranges it exactly once, at index 0.
    EditX().resize(900, 600);
    EXPECT_EQ(arrangements, std::vector<std::int64_t> { 0 });

    // A hidden voice page is neither placed nor arranged.
    OrganizeEdit(kGlobalSettingsPage);
    arrangements.clear();
    const QRect parked = pages[kVoicePage]->geometry();
    EditX().resize(1000, 700);
    EXPECT_TRUE(arrangements.empty());
    EXPECT_EQ(pages[kVoicePage]->geometry(), parked);
}

TEST_F(Layout, HiddenPagesKeepTheirBoundsUntilShown)
{
    EditXWindow& window = EditX();
    OrganizeEdit(kGeneticsPage);
    OrganizeEdit(kVoicePage);
    const QRect parked = pages[kGeneticsPage]->geometry();
    // The hidden genetics page is parked at -10100, far above the surface, at its last shown size:
    // 1114 is 1154 less the two 20 margins.
    EXPECT_EQ(parked, QRect(20, -10100, 1114, 634));

    // The resize reaches only the visible page; genetics takes the new 760 by 388 only when shown
    // again.
    window.resize(800, 500);
    EXPECT_EQ(pages[kGeneticsPage]->geometry(), parked);
    OrganizeEdit(kGeneticsPage);
    EXPECT_EQ(pages[kGeneticsPage]->geometry(), QRect(20, 112, 760, 388));
}

TEST_F(Layout, TheSidePanelsStandAtTheWindowEdgesAsHighAsTheWindow)
{
    EditXWindow& window = EditX();
    EXPECT_EQ(window.WoodL().woodType, Wood_Class::kLeftPanel);
    EXPECT_EQ(window.WoodR().woodType, Wood_Class::kRightPanel);
    // Each side panel is 20 wide at its edge and as high as the window, down to the 380 by 64
    // minimum.
    for (const QSize size : { QSize(900, 600), QSize(1500, 1000), QSize(380, 64) }) {
        window.resize(size);
        EXPECT_EQ(window.WoodL().geometry(), QRect(0, 0, 20, size.height()));
        EXPECT_EQ(window.WoodR().geometry(), QRect(size.width() - 20, 0, 20, size.height()));
    }
}

TEST_F(Layout, AResizePutsAScrolledVoicePageBackAtOffsetZero)
{
    EditXWindow& window = EditX();
    window.resize(1000, 400);
    // An offset of -294 is three rows of 98 with the scroller at 3; the resize puts both back to
    // zero and arranges only at index 0.
    Declaration_Module::EditTop = -294;
    window.WoodR().LS()->Value = 3;
    arrangements.clear();
    window.resize(1000, 500);
    EXPECT_EQ(Declaration_Module::EditTop, 0);
    EXPECT_EQ(window.WoodR().LS()->Value, 0);
    EXPECT_FALSE(arrangements.empty());
    for (std::int64_t index : arrangements)
        EXPECT_EQ(index, 0);
    // The next step of the right scroller moves one row, not four.
    window.WoodR().LS()->SetPosition(1);
    EXPECT_EQ(Declaration_Module::EditTop, -98);
}

} // namespace
