/*
 * Tests the two side panels of the main window and the vertical scroller on the right one. Each
 * test opens both panels through openPanels, then drives them with the fixture's windowSize and
 * voicePageShown. The scroller's position becomes a vertical offset in
 * Declaration_Module::EditTop, and the test checks which main-window calls that offset produces,
 * recorded in calls. ScaleMe sets the offset back to zero, and entering or leaving a panel shows
 * or hides the scroller and sets or clears Declaration_Module::EditResize.
 */
#include "PanelTestFixture.h"

#include "base/WindowState.h"
#include "controls/LscrollClass.h"
#include "controls/VoicePageState.h"
#include "controls/Wood_Class.h"

namespace {

using SidePanels = PanelTest;

// The two side panels of a window, opened as the main window opens them:
// the right one is made a right panel by the window's open handler.
struct Panels {
    std::unique_ptr<Wood_Class> left;
    std::unique_ptr<Wood_Class> right;
};

Panels openPanels(QWidget* host)
{
    Panels panels { std::make_unique<Wood_Class>(host), std::make_unique<Wood_Class>(host) };
    Wood_Class* right = panels.right.get();
    // The hook must be set before open() so the open handler marks this panel as the right one.
    // The captured pointer stays valid because the returned unique_ptr keeps the same heap object.
    right->OpenMe = [right] { right->woodType = Wood_Class::kRightPanel; };
    panels.left->open();
    panels.right->open();
    // ScaleMe lays each panel out against the fixture's windowSize, which is 1154x746 by default.
    panels.left->ScaleMe();
    panels.right->ScaleMe();
    return panels;
}

} // namespace

