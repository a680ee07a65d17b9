/*
 * Draws the vertical scroll bar. track builds the framed dark track with the thumb in it as an
 * image, and paintBar draws that image between the two end-square pictures at a list's right edge.
 */
#include "widgets/VerticalScrollerPainting.h"

#include "widgets/VerticalScroller.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>

namespace {

constexpr QRgb kTrackFill = qRgb(69, 69, 69);
constexpr QRgb kTrackFrame = qRgb(133, 133, 133);

} // namespace

namespace VerticalScrollerPainting {

QImage track(int height, int thumbTop)
{
    // The track is the height less both end squares, so a list 32 px or shorter gets a null image.
    const int trackHeight = height - 2 * VerticalScroller::kEndSquare;
    if (trackHeight <= 0)
        return {};
    QImage picture(VerticalScroller::kBarWidth, trackHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.fillRect(0, 0, VerticalScroller::kBarWidth, trackHeight, QColor::fromRgb(kTrackFill));
    p.setPen(QColor::fromRgb(kTrackFrame));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen's drawRect covers one pixel more, so the frame rect is one smaller to stay
    // inside the image.
    p.drawRect(0, 0, VerticalScroller::kBarWidth - 1, trackHeight - 1);
    p.drawImage(0, thumbTop, WidgetArtwork::picture(WidgetArtwork::kScrollThumb));
    p.end();
    return picture;
}

void paintBar(QPainter& g, int width, int height, const QImage& track)
{
    const int barLeft = width - VerticalScroller::kBarWidth;
    if (!track.isNull())
        g.drawImage(barLeft, VerticalScroller::kEndSquare, track);
    g.drawImage(barLeft, 0, WidgetArtwork::picture(WidgetArtwork::kScrollTop));
    g.drawImage(barLeft, height - VerticalScroller::kEndSquare, WidgetArtwork::picture(WidgetArtwork::kScrollBottom));
}

} // namespace VerticalScrollerPainting
