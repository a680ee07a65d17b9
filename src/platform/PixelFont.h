#pragma once

#include <QFont>
#include <QString>

class QPainter;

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

} // namespace PixelFont
