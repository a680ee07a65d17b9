/*
 * Tests how a ZubBut button behaves and paints. The fixture makes a shown, opened 52×18 button and
 * records every command the shared router receives, every Changed raise and every PopMenu item.
 * Clicks are built from synchronous mouse events, so the effects can be checked on the next line.
 * Menus and owner hooks are driven through scripted prompts and callbacks. Faces are checked pixel
 * by pixel: renderAlone's output is compared with pictures built here from WidgetArtwork bodies
 * and caps, PixelFont captions and adjustBrightness.
 */
#include "WidgetTestSupport.h"

#include "platform/widgets/Brightness.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/CommandRoute.h"
#include "widgets/WidgetArtwork.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace WidgetTestSupport;

namespace {

// The index and code the router was called with; the router's other two arguments are dropped.
struct RoutedCommand {
    std::int64_t index;
    std::int64_t code;
};

// A button as its owner sets it up, with the command router and the owner's
// events recorded.
class ZubButTest : public testing::Test {
protected:
    // The router is connected before any click, so every routed command lands in `routed`. The
    // 52×18 size is the one the click-area cases and face coordinates below rely on. The callbacks
    // are set before open(), which raises OpenMe.
    void SetUp() override
    {
        router
            = CommandRoute::router.connect([this](std::int64_t index, std::int64_t code, std::int64_t, std::int64_t) {
                  routed.push_back({ index, code });
              });
        button.resize(52, 18);
        button.Changed = [this] { ++changed; };
        button.PopMenu = [this](int item) { menuChoices.push_back(item); };
        button.show();
        button.open();
    }
    // The router lambda captures `this`; disconnecting stops it from being called after the
    // fixture is gone.
    void TearDown() override { router.disconnect(); }

    // The event carries the held buttons as Qt reports them: the pressed button on a press, none
    // on a release. sendEvent delivers it at once, with no event loop needed.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
        QMouseEvent event(type, QPointF(at), button.mapToGlobal(QPointF(at)), b, held, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    }
    // The press is always at (10,5), well inside, so only the release point decides whether it
    // counts as a click.
    void click(QPoint releaseAt = { 10, 5 }, Qt::MouseButton b = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, { 10, 5 }, b);
        mouse(QEvent::MouseButtonRelease, releaseAt, b);
    }

    // Only this button's events are recorded; other ZubBut objects made in a test report through
    // the router alone.
    ZubBut button;
    HookConnection router;
    std::vector<RoutedCommand> routed;
    // Counts Changed raises; tests reset it when one case must not see another's clicks.
    int changed = 0;
    std::vector<int> menuChoices;
};

// The caption as the face draws it: the same text, font and place, drawn
// over the face without caption.
QImage withCaption(QImage face, const QString& caption, int pixelSize, QRgb colour, QPoint baselineLeft)
{
    // `face` is taken by value, so the caller's picture stays unchanged and can be reused as the
    // caption-less reference.
    QPainter p(&face);
    p.setFont(PixelFont::system(pixelSize));
    p.setPen(QColor::fromRgb(colour));
    p.drawText(baselineLeft, caption);
    return face;
}

// The body drawn at 0 and the end cap over it at capX, both at their own
// size, on a clear picture of the face's size.
QImage composed(QSize size, const char* body, const char* cap, int capX)
{
    // Filled transparent so untouched pixels match renderAlone's clear ground; the cap is drawn
    // after the body so it covers the body's right end.
    QImage face(size, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.drawImage(0, 0, WidgetArtwork::picture(body));
    p.drawImage(capX, 0, WidgetArtwork::picture(cap));
    return face;
}

} // namespace

// The click area runs from x 1 to Width and from y 0 to Height, both ends included. For 52×18, a
// release at (52,5) or (10,18) still clicks, while (0,5), (53,5), (10,-1) and (10,19) do not.
// Every release clears Down, clicked or not.
TEST_F(ZubButTest, AReleaseIsAClickOnlyInsideTheClickArea)
{
    button.SetMe("Voice", ZubBut::kRaiseChanged, ZubBut::kStyleApplication);
    const struct {
        QPoint release;
        bool click;
    } cases[] = {
        { { 0, 5 }, false }, // x 0 is outside
        { { 1, 5 }, true }, { { 52, 5 }, true }, // x = Width is inside
        { { 53, 5 }, false }, { { 10, 0 }, true }, // y 0 is inside
        { { 10, 18 }, true }, // y = Height is inside
        { { 10, -1 }, false }, { { 10, 19 }, false }, { { -30, 200 }, false }, // dragged far away
    };
    for (const auto& c : cases) {
        // Reset per case so each case shows only its own release's effect.
        changed = 0;
        mouse(QEvent::MouseButtonPress, { 10, 5 });
        EXPECT_TRUE(button.Down);
        mouse(QEvent::MouseButtonRelease, c.release);
        EXPECT_FALSE(button.Down) << c.release.x() << "," << c.release.y();
        EXPECT_EQ(changed, c.click ? 1 : 0) << c.release.x() << "," << c.release.y();
    }
}

