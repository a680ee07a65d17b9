/*
 * Draws the send key picture of the program lists and keeps it under a fixed name and size.
 * paintSendKey paints a rounded, top-to-bottom shaded key with a lit top edge and a right-pointing
 * triangle. set() holds the one table that ties kSendPicture and kWidth×kHeight to that painter,
 * and picture() asks the table for the image.
 */
#include "undo/SendPictureArtwork.h"

#include "platform/widgets/ArtworkSet.h"

#include <QPainter>
#include <QPainterPath>

namespace SendPictureArtwork {

namespace {

constexpr QRgb kFaceTop = 0xFF4A4A4A;
constexpr QRgb kFaceBottom = 0xFF1C1C1C;
constexpr QRgb kRim = 0xFF0A0A0A;
constexpr QRgb kHighlight = 0xFF6E6E6E;
constexpr QRgb kTriangle = 0xFFE8E8E8;

void paintSendKey(QPainter& g, const QSize& size)
{
    // Inset by half a pixel, so the 1-pixel rim falls on pixel centres and stays sharp with
    // antialiasing.
    const QRectF face(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    shade.setColorAt(0.0, QColor::fromRgb(kFaceTop));
    shade.setColorAt(1.0, QColor::fromRgb(kFaceBottom));
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(QColor::fromRgb(kRim));
    g.setBrush(shade);
    g.drawRoundedRect(face, 3.0, 3.0);
    // A lit top edge, as on the panel's keys.
    g.setPen(QColor::fromRgb(kHighlight));
    g.drawLine(QPointF(3.0, 1.5), QPointF(size.width() - 3.0, 1.5));
    // The play triangle, pointing right, in the middle of the key.
    const double middleX = size.width() / 2.0;
    const double middleY = size.height() / 2.0;
    QPainterPath triangle;
    triangle.moveTo(middleX - 4.0, middleY - 4.5);
    triangle.lineTo(middleX + 5.0, middleY);
    triangle.lineTo(middleX - 4.0, middleY + 4.5);
    triangle.closeSubpath();
    g.setPen(Qt::NoPen);
    g.setBrush(QColor::fromRgb(kTriangle));
    g.drawPath(triangle);
}

ArtworkSet& set()
{
    // A function-local static, made on first call and shared by every later call.
    static ArtworkSet table { {
        { { kSendPicture, { kWidth, kHeight } }, &paintSendKey },
    } };
    return table;
}

} // namespace

QImage picture()
{
    return set().picture(kSendPicture);
}

} // namespace SendPictureArtwork
