/*
 * Tests the program list widget against banks 0..9 filled with named programs. Each test's fixture
 * fills the banks, sizes the list to 230 by 300 and opens it, and a ListOwner routes the list's
 * callbacks into a log of event strings. Tests fill the list from a bank, a category, the
 * arpeggiator flag, the offspring or a category menu, then drive it through SetMax and SetPosition
 * or through synthetic mouse, key and wheel input. They check Row, TopIndex, Value, Max, painted
 * pixels and the logged events. Presses are timed through a PressClock, so the double-click window
 * depends only on the clock the tests advance.
 */
#include "GridTestSupport.h"
#include "WidgetTestSupport.h"

#include "model/Bank_Module.h"
#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/GeneratorArrays.h"
#include "model/ProgramImageLayout.h"
#include "platform/Prompts.h"
#include "widgets/ProgramDragData.h"
#include "widgets/Zub_ProgListCont.h"

#include <QDrag>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace GridTestSupport;
using namespace WidgetTestSupport;

namespace {

// Returns the stored program itself rather than a copy, so tests can change its Data in place; the
// indexes are not checked here.
TZ_program& slot(std::int64_t bank, std::int64_t program)
{
    return *Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
}

// The editor's banks 0..9 filled with programs named after their slots, in
// category 3 unless a test says otherwise.
void fillBanks()
{
    for (std::int64_t b = 0; b < 10; ++b) {
        for (std::int64_t p = 0; p < 99; ++p) {
            // Slot names look like "B3P17", so a row's program can be identified by name.
            const std::string name = 'B' + std::to_string(b) + "P" + std::to_string(p);
            Declaration_Module::QVM_PROG[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)]
                = program(name.c_str(), 3);
        }
    }
}

// A list owned the way the bank page owns its bank lists: rows name the
// slots the fill listed, every event recorded.
struct ListOwner {
    // The lambdas hold references to the list and to this owner, so the owner must not outlive or
    // be moved away from the list. get_Bank and get_Prog use at(), so a row beyond BN or PR throws
    // instead of reading past the vectors.
    explicit ListOwner(Zub_ProgListCont& list)
    {
        list.get_Bank = [&list](int row) { return list.BN.at(static_cast<std::size_t>(row)); };
        list.get_Prog = [&list](int row) { return list.PR.at(static_cast<std::size_t>(row)); };
        list.ValueChanged = [this](int row) { events.push_back("changed " + std::to_string(row)); };
        // Logs only the row and the kind; the last two arguments are ignored.
        list.Pop = [this](int row, int kind, int, int) {
            events.push_back("pop " + std::to_string(row) + " " + std::to_string(kind));
        };
        list.Pop_Menu = [this](int row, int, int) { events.push_back("menu " + std::to_string(row)); };
        list.mouse_DoubleClick = [this] { events.push_back("double"); };
    }
    std::vector<std::string> events;
};

// Members are built in declaration order, so the list exists before the owner binds its callbacks
// to it.
class ProgListTest : public testing::Test {
protected:
    void SetUp() override
    {
        fillBanks();
        // The expected numbers below assume this size: 300 / 48 gives 6 whole rows in mode 0.
        list.setGeometry(0, 0, 230, 300);
        list.open();
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // Each click starts apart from the previous press, so two clicks in a row are never read
        // as a double click.
        clock.apart();
        press(list, at, button);
        release(list, at, button);
    }

    PressClock clock;
    Zub_ProgListCont list;
    ListOwner owner { list };
};

} // namespace