// Any code other than 9999 (kRaiseChanged) goes to the router exactly once, with the button's
// Index, and Changed stays silent. Code 9999 does the reverse.
TEST_F(ZubButTest, A9999ClickRaisesChangedAndAnyOtherCodeGoesToTheRouterOnce)
{
    button.Index = 3;
    for (std::int64_t code : { std::int64_t(1000), std::int64_t(991), std::int64_t(0) }) {
        routed.clear();
        changed = 0;
        // SetMe is called again for each code, so the last call decides how the click is handled.
        button.SetMe("Seq", code, ZubBut::kStyleApplication);
        click();
        ASSERT_EQ(routed.size(), 1u) << code;
        EXPECT_EQ(routed[0].code, code);
        EXPECT_EQ(routed[0].index, 3);
        EXPECT_EQ(changed, 0);
    }
    routed.clear();
    button.SetMe("Voice", ZubBut::kRaiseChanged, ZubBut::kStyleApplication);
    click();
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(routed.empty());

    // A button the layout never configured sends command 0.
    ZubBut plain;
    // (5,5) lies inside a 40×16 button, so the release counts as a click.
    plain.resize(40, 16);
    plain.open();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, {}, {});
    QApplication::sendEvent(&plain, &press);
    QApplication::sendEvent(&plain, &release);
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].code, 0);
}

// The scripted replies are 4, no choice, then 1, and PopMenu receives one less than the reply: 4
// gives item 3 ("Delete", with the "-" counted), and 1 gives 0. A dismissed menu reports nothing.
// MenuStatus is raised once for each pop, the dismissed one included. The menu opens at the global
// point of (0,18), the bottom-left corner of an 18-high button.
TEST_F(ZubButTest, AMenuButtonPopsItsMenuOnThePressAtItsBottomLeftCornerAndReportsTheItem)
{
    button.SetMe("Edit", 1000, ZubBut::kStyleApplication);
    for (const char* item : { "Copy", "Paste", "-", "Delete" })
        button.AddMenuItem(item, false);
    int statusRaised = 0;
    button.MenuStatus = [&] { ++statusRaised; };

    RecordingPrompts prompts;
    prompts.expectPopUpMenuTree(4).expectPopUpMenuTree(Prompts::kNoChoice).expectPopUpMenuTree(1);

    mouse(QEvent::MouseButtonPress, { 30, 9 });
    EXPECT_FALSE(button.Down); // no pressed look
    mouse(QEvent::MouseButtonRelease, { 30, 9 }); // not delivered: the press was not taken
    EXPECT_EQ(menuChoices, std::vector<int>({ 3 }));
    EXPECT_EQ(prompts.shown().back().items, QStringList({ "Copy", "Paste", "-", "Delete" }));
    // Height is 18, so (0,18) is the corner just below the button's left edge.
    EXPECT_EQ(prompts.shown().back().position, button.mapToGlobal(QPoint(0, 18)));

    mouse(QEvent::MouseButtonPress, { 30, 9 }); // dismissed
    EXPECT_EQ(menuChoices, std::vector<int>({ 3 }));

    mouse(QEvent::MouseButtonPress, { 30, 9 }, Qt::RightButton); // the contextual click pops it too
    EXPECT_EQ(menuChoices, std::vector<int>({ 3, 0 }));

    EXPECT_EQ(statusRaised, 3);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(routed.empty());
}

