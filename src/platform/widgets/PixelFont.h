#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>

// Texts of the drawn controls: one family, the application's "System" font,
// at sizes in pixels (never points), so a caption is as large on every screen
// as its box expects. A text's y is its baseline.
namespace PixelFont {

// The family every drawn text uses. Until the application fixes one, it is
// the family of the application's own font.
void setSystemFamily(const QString& family);
QString systemFamily();

// The "System" font at `pixelSize` pixels.
QFont system(int pixelSize, bool bold = false);

// The width of `text` in `font`, as the drawing will advance it.
int textWidth(const QFont& font, const QString& text);

// The x at which `text` is centred in a box `boxWidth` wide: the free width
// halved and truncated toward zero (negative when the text is wider).
int centredX(int boxWidth, const QFont& font, const QString& text);

// Draws one line of text with its baseline at y, without wrapping.
void drawAtBaseline(QPainter& painter, int x, int baseline, const QString& text);

// The texts of one font, each measured and shaped once and then drawn from
// its glyphs: the drawn controls show the same few hundred captions and
// value texts over and over, and shaping them anew on every paint costs more
// than the rest of the face. Drawn glyphs land where drawText puts them.
class ShapedTexts {
public:
    explicit ShapedTexts(const QFont& font);

    const QFont& font() const { return font_; }
    // The width drawText advances `text` by, as QFontMetrics measures it.
    int width(const QString& text);
    // Draws one line, baseline at `baselineLeft`, in the painter's pen; the
    // painter's font is neither used nor changed.
    void draw(QPainter& painter, const QPointF& baselineLeft, const QString& text);

private:
    // The text drawn once, in one pen colour at one fraction of a pixel,
    // over nothing: where blending this picture gives exactly the pixels
    // that drawing its glyphs gives, it is copied instead.
    struct Picture {
        QRgb colour = 0;
        QPainter::RenderHints hints;
        double fractionX = 0;
        double fractionY = 0;
        // Top left of the picture from the baseline's left end.
        QPoint offset;
        QImage image;
        bool sameAsGlyphs = false;
    };
    struct Shape {
        int width = 0;
        // Glyph positions with the baseline at y = 0.
        QList<QGlyphRun> runs;
        QList<Picture> pictures;
    };
    Shape& shape(const QString& text);
    const Picture* picture(Shape& shape, const QPainter& painter, const QPointF& baselineLeft);

    QFont font_;
    QHash<QString, Shape> shapes_;
};

} // namespace PixelFont
