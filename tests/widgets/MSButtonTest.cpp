/*
 * Checks that an MSButton tracks Down across press and release, raises Changed only for a release
 * inside it, sets its caption colour and top offset on open(), and paints its caption and silver
 * face. The `mouse` helper sends one event that holds the given button on every type except
 * release. MidiWindowButton sets size, style, colour and a Changed counter before open().
 */
#include "WidgetTestSupport.h"

#include "platform/PixelFont.h"
#include "widgets/MSButton.h"
#include "widgets/WidgetArtwork.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

using namespace WidgetTestSupport;

namespace {

void mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton b)
{
    // No button is held on release, as the framework reports it after the button comes up.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)), b, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// The window's first button as the MIDI window lays it out.
struct MidiWindowButton {
    MidiWindowButton()
    {
        button.resize(198, 16);
        button.Style = MSButton::kStyleSilver;
        button.ForeColor = 0x123456;
        // Counts clicks only; Down is read straight from the button.
        button.Changed = [this] { ++changed; };
        button.open();
    }
    MSButton button;
    int changed = 0;
};

} // namespace

// Any button press sets Down and any release clears it. Changed is counted only when the release
// point lies inside the button: x 0 and x 199 count as outside, while (198, 16) counts as inside.
TEST(MSButton, EveryPressIsAPlainPressAndEveryClickRaisesChanged)
{
    MidiWindowButton m;
    m.button.CommandFlag = 1; // plays no part
    const struct {
        Qt::MouseButton button;
        QPoint release;
        bool click;
    } cases[] = {
        { Qt::LeftButton, { 10, 8 }, true },
        { Qt::RightButton, { 10, 8 }, true }, // the contextual click too
        { Qt::LeftButton, { 0, 8 }, false },
        { Qt::LeftButton, { 198, 16 }, true },
        { Qt::LeftButton, { 199, 8 }, false },
    };
    for (const auto& c : cases) {
        m.changed = 0;
        mouse(m.button, QEvent::MouseButtonPress, { 10, 8 }, c.button);
        EXPECT_TRUE(m.button.Down);
        mouse(m.button, QEvent::MouseButtonRelease, c.release, c.button);
        EXPECT_FALSE(m.button.Down);
        EXPECT_EQ(m.changed, c.click ? 1 : 0) << c.release.x();
    }
}

TEST(MSButton, OpeningSetsABlackCaptionAtTheTopAndThenRaisesOpenMe)
{
    MSButton button;
    button.ForeColor = 0xFF0000;
    int topSeenByOwner = -1;
    // The callback reads topOffset, which shows that open() has already set it to 0 before OpenMe
    // runs.
    button.OpenMe = [&] { topSeenByOwner = button.topOffset; };
    button.open();
    EXPECT_EQ(button.ForeColor, 0x000000u);
    EXPECT_EQ(button.topOffset, 0);
    EXPECT_EQ(topSeenByOwner, 0);
}

TEST(MSButton, TheCaptionIs11PixelsCentredOnBaselineTopOffsetPlusFontSize)
{
    MidiWindowButton m;
    m.button.Caption = "MIDI PORTS";
    const QImage withText = renderAlone(m.button);
    m.button.Caption.clear();
    const QImage face = renderAlone(m.button);

    // The reference picture is the bare face with the caption drawn in the 11-pixel system font,
    // in black, centred across the 198-pixel width at the given baseline.
    const auto expected = [&](int baseline) {
        QImage e = face;
        QPainter p(&e);
        const QFont font = PixelFont::system(11);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(PixelFont::centredX(198, font, "MIDI PORTS"), baseline), "MIDI PORTS");
        return e;
    };
    // With the default FontSize the baseline is topOffset 0 plus 12.
    EXPECT_EQ(firstDifference(withText, expected(12)), "");

    // A larger FontSize moves the caption down; the text keeps its size.
    m.button.Caption = "MIDI PORTS";
    m.button.FontSize = 14;
    EXPECT_EQ(firstDifference(renderAlone(m.button), expected(14)), "");
}

TEST(MSButton, TheFaceIsTheSilverPictureFaceAndOtherStylesStayBlankButWork)
{
    MidiWindowButton m;
    const QImage face = renderAlone(m.button);
    // The silver face is the body picture at x 0 with the cap picture at x 188, on a transparent
    // ground.
    QImage expected(198, 16, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter p(&expected);
        p.drawImage(0, 0, WidgetArtwork::picture(WidgetArtwork::kMidiSilverBody));
        p.drawImage(188, 0, WidgetArtwork::picture(WidgetArtwork::kMidiSilverCap));
    }
    EXPECT_EQ(firstDifference(face, expected), "");

    m.button.Style = 0;
    m.button.Caption = "MIDI PORTS";
    // Style 0 paints nothing, not even the caption, yet a click still raises Changed.
    EXPECT_EQ(firstDifference(renderAlone(m.button), clear(m.button.size())), "");
    mouse(m.button, QEvent::MouseButtonPress, { 5, 5 }, Qt::LeftButton);
    mouse(m.button, QEvent::MouseButtonRelease, { 5, 5 }, Qt::LeftButton);
    EXPECT_EQ(m.changed, 1);
}
