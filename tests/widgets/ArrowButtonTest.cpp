/*
 * Checks the arrow button's painting and its press and release handling. Each case paints the
 * expected face itself with QPainter, fill, one-pixel frame and the arrow picture at an exact
 * position, and compares it pixel by pixel with a grab of the button. The press test follows one
 * press, drag and release per case and counts the calls to Action, checking that the pressed
 * colours show while held and the released ones come back afterwards.
 */
#include "GridTestSupport.h"
#include "WidgetTestSupport.h"

#include "widgets/ArrowArtwork.h"
#include "widgets/ArrowButton.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace GridTestSupport;
using namespace WidgetTestSupport;

namespace {

constexpr QRgb kReleasedFace = 0xFF383838;
constexpr QRgb kReleasedFrame = 0xFF6A6A6A;
constexpr QRgb kPressedFace = 0xFF494949;
constexpr QRgb kPressedFrame = 0xFF888888;

QImage facePicture(ArrowButton& button)
{
    // Converting to ARGB32 matches the format of expectedFace, so pixels compare value for value.
    return button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The face as it should be: fill, frame, and the arrow at `arrowAt`.
QImage expectedFace(QSize size, QRgb face, QRgb frame, const char* arrow, QPointF arrowAt)
{
    QImage image(size, QImage::Format_ARGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor::fromRgb(face));
    p.setPen(QColor::fromRgb(frame));
    // A one-pixel pen on a rectangle of width minus one covers columns 0 to width - 1, the
    // button's outer edge.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    if (arrow)
        p.drawImage(arrowAt, ArrowArtwork::picture(arrow));
    return image;
}

} // namespace

TEST(ArrowButtonTest, DrawsTheArrowCentredWithoutRounding)
{
    const struct {
        QSize size;
        int facing;
        const char* arrow;
        QPointF at;
    } cases[] = {
        { { 40, 100 }, ArrowButton::kFacingLeft, ArrowArtwork::kArrowLeft, { 6, 34.5 } },
        { { 34, 141 }, ArrowButton::kFacingRight, ArrowArtwork::kArrowRight, { 3, 55 } },
        { { 28, 84 }, ArrowButton::kFacingRight, ArrowArtwork::kArrowRight, { 0, 26.5 } },
        { { 34, 141 }, 2, nullptr, {} },
    };
    for (const auto& c : cases) {
        ArrowButton button;
        button.resize(c.size);
        button.Facing = c.facing;
        const QImage shown = facePicture(button);
        EXPECT_EQ(firstDifference(shown, expectedFace(c.size, kReleasedFace, kReleasedFrame, c.arrow, c.at)), "")
            << c.size.width() << "x" << c.size.height() << " facing " << c.facing;
    }
    EXPECT_EQ(ArrowArtwork::picture(ArrowArtwork::kArrowLeft).size(), QSize(28, 31));
    EXPECT_NE(firstDifference(
                  ArrowArtwork::picture(ArrowArtwork::kArrowLeft), ArrowArtwork::picture(ArrowArtwork::kArrowRight)),
        "");
}

TEST(ArrowButtonTest, OnlyAReleaseStrictlyInsideActsAndTheFaceAlwaysComesBack)
{
    const struct {
        QPoint release;
        int actions;
    } cases[] = { { { 10, 50 }, 1 }, { { 1, 1 }, 1 }, { { 0, 50 }, 0 }, { { 10, 0 }, 0 }, { { 40, 50 }, 0 },
        { { 39, 99 }, 1 }, { { 200, 50 }, 0 } };
    for (const auto& c : cases) {
        ArrowButton button;
        button.resize(40, 100);
        button.Facing = ArrowButton::kFacingRight;
        int actions = 0;
        bool pressedWhileActing = false;
        button.Action = [&] {
            ++actions;
            // The Action sees Arbdowm already false, so the pressed state is cleared before the
            // action runs.
            pressedWhileActing = button.Arbdowm;
        };
        press(button, { 10, 50 });
        EXPECT_TRUE(button.Arbdowm);
        const QImage pressed = facePicture(button);
        EXPECT_EQ(pressed.pixel(20, 3), kPressedFace);
        EXPECT_EQ(pressed.pixel(0, 50), kPressedFrame);
        drag(button, c.release);
        release(button, c.release);
        EXPECT_EQ(actions, c.actions) << c.release.x() << "," << c.release.y();
        EXPECT_FALSE(pressedWhileActing);
        EXPECT_FALSE(button.Arbdowm);
        const QImage released = facePicture(button);
        EXPECT_EQ(released.pixel(20, 3), kReleasedFace);
        EXPECT_EQ(released.pixel(39, 50), kReleasedFrame);
    }
}