// Only the second argument of AddMenuItem sets an entry's check mark. The reply of 3 gives item 2,
// the first "From USER" entry. After four additions, MenuItemsCount is 4 while Menu_Item and
// Menu_Check each hold 5 entries.
TEST_F(ZubButTest, OnlyAnItemAddedWithTheCheckFlagShowsACheckMark)
{
    button.AddMenuItem("From File...", false);
    button.AddMenuItem("-", false);
    button.AddMenuItem("From USER 1", true);
    button.AddMenuItem("From USER 2", false, true); // the second flag has no effect
    RecordingPrompts prompts;
    prompts.expectPopUpMenuTree(3);
    mouse(QEvent::MouseButtonPress, { 5, 5 });
    ASSERT_EQ(prompts.menus.size(), 1u);
    std::vector<bool> checks;
    for (const PopUpMenuEntry& entry : prompts.menus[0])
        checks.push_back(entry.checked);
    EXPECT_EQ(checks, (std::vector<bool> { false, false, true, false }));
    EXPECT_EQ(menuChoices, std::vector<int>({ 2 })); // the first bank item
    EXPECT_EQ(button.MenuItemsCount, 4);
    EXPECT_EQ(button.Menu_Item.size(), 5u);
    EXPECT_EQ(button.Menu_Check.size(), 5u);
}

// With no menu, a right button press and release is handled like a left click unless Pop_Right
// exists and returns true. In that case the button is not left down and Changed is not raised.
TEST_F(ZubButTest, AContextualClickWithoutMenuAsksTheOwnerFirst)
{
    button.SetMe("Voice", ZubBut::kRaiseChanged, ZubBut::kStyleApplication);
    // No handler: a plain press and click.
    click({ 10, 5 }, Qt::RightButton);
    EXPECT_EQ(changed, 1);

    int asked = 0;
    button.Pop_Right = [&] {
        ++asked;
        return true; // the owner dealt with it
    };
    click({ 10, 5 }, Qt::RightButton);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(button.Down);
    EXPECT_EQ(changed, 1);

    button.Pop_Right = [&] {
        ++asked;
        return false;
    };
    click({ 10, 5 }, Qt::RightButton);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(changed, 2);

    // A primary click never asks.
    click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(changed, 3);
}

// The SetJustific arguments are, in the order checked, Justific, FontSize, leftOffset and
// topOffset. Styles 201–203 overwrite these and all five colours on every SetMe, with the caption
// white only for 203. Styles 0, 9 and 77 keep the customised values, though Style and Caption
// still follow SetMe.
TEST_F(ZubButTest, SetMePresetsThePictureStylesEveryTimeAndLeavesTheOthersAlone)
{
    const auto customise = [this] {
        button.SetJustific(0, 13, 4, 2);
        button.BackColor = 0x111111;
        button.BackColorDn = 0x222222;
        button.ForeColor = 0x333333;
        button.UpFrame = 0x444444;
        button.DnFrame = 0x555555;
    };
    // customise() runs before each SetMe, so each style is shown to overwrite values and not to
    // inherit the preset of the previous loop pass.
    for (int style : { 201, 202, 203 }) {
        customise();
        button.SetMe("A", 7, style);
        EXPECT_EQ(button.Justific, 1);
        EXPECT_EQ(button.FontSize, 11);
        EXPECT_EQ(button.leftOffset, 0);
        EXPECT_EQ(button.topOffset, 1);
        EXPECT_EQ(button.BackColor, 0x352E43u);
        EXPECT_EQ(button.BackColorDn, 0x202020u);
        EXPECT_EQ(button.ForeColor, style == 203 ? 0xFFFFFFu : 0x000000u);
        EXPECT_EQ(button.UpFrame, 0x2D8CBAu);
        EXPECT_EQ(button.DnFrame, 0x000000u);
    }
    for (int style : { 0, 9, 77 }) {
        customise();
        button.SetMe("B", 9999, style);
        EXPECT_EQ(button.Style, style);
        EXPECT_EQ(button.Caption, "B");
        EXPECT_EQ(button.Justific, 0);
        EXPECT_EQ(button.FontSize, 13);
        EXPECT_EQ(button.leftOffset, 4);
        EXPECT_EQ(button.topOffset, 2);
        EXPECT_EQ(button.ForeColor, 0x333333u);
        EXPECT_EQ(button.UpFrame, 0x444444u);
    }
}

