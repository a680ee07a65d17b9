/*
 * Draws the note list as one picture of all 128 rows, made at the control's width, and shows the
 * slice of it that starts at row pTop. The keyboard art is placed against the right edge once per
 * octave, and each C gets its name and a line. Position calls only clamp pTop and repaint.
 */
#include "sequencer/SqS_Ver_Control.h"

#include "model/NoteNames.h"
#include "sequencer/SequencerArtwork.h"
#include "widgets/ArtPalette.h"

#include <QFont>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {

constexpr int kNotes = 128;
constexpr int kSurfaceHeight = kNotes * SqS_Ver_Control::kRowHeight;
constexpr int kColumnWidth = 30;
constexpr QRgb kBackground = ArtPalette::opaque(ArtPalette::kSequencerGround);
constexpr QRgb kName = ArtPalette::opaque(ArtPalette::kStatusText);
constexpr int kNamePixelSize = 12;
constexpr int kNameLeft = 4;
constexpr int kNameBaseline = 8;
constexpr int kLineLeft = 2;
constexpr int kLineRight = 30;
constexpr int kOctaves = 12;
constexpr int kOctaveHeight = 120;

} // namespace

SqS_Ver_Control::SqS_Ver_Control(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

void SqS_Ver_Control::Make_List()
{
    const int w = width();
    // At least 1 px wide, so a control with no width still gets a picture.
    panel_ = QImage(std::max(w, 1), kSurfaceHeight, QImage::Format_ARGB32_Premultiplied);
    panel_.fill(kBackground);
    QPainter g(&panel_);
    const QImage keys = SequencerArtwork::picture(SequencerArtwork::kKeyboardOctave);
    for (int i = 0; i < kOctaves; ++i)
        g.drawImage(QPoint(w - SequencerArtwork::kKeyboardWidth, kSurfaceHeight - kOctaveHeight * i), keys);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(kNamePixelSize);
    g.setFont(font);
    g.setPen(QColor::fromRgb(kName));
    for (int n = 0; n <= 120; n += 12) {
        // Note 127 is the top row: for n = 60 the baseline falls at (127 - 60) * 10 + 8 = 678,
        // inside row 67, and the line falls at 680.
        const int y = (127 - n) * kRowHeight + kNameBaseline;
        g.drawText(kNameLeft, y, QString::fromStdString(CaptionModule::KeyListCol(n)));
        g.drawLine(kLineLeft, y + 2, kLineRight, y + 2);
    }
}

void SqS_Ver_Control::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    // Below the 128 notes the list leaves its container showing.
    setCoversWholeArea(height() <= kSurfaceHeight);
}

void SqS_Ver_Control::Event_Paint(QPainter& g)
{
    if (panel_.isNull() || panel_.width() != width())
        Make_List();
    g.drawImage(QPoint(0, 0), panel_, QRect(0, static_cast<int>(pTop * kRowHeight), width(), height()));
}

std::int64_t SqS_Ver_Control::Max_VER() const
{
    // A height of 400 shows 40 rows, so the top row can reach 88; a control taller than 128 rows
    // gives a negative maximum.
    return kNotes - height() / kRowHeight;
}

void SqS_Ver_Control::setTOP(std::int64_t top)
{
    // The lower bound is applied last, so a negative maximum still leaves pTop at 0.
    pTop = std::max<std::int64_t>(std::min(top, Max_VER()), 0);
}

void SqS_Ver_Control::SetPosition(std::int64_t top, bool redraw)
{
    setTOP(top);
    if (redraw)
        reDraw(false);
}

void SqS_Ver_Control::ResizeMe(int width, int height)
{
    pTop = 0;
    resize(std::max(width / kColumnWidth * kColumnWidth, 0), std::max(height / kRowHeight * kRowHeight, 0));
}
