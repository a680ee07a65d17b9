#include "sequencer/SqS_StepStrip.h"

#include "model/Declaration_Module.h"
#include "model/TZ_program.h"
#include "platform/widgets/PixelFont.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

SqS_StepStrip::SqS_StepStrip(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

std::int64_t SqS_StepStrip::getCol(int x) const
{
    return x / kColumnWidth + pLeft;
}

std::int64_t SqS_StepStrip::Max_HOR() const
{
    return kSteps - width() / kColumnWidth;
}

void SqS_StepStrip::setLeft(std::int64_t left)
{
    pLeft = std::max<std::int64_t>(std::min(left, Max_HOR()), 0);
}

void SqS_StepStrip::SetPosition(std::int64_t left)
{
    setLeft(left);
    if (PositionChanged)
        PositionChanged(left);
    if (SetMaxArea)
        SetMaxArea(Max_HOR());
    PaintMe();
}

void SqS_StepStrip::PaintMe()
{
    // A strip not drawn yet and hidden (the sequencer page at start-up)
    // leaves the painting to its first draw or read, which shows the steps
    // as they are then; with no height yet there is nothing to paint.
    if (buff_.isNull() && !isVisible()) {
        notePictureHeight();
        wholePaintDue_ = pictureHeight_ > 0;
    } else {
        paintWhole();
    }
    reDraw(false);
}

void SqS_StepStrip::paintWhole()
{
    wholePaintDue_ = false;
    // Right of step 63 nothing is left of an earlier position.
    if (makePictures())
        buff_.fill(kBackground);
    for (std::int64_t s = 0; s <= kLastStep; ++s)
        paintStep(s, false);
}

bool SqS_StepStrip::picturesAsShown() const
{
    // Painting a column changes only the pictures, which are the strip's
    // cache; no strip is itself a const object.
    if (wholePaintDue_)
        const_cast<SqS_StepStrip*>(this)->paintWhole();
    return makePictures();
}

void SqS_StepStrip::repaintForLength()
{
    const std::int64_t length = Declaration_Module::EVL_EDIT.SequencerLen();
    if (length == pLen)
        return;
    pLen = length;
    PaintMe();
}

void SqS_StepStrip::notePictureHeight() const
{
    if (pictureHeight_ <= 0 && height() > 0)
        pictureHeight_ = height();
}

bool SqS_StepStrip::makePictures() const
{
    if (!buff_.isNull())
        return true;
    notePictureHeight();
    if (pictureHeight_ <= 0)
        return false;
    column_ = QImage(kColumnWidth, pictureHeight_, QImage::Format_ARGB32_Premultiplied);
    buff_ = QImage(kStripWidth, pictureHeight_, QImage::Format_ARGB32_Premultiplied);
    buff_.fill(kBackground);
    return true;
}

const QImage& SqS_StepStrip::picture() const
{
    picturesAsShown();
    return buff_;
}

void SqS_StepStrip::paintStep(std::int64_t step, bool redraw)
{
    // While hidden, the whole repaint still due paints this step too.
    if (wholePaintDue_ && !isVisible())
        return;
    if (step < 0 || step > kLastStep || !picturesAsShown())
        return;
    const int h = column_.height();
    column_.fill(kBackground);
    {
        QPainter g(&column_);
        paintColumn(g, step, h);
    }
    const int x = static_cast<int>((step - pLeft) * kColumnWidth);
    if (x < 0)
        return;
    QPainter g(&buff_);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(x, 0, column_);
    g.end();
    if (redraw)
        reDrawRect(x, 0, kColumnWidth, h, false);
}

bool SqS_StepStrip::endsNote(const TZ_program& program, std::int64_t step)
{
    return step == kLastStep || !program.is_Tie(step + 1);
}

void SqS_StepStrip::drawNoteEnd(QPainter& g, int height)
{
    g.fillRect(kColumnWidth - 1, 0, 1, height, QColor::fromRgb(kNoteEndLine));
}

void SqS_StepStrip::drawCentredText(QPainter& g, const QString& text)
{
    const QFont font = PixelFont::system(kTextPixelSize);
    g.setFont(font);
    g.setPen(QColor::fromRgb(kText));
    PixelFont::drawAtBaseline(g, PixelFont::centredX(kColumnWidth, font, text), kTextBaseline, text);
}

void SqS_StepStrip::Event_Open()
{
    notePictureHeight();
}

void SqS_StepStrip::Event_Paint(QPainter& g)
{
    if (picturesAsShown())
        g.drawImage(0, 0, buff_);
}

void SqS_StepStrip::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    // Past the 64 columns the strip leaves its container showing.
    setCoversWholeArea(width() <= kStripWidth);
    notePictureHeight();
}
