/*
 * Supplies the drawn controls' pixel-sized fonts and their text measuring and drawing. ShapedTexts
 * caches a Shape for each text: its QFontMetrics width and its glyph runs, laid out once with the
 * baseline at y = 0. For a plain painter, draw also tries a Picture for each pen colour, render
 * hints and sub-pixel fraction. The picture is kept and copied only when a pixel-exact check shows
 * that copying it matches drawing the glyphs. Otherwise the glyph runs are drawn directly.
 */
#include "platform/widgets/PixelFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace PixelFont {

namespace {

// Far more texts than the panels ever show; a run that somehow shows more
// starts the cache afresh instead of growing without end.
constexpr qsizetype kMostShapes = 4096;

QString& fixedFamily()
{
    static QString family;
    return family;
}
} // namespace

void setSystemFamily(const QString& family)
{
    fixedFamily() = family;
}

QString systemFamily()
{
    // An empty fixed family is looked up again on every call, so it follows later changes to the
    // application font.
    return fixedFamily().isEmpty() ? QGuiApplication::font().family() : fixedFamily();
}

QFont system(int pixelSize, bool bold)
{
    QFont font(systemFamily());
    // A size of zero or less becomes 1, since QFont does not accept a pixel size below 1.
    font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    font.setBold(bold);
    return font;
}

int textWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int centredX(int boxWidth, const QFont& font, const QString& text)
{
    // Halving the free width truncates toward zero. A box of 100 and a text of 37 give 31; a box
    // of 20 and a text of 25 give -2, not -3.
    return (boxWidth - textWidth(font, text)) / 2;
}

void drawAtBaseline(QPainter& painter, int x, int baseline, const QString& text)
{
    // An empty text draws nothing.
    if (!text.isEmpty())
        painter.drawText(QPoint(x, baseline), text);
}

ShapedTexts::ShapedTexts(const QFont& font)
    : font_(font)
{
}

ShapedTexts::Shape& ShapedTexts::shape(const QString& text)
{
    // The reference returned stays valid only until the next call adds to or clears shapes_.
    const auto found = shapes_.find(text);
    if (found != shapes_.end())
        return *found;
    // When full, the whole cache is dropped rather than single entries, so it never holds more
    // than kMostShapes texts.
    if (shapes_.size() >= kMostShapes)
        shapes_.clear();

    Shape made;
    // Measured with QFontMetrics, not the layout, so width() agrees with textWidth().
    made.width = QFontMetrics(font_).horizontalAdvance(text);
    QTextLayout layout(text, font_);
    QTextOption option;
    // No wrapping, so the whole text lands on the single line created below.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (line.isValid()) {
        // The line's glyph positions are measured from its top. Subtracting the ascent puts the
        // baseline at 0: with an ascent of 11, a glyph at y 11 moves to 0.
        const qreal ascent = line.ascent();
        made.runs = line.glyphRuns();
        for (QGlyphRun& run : made.runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions)
                p.ry() -= ascent;
            run.setPositions(positions);
        }
    }
    return *shapes_.insert(text, std::move(made));
}

int ShapedTexts::width(const QString& text)
{
    return shape(text).width;
}

namespace {

// Room around the glyphs' bounds for the edges that antialiasing adds.
constexpr int kPictureMargin = 3;
// The check draws both ways on a ground this much larger on every side, so
// that a glyph pixel outside the picture shows as a difference.
constexpr int kCheckMargin = 6;
// Texts drawn in more colours or at more fractions draw their glyphs.
constexpr qsizetype kMostPictures = 4;

// A painter that blends a solid, opaque pen over a plain 32-bit picture, as
// the pictures are made and checked.
bool plainPainter(const QPainter& painter)
{
    // Anything else (another device, transform, clip, opacity, pattern or translucent pen) goes
    // straight to drawing glyphs, because pictures are made and checked only under these
    // conditions.
    const QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const auto* image = static_cast<const QImage*>(device);
    const QPen& pen = painter.pen();
    return image->format() == QImage::Format_ARGB32_Premultiplied && image->devicePixelRatio() == 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0
        && painter.worldTransform().isIdentity() && !painter.hasClipping() && pen.style() == Qt::SolidLine
        && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255;
}

void drawRuns(QPainter& painter, const QPointF& at, const QList<QGlyphRun>& runs)
{
    for (const QGlyphRun& run : runs)
        painter.drawGlyphRun(at, run);
}

QPainter& styled(QPainter& painter, const QPainter& like)
{
    // Only the hints and the pen are copied; glyph runs carry their own font.
    painter.setRenderHints(like.renderHints());
    painter.setPen(like.pen());
    return painter;
}

// Whether two glyphs of the text share a pixel: there, blending them one
// after the other over a ground need not give what blending them together
// does.
bool glyphsShareAPixel(const QList<QGlyphRun>& runs, const QPainter& like, const QPointF& at, const QSize& size)
{
    // A one-byte mask of the pixels that earlier glyphs already touched.
    QImage seen(size, QImage::Format_Alpha8);
    seen.fill(0);
    for (const QGlyphRun& run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            // Each glyph is drawn alone, so any overlap shows as a pixel that is already marked.
            QGlyphRun one = run;
            one.setGlyphIndexes({ glyphs[i] });
            one.setPositions({ positions[i] });
            QImage alone(size, QImage::Format_ARGB32_Premultiplied);
            alone.fill(Qt::transparent);
            {
                QPainter p(&alone);
                styled(p, like).drawGlyphRun(at, one);
            }
            for (int y = 0; y < size.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
                uchar* mark = seen.scanLine(y);
                for (int x = 0; x < size.width(); ++x) {
                    if (qAlpha(line[x]) == 0)
                        continue;
                    if (mark[x])
                        return true;
                    mark[x] = 1;
                }
            }
        }
    }
    return false;
}

