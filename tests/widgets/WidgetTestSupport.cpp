/*
 * Shared helpers for widget tests: rendering a widget alone, making or cutting premultiplied
 * images, locating and measuring coloured pixels, and finding the first pixel where two images
 * differ. RecordingPrompts keeps each menu tree it is shown before giving the scripted answer.
 */
#include "WidgetTestSupport.h"

#include <QPainter>
#include <algorithm>

namespace WidgetTestSupport {

QImage renderAlone(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Renders only this widget onto a transparent image, without the parent's background.
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QImage clear(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage part(const QImage& image, const QRect& area)
{
    // Converts the cut to premultiplied so it matches images made by clear and renderAlone.
    return image.copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Gives the smallest rectangle holding every opaque pixel of the colour, or a null QRect when
// there is none.
QRect boundsOf(const QImage& image, QRgb colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == (colour | 0xFF000000u))
                bounds = bounds.united(QRect(x, y, 1, 1));
        }
    }
    return bounds;
}

// Averages the largest channel of each fully opaque pixel, skipping any transparency. An image
// with no opaque pixels answers 0.
double meanBrightness(const QImage& image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255) {
                sum += std::max({ qRed(p), qGreen(p), qBlue(p) });
                ++count;
            }
        }
    }
    return count ? sum / count : 0.0;
}

std::string firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    // Both images are converted to plain ARGB32 first, so a premultiplied image and a straight one
    // with the same colours compare equal. An empty string means they match.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            if (x.pixel(col, row) != y.pixel(col, row)) {
                return "first difference at " + std::to_string(col) + "," + std::to_string(row) + ": "
                    + QString::number(x.pixel(col, row), 16).toStdString() + " vs "
                    + QString::number(y.pixel(col, row), 16).toStdString();
            }
        }
    }
    return {};
}

int RecordingPrompts::popUpMenuTree(const std::vector<PopUpMenuEntry>& entries, QPoint screenPosition)
{
    // Keeps the whole tree in menus, then answers as the scripted prompt would.
    menus.push_back(entries);
    return ScriptedPrompts::popUpMenuTree(entries, screenPosition);
}

} // namespace WidgetTestSupport
