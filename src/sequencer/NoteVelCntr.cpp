/*
 * Paints the velocity scale: a sequencer-ground fill, then white ticks at the right edge. The
 * longest are at heights 0 and 64, shorter ones at 32 and 96, and the shortest at 16, 48, 80 and
 * 112. A line runs along the bottom from 10 pixels in to the edge.
 */
#include "sequencer/NoteVelCntr.h"

#include "widgets/ArtPalette.h"

#include <QPainter>

namespace {

constexpr QRgb kBackground = ArtPalette::opaque(ArtPalette::kSequencerGround);

} // namespace

NoteVelCntr::NoteVelCntr(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

void NoteVelCntr::Event_Paint(QPainter& g)
{
    const int w = width();
    const int h = height();
    g.fillRect(0, 0, w, h, QColor::fromRgb(kBackground));
    g.setPen(Qt::white);
    for (const int y : { 0, 64 })
        g.drawLine(w - 10, y, w - 2, y);
    for (const int y : { 32, 96 })
        g.drawLine(w - 5, y, w - 2, y);
    for (const int y : { 16, 48, 80, 112 })
        g.drawLine(w - 3, y, w - 2, y);
    g.drawLine(w - 10, h - 1, w, h - 1);
}
