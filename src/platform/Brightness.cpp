#include "platform/Brightness.h"

#include <algorithm>
#include <array>
#include <cstdint>

QImage adjustBrightness(const QImage& image, int amount)
{
    if (image.isNull())
        return {};

    // Straight (not premultiplied) colour, so that a half-transparent edge
    // gets the same amount as an opaque pixel of the same colour.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    std::array<std::uint8_t, 256> shifted {};
    for (int v = 0; v < 256; ++v)
        shifted[v] = static_cast<std::uint8_t>(std::clamp(v + amount, 0, 255));

    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(shifted[qRed(p)], shifted[qGreen(p)], shifted[qBlue(p)], qAlpha(p));
        }
    }
    return result.format() == image.format() ? result : result.convertToFormat(image.format());
}