TEST_F(ProgListTest, ScrollRangeAndThumbFollowTheViewInSinglePrecision)
{
    // Row heights are 48, 20 and 32 px in modes 0, 1 and 2. Visible rows are the height divided by
    // the row height, e.g. 399 / 32 = 12. For the 99 programs Max is 99 - visible + 1, e.g. 99 -
    // 12 + 1 = 88. A thumbTopAtMax of -1 skips the thumb check.
    const struct {
        int height;
        int mode;
        int visible;
        int max;
        int thumbTopAtMax;
    } cases[] = {
        { 300, 0, 6, 94, 226 }, { 300, 1, 15, 85, 225 }, // double precision would give 226
        { 399, 0, 8, 92, 325 }, // the bank page's lists
        { 399, 1, 19, 81, -1 }, { 399, 2, 12, 88, 324 }, // 88 x single(325 / 88) falls just below 325
    };
    for (const auto& c : cases) {
        list.resize(230, c.height);
        list.Change_View(c.mode);
        list.Populate_Bank(0);
        list.SetMax();
        EXPECT_EQ(list.visibleRows(), c.visible) << c.height << " mode " << c.mode;
        EXPECT_TRUE(list.scrollVisible);
        EXPECT_EQ(list.Max, c.max) << c.height << " mode " << c.mode;
        // Asking for more than Max clamps to Max, and Value and TopIndex move together.
        list.SetPosition(c.max + 5);
        EXPECT_EQ(list.Value, c.max);
        EXPECT_EQ(list.TopIndex, c.max);
        if (c.thumbTopAtMax >= 0)
            EXPECT_EQ(list.CalculateTop(), c.thumbTopAtMax) << c.height << " mode " << c.mode;
    }
}

TEST_F(ProgListTest, ThumbDragFollowsThePointerAndStopsAtTheEnds)
{
    list.Populate_Bank(0); // mode 0, Max 94
    list.SetMax();
    list.SetPosition(10);
    // The thumb top is the position times the travel per step, e.g. 10 x 226 / 94 = 24.04, which
    // gives 24. A press 5 px below that lands on the thumb and starts a drag.
    const int top = list.CalculateTop(); // 24: the press compares y with the top itself
    clock.apart();
    press(list, { 220, top + 5 });
    ASSERT_TRUE(list.drag_On);
    const struct {
        int y;
        int value;
    } drags[] = { { 150, 47 }, // the quotient rounded to single precision; unrounded it gives 46
        { 37, 0 }, { 1000, 94 }, { -80, 0 }, { 100, 26 } };
    // Every drag result stays between 0 and Max (94), however far the pointer goes past either
    // end.
    for (const auto& d : drags) {
        drag(list, { 220, d.y });
        EXPECT_EQ(list.Value, d.value) << "y " << d.y;
        EXPECT_EQ(list.TopIndex, d.value);
    }
    release(list, { 220, 100 });

    // A list too short for the thumb's travel never moves its thumb.
    Zub_ProgListCont shortList;
    // At 74 px, mode 1 shows 3 rows of 20 px, leaving the thumb no travel; the thumb stays at 0
    // and a drag leaves Value at 40.
    shortList.setGeometry(0, 0, 230, 74);
    shortList.open();
    shortList.Change_View(1);
    shortList.Populate_Bank(0);
    shortList.SetMax();
    shortList.SetPosition(40);
    EXPECT_EQ(shortList.CalculateTop(), 0);
    clock.apart();
    press(shortList, { 220, 20 });
    drag(shortList, { 220, 60 });
    EXPECT_EQ(shortList.Value, 40);
}

TEST_F(ProgListTest, ScrollBarPressesStepByLargeChangeAndByTen)
{
    list.Populate_Bank(0);
    list.SetMax();
    // 50 x 226 / 94 = 120.2, so a press above y 120 moves Value back 10 and a press below it moves
    // Value on 10, each time without starting a drag.
    list.SetPosition(50); // thumb top 120
    const struct {
        int y;
        int value;
    } presses[] = { { 5, 40 }, { 295, 50 }, { 60, 40 }, { 200, 50 } };
    for (const auto& p : presses) {
        click({ 220, p.y });
        EXPECT_EQ(list.Value, p.value) << "y " << p.y;
        EXPECT_FALSE(list.drag_On);
    }
}