// The filter counts Paint events only after the window is exposed and pending events are
// processed, so the first show's paint is not counted. processEvents after each call flushes any
// queued update. SetMe then yields no paint, while SetCaption and SetValue yield one each.
TEST_F(ZubButTest, SetMeDoesNotRepaintWhileSetCaptionAndSetValueDo)
{
    int paints = 0;
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* c)
            : count(c)
        {
        }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QApplication::processEvents();
    button.installEventFilter(&counter);

    button.SetMe("Voice", 1000, ZubBut::kStyleApplication);
    QApplication::processEvents();
    EXPECT_EQ(paints, 0);
    button.SetCaption("Seq");
    QApplication::processEvents();
    EXPECT_EQ(paints, 1);
    button.SetValue(true, 0x00FF00, 0xFFFFFF);
    QApplication::processEvents();
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(button.Value);
}

// Both flags start true, and so does valueSeenByOwner. The check passes only if OpenMe runs and,
// when it runs, both Value and Down have already been cleared.
TEST_F(ZubButTest, OpeningPutsTheOnStateAndThePressOutThenRaisesOpenMe)
{
    ZubBut fresh;
    fresh.Value = true;
    fresh.Down = true;
    bool valueSeenByOwner = true;
    fresh.OpenMe = [&] { valueSeenByOwner = fresh.Value || fresh.Down; };
    fresh.open();
    EXPECT_FALSE(valueSeenByOwner);
}

// kStyleApplication is style 203: the dark body with its cap at x 49 (Width less 3). The caption
// is centred by integer division on baseline 13. For example, a text 30 wide starts at (52-30)/2 =
// 11.
TEST_F(ZubButTest, The203FaceIsItsBodyAndCapWithAWhiteCentredCaptionOnBaseline13)
{
    button.SetMe("", 9999, ZubBut::kStyleApplication);
    const QImage face = renderAlone(button);
    EXPECT_EQ(firstDifference(face, composed({ 52, 18 }, WidgetArtwork::kDarkBody, WidgetArtwork::kDarkCap, 49)), "");

    button.SetCaption("Voice");
    const QFont font = PixelFont::system(11);
    const QPoint at((52 - PixelFont::textWidth(font, "Voice")) / 2, 13);
    EXPECT_EQ(firstDifference(renderAlone(button), withCaption(face, "Voice", 11, 0xFFFFFF, at)), "");
}

// kStyleSilver18 is style 202. On a 92-wide button the cap starts at 82, Width less 10, and the
// black caption sits on baseline 12.
TEST_F(ZubButTest, The202FaceCarriesItsCapAtWidthLess10AndABlackCaptionOnBaseline12)
{
    button.resize(92, 18);
    button.SetMe("", 9999, ZubBut::kStyleSilver18);
    const QImage face = renderAlone(button);
    EXPECT_EQ(
        firstDifference(face, composed({ 92, 18 }, WidgetArtwork::kSilverBody18, WidgetArtwork::kSilverCap18, 82)), "");

    button.SetCaption("Add to Lib");
    const QPoint at((92 - PixelFont::textWidth(PixelFont::system(11), "Add to Lib")) / 2, 12);
    EXPECT_EQ(firstDifference(renderAlone(button), withCaption(face, "Add to Lib", 11, 0x000000, at)), "");
}

// The assertion guarantees the 11-pixel caption is wider than 74 (78 less 4), so the smaller
// drawing path is exercised. The ink is the bounding box of every pixel the caption changed, and
// it must stay within x 2 to 75.
TEST_F(ZubButTest, ACaptionTooWideForItsFaceIsDrawnSmallerInsideTheFrame)
{
    // The template windows' first button.
    button.resize(78, 18);
    button.SetMe("", 9999, ZubBut::kStyleSilver18);
    const QImage face = renderAlone(button);
    const QString caption = QStringLiteral("LOAD FROM...");
    ASSERT_GT(PixelFont::textWidth(PixelFont::system(11), caption), 78 - 4) << "the caption fits; nothing to show";

    button.SetCaption(caption);
    const QImage captioned = renderAlone(button);
    QRect ink;
    // Pixels are compared with the caption-less face, so ink means only what the caption added.
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (captioned.pixel(x, y) != face.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 2);
    EXPECT_LE(ink.right(), 78 - 3);
}

