/*
 * Stores the display's three texts and repaints after every change. The setters store a text and
 * call reDraw(false); ScaleMe places and sizes the widget from the base layout, and opening
 * applies factor 1. PaintMe stretches the display picture over the whole widget, lays the unscaled
 * category bar on it, then draws the location, name and category at scaled positions. A press is
 * taken so that its release opens the rename dialog for the edit buffer.
 */
#include "controls/OLEDClass.h"

#include "controls/PanelArtwork.h"
#include "controls/PanelHooks.h"
#include "model/Declaration_Module.h"
#include "platform/widgets/PixelFont.h"

#include <QPainter>

namespace {

constexpr const char* kRenameEditBuffer = "ED";

int scaled(int base, float factor)
{
    return static_cast<int>(static_cast<double>(base) * static_cast<double>(factor));
}

} // namespace

OLEDClass::OLEDClass(QWidget* parent)
    : DrawnCanvas(parent)
{
    // Not a canvas that covers its area: the display's corners are rounded,
    // and the panel it sits in shows around them.
}

void OLEDClass::setLCD(const QString& name, const QString& category, const QString& number)
{
    CurSndT = name.trimmed();
    CurSndC = category;
    CurSndN = number;
    reDraw(false);
}

void OLEDClass::setProg(const QString& text)
{
    CurSndT = text;
    reDraw(false);
}

void OLEDClass::setCat(const QString& text)
{
    CurSndC = text;
    reDraw(false);
}

void OLEDClass::setNum(const QString& text)
{
    CurSndN = text;
    reDraw(false);
}

void OLEDClass::ScaleMe(float factor)
{
    if (factor == ScaleWN) {
        return;
    }
    ScaleWN = factor;
    move(scaled(kBaseLeft, factor), y());
    move(x(), scaled(kBaseTop, factor));
    resize(scaled(kBaseWidth, factor), height());
    resize(width(), scaled(kBaseHeight, factor));
    reDraw(false);
}

void OLEDClass::PaintMe(QPainter& g)
{
    const float s = ScaleWN;
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The source rectangle is the picture's fixed 242x66 part, stretched into the widget's current
    // size, so the picture follows ScaleMe while the bar drawn next keeps its base coordinates.
    g.drawImage(QRect(0, 0, width(), height()), PanelArtwork::picture(PanelArtwork::kProgramDisplay),
        QRect(0, 0, kPictureWidth, kPictureHeight));
    g.fillRect(QRect(kBarLeft, kBarTop, kBarWidth, kBarHeight), QColor::fromRgb(kBarColour));

    g.setRenderHint(QPainter::TextAntialiasing, true);
    g.setPen(QColor::fromRgb(kTextColour));
    g.setFont(PixelFont::system(kLineTextSize, true));
    PixelFont::drawAtBaseline(g, scaled(kTextLeft, s), scaled(kLocationBaseline, s), CurSndN);
    PixelFont::drawAtBaseline(g, scaled(kTextLeft, s), scaled(kNameBaseline, s), CurSndT);
    g.setPen(QColor::fromRgb(kCategoryColour));
    g.setFont(PixelFont::system(kCategoryTextSize, true));
    PixelFont::drawAtBaseline(g, scaled(kCategoryLeft, s), scaled(kCategoryBaseline, s), CurSndC);
}

void OLEDClass::Event_Open()
{
    ScaleMe(1.0F);
}

void OLEDClass::Event_Paint(QPainter& g)
{
    PaintMe(g);
}

bool OLEDClass::Event_MouseDown(int, int)
{
    // Taken, so that the release comes here wherever it happens.
    return true;
}

void OLEDClass::Event_MouseUp(int, int)
{
    PanelHooks::Set_Rename(Declaration_Module::EVL_EDIT, 0, 0, kRenameEditBuffer);
}
