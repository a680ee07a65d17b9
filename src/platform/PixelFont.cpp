/*
 * Hands out pixel-sized fonts of one family, plain measuring and drawing helpers, and ShapedTexts,
 * a per-font cache that lays each string out once into glyph runs and its advance width. draw
 * paints the cached runs at a point on the baseline, which is why shape moves each glyph up by the
 * line's ascent.
 */
#include "platform/PixelFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

namespace PixelFont {

namespace {

// Far more texts than the panels ever show; a run that somehow shows more
// starts the cache afresh instead of growing without end.
constexpr qsizetype kMostShapes = 4096;

QString& fixedFamily()
{
    // Empty until setSystemFamily stores a family; while empty, systemFamily follows the
    // application font.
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
    return fixedFamily().isEmpty() ? QGuiApplication::font().family() : fixedFamily();
}

QFont system(int pixelSize, bool bold)
{
    QFont font(systemFamily());
    // A zero or negative size becomes 1 pixel.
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
    // A box 50 wide and a text 33 wide give (50 - 33) / 2 = 8.
    return (boxWidth - textWidth(font, text)) / 2;
}

void drawAtBaseline(QPainter& painter, int x, int baseline, const QString& text)
{
    if (!text.isEmpty())
        painter.drawText(QPoint(x, baseline), text);
}

ShapedTexts::ShapedTexts(const QFont& font)
    : font_(font)
{
}

const ShapedTexts::Shape& ShapedTexts::shape(const QString& text)
{
    const auto found = shapes_.constFind(text);
    if (found != shapes_.constEnd())
        return *found;
    // Clearing the whole cache keeps it bounded; texts asked for again are shaped afresh.
    if (shapes_.size() >= kMostShapes)
        shapes_.clear();

    Shape made;
    made.width = QFontMetrics(font_).horizontalAdvance(text);
    QTextLayout layout(text, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (line.isValid()) {
        const qreal ascent = line.ascent();
        made.runs = line.glyphRuns();
        // Layout places glyphs relative to the line's top; subtracting the ascent puts y = 0 on
        // the baseline.
        for (QGlyphRun& run : made.runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions)
                p.ry() -= ascent;
            run.setPositions(positions);
        }
    }
    // The reference points into the cache and stays good until a later shape call inserts or
    // clears.
    return *shapes_.insert(text, std::move(made));
}

int ShapedTexts::width(const QString& text)
{
    return shape(text).width;
}

void ShapedTexts::draw(QPainter& painter, const QPointF& baselineLeft, const QString& text)
{
    if (text.isEmpty())
        return;
    for (const QGlyphRun& run : shape(text).runs)
        painter.drawGlyphRun(baselineLeft, run);
}

} // namespace PixelFont
