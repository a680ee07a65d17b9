/*
 * Tests the top frame as PanelTest opens it. Covered are the placement of its four parameter
 * groups, program display, page bar, online label and MIDI lamps, its bounds handling and logo
 * position, the online timer, and how the display shows and edits the program name. The page bar's
 * buttons and scroller reach the main window only as entries in the fixture's calls. ResizeCounter
 * counts resize events through an event filter. click sends a press and a release, possibly at
 * different points. textPixels counts pixels near a colour within a band of rows.
 */
#include "PanelTestFixture.h"

#include "controls/Group_Class.h"
#include "controls/OLEDClass.h"
#include "controls/ParBar.h"
#include "controls/TopFrame.h"
#include "midi/windows/MIDIIndicator.h"
#include "midi/windows/OnLineClass.h"
#include "model/Declaration_Module.h"
#include "model/On_line_module.h"
#include "model/ProgramPlaceTexts.h"
#include "widgets/HorScrollClass.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

namespace {

using TopFrames = PanelTest;

// Counts the resize events a widget receives.
class ResizeCounter : public QObject {
public:
    // The filter is installed on construction, so the counter must outlive every event it should
    // count.
    explicit ResizeCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The bool adds 1 only for a Resize. Returning false lets every event through.
        count += event->type() == QEvent::Resize;
        return false;
    }
};

// Both events are delivered synchronously with sendEvent. A release point away from the press lets
// tests check a release outside the widget.
void click(QWidget& widget, QPoint press, QPoint release)
{
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(press), widget.mapToGlobal(QPointF(press)), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &down);
    // The release reports NoButton, because no button is still held after it.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(release), widget.mapToGlobal(QPointF(release)), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &up);
}

// Pixels of the display's text colour in a band of rows of a grab.
int textPixels(const QImage& image, int fromY, int toY, QRgb colour)
{
    int count = 0;
    for (int y = fromY; y < toY; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Each RGB channel must lie within 24 of the colour, and alpha is ignored.
            count += std::abs(qRed(p) - qRed(colour)) < 24 && std::abs(qGreen(p) - qGreen(colour)) < 24
                && std::abs(qBlue(p) - qBlue(colour)) < 24;
        }
    }
    return count;
}

} // namespace

TEST_F(TopFrames, PlaceTheirFourGroupsSideBySideAndTheProgramDisplayWhenTheyOpen)
{
    TopFrame& frame = openTopFrame();
    struct Case {
        std::int64_t group;
        QRect bounds;
    };
    // The groups abut: 270 + 240 = 510, 510 + 230 = 740, 740 + 116 = 856 and 856 + 260 = 1116.
    // Each is 100 high at y 14.
    const Case cases[] = {
        { 17, { 270, 14, 240, 100 } },
        { 19, { 510, 14, 230, 100 } },
        { 18, { 740, 14, 116, 100 } },
        { 15, { 856, 14, 260, 100 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const Group_Class* panel = frame.ParGroupA(c.group);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->geometry(), c.bounds);
        EXPECT_TRUE(panel->IsVisible);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->mLeft, c.bounds.left());
        EXPECT_EQ(panel->mTop, 14);
        EXPECT_TRUE(surface.isPanelVisible(c.group));
    }
    // Groups 16 and 1 have no panel in the top frame.
    EXPECT_EQ(frame.ParGroupA(16), nullptr);
    EXPECT_EQ(frame.ParGroupA(1), nullptr);

    // The display keeps the size its own scaling gave it and the frame's top.
    OLEDClass& display = *frame.OLED();
    EXPECT_EQ(display.geometry(), QRect(20, 15, 240, 62));
    EXPECT_EQ(display.ScaleWN, 1.0F);
    EXPECT_EQ(frame.ScaleWN, 1.0F);
    // The same factor again touches nothing.
    display.move(5, 5);
    frame.ScaleMe(1.0F);
    display.ScaleMe(1.0F);
    EXPECT_EQ(display.pos(), QPoint(5, 5));

    EXPECT_EQ(frame.ParamBar()->geometry(), QRect(22, 89, 260, 17));
    EXPECT_EQ(frame.STAT_OnLine()->geometry(), QRect(151, 0, 60, 14));
    EXPECT_EQ(frame.M_INDI()->geometry(), QRect(207, 3, 56, 12));
    EXPECT_FALSE(frame.Logo()->isVisible());
}

