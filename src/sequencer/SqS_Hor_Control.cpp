/*
 * Draws the step ruler. Make_Header renders all 64 numbered columns once into panel_ when the
 * widget opens. Each paint copies the slice that starts at pLeft's column and shades the steps
 * past the program's length. setLeft and SetPosition clamp the first step to 0..Max_HOR. ResizeMe
 * snaps the width to whole columns, and upDateLen repaints only when the length has changed.
 */
#include "sequencer/SqS_Hor_Control.h"

#include "model/Declaration_Module.h"
#include "model/TZ_program.h"
#include "widgets/ArtPalette.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {

constexpr int kSteps = 64;
constexpr QRgb kBackground = ArtPalette::opaque(ArtPalette::kSequencerGround);
constexpr QRgb kColumnLine = ArtPalette::opaque(ArtPalette::kSequencerGridLine);
constexpr QRgb kNumber = ArtPalette::opaque(ArtPalette::kLightText);
constexpr int kNumberPixelSize = 10;
constexpr int kBaseline = 12;
// Black over the steps past the length, at (255 - 192) / 255.
constexpr int kShadeAlpha = 63;

} // namespace

SqS_Hor_Control::SqS_Hor_Control(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

void SqS_Hor_Control::Event_Open()
{
    Make_Header();
}

void SqS_Hor_Control::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    // Past the 64 columns the ruler leaves its container showing.
    setCoversWholeArea(width() <= kSteps * kColumnWidth && height() <= kHeight);
}

void SqS_Hor_Control::Make_Header()
{
    // The picture is sized for all 64 columns whatever the widget's width; scrolling only changes
    // the source rectangle taken from it.
    panel_ = QImage(kSteps * kColumnWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    panel_.fill(kBackground);
    QPainter g(&panel_);
    g.setPen(QColor::fromRgb(kColumnLine));
    // Draws a line at each column's left edge, the first at x 0.
    for (int i = 0; i < kSteps; ++i)
        g.drawLine(kColumnWidth * i, 0, kColumnWidth * i, kHeight);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(kNumberPixelSize);
    g.setFont(font);
    g.setPen(QColor::fromRgb(kNumber));
    const QFontMetrics metrics(font);
    for (int j = 0; j < kSteps; ++j) {
        // Steps are numbered from 1, so column 0 shows "1".
        const QString text = QString::number(j + 1);
        const int w = metrics.horizontalAdvance(text);
        // This centres the number in its column: a text 12 px wide in column 2 starts at 60 + (30
        // - 12) / 2 = 69.
        g.drawText(kColumnWidth * j + (kColumnWidth - w) / 2, kBaseline, text);
    }
}

void SqS_Hor_Control::Event_Paint(QPainter& g)
{
    // Before Event_Open there is no picture and nothing is drawn.
    if (panel_.isNull())
        return;
    // With pLeft 3, the slice starts at x 90 in the picture.
    g.drawImage(QPoint(0, 0), panel_, QRect(static_cast<int>(pLeft * kColumnWidth), 0, width(), height()));
    const std::int64_t length = Declaration_Module::EVL_EDIT.SequencerLen();
    // Shading begins at the first step past the length: length 15 with pLeft 3 gives (15 + 1 - 3)
    // * 30 = 390.
    const int x = static_cast<int>((length + 1 - pLeft) * kColumnWidth);
    // A negative x, from a length scrolled off to the left, shades the whole width.
    if (x < width())
        g.fillRect(QRect(x, 0, width() - x, height()), QColor(0, 0, 0, kShadeAlpha));
}

std::int64_t SqS_Hor_Control::Max_HOR() const
{
    // A ruler 300 px wide (10 columns) gives 54, which leaves steps 54..63 on screen. A width over
    // 64 columns makes this negative.
    return kSteps - width() / kColumnWidth;
}

void SqS_Hor_Control::setLeft(std::int64_t left)
{
    // min comes first and max second, so a negative Max_HOR still yields 0.
    pLeft = std::max<std::int64_t>(std::min(left, Max_HOR()), 0);
}

void SqS_Hor_Control::SetPosition(std::int64_t left, bool redraw)
{
    setLeft(left);
    if (redraw)
        reDraw(false);
}

void SqS_Hor_Control::ResizeMe(int width)
{
    pLeft = 0;
    resize(std::max(width / kColumnWidth * kColumnWidth, 0), height());
}

void SqS_Hor_Control::upDateLen()
{
    const std::int64_t length = Declaration_Module::EVL_EDIT.SequencerLen();
    // The paint reads the length on its own, so pLen is only used for this comparison.
    if (length != pLen) {
        pLen = length;
        reDraw(false);
    }
}