// An opaque ground with every channel varying, for the check.
QImage checkGround(const QSize& size)
{
    // The ground is opaque and varies in every channel, so a blending difference in any channel
    // changes some pixel.
    QImage ground(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(ground.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 37 + y * 11) & 0xFF, (x * 13 + y * 71) & 0xFF, (x * 89 + y * 29) & 0xFF);
    }
    return ground;
}

} // namespace

const ShapedTexts::Picture* ShapedTexts::picture(Shape& shape, const QPainter& painter, const QPointF& baselineLeft)
{
    // Pictures are told apart by pen colour, render hints and the fraction of the baseline
    // position.
    const QRgb colour = painter.pen().color().rgba();
    // The fraction is always in [0, 1). For example, x = -0.75 floors to -1 and gives 0.25.
    const double fractionX = baselineLeft.x() - std::floor(baselineLeft.x());
    const double fractionY = baselineLeft.y() - std::floor(baselineLeft.y());
    for (const Picture& made : shape.pictures) {
        if (made.colour == colour && made.hints == painter.renderHints() && made.fractionX == fractionX
            && made.fractionY == fractionY)
            return made.sameAsGlyphs ? &made : nullptr;
    }
    // Past kMostPictures, new combinations get no picture and simply draw glyphs.
    if (shape.pictures.size() >= kMostPictures)
        return nullptr;

    Picture made;
    made.colour = colour;
    made.hints = painter.renderHints();
    made.fractionX = fractionX;
    made.fractionY = fractionY;
    const QFontMetrics metrics(font_);
    // The bounds start as the font's line box from ascent to descent and grow to cover every glyph
    // run.
    QRectF bounds(0, -metrics.ascent(), shape.width, metrics.ascent() + metrics.descent());
    for (const QGlyphRun& run : shape.runs)
        bounds |= run.boundingRect();
    const QRect box = bounds.toAlignedRect().adjusted(-kPictureMargin, -kPictureMargin, kPictureMargin, kPictureMargin);
    made.offset = box.topLeft();
    // The fraction is kept inside the picture so the glyphs land on the same sub-pixel offset.
    // With box.left() = -3 and a fraction of 0.25, the glyphs draw at x 3.25.
    const QPointF inPicture(fractionX - box.left(), fractionY - box.top());
    made.image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    made.image.fill(Qt::transparent);
    {
        QPainter p(&made.image);
        drawRuns(styled(p, painter), inPicture, shape.runs);
    }

    const QSize checked = box.size() + QSize(2 * kCheckMargin, 2 * kCheckMargin);
    const QPointF inCheck = inPicture + QPointF(kCheckMargin, kCheckMargin);
    QImage glyphs = checkGround(checked);
    QImage copied = glyphs;
    // Detaching gives copied its own pixels before either image is painted.
    copied.detach();
    {
        QPainter p(&glyphs);
        drawRuns(styled(p, painter), inCheck, shape.runs);
    }
    {
        QPainter p(&copied);
        // Copying the picture at a whole-pixel offset must reproduce the glyphs drawn at the
        // fractional position.
        p.drawImage(QPoint(kCheckMargin, kCheckMargin), made.image);
    }
    // Both conditions must hold: the blended pixels are equal, and no two glyphs overlap, since
    // the order of blending there can differ.
    made.sameAsGlyphs = glyphs == copied && !glyphsShareAPixel(shape.runs, painter, inCheck, checked);
    if (!made.sameAsGlyphs)
        made.image = QImage();
    shape.pictures.append(std::move(made));
    return shape.pictures.constLast().sameAsGlyphs ? &shape.pictures.constLast() : nullptr;
}

void ShapedTexts::draw(QPainter& painter, const QPointF& baselineLeft, const QString& text)
{
    if (text.isEmpty())
        return;
    Shape& s = shape(text);
    if (plainPainter(painter)) {
        if (const Picture* p = picture(s, painter, baselineLeft)) {
            // The baseline is floored; its fraction is already in the picture, so the offset and
            // floor together give the exact spot.
            const QPoint whole(
                static_cast<int>(std::floor(baselineLeft.x())), static_cast<int>(std::floor(baselineLeft.y())));
            painter.drawImage(whole + p->offset, p->image);
            return;
        }
    }
    // The fallback for any painter or picture that did not qualify.
    drawRuns(painter, baselineLeft, s.runs);
}

} // namespace PixelFont