TEST_F(TopFrames, ChangeOnlyTheBoundsThatDifferAndKeepTheLogoRoomAtTheRight)
{
    TopFrame& frame = openTopFrame();
    ResizeCounter resizes(&frame);

    // Setting the same bounds raises no resize event.
    frame.setBounds(frame.x(), frame.y(), frame.width(), frame.height());
    EXPECT_EQ(resizes.count, 0);

    // The main window's layout: the edit area, or 1110 px centred.
    EXPECT_EQ(TopFrame::boundsInWindow(20, 900, 940), QRect(20, 0, 900, 112));
    EXPECT_EQ(TopFrame::boundsInWindow(20, 1110, 1150), QRect(20, 0, 1110, 112));
    EXPECT_EQ(TopFrame::boundsInWindow(20, 1460, 1500), QRect(195, 0, 1110, 112));

    struct Case {
        QRect bounds;
        int logoLeft;
    };
    // In these cases the logo's left edge is the larger of 670 and width - 296: 966 gives 670, 967
    // gives 671 and 1110 gives 814.
    const Case cases[] = {
        { { 20, 0, 900, 112 }, 670 },
        { { 195, 0, 1110, 112 }, 814 },
        { { 20, 0, 966, 112 }, 670 },
        { { 20, 0, 967, 112 }, 671 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounds.width());
        resizes.count = 0;
        frame.setBounds(c.bounds.x(), c.bounds.y(), c.bounds.width(), c.bounds.height());
        EXPECT_EQ(frame.geometry(), c.bounds);
        EXPECT_EQ(resizes.count, 1);
        EXPECT_EQ(frame.Logo()->x(), c.logoLeft);
    }
    // A move alone raises no resize.
    resizes.count = 0;
    // A change of position alone raises no resize.
    frame.setBounds(40, 0, 967, 112);
    EXPECT_EQ(resizes.count, 0);
    EXPECT_EQ(frame.x(), 40);
}

TEST_F(TopFrames, ShowTheConnectionAsTheOnlineTestFoundItWhenItsTimerRunsOut)
{
    TopFrame& frame = openTopFrame();
    OnLineClass& label = *frame.STAT_OnLine();
    QTimer& timer = *frame.TimerONLINE();
    // The timer is single-shot at 500 ms and stays inactive until an online test starts it.
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(timer.isSingleShot());
    EXPECT_EQ(timer.interval(), 500);

    PaintRecorder paints(&label);
    paints.settle();
    On_line_module::ON_LINE = true;
    // OnLine_test clears ON_LINE and starts the timer. The test then calls the timer's action
    // directly instead of waiting for it.
    On_line_module::OnLine_test();
    EXPECT_FALSE(On_line_module::ON_LINE);
    EXPECT_TRUE(timer.isActive());
    // Nothing answered: the timer's action repaints "OFF-LINE" once.
    frame.TimerONLINE_Action();
    // Processing events delivers the queued repaint, so exactly one paint region is recorded.
    QApplication::processEvents();
    EXPECT_EQ(paints.regions.size(), 1U);
    EXPECT_EQ(label.shownText(), "OFF-LINE");

    // A later answer waits for the next repaint.
    On_line_module::ON_LINE = true;
    // Setting ON_LINE alone doesn't change the label. Only the timer's action reads the flag
    // again.
    QApplication::processEvents();
    EXPECT_EQ(label.shownText(), "OFF-LINE");

    // An answer before the timer runs out.
    On_line_module::OnLine_test();
    // The answer arrives after OnLine_test has cleared the flag and before the action runs, so the
    // label shows ON-LINE.
    On_line_module::ON_LINE = true;
    frame.TimerONLINE_Action();
    QApplication::processEvents();
    EXPECT_EQ(label.shownText(), "ON-LINE");
    // The timer is stopped so that it can't fire after this test has ended.
    timer.stop();
}