// For each picture style, the pressed face must equal the raised face passed through
// adjustBrightness(-30). The caption is drawn afterwards in its normal colour and place, so the
// caption itself is not darkened. Style 201 is 16 high; the others are 18.
TEST_F(ZubButTest, APressedPictureFaceIsTheRaisedOneDarkenedBy30WithTheCaptionUnchanged)
{
    for (int style : { 201, 202, 203 }) {
        button.resize(60, style == 201 ? 16 : 18);
        button.SetMe("", 9999, style);
        button.Down = false;
        const QImage raised = renderAlone(button);
        button.Down = true;
        const QImage pressed = renderAlone(button);
        EXPECT_EQ(firstDifference(pressed, adjustBrightness(raised, -30)), "") << style;

        // Caption is set directly; renderAlone paints anyway, so no SetCaption repaint is needed.
        button.Caption = "Write";
        const QRgb colour = style == 203 ? 0xFFFFFF : 0x000000;
        const QPoint at((60 - PixelFont::textWidth(PixelFont::system(11), "Write")) / 2, style == 203 ? 13 : 12);
        EXPECT_EQ(firstDifference(renderAlone(button), withCaption(pressed, "Write", 11, colour, at)), "") << style;
    }
}

// SetValue(true, fill 0x0093D9, caption 0xFF0000). The pixel at (4,9) must be blue by more than 60
// over red. The corner at (0,0) must keep the raised face's alpha, so the outline is unchanged.
// Some pixel must read as the red on-caption, with red above 0xC0 and blue below 0x60.
TEST_F(ZubButTest, AnOnPictureFaceStaysPressedInLitInItsFillWithItsOnCaption)
{
    for (int style : { 202, 203 }) {
        SCOPED_TRACE(style);
        button.resize(60, 18);
        button.SetMe("", 9999, style);
        const QImage raised = renderAlone(button);
        button.SetValue(true, 0x0093D9, 0xFF0000);
        const QImage on = renderAlone(button);
        const QColor middle = on.pixelColor(4, 9);
        EXPECT_GT(middle.blue(), middle.red() + 60) << "lit in the fill colour";
        EXPECT_EQ(qAlpha(on.pixel(0, 0)), qAlpha(raised.pixel(0, 0))) << "the face keeps its outline";

        button.Caption = "Both";
        bool onCaption = false;
        const QImage captioned = renderAlone(button);
        for (int y = 0; y < captioned.height(); ++y) {
            for (int x = 0; x < captioned.width(); ++x)
                onCaption = onCaption || (qRed(captioned.pixel(x, y)) > 0xC0 && qBlue(captioned.pixel(x, y)) < 0x60);
        }
        EXPECT_TRUE(onCaption);

        // The caption is cleared before switching off, so the last comparison is face against
        // face.
        button.Caption.clear();
        button.SetValue(false, 0x0093D9, 0xFF0000);
        EXPECT_EQ(firstDifference(renderAlone(button), raised), "") << "off again, the face is the raised one";
    }
}

// The cases show the fill and which frame colour takes the top-left or bottom-right edges. On
// alone changes only the fill; pressed swaps the frames and uses BackColorDn even while on. The
// inner crop drops the 2-pixel border. The test counts red above 0x80 with blue below 0x80. That
// matches the 0xFFFF00 on-caption but not the 0xEEEEEE fore caption, whose blue is high, nor the
// 0x0000AA fill.
TEST_F(ZubButTest, TheFlatStyleSwapsItsFrameWhenPressedAndPressedWinsOverOn)
{
    button.SetMe("On", 9999, ZubBut::kStyleFlat);
    button.SetJustific(1, 11, 0, 1);
    button.BackColor = 0x303030;
    button.BackColorDn = 0x202020;
    button.ForeColor = 0xEEEEEE;
    button.UpFrame = 0x909090;
    button.DnFrame = 0x101010;
    const int w = 52;
    const int h = 18;

    const struct {
        bool down;
        bool on;
        QRgb fill;
        QRgb topLeft;
        QRgb bottomRight;
    } cases[] = {
        { false, false, 0x303030, 0x909090, 0x101010 },
        { false, true, 0x0000AA, 0x909090, 0x101010 },
        { true, true, 0x202020, 0x101010, 0x909090 },
    };
    for (const auto& c : cases) {
        button.SetValue(c.on, 0x0000AA, 0xFFFF00);
        button.Down = c.down;
        const QImage face = renderAlone(button);
        // The frame lines run from one pixel after the corner to one before
        // the next; the four corner pixels are left out.
        for (QPoint p : { QPoint(1, 0), QPoint(w / 2, 0), QPoint(w - 2, 0), QPoint(0, 1), QPoint(0, h - 2) })
            EXPECT_EQ(face.pixel(p), 0xFF000000 | c.topLeft) << p.x() << "," << p.y();
        for (QPoint p : { QPoint(1, h - 1), QPoint(w - 2, h - 1), QPoint(w - 1, 1), QPoint(w - 1, h - 2) })
            EXPECT_EQ(face.pixel(p), 0xFF000000 | c.bottomRight) << p.x() << "," << p.y();
        // The corners must match neither frame colour, which shows the lines stop one pixel short
        // of each corner.
        for (QPoint corner : { QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1) }) {
            EXPECT_NE(face.pixel(corner), 0xFF000000 | c.topLeft);
            EXPECT_NE(face.pixel(corner), 0xFF000000 | c.bottomRight);
        }
        EXPECT_EQ(face.pixel(3, 3), 0xFF000000 | c.fill);
        // Pressed or not, the "on" caption colour shows only when raised.
        const QImage inner = face.copy(2, 2, w - 4, h - 4);
        bool onCaption = false;
        for (int y = 0; y < inner.height(); ++y) {
            for (int x = 0; x < inner.width(); ++x)
                onCaption = onCaption || qRed(inner.pixel(x, y)) > 0x80 && qBlue(inner.pixel(x, y)) < 0x80;
        }
        EXPECT_EQ(onCaption, c.on && !c.down);
    }
}

