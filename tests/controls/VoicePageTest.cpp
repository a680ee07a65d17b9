/*
 * Tests how the voice page lays out its parameter groups and envelope graphs, and how it takes
 * values and dropped files. ArrangeMe places each group at a fixed left and row top, and hides
 * groups that do not fit the width. It also shifts or hides groups by display index, and offsets
 * rows by Declaration_Module::EditTop while EditResize is set. The fixture's shownAt, filterGraph,
 * amplifierGraph, calls and pageInFront expose the result, while world and prompts record what was
 * sent and which messages appeared. The drop tests build program dumps from the current edit
 * buffer. They check that a program file replaces the edit buffer and is sent, and that a refused
 * drop leaves both untouched.
 */
#include "VoicePageTestFixture.h"

#include "base/WindowState.h"
#include "controls/EditACon.h"
#include "controls/EnvClass.h"
#include "controls/Group_Class.h"
#include "controls/LscrollClass.h"
#include "controls/VoicePageState.h"
#include "controls/Wood_Class.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexLayout.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <set>

namespace {

using VoicePage = VoicePageTest;

// Every group ArrangeMe places; group 15 does not exist and 21 and 22 stay hidden, so they are
// left out.
const std::set<std::int64_t> kAllArranged { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16 };

struct Place {
    std::int64_t group;
    int left;
    int top;
};

// The standard page: each group at its own left in its row.
const std::vector<Place> kStandard {
    { 1, 0, 0 },
    { 2, 0, 100 },
    { 3, 0, 300 },
    { 4, 480, 0 },
    { 6, 0, 400 },
    { 7, 0, 500 },
    { 8, 680, 300 },
    { 9, 680, 200 },
    { 10, 681, 0 },
    { 11, 681, 100 },
    { 12, 0, 200 },
    { 13, 349, 400 },
    { 14, 616, 500 },
    { 16, 626, 400 },
};

// A group counts as shown when the fixture reports a non-null rectangle for it.
std::set<std::int64_t> shownGroups(VoicePageTest& test)
{
    std::set<std::int64_t> shown;
    for (const std::int64_t g : kAllArranged) {
        if (!test.shownAt(g).isNull()) {
            shown.insert(g);
        }
    }
    return shown;
}

} // namespace