TEST_F(ProgListTest, PaintsRowsTheStripAndTheTrack)
{
    list.Populate_Bank(0);
    list.SetPosition(94);
    const QImage image = list.grab().toImage();
    const int w = list.width();

    // Rows 94..98 in 48 px each, then black to the frame.
    EXPECT_EQ(boundsOf(part(image, QRect(1, 240, w - 22, 59)), qRgb(0, 0, 0)), QRect(0, 0, w - 22, 59));
    // Five rows of 48 px end at y 240; the last line of row 98 sits just above, at y 239.
    EXPECT_NE(image.pixel(100, 239), qRgb(0, 0, 0)) << "row 98's bottom line";
    EXPECT_EQ(image.pixel(0, 150), qRgb(143, 143, 143)) << "the frame";
    EXPECT_EQ(image.pixel(w - 20, 150), qRgb(32, 33, 36));
    EXPECT_EQ(image.pixel(w - 17, 150), qRgb(32, 33, 36));
    EXPECT_EQ(image.pixel(w - 16, 20), qRgb(133, 133, 133)) << "the track's outline";
    EXPECT_EQ(image.pixel(w - 8, 20), qRgb(69, 69, 69)) << "the track above the thumb";

    // Three rows: no bar, the strip alone, black below the rows.
    list.Populate_Bank(0);
    // Setting Rows to 3 after the fill makes the content shorter than the view, so the strip is
    // painted without a track.
    list.Rows = 3;
    const QImage few = list.grab().toImage();
    EXPECT_EQ(boundsOf(part(few, QRect(w - 20, 0, 20, 300)), qRgb(32, 33, 36)), QRect(0, 0, 20, 300));
    EXPECT_EQ(few.pixel(100, 200), qRgb(0, 0, 0));
}

TEST_F(ProgListTest, PressesSelectPopOrDoubleClickByPlaceAndView)
{
    list.Populate_Bank(0);
    const struct {
        const char* what;
        int mode;
        QPoint at;
        Qt::MouseButton button;
        int rowAfter; // the row selected before is 1
        std::vector<std::string> events;
    } cases[] = {
        { "plain press", 0, { 40, 100 }, Qt::LeftButton, 2, { "changed 2" } },
        { "context click", 0, { 40, 100 }, Qt::RightButton, 1, { "menu 2" } },
        { "category zone", 0, { 200, 48 + 21 }, Qt::LeftButton, 1, { "pop 1 2" } },
        { "zone's top", 0, { 200, 48 + 20 }, Qt::LeftButton, 1, { "changed 1" } },
        { "left of the zone", 0, { 160, 48 + 30 }, Qt::LeftButton, 2, { "changed 1" } },
        { "names and category", 2, { 200, 32 + 25 }, Qt::LeftButton, 1, { "pop 1 2" } },
        { "names only: no zone", 1, { 200, 20 + 19 }, Qt::LeftButton, 1, { "changed 1" } },
    };
    for (const auto& c : cases) {
        list.Change_View(c.mode);
        list.ListIndex(1);
        owner.events.clear();
        click(c.at, c.button);
        EXPECT_EQ(owner.events, c.events) << c.what;
        // For a "changed" event, substr(8) skips "changed ", and the selected Row must equal the
        // logged row.
        if (c.events[0].rfind("changed", 0) == 0)
            EXPECT_EQ(list.Row, std::stoi(c.events[0].substr(8))) << c.what;
        else
            EXPECT_EQ(list.Row, 1) << c.what << " keeps the selection";
    }
}

TEST_F(ProgListTest, ASecondQuickPressNearTheFirstIsOnlyADoubleClick)
{
    list.Populate_Bank(0);
    const struct {
        QPoint second;
        int millisecondsLater; // 30 ticks are 500 ms
        bool isDouble;
    } cases[] = {
        { { 41, 101 }, 480, true }, { { 42, 100 }, 100, false }, // two pixels away
        { { 40, 100 }, 500, false }, { { 215, 100 }, 100, false }, // the right 16 pixels never count
    };
    for (const auto& c : cases) {
        clock.apart();
        // In the strip case the first press also lands at x 215, so both presses fall inside the
        // strip.
        press(list, { c.second.x() == 215 ? 215 : 40, 100 });
        release(list, { 40, 100 });
        owner.events.clear();
        clock.clock.advance(c.millisecondsLater);
        press(list, c.second);
        release(list, c.second);
        const bool sawDouble = owner.events == std::vector<std::string> { "double" };
        EXPECT_EQ(sawDouble, c.isDouble) << c.second.x() << "," << c.second.y() << " after " << c.millisecondsLater
                                         << " ms";
    }
}

