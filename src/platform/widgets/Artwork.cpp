/*
 * Keeps a registry in a function-local static of named pictures, each with its size and paint
 * function, and draws each one on its first request. The image is then cached, and a pixmap is
 * made from it on demand. A name that is not registered gets a magenta cross-hatched placeholder
 * showing the name, built and warned about once per name. drawer and uncachedPicture draw without
 * storing anything.
 */
#include "platform/widgets/Artwork.h"

#include "platform/core/ErrorReport.h"

#include <QHash>
#include <QPainter>
#include <string>

namespace Artwork {

namespace {

struct Entry {
    QSize size;
    PaintFunction paint;
    QImage image; // null until first drawn
    QPixmap pixmap;
};

QHash<QString, Entry>& registry()
{
    static QHash<QString, Entry> entries;
    return entries;
}

// Unknown names are remembered with their placeholder so that the warning
// is written once per name, not on every repaint.
QHash<QString, QImage>& placeholders()
{
    static QHash<QString, QImage> images;
    return images;
}

void warn(const char* what, const QString& name, const char* why)
{
    ErrorReport::failed(std::string("artwork \"") + name.toUtf8().constData() + "\" " + what, why);
}

QImage blankImage(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage drawPlaceholder(const QString& name)
{
    QImage image = blankImage(kPlaceholderSize);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(255, 0, 255));
    painter.setPen(QPen(Qt::black, 1));
    const int w = image.width();
    const int h = image.height();
    // Starting at -h lets diagonals that begin left of the image still cross it, so the hatch
    // covers the whole width at 8-pixel spacing.
    for (int x = -h; x < w; x += 8) {
        painter.drawLine(x, 0, x + h, h);
        painter.drawLine(x, h, x + h, 0);
    }
    painter.drawRect(0, 0, w - 1, h - 1);
    // A white band 16 pixels high across the middle holds the name, so it reads over the hatch.
    painter.fillRect(QRect(2, h / 2 - 8, w - 4, 16), Qt::white);
    painter.drawText(QRect(2, h / 2 - 8, w - 4, 16), Qt::AlignCenter, name);
    return image;
}

const QImage& placeholder(const QString& name)
{
    auto found = placeholders().find(name);
    if (found == placeholders().end()) {
        warn("is shown as a placeholder", name, "it is not registered");
        found = placeholders().insert(name, drawPlaceholder(name));
    }
    return *found;
}

// Takes copies, because a picture may be composed of other pictures and
// drawing those may change the registry under our feet.
QImage draw(const QSize size, const PaintFunction paint)
{
    QImage image = blankImage(size);
    QPainter painter(&image);
    paint(painter, size);
    return image;
}

Entry* drawn(const QString& name)
{
    auto found = registry().find(name);
    if (found == registry().end())
        return nullptr;
    if (found->image.isNull()) {
        QImage image = draw(found->size, found->paint);
        // Painting may register other pictures, and a QHash insert can invalidate iterators, so
        // the entry is looked up again; if it is gone by then, nothing is returned.
        found = registry().find(name);
        if (found == registry().end())
            return nullptr;
        found->image = image;
    }
    return &*found;
}

} // namespace

void registerPicture(const QString& name, const QSize& size, PaintFunction paint)
{
    if (size.isEmpty() || !paint) {
        warn("was ignored", name, "it was registered without a size or a painter");
        return;
    }
    // A replaced entry starts with a null image and pixmap, so it is drawn afresh; any placeholder
    // made before the name was known is discarded.
    registry().insert(name, Entry { size, std::move(paint), {}, {} });
    placeholders().remove(name);
}

bool isRegistered(const QString& name)
{
    return registry().contains(name);
}

QSize size(const QString& name)
{
    const auto found = registry().constFind(name);
    return found == registry().constEnd() ? QSize() : found->size;
}

QImage picture(const QString& name)
{
    if (Entry* entry = drawn(name))
        return entry->image;
    return placeholder(name);
}

std::function<QImage()> drawer(const QString& name)
{
    const auto found = registry().constFind(name);
    if (found == registry().constEnd())
        return {};
    return [size = found->size, paint = found->paint] { return draw(size, paint); };
}

QImage uncachedPicture(const QString& name)
{
    const auto found = registry().constFind(name);
    if (found == registry().constEnd())
        return placeholder(name);
    // A cached image is returned as it is; QImage's implicit sharing detaches it if the caller
    // paints on it.
    if (!found->image.isNull())
        return found->image;
    return draw(found->size, found->paint);
}

QPixmap pixmap(const QString& name)
{
    if (Entry* entry = drawn(name)) {
        // The pixmap is made once from the cached image and kept beside it.
        if (entry->pixmap.isNull())
            entry->pixmap = QPixmap::fromImage(entry->image);
        return entry->pixmap;
    }
    return QPixmap::fromImage(placeholder(name));
}

} // namespace Artwork