TEST_F(VoicePage, ArrangesTheRowsAtEachGroupsLeftAndHidesWhatDoesNotFit)
{
    struct Case {
        int width;
        std::set<std::int64_t> shown;
    };
    // A group is shown when its left is at most the width: at 620 group 16 (left 626) is hidden
    // while 14 (616) shows, and at 679 groups 8 and 9 (680) are still hidden.
    const std::vector<Case> cases {
        { 620, { 1, 2, 3, 4, 6, 7, 12, 13, 14 } },
        { 679, { 1, 2, 3, 4, 6, 7, 12, 13, 14, 16 } },
        { 680, { 1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 14, 16 } },
        // A left equal to the width still fits.
        { 681, { 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16 } },
        { 1110, { 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        voice().setBounds(20, 112, c.width, 634);
        voice().ArrangeMe(0);
        EXPECT_EQ(shownGroups(*this), c.shown);
        for (const Place& place : kStandard) {
            if (c.shown.count(place.group) != 0) {
                EXPECT_EQ(shownAt(place.group).topLeft(), QPoint(place.left, place.top)) << "group " << place.group;
            }
            // mLeft and mTop keep the standard place even for hidden groups.
            const Group_Class& panel = *voice().ParGroupA(place.group);
            EXPECT_EQ(panel.mLeft, place.left);
            EXPECT_EQ(panel.mTop, place.top);
        }
        // Group 4 spans rows 0 and 1.
        EXPECT_EQ(voice().ParGroupA(4)->height(), 200);
        // The graphs keep the same geometry at every width.
        EXPECT_EQ(amplifierGraph().geometry(), QRect(438, 313, 218, 80));
        EXPECT_EQ(filterGraph().geometry(), QRect(438, 213, 218, 80));
        EXPECT_FALSE(amplifierGraph().isHidden());
        EXPECT_FALSE(filterGraph().isHidden());
    }
    // Groups 21 and 22 are never arranged, and each arrangement repaints the
    // left side panel.
    EXPECT_TRUE(voice().ParGroupA(21)->isHidden());
    EXPECT_TRUE(voice().ParGroupA(22)->isHidden());
    // One repaint per ArrangeMe call, so five for the five widths.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "repaint left side"), 5);
    EXPECT_EQ(voice().ParGroupA(15), nullptr);
    EXPECT_EQ(voice().EnvA(4), nullptr);
}

TEST_F(VoicePage, DisplayIndexShiftsThePageOrHidesIt)
{
    voice().setBounds(20, 112, 1110, 634);
    voice().ArrangeMe(0);
    const std::set<std::int64_t> standard = shownGroups(*this);

    // Indices 1 and 4 show only groups 8 to 11, moved left by 680 so 681 becomes 1, and hide both
    // graphs.
    for (const std::int64_t index : { 1, 4 }) {
        SCOPED_TRACE(index);
        voice().ArrangeMe(index);
        EXPECT_EQ(shownGroups(*this), (std::set<std::int64_t> { 8, 9, 10, 11 }));
        EXPECT_EQ(shownAt(8).topLeft(), QPoint(0, 300));
        EXPECT_EQ(shownAt(9).topLeft(), QPoint(0, 200));
        EXPECT_EQ(shownAt(10).topLeft(), QPoint(1, 0));
        EXPECT_EQ(shownAt(11).topLeft(), QPoint(1, 100));
        EXPECT_TRUE(amplifierGraph().isHidden());
        EXPECT_TRUE(filterGraph().isHidden());
        EXPECT_EQ(Vozavor_DI1_Module::DispIndex, index);
    }

    // An index of 100 hides every group and both graphs.
    voice().ArrangeMe(100);
    EXPECT_TRUE(shownGroups(*this).empty());
    EXPECT_TRUE(amplifierGraph().isHidden());
    EXPECT_TRUE(filterGraph().isHidden());

    // Every other index tried, including -1 and 13, gives the standard page.
    for (const std::int64_t index : { 2, 3, 5, 6, 7, 8, 13, -1 }) {
        SCOPED_TRACE(index);
        voice().ArrangeMe(index);
        EXPECT_EQ(shownGroups(*this), standard);
        EXPECT_EQ(shownAt(1).topLeft(), QPoint(0, 0));
        EXPECT_EQ(filterGraph().geometry(), QRect(438, 213, 218, 80));
        // With the page in front the index is kept.
        EXPECT_EQ(Vozavor_DI1_Module::DispIndex, index);
    }
}

TEST_F(VoicePage, FromAnotherPageTheNestedArrangementLeavesIndexZero)
{
    // Another page is in front, so ArrangeMe first switches to page 2, which the fixture logs as
    // organize 2 twice.
    pageInFront = 5;
    voice().ArrangeMe(4);
    EXPECT_EQ(pageInFront, 2);
    // Laid out with the index asked for, but the nested arrangement of the
    // page switch wrote the index last.
    EXPECT_EQ(shownGroups(*this), (std::set<std::int64_t> { 8, 9, 10, 11 }));
    EXPECT_EQ(Vozavor_DI1_Module::DispIndex, 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "organize 2"), 2);
}

TEST_F(VoicePage, ScrollOffsetMovesTheRowsOnlyWhileTheSideScrollerShows)
{
    voice().setBounds(20, 112, 1110, 634);
    // With EditResize set each row moves up by 294: group 3 from 300 to 6, the amplifier graph
    // from 313 to 19, the filter graph from 213 to -81.
    Declaration_Module::EditTop = -294;
    Declaration_Module::EditResize = true;
    voice().ArrangeMe(0);
    const std::vector<std::pair<std::int64_t, int>> rows { { 1, -294 }, { 2, -194 }, { 12, -94 }, { 3, 6 }, { 6, 106 },
        { 7, 206 }, { 4, -294 }, { 14, 206 } };
    for (const auto& [group, top] : rows) {
        EXPECT_EQ(voice().ParGroupA(group)->y(), top) << "group " << group;
        // gTop, indexed by group, holds the same shifted top.
        EXPECT_EQ(voice().gTop[static_cast<std::size_t>(group)], top);
    }
    EXPECT_EQ(amplifierGraph().pos(), QPoint(438, 19));
    EXPECT_EQ(filterGraph().pos(), QPoint(438, -81));

    // Clearing EditResize makes ArrangeMe ignore EditTop, which is still -294.
    Declaration_Module::EditResize = false;
    voice().ArrangeMe(0);
    EXPECT_EQ(voice().ParGroupA(1)->y(), 0);
    EXPECT_EQ(voice().ParGroupA(7)->y(), 500);
    EXPECT_EQ(amplifierGraph().pos(), QPoint(438, 313));
}

TEST_F(VoicePage, RightSidePanelsScrollerMovesTheRowsThroughThePagesHooks)
{
    voice().setBounds(20, 112, 1110, 634);
    voice().ArrangeMe(0);
    Wood_Class right(host.get());
    // OpenMe is the hook open calls; here it makes this panel the right side panel.
    right.OpenMe = [&right] { right.woodType = Wood_Class::kRightPanel; };
    right.open();
    right.resize(20, 746);
    // Entering the panel sets EditResize, without which EditTop would not move the rows.
    right.Event_MouseEnter();
    ASSERT_TRUE(Declaration_Module::EditResize);
    // Position 3 gives EditTop -294 and rearranges the page through its hooks, the same layout as
    // the previous test.
    right.LS()->SetPosition(3);
    EXPECT_EQ(Declaration_Module::EditTop, -294);
    EXPECT_FALSE(voice().isHidden());
    EXPECT_EQ(voice().ParGroupA(3)->y(), 6);
    EXPECT_EQ(amplifierGraph().pos(), QPoint(438, 19));

    // Rescaling the side panel undoes the scrolling.
    right.ScaleMe();
    // ScaleMe resets EditTop to 0 and the rows return to their standard tops.
    EXPECT_EQ(Declaration_Module::EditTop, 0);
    EXPECT_EQ(voice().ParGroupA(3)->y(), 300);
}

TEST_F(VoicePage, GraphsHoldTheEditBuffersEnvelopesAndFollowEveryStoredValue)
{
    voice().setBounds(20, 112, 1110, 634);
    // The first flag selects the filter envelope; the four values land in ValueX[1], ValueX[2],
    // ValueY[2] and ValueX[4] of its graph.
    loadEnvelope(true, 30, 90, 64, 127);
    loadEnvelope(false, 10, 20, 30, 40);
    voice().ArrangeMe(0);
    const EnvClass& filter = filterGraph();
    EXPECT_EQ(filter.ValueX[1], 30);
    EXPECT_EQ(filter.ValueX[2], 90);
    EXPECT_EQ(filter.ValueY[2], 64);
    EXPECT_EQ(filter.ValueX[4], 127);
    const EnvClass& amplifier = amplifierGraph();
    EXPECT_EQ(amplifier.ValueX[1], 10);
    EXPECT_EQ(amplifier.ValueX[2], 20);
    EXPECT_EQ(amplifier.ValueY[2], 30);
    EXPECT_EQ(amplifier.ValueX[4], 40);

    // A new edit buffer reaches the shown graphs through the program display.
    loadEnvelope(false, 1, 2, 3, 4);
    // The shown graph changed without another ArrangeMe.
    EXPECT_EQ(amplifier.ValueX[1], 1);
    EXPECT_EQ(amplifier.ValueY[2], 3);

    // A knob edit and a received change reach the graph of their own group.
    control(40).setValue(100, true);
    // Byte 40 moved the amplifier's ValueY[2] to 100 and left the filter graph alone.
    EXPECT_EQ(amplifier.ValueY[2], 100);
    EXPECT_EQ(filter.ValueY[2], 64);
    Declarations::GONOT = 1;
    // Byte 41, received rather than edited, sets the filter's ValueX[4] to 77 while the amplifier
    // keeps 4.
    Declaration_Module::EVL_EDIT.SetParamChange(41, 77);
    Declarations::GONOT = 0;
    EXPECT_EQ(filter.ValueX[4], 77);
    EXPECT_EQ(amplifier.ValueX[4], 4);
}

TEST_F(VoicePage, ParSetValueGoesToTheParametersControl)
{
    // With false the control shows 55 and nothing is sent.
    voice().Par_SetValue(36, 55, false);
    EXPECT_EQ(control(36).xValue, 55);
    EXPECT_TRUE(sentNrpns().empty());
}

// --- file drops ---

namespace {

// Builds a program dump from the current edit buffer with byte 36 set to marker, so a test can
// tell which file was loaded by reading byte 36 back.
std::string programDump(std::uint8_t marker)
{
    std::string image(SysexLayout::kImageLength, '\0');
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<char>(Declaration_Module::EVL_EDIT.image().at(i));
    }
    image[36] = static_cast<char>(marker);
    // The length argument keeps the literal's embedded zero bytes, where the plain C-string
    // constructor would stop at the first one.
    std::string dump("\xF0\x00\x40\x05\x00\x00\x01\x08\x10\x02\x00\x00", SysexLayout::kProgramPackedOffset);
    // The image is packed with RUD_Zip and closed with the 0xF7 SysEx end byte.
    dump += RUD_Zip::PackData(image);
    dump += '\xF7';
    return dump;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const std::string& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // An open failure is reported through EXPECT, but the path is returned either way.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

// Whether the drop was reported to its source as accepted.
bool drop(QWidget& target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    // Sends drag-enter, then drop, with the same data; the drop counts only if accepted with an
    // action other than IgnoreAction.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &dropped);
    return dropped.isAccepted() && dropped.dropAction() != Qt::IgnoreAction;
}

} // namespace

TEST_F(VoicePage, DroppedProgramFileReplacesTheEditBufferAndIsSent)
{
    // The built dump must be exactly the program dump length, or every later check would be
    // judging a malformed file.
    ASSERT_EQ(programDump(0).size(), SysexLayout::kProgramDumpLength);
    voice().setBounds(20, 112, 1110, 634);
    voice().ArrangeMe(0);
    QTemporaryDir dir;
    const QString first = writeFile(dir, "first.qvm5_prg", programDump(111));
    const QString second = writeFile(dir, "second.qvm5_prg", programDump(22));
    EXPECT_TRUE(drop(voice(), { QUrl::fromLocalFile(first), QUrl::fromLocalFile(second) }));

    // Two valid files were dropped; byte 36 holds the first file's 111, not 22, and the same value
    // reaches the amplifier graph's ValueX[1].
    EXPECT_EQ(stored(36), 111);
    EXPECT_EQ(amplifierGraph().ValueX[1], 111);
    const std::vector<std::uint8_t> sent = world->sentBytes();
    // One edit buffer dump went out, framed by 0xF0 and 0xF7.
    ASSERT_EQ(sent.size(), SysexLayout::kEditBufferDumpLength);
    EXPECT_EQ(sent.front(), 0xF0);
    EXPECT_EQ(sent.at(9), 0x03);
    EXPECT_EQ(sent.back(), 0xF7);
}

TEST_F(VoicePage, DropsThatAreNotOneProgramFileChangeNothingAndAreNotAccepted)
{
    QTemporaryDir dir;
    const TZ_program::Image before = Declaration_Module::EVL_EDIT.image();
    // 1000 bytes is too short, 3 MiB is above the 1184-byte cap quoted in its message, and missing
    // is never created.
    const QString shortFile = writeFile(dir, "short.qvm5_prg", std::string(1000, '\x01'));
    const QString bigFile = writeFile(dir, "big.qvm5_prg", std::string(3 * 1024 * 1024, '\x01'));
    const QString missing = dir.filePath("missing.qvm5_prg");
    struct Case {
        const char* what;
        QUrl url;
        // The message that names the refused file; none for what the page
        // never takes.
        QString message;
    };
    const std::vector<Case> cases {
        { "short program file", QUrl::fromLocalFile(shortFile),
            "\"" + shortFile + "\" was not loaded: it is 1000 bytes, not the length of a program file" },
        { "raw SysEx", QUrl::fromLocalFile(writeFile(dir, "dump.syx", programDump(111))), {} },
        { "not local", QUrl("https://example.invalid/x.qvm5_prg"), {} },
        { "several megabytes", QUrl::fromLocalFile(bigFile),
            "\"" + bigFile
                + "\" was not loaded: it is 3145728 bytes, more than the 1184 bytes a file of this kind "
                  "can hold" },
        { "no such file", QUrl::fromLocalFile(missing), "\"" + missing + "\" was not loaded: it does not exist" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only refused files of the program kind expect a message; a .syx file or a non-local URL
        // is passed over silently.
        if (!c.message.isEmpty())
            prompts->expectMessage(c.message);
        // Whatever the drop writes to stderr is captured and discarded.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(drop(voice(), { c.url }));
        testing::internal::GetCapturedStderr();
        // Each refused drop leaves every expected message shown, the edit buffer unchanged and
        // nothing sent.
        EXPECT_TRUE(prompts->allShown());
        EXPECT_EQ(Declaration_Module::EVL_EDIT.image(), before);
        EXPECT_TRUE(world->sentBytes().empty());
    }
}