TEST_F(ProgListTest, ArrowKeysMoveTheSelectionAndKeepItInView)
{
    // Up without a selection selects row 0.
    list.Populate_Bank(0);
    // key() returns whether the list took the key.
    EXPECT_TRUE(key(list, Qt::Key_Up));
    EXPECT_EQ(list.Row, 0);
    EXPECT_EQ(owner.events, std::vector<std::string> { "changed 0" });

    // Down past the last whole row (6 fit) scrolls one step.
    for (int i = 0; i < 5; ++i)
        key(list, Qt::Key_Down);
    EXPECT_EQ(list.Row, 5);
    EXPECT_EQ(list.TopIndex, 0);
    // Row 6 is the seventh row, and only 6 fit in the view, so TopIndex moves to 1 to keep the
    // selection fully visible.
    key(list, Qt::Key_Down);
    EXPECT_EQ(list.Row, 6);
    EXPECT_EQ(list.TopIndex, 1);

    // Down on the last row does nothing.
    list.ListIndex(98);
    owner.events.clear();
    key(list, Qt::Key_Down);
    key(list, Qt::Key_Right);
    EXPECT_EQ(list.Row, 98);
    EXPECT_TRUE(owner.events.empty());

    // On an empty list neither key does anything, but both are taken.
    list.Populate_Unison();
    // Populate_Unison leaves this list empty, so the arrows change nothing, but the list still
    // takes them. A letter key is not taken.
    EXPECT_TRUE(key(list, Qt::Key_Up));
    EXPECT_TRUE(key(list, Qt::Key_Down));
    EXPECT_EQ(list.Row, -1);
    EXPECT_TRUE(owner.events.empty());
    EXPECT_FALSE(key(list, Qt::Key_A, "a"));
}

TEST_F(ProgListTest, WheelScrollsOppositeWaysOverRowsAndStripAndIsAlwaysTaken)
{
    list.Populate_Bank(0);
    list.SetPosition(10);
    move(list, { 40, 40 });
    // A positive delta over the rows moves TopIndex from 10 to 9. The same delta over the strip at
    // x 220 moves it the other way.
    EXPECT_TRUE(wheel(list, 120));
    EXPECT_EQ(list.TopIndex, 9) << "over the rows a step away from the user shows earlier rows";
    move(list, { 220, 40 });
    EXPECT_TRUE(wheel(list, 120));
    EXPECT_EQ(list.TopIndex, 10) << "over the strip, later ones";

    list.Populate_Bank(0);
    list.Rows = 3;
    move(list, { 40, 40 });
    // With only 3 rows there is nothing to scroll, yet the wheel event is still taken.
    EXPECT_TRUE(wheel(list, -120));
    EXPECT_EQ(list.TopIndex, 0);
}

TEST_F(ProgListTest, OwnerOperations)
{
    list.Populate_Bank(4);
    owner.events.clear();
    // ListIndex clamps to the range -1..98, and it does not fire ValueChanged.
    list.ListIndex(150);
    EXPECT_EQ(list.Row, 98);
    list.ListIndex(-4);
    EXPECT_EQ(list.Row, -1);
    EXPECT_TRUE(owner.events.empty());

    list.ListIndex(20);
    list.SetPosition(12);
    // Changing the view sets the style and the row height, and keeps both the selection and the
    // scroll position.
    list.Change_View(7);
    EXPECT_EQ(list.RowHeight, 32);
    EXPECT_EQ(list.Style, 7);
    EXPECT_EQ(list.Row, 20);
    EXPECT_EQ(list.TopIndex, 12);
    list.Change_View(1);
    EXPECT_EQ(list.RowHeight, 20);
}