TEST_F(SidePanels, StandAtTheWindowsEdgesAsHighAsTheWindow)
{
    const Panels panels = openPanels(host.get());
    EXPECT_EQ(panels.left->woodType, 0);
    EXPECT_EQ(panels.right->woodType, 1);
    EXPECT_EQ(panels.left->geometry(), QRect(0, 0, 20, 746));
    // The right panel's left edge is 1154 - 20 = 1134.
    EXPECT_EQ(panels.right->geometry(), QRect(1134, 0, 20, 746));
    windowSize = { 900, 500 };
    panels.left->ScaleMe();
    panels.right->ScaleMe();
    // After resizing to 900x500, the right panel's left edge is 900 - 20 = 880 and its height is
    // 500.
    EXPECT_EQ(panels.right->geometry(), QRect(880, 0, 20, 500));
    // The scroller as laid out: hidden, six positions, one per press.
    const LscrollClass& scroller = *panels.right->LS();
    EXPECT_TRUE(scroller.isHidden());
    EXPECT_EQ(scroller.geometry(), QRect(2, 100, 16, 400));
    // Max 5 gives six positions, 0 to 5.
    EXPECT_EQ(scroller.Max, 5);
    EXPECT_EQ(scroller.LargeChange, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SidePanels, ShowTheScrollerOnTheRightPanelOnlyWhileTheVoicePageIsShownAndThereIsRoom)
{
    const Panels panels = openPanels(host.get());
    struct Case {
        const char* what;
        bool right;
        bool voicePage;
        int height;
        bool shown;
        int scrollerHeight;
    };
    // In these cases the scroller's shown height is the window height minus 120 (700 gives 580,
    // 161 gives 41). At 160 or below it stays hidden and keeps the 400 it was given.
    const Case cases[] = {
        { "right, voice page, 700 high", true, true, 700, true, 580 },
        { "right, voice page, 161 high", true, true, 161, true, 41 },
        { "right, voice page, 160 high", true, true, 160, false, 400 },
        { "right, voice page, 150 high", true, true, 150, false, 400 },
        { "right, another page", true, false, 700, false, 400 },
        { "left, voice page", false, true, 700, false, 400 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        windowSize = { 1154, c.height };
        Wood_Class& panel = c.right ? *panels.right : *panels.left;
        panel.ScaleMe();
        // The geometry is reset every round, so a case that doesn't show the scroller can be
        // checked for leaving it at 400.
        panels.right->LS()->setGeometry(2, 100, 16, 400);
        voicePageShown = c.voicePage;
        // EditResize is cleared first so the check after entering sees only what Event_MouseEnter
        // set.
        Declaration_Module::EditResize = false;
        panel.Event_MouseEnter();
        EXPECT_EQ(!panels.right->LS()->isHidden(), c.shown);
        EXPECT_EQ(panels.right->LS()->geometry(), QRect(2, 100, 16, c.scrollerHeight));
        EXPECT_EQ(Declaration_Module::EditResize, c.shown);
        panel.Event_MouseExit();
        EXPECT_TRUE(panels.right->LS()->isHidden());
        EXPECT_FALSE(Declaration_Module::EditResize);
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(SidePanels, ScrollTheVoicePageInStepsOf98Pixels)
{
    const Panels panels = openPanels(host.get());
    Wood_Class& right = *panels.right;
    LscrollClass& scroller = *right.LS();
    windowSize = { 1154, 700 };
    right.ScaleMe();
    // The display index here is the 4 that appears in "arrange 4".
    Vozavor_DI1_Module::DispIndex = 4;
    right.Event_MouseEnter();

    scroller.SetPosition(1);
    // The offset is -98 per position: 1 gives -98, 4 gives -392 and 2 gives -196.
    EXPECT_EQ(Declaration_Module::EditTop, -98);
    calls.clear();
    scroller.SetPosition(4);
    EXPECT_EQ(Declaration_Module::EditTop, -392);
    EXPECT_EQ(calls, std::vector<WindowCall>({ "hide voice", "arrange 4", "show voice" }));
    calls.clear();
    // Setting the same position again produces no window calls.
    scroller.SetPosition(4);
    EXPECT_TRUE(calls.empty());

    // Leaving keeps the offset; the page stays scrolled.
    right.Event_MouseExit();
    EXPECT_EQ(Declaration_Module::EditTop, -392);
    EXPECT_FALSE(Declaration_Module::EditResize);

    // With another page in front only the offset changes.
    voicePageShown = false;
    scroller.SetPosition(2);
    EXPECT_EQ(Declaration_Module::EditTop, -196);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SidePanels, UndoTheScrollingWhenTheWindowIsLaidOutAgain)
{
    const Panels panels = openPanels(host.get());
    Wood_Class& right = *panels.right;
    LscrollClass& scroller = *right.LS();
    Vozavor_DI1_Module::DispIndex = 1;

    // At offset 0 nothing is laid out.
    right.ScaleMe();
    EXPECT_TRUE(calls.empty());

    // Scroll away from zero first, so that the following ScaleMe has something to undo.
    scroller.SetPosition(3);
    calls.clear();
    right.ScaleMe();
    EXPECT_EQ(Declaration_Module::EditTop, 0);
    EXPECT_EQ(scroller.Value, 0);
    // The reset also sets the scroller to 0 and lays out display index 1 once.
    EXPECT_EQ(calls, std::vector<WindowCall>({ "arrange 1" }));

    // Scrolled while another page is in front: reset, nothing laid out.
    voicePageShown = false;
    scroller.SetPosition(2);
    calls.clear();
    // The left panel's ScaleMe resets the shared offset as well.
    panels.left->ScaleMe();
    EXPECT_EQ(Declaration_Module::EditTop, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SidePanels, ScrollerStepsByPressesDragsAndTheWheel)
{
    LscrollClass scroller(host.get());
    scroller.setGeometry(2, 100, 16, 474);
    scroller.Max = 5;
    scroller.LargeChange = 1;
    int changes = 0;
    scroller.Changed = [&] { ++changes; };

    // Positions are clamped to 0..Max. Going from 0 to -5 ends at 0 and raises no Changed, while 8
    // is clamped to 5 and raises one.
    scroller.SetPosition(-5);
    EXPECT_EQ(scroller.Value, 0);
    EXPECT_EQ(changes, 0);
    scroller.SetPosition(8);
    EXPECT_EQ(scroller.Value, 5);
    EXPECT_EQ(changes, 1);
    // The bottom end square at the end: nothing.
    EXPECT_FALSE(scroller.Mouse_Down(8, 470));
    EXPECT_EQ(changes, 1);
    // A press in the top end square steps back one, from 5 to 4.
    EXPECT_FALSE(scroller.Mouse_Down(8, 5));
    EXPECT_EQ(scroller.Value, 4);
    // The thumb at 4: 16 + 4 * (474 - 74) / 5 = 336.
    EXPECT_EQ(scroller.CalculateTop(), 336);
    // Presses from 336 to 378 fall on the thumb and return true. A press at 335, above the thumb,
    // moves one LargeChange up, to 3.
    EXPECT_TRUE(scroller.Mouse_Down(8, 336));
    EXPECT_TRUE(scroller.Mouse_Down(8, 378));
    EXPECT_FALSE(scroller.Mouse_Down(8, 335));
    EXPECT_EQ(scroller.Value, 3);
    // Drags are clamped: y 37 gives 0 and y 437 gives 5.
    scroller.Mouse_Drag(8, 37);
    EXPECT_EQ(scroller.Value, 0);
    scroller.Mouse_Drag(8, 437);
    EXPECT_EQ(scroller.Value, 5);
    // A positive vertical wheel delta steps back one (5 to 4) and a negative one steps forward,
    // held at Max. A horizontal-only delta changes nothing.
    EXPECT_FALSE(scroller.Mouse_Wheel(0, 2));
    EXPECT_EQ(scroller.Value, 4);
    scroller.Mouse_Wheel(0, -3);
    EXPECT_EQ(scroller.Value, 5);
    scroller.Mouse_Wheel(4, 0);
    EXPECT_EQ(scroller.Value, 5);
}
