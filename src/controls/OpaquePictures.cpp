#include "controls/OpaquePictures.h"

#include <map>

namespace OpaquePictures {

namespace {

// The backgrounds are made a handful of times in a run at most.
constexpr std::size_t kMostRemembered = 16;

} // namespace

bool isOpaqueNow(const QImage& picture)
{
    bool opaque = !picture.isNull();
    if (opaque && picture.hasAlphaChannel()) {
        // Premultiplying keeps the alpha, so the 32-bit pictures are read as
        // they are instead of through a converted copy.
        const bool direct
            = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied;
        const QImage straight = direct ? picture : picture.convertToFormat(QImage::Format_ARGB32);
        const int width = straight.width();
        const int height = straight.height();
        for (int y = 0; opaque && y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (qAlpha(line[x]) != 255) {
                    opaque = false;
                    break;
                }
            }
        }
    }
    return opaque;
}

bool isOpaque(const QImage& picture)
{
    // A changed picture gets a new key, so a remembered answer never goes
    // stale.
    static std::map<qint64, bool> known;
    const auto found = known.find(picture.cacheKey());
    if (found != known.end()) {
        return found->second;
    }
    const bool opaque = isOpaqueNow(picture);
    if (known.size() >= kMostRemembered) {
        known.clear();
    }
    known.emplace(picture.cacheKey(), opaque);
    return opaque;
}

} // namespace OpaquePictures
