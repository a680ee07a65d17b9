#include "platform/widgets/Brightness.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

bool is32Bit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// Every pixel opaque: premultiplied and straight colour are the same.
bool opaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// Adds `amount` (0..255) to the red, green and blue bytes of each pixel of
// a line, each held at 255, four bytes at a time: the same as the table,
// without a lookup per byte.
void raiseLine(QRgb* line, int width, std::uint32_t amount)
{
    const std::uint32_t add = amount * 0x00010101u;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = line[x];
        // The sum of the low seven bits of each byte, then the top bit.
        const std::uint32_t low = (p & 0x7F7F7F7Fu) + (add & 0x7F7F7F7Fu);
        const std::uint32_t sum = low ^ ((p ^ add) & 0x80808080u);
        // Bytes whose sum passed 255.
        const std::uint32_t carry = ((p & add) | ((p | add) & ~sum)) & 0x80808080u;
        line[x] = sum | ((carry >> 7) * 0xFFu);
    }
}

} // namespace

QImage adjustBrightness(QImage image, int amount)
{
    if (image.isNull())
        return {};

    std::array<std::uint8_t, 256> shifted {};
    for (int v = 0; v < 256; ++v)
        shifted[v] = static_cast<std::uint8_t>(std::clamp(v + amount, 0, 255));

    // Straight (not premultiplied) colour, so that a half-transparent edge
    // gets the same amount as an opaque pixel of the same colour. An opaque
    // picture is that already, and is brightened in its own format.
    const QImage::Format format = image.format();
    const bool inPlace = is32Bit(format) && opaque(image);
    QImage result = inPlace ? std::move(image) : image.convertToFormat(QImage::Format_ARGB32);
    const int width = result.width();
    const int height = result.height();
    if (amount >= 0) {
        const auto raise = static_cast<std::uint32_t>(std::min(amount, 255));
        for (int y = 0; y < height; ++y)
            raiseLine(reinterpret_cast<QRgb*>(result.scanLine(y)), width, raise);
        return result.format() == format ? result : result.convertToFormat(format);
    }
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(shifted[qRed(p)], shifted[qGreen(p)], shifted[qBlue(p)], qAlpha(p));
        }
    }
    return result.format() == format ? result : result.convertToFormat(format);
}