TEST_F(TopFrames, ShowTheDisplayedProgramOnTheProgramDisplay)
{
    TopFrame& frame = openTopFrame();
    OLEDClass& display = *frame.OLED();
    Declaration_Module::EVL_EDIT.SetNameA("Warm Pad");
    // Bank and program 0 make the expected location FormatPrg(0, 0).
    Program_Module::Cur_SBn = 0;
    Program_Module::Cur_SPr = 0;
    // Every control of the four groups shows the new program.
    Declaration_Module::EVL_EDIT.image()[87] = 140;
    Declaration_Module::EVL_EDIT.Display_Sound();
    EXPECT_EQ(display.CurSndT, "Warm Pad");
    EXPECT_EQ(display.CurSndN.toStdString(), Vozavor_DI1_Module::FormatPrg(0, 0));
    EXPECT_EQ(display.CurSndC.toStdString(), Declaration_Module::EVL_EDIT.Category());
    EXPECT_EQ(control(87).xValue, 140);

    // setLCD stores the name without its padding, while setProg keeps the padding as it is given.
    display.setLCD(QStringLiteral("  Warm Pad          "), QStringLiteral("Pads"), QStringLiteral("U-1 P 01"));
    EXPECT_EQ(display.CurSndT, "Warm Pad");
    EXPECT_EQ(display.CurSndC, "Pads");
    display.setProg(QStringLiteral("  Warm Pad  "));
    EXPECT_EQ(display.CurSndT, "  Warm Pad  ");

    // An empty location leaves the first line blank, the others untouched.
    const QImage withLocation = display.grab().toImage();
    display.setNum(QString());
    const QImage without = display.grab().toImage();
    // Rows 4 to 20 hold the location line, which is blank without a location. Rows 22 to 38 stay
    // identical.
    EXPECT_GT(textPixels(withLocation, 4, 20, OLEDClass::kTextColour), 10);
    EXPECT_EQ(textPixels(without, 4, 20, OLEDClass::kTextColour), 0);
    EXPECT_EQ(
        textPixels(without, 22, 38, OLEDClass::kTextColour), textPixels(withLocation, 22, 38, OLEDClass::kTextColour));
}

TEST_F(TopFrames, ShowAReceivedNameInPrintableAsciiAndKeepItsBytes)
{
    TopFrame& frame = openTopFrame();
    Declaration_Module::EVL_EDIT.SetNameA("Warm Pad");
    // A dump from the instrument is kept byte for byte, whatever its name holds.
    auto& image = Declaration_Module::EVL_EDIT.image();
    image[107 + 4] = 0xFF;
    image[107 + 5] = 0x01;
    image[107 + 19] = 0x7F;
    const std::string kept = Declaration_Module::EVL_EDIT.Name();
    Declaration_Module::EVL_EDIT.Display_Sound();
    EXPECT_EQ(frame.OLED()->CurSndT, QString("Warm??ad") + QString(11, ' ') + "?");
    // Replacing the characters on the display doesn't write back into the stored name.
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), kept);
}

TEST_F(TopFrames, OpenTheRenameDialogForTheEditBufferOnEveryRelease)
{
    TopFrame& frame = openTopFrame();
    Declaration_Module::EVL_EDIT.SetNameA("Warm Pad");
    OLEDClass& display = *frame.OLED();
    click(display, { 100, 30 }, { 100, 30 });
    EXPECT_EQ(calls, std::vector<WindowCall>({ "rename ED 0 0 Warm Pad" }));
    calls.clear();
    // A release far outside the display still opens the dialog.
    click(display, { 100, 30 }, { 900, -300 });
    EXPECT_EQ(calls, std::vector<WindowCall>({ "rename ED 0 0 Warm Pad" }));
}

