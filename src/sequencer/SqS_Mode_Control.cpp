/*
 * Shows and changes the sequencer's draw mode. A press opens a two-entry pop-up at the cursor, and
 * the chosen entry goes through Seq_SelectPenMode. That stores Draw_Mode, reports it through
 * Draw_Mode_Change and repaints the box. A paint writes the mode letter on the panel ground.
 */
#include "sequencer/SqS_Mode_Control.h"

#include "platform/Prompts.h"
#include "platform/widgets/PixelFont.h"

#include <QCursor>
#include <QPainter>

namespace {

// These tags identify the menu entries; any other value returned by the menu leaves the mode as it
// is.
constexpr int kSliderTag = 10;
constexpr int kPenTag = 11;
constexpr int kTextPixelSize = 10;
constexpr int kTextLeft = 4;
constexpr int kTextBaseline = 12;

} // namespace

SqS_Mode_Control::SqS_Mode_Control(QWidget* parent)
    : DrawnCanvas(parent)
{
}

void SqS_Mode_Control::Seq_SelectPenMode(std::int64_t mode)
{
    Draw_Mode = mode;
    if (Draw_Mode_Change)
        Draw_Mode_Change(mode);
    // The repaint and the callback both happen even when the mode has not changed.
    reDraw(false);
}

void SqS_Mode_Control::PopDrawMode()
{
    std::vector<PopUpMenuEntry> entries(2);
    entries[0].text = QStringLiteral("Slider");
    entries[0].tag = kSliderTag;
    entries[0].checked = Draw_Mode == kSlider;
    entries[1].text = QStringLiteral("Pen");
    entries[1].tag = kPenTag;
    // Every mode other than kSlider ticks Pen.
    entries[1].checked = Draw_Mode != kSlider;
    const int chosen = prompts().popUpMenuTree(entries, QCursor::pos());
    if (chosen == kSliderTag)
        Seq_SelectPenMode(kSlider);
    else if (chosen == kPenTag)
        Seq_SelectPenMode(kPen);
}

void SqS_Mode_Control::DrawSelectMode(QPainter& g)
{
    g.fillRect(0, 0, width() - 1, height() - 1, QColor::fromRgb(kFill));
    g.setFont(PixelFont::system(kTextPixelSize));
    g.setPen(QColor::fromRgb(kText));
    // A mode other than kPen or kSlider leaves the box filled, with no text.
    if (Draw_Mode == kPen)
        PixelFont::drawAtBaseline(g, kTextLeft, kTextBaseline, QStringLiteral("MODE : P"));
    else if (Draw_Mode == kSlider)
        PixelFont::drawAtBaseline(g, kTextLeft, kTextBaseline, QStringLiteral("MODE : S"));
}

bool SqS_Mode_Control::Event_MouseDown(int, int)
{
    PopDrawMode();
    return false;
}

void SqS_Mode_Control::Event_Paint(QPainter& g)
{
    DrawSelectMode(g);
}