TEST_F(ProgListTest, CategoryAndArpeggiatorFillsWalkUserThenFactoryBanks)
{
    slot(7, 3).Data->at(ProgramImageLayout::kCategoryByte) = 5;
    slot(2, 50).Data->at(ProgramImageLayout::kCategoryByte) = 5;
    slot(2, 10).Data->at(ProgramImageLayout::kCategoryByte) = 5;
    slot(4, 0).Data->at(ProgramImageLayout::kCategoryByte) = 200;
    slot(0, 1).Data->at(ProgramImageLayout::kCategoryByte) = 0;

    // Matches come out ordered by bank and then by program, so (2,10) comes before (2,50) and
    // (7,3).
    list.Populate_Cat(5);
    EXPECT_EQ(list.BN, (std::vector<std::int64_t> { 2, 2, 7 }));
    EXPECT_EQ(list.PR, (std::vector<std::int64_t> { 10, 50, 3 }));
    EXPECT_EQ(list.Rows, 3);

    // Category 0 also collects slot (4,0), whose byte of 200 is out of range; that byte is written
    // back as 0.
    list.Populate_Cat(0);
    EXPECT_EQ(list.BN, (std::vector<std::int64_t> { 0, 4 }));
    EXPECT_EQ(list.PR, (std::vector<std::int64_t> { 1, 0 }));
    EXPECT_EQ(slot(4, 0).Data->at(ProgramImageLayout::kCategoryByte), 0) << "stored back";

    // Categories outside 0..25 give an empty list; the menu below has 26 entries.
    for (std::int64_t outside : { -1, 26, 200 }) {
        list.Populate_Cat(outside);
        EXPECT_EQ(list.Rows, 0) << outside;
    }
    list.Populate_Unison();
    EXPECT_EQ(list.Rows, 0);

    // Byte 91 marks the arpeggiator. A fill from it lists the matching banks in order and clears
    // the selection to -1.
    slot(9, 98).Data->at(91) = 1;
    slot(1, 2).Data->at(91) = 1;
    list.ListIndex(0);
    list.Populate_Arp();
    EXPECT_EQ(list.BN, (std::vector<std::int64_t> { 1, 9 }));
    EXPECT_EQ(list.Row, -1);
}

TEST_F(ProgListTest, OffspringFillWaitsForTheFirstGeneration)
{
    list.Populate_Bank(3);
    // While no offspring exist, the fill leaves the bank 3 list unchanged.
    list.Populate_FromKids();
    EXPECT_EQ(list.Rows, 99);
    EXPECT_EQ(list.BN.front(), 3) << "before any offspring the list stays";

    for (std::size_t i = 0; i < 99; ++i)
        Declaration_Module::MW_Kid[i] = program(("Kid" + std::to_string(i)).c_str());
    list.Populate_FromKids();
    EXPECT_EQ(list.Rows, 99);
    // The offspring are copied into bank 10, slots 0..98, and the list then shows that bank.
    EXPECT_EQ(list.BN.front(), 10);
    EXPECT_EQ(list.PR.back(), 98);
    EXPECT_EQ(slot(10, 42).trimName(), "Kid42");
    EXPECT_NE(&slot(10, 42), Declaration_Module::MW_Kid[42].get()) << "a copy";
}

TEST_F(ProgListTest, CategoryMenuOffersTheCurrentNames)
{
    RecordingPrompts prompts;
    CategoryNames::Labels[12] = "Horn Section";
    list.Populate_Bank(0);
    // The first menu returns category 12, which matches only slot (6,6). The second returns -1, a
    // dismissed menu, which leaves the list as it is.
    prompts.expectPopUpMenuTree(12).expectPopUpMenuTree(-1);
    slot(6, 6).Data->at(ProgramImageLayout::kCategoryByte) = 12;
    list.Populate_Cat_Menu();
    ASSERT_EQ(prompts.menus.size(), 1u);
    ASSERT_EQ(prompts.menus[0].size(), 26u);
    EXPECT_EQ(prompts.menus[0][12].text, "Horn Section");
    EXPECT_EQ(list.Rows, 1);

    list.Populate_Cat_Menu(); // dismissed
    EXPECT_EQ(list.Rows, 1);
}