TEST_F(TopFrames, SendEachPageButtonsCommandOnceThroughTheRouter)
{
    TopFrame& frame = openTopFrame();
    ParBar& bar = *frame.ParamBar();
    struct Case {
        ZubBut* button;
        const char* caption;
        WindowCall call;
    };
    const Case cases[] = {
        { bar.BUTB(), "BANKS", "command 99" },
        { bar.BUT(0), "VOICE", "command 1000" },
        { bar.BUT(5), "SEQUENCER", "command 991" },
        { bar.BUT(6), "GLOBAL", "command 106" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ASSERT_NE(c.button, nullptr);
        EXPECT_EQ(c.button->Caption, c.caption);
        // All four buttons share style 203.
        EXPECT_EQ(c.button->Style, 203);
        calls.clear();
        click(*c.button, { 10, 8 }, { 10, 8 });
        EXPECT_EQ(calls, std::vector<WindowCall>({ c.call }));
        // Released outside: nothing.
        calls.clear();
        // A release at y 40 is below the 17-px-high button.
        click(*c.button, { 10, 8 }, { 10, 40 });
        EXPECT_TRUE(calls.empty());
    }
    // "VOICE" again, with the voice page in front: sent again.
    calls.clear();
    click(*bar.BUT(0), { 10, 8 }, { 10, 8 });
    EXPECT_EQ(calls, std::vector<WindowCall>({ "command 1000" }));

    // The bar has no buttons 1 to 4 or 7.
    for (const std::int64_t missing : { 1, 2, 3, 4, 7 }) {
        EXPECT_EQ(bar.BUT(missing), nullptr) << missing;
    }
    EXPECT_EQ(bar.BUT(0)->geometry(), QRect(53, 0, 52, 17));
    EXPECT_EQ(bar.BUT(5)->geometry(), QRect(106, 0, 76, 17));
    EXPECT_EQ(bar.BUT(6)->geometry(), QRect(183, 0, 55, 17));
}

TEST_F(TopFrames, KeepThePageScrollerHiddenAndLetItClickTheButtonOfItsPosition)
{
    TopFrame& frame = openTopFrame();
    ParBar& bar = *frame.ParamBar();
    HorScrollClass& scroller = *bar.HorScr();
    EXPECT_TRUE(scroller.isHidden());
    // At x 669 the scroller lies beyond the 260-px bar.
    EXPECT_EQ(scroller.geometry(), QRect(669, 0, 209, 15));
    // Never widened in the 260-px bar.
    bar.resize(300, 17);
    EXPECT_EQ(scroller.width(), 209);
    bar.resize(900, 17);
    // At 900 px the bar widens the scroller to 231.
    EXPECT_EQ(scroller.width(), 231);

    // From another page: the voice page first, then the button.
    voicePageShown = false;
    scroller.SetPosition(5);
    // From another page, the voice page is organised first and then the command for button 5 is
    // sent.
    EXPECT_EQ(calls, std::vector<WindowCall>({ "organize 2", "command 991" }));
    // No button at 3; the voice page is in front now.
    calls.clear();
    scroller.SetPosition(3);
    EXPECT_TRUE(calls.empty());
    // Position 6 sends the GLOBAL command alone, with no second "organize 2".
    scroller.SetPosition(6);
    EXPECT_EQ(calls, std::vector<WindowCall>({ "command 106" }));
}

TEST_F(TopFrames, LightTheMidiLampsForHalfASecond)
{
    TopFrame& frame = openTopFrame();
    MIDIIndicator& lamps = *frame.M_INDI();
    // The indicator is the MIDI-lamp link that is current once the frame is open.
    EXPECT_EQ(&MidiLampsLink::slot.current(), static_cast<MidiLampsLink*>(&lamps));
    // A change sent to the instrument lights OUT.
    Declaration_Module::EVL_EDIT.image()[7] = 0;
    control(7).setValue(5, true);
    EXPECT_TRUE(lamps.M_OUT);
    EXPECT_FALSE(lamps.M_IN);
    lamps.Trigger_KBD();
    EXPECT_TRUE(lamps.M_KBD);
    // The OUT timer's action is called directly, and it puts OUT out.
    lamps.Timer_OUT_Action();
    EXPECT_FALSE(lamps.M_OUT);
}