// Fill and both frames share 0x303030, so the caption is the only thing that can differ. The
// pressed crop at (3,1) equals the raised crop at (2,2), which places the pressed caption +1 in x
// and −1 in y.
TEST_F(ZubButTest, ThePressedFlatCaptionStandsOnePixelRightAndOneUp)
{
    button.SetMe("Off", 9999, ZubBut::kStyleFlat);
    button.SetJustific(1, 11, 3, 1);
    button.BackColor = button.BackColorDn = 0x303030;
    button.UpFrame = button.DnFrame = 0x303030;
    button.ForeColor = 0xEEEEEE;
    const QImage raised = renderAlone(button);
    button.Down = true;
    const QImage pressed = renderAlone(button);
    EXPECT_EQ(firstDifference(pressed.copy(3, 1, 46, 14), raised.copy(2, 2, 46, 14)), "");
    EXPECT_NE(firstDifference(pressed, raised), "");
    // The caption is there: without it the face is another.
    button.Down = false;
    button.SetCaption("");
    EXPECT_NE(firstDifference(renderAlone(button).copy(2, 2, 46, 14), raised.copy(2, 2, 46, 14)), "");
}

// kStylePictureFrame draws a black outer outline on row 0 and a 0xC0C0C0 one on row 1, leaving the
// inside transparent. A BackG picture shows inside from (2,2) without covering the outlines. Style
// 77 paints nothing, yet a click with code 9999 still raises Changed.
TEST_F(ZubButTest, Style9DrawsItsTwoOutlinesWithOrWithoutAPictureAndUnknownStylesDrawNothing)
{
    button.SetMe("", 9999, ZubBut::kStylePictureFrame);
    const QImage bare = renderAlone(button);
    EXPECT_EQ(bare.pixel(20, 0), 0xFF000000u);
    EXPECT_EQ(bare.pixel(20, 1), 0xFFC0C0C0u);
    EXPECT_EQ(qAlpha(bare.pixel(20, 5)), 0);

    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(255, 0, 0));
    button.BackG = picture;
    const QImage framed = renderAlone(button);
    EXPECT_EQ(framed.pixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(framed.pixel(20, 1), 0xFFC0C0C0u);

    button.SetMe("Ghost", 9999, 77);
    EXPECT_EQ(firstDifference(renderAlone(button), clear(button.size())), "");
    click();
    EXPECT_EQ(changed, 1); // still a working button
}

// With Justific 0 on a picture style, a leftOffset of 20 renders the same picture as 0.
TEST_F(ZubButTest, ALeftJustifiedPictureCaptionIgnoresLeftOffset)
{
    button.SetMe("X", 9999, ZubBut::kStyleApplication);
    button.Justific = 0;
    button.leftOffset = 20;
    const QImage withOffset = renderAlone(button);
    button.leftOffset = 0;
    EXPECT_EQ(withOffset, renderAlone(button));
}
