#include "midi/windows/MidiListArtwork.h"

#include "platform/widgets/Artwork.h"

#include <QLinearGradient>
#include <QPainter>

namespace MidiListArtwork {

namespace {

// A dark display glass, lit a little from above, with faint scan lines so the
// rows read as a small hardware display rather than a flat fill.
void paintRowPicture(QPainter& g, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    QLinearGradient glass(0, 0, 0, h);
    glass.setColorAt(0.0, QColor(0x2A, 0x25, 0x1A));
    glass.setColorAt(0.45, QColor(0x1A, 0x17, 0x10));
    glass.setColorAt(1.0, QColor(0x0E, 0x0C, 0x08));
    g.fillRect(0, 0, w, h, glass);
    for (int y = 1; y < h; y += 2)
        g.fillRect(0, y, w, 1, QColor(0, 0, 0, 38));
    g.fillRect(0, 0, w, 1, QColor(0x3C, 0x35, 0x26));
}

} // namespace

void registerPictures()
{
    const QString name = QLatin1String(kRowPicture);
    if (!Artwork::isRegistered(name))
        Artwork::registerPicture(name, kRowPictureSize, &paintRowPicture);
}

} // namespace MidiListArtwork
