/*
 * Builds a button face as a new image of the given size, with body and cap painted over it,
 * brightened before and darkened after when asked.
 */
#include "widgets/PictureFace.h"

#include "platform/widgets/Brightness.h"

#include <QPainter>

namespace PictureFace {

QImage compose(const QSize& size, const QImage& body, const QImage& cap, int capX, bool brightenFirst, bool down)
{
    if (size.isEmpty())
        return {};
    QImage face(size, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    if (brightenFirst)
        face = adjustBrightness(face, kRaiseBrightness);
    {
        // The painter is scoped so that it ends before face is adjusted or returned.
        QPainter painter(&face);
        painter.drawImage(0, 0, body);
        painter.drawImage(capX, 0, cap);
    }
    if (down)
        face = adjustBrightness(face, kPressedBrightness);
    return face;
}

} // namespace PictureFace
