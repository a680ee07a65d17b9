/*
 * Helpers that read the strips' off-screen pictures for the sequencer tests: column cuts one
 * step's 30-pixel slice starting at (step - pLeft) * 30, and the others scan such slices pixel by
 * pixel, comparing colours with the alpha byte masked off.
 */
#include "StripPictures.h"

#include "sequencer/SqS_StepStrip.h"

#include <cstdlib>

namespace StripPictures {

QImage column(const SqS_StepStrip& strip, std::int64_t step)
{
    return strip.picture().copy(static_cast<int>((step - strip.pLeft) * 30), 0, 30, strip.picture().height());
}

QRgb rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

bool filled(const QImage& image, const QRect& r, QRgb colour)
{
    // Bounds are inclusive; an empty rectangle checks no pixel and so returns true.
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (rgb(image, x, y) != colour)
                return false;
    return true;
}

QRect inked(const QImage& column)
{
    QRect box;
    for (int x = 0; x < 29; ++x)
        for (int y = 0; y < column.height(); ++y)
            if (rgb(column, x, y) != kBackground)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool hasColour(const QImage& image, QRgb colour)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (rgb(image, x, y) == colour)
                return true;
    return false;
}

bool highlighted(QRgb seen, QRgb under)
{
    // Each channel must be within 1 of the highlight channel h blended at 40/255 over b; red over
    // kBackground gives (0x3E * 40 + 12 * 215) / 255 = 5060 / 255 = 19.
    const auto near = [](int a, int b, int h) { return std::abs(a - (h * 40 + b * 215) / 255) <= 1; };
    return near(qRed(seen), qRed(under), 0x3E) && near(qGreen(seen), qGreen(under), 0xBA)
        && near(qBlue(seen), qBlue(under), 0xE3);
}

} // namespace StripPictures
