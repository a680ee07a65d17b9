#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"
#include "model/Declaration_Module.h"
#include "model/TZ_program.h"
#include "sequencer/SeqEditCon.h"
#include "sequencer/SeqFun.h"
#include "widgets/HorScrollClass.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

namespace {

using SequencerPageRender = MainWindowRender;

// The label and the length panel lie in the page's top 28 pixels.
constexpr int kLengthStripHeight = 28;
// Where on the length scroller the thumb's centre stands at step 16 (value
// 15): past the end square and half the thumb, 15 of its (536 - 92) / 63
// pixel units.
constexpr int kSixteenStepsAt = 16 + 30 + 106;

TEST_F(SequencerPageRender, ThePageWithNotesTiesAndSlewsLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    receiveIntoEditBuffer(programWithAPhrase());
    choose(window, u"ParametersSequencer");
    EXPECT_TRUE(RenderComparison::matchesStored(shown(window), QStringLiteral("sequencer-page")));
}

// The strip of the page that names the length: "Sequencer Length:" and the
// length panel beside it, as the window shows it.
QImage lengthStrip(EditXWindow& window, SeqEditCon& page)
{
    const QRect strip(page.mapTo(&window, QPoint(0, 0)), QSize(page.lengthScroller()->x(), kLengthStripHeight));
    return RenderComparison::shownPicture(window).copy(strip);
}

// Whatever sets the length, the panel shows it: the program of start-up,
// a received program and a drag of the length scroller.
TEST_F(SequencerPageRender, TheLengthPanelShowsTheLengthAfterEachChange)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    choose(window, u"ParametersSequencer");
    auto& page = *dynamic_cast<SeqEditCon*>(window.SeqE());
    ASSERT_EQ(Declaration_Module::EVL_EDIT.SequencerLen(), 15);
    EXPECT_TRUE(RenderComparison::matchesStored(lengthStrip(window, page), QStringLiteral("sequence-length-16")));

    receiveIntoEditBuffer(programWithAPhrase());
    EXPECT_TRUE(RenderComparison::matchesStored(lengthStrip(window, page), QStringLiteral("sequence-length-32")));

    // The thumb taken from step 32 to step 16.
    HorScrollClass& scroller = *page.lengthScroller();
    const int thumb = scroller.CalculateTop() + HorScrollClass::kThumbLength / 2;
    const int y = scroller.height() / 2;
    QTest::mousePress(&scroller, Qt::LeftButton, {}, QPoint(thumb, y));
    QMouseEvent drag(QEvent::MouseMove, QPointF(kSixteenStepsAt, y), scroller.mapToGlobal(QPointF(kSixteenStepsAt, y)),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&scroller, &drag);
    QTest::mouseRelease(&scroller, Qt::LeftButton, {}, QPoint(kSixteenStepsAt, y));
    ASSERT_EQ(Declaration_Module::EVL_EDIT.SequencerLen(), 15);
    EXPECT_TRUE(RenderComparison::matchesStored(lengthStrip(window, page), QStringLiteral("sequence-length-16")));
}

// The window the page's FUNCTIONS button opens, over the same phrase, with
// the third of its functions chosen.
TEST_F(SequencerPageRender, TheFunctionsWindowLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    receiveIntoEditBuffer(programWithAPhrase());
    choose(window, u"ParametersSequencer");
    auto& page = *dynamic_cast<SeqEditCon*>(window.SeqE());
    ZubBut& functions = *page.SeqFunctions();
    QTest::mouseClick(&functions, Qt::LeftButton, {}, functions.rect().center());
    ASSERT_NE(SeqFun::existing(), nullptr);
    SeqFun& shownFunctions = *SeqFun::existing();
    QListWidget& list = *shownFunctions.List1();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
    EXPECT_TRUE(RenderComparison::matchesStored(shown(shownFunctions), QStringLiteral("sequencer-functions")));
}

} // namespace
