#include "platform/PixelFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace PixelFont {

namespace {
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
    return fixedFamily().isEmpty() ? QGuiApplication::font().family() : fixedFamily();
}

QFont system(int pixelSize, bool bold)
{
    QFont font(systemFamily());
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
    return (boxWidth - textWidth(font, text)) / 2;
}

void drawAtBaseline(QPainter& painter, int x, int baseline, const QString& text)
{
    if (!text.isEmpty())
        painter.drawText(QPoint(x, baseline), text);
}

} // namespace PixelFont
