#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QRgb>
#include <QString>

// The program display: a small picture of the instrument's own display with
// the program's location on the first line, its name on the second and its
// category on a light bar at the bottom. Its owners push the three texts in;
// it only stores, scales and paints them. A click on it opens the rename
// dialog for the edit buffer.
class OLEDClass : public DrawnCanvas {
public:
    // The layout the display scales from.
    static constexpr int kBaseLeft = 20;
    static constexpr int kBaseTop = 22;
    static constexpr int kBaseWidth = 240;
    static constexpr int kBaseHeight = 62;
    // The part of the display picture that is drawn.
    static constexpr int kPictureWidth = 242;
    static constexpr int kPictureHeight = 66;
    // The category bar, which is not scaled.
    static constexpr int kBarLeft = 10;
    static constexpr int kBarTop = 42;
    static constexpr int kBarWidth = 220;
    static constexpr int kBarHeight = 14;
    static constexpr QRgb kBarColour = 0xB1B1B1;
    static constexpr QRgb kTextColour = 0xDDDDDD;
    static constexpr QRgb kCategoryColour = 0x000000;
    static constexpr int kLineTextSize = 14;
    static constexpr int kCategoryTextSize = 11;
    // Where the texts start and stand, before scaling.
    static constexpr int kTextLeft = 10;
    static constexpr int kLocationBaseline = 18;
    static constexpr int kNameBaseline = 36;
    static constexpr int kCategoryLeft = 76;
    static constexpr int kCategoryBaseline = 53;

    explicit OLEDClass(QWidget* parent = nullptr);

    QString CurSndT; // the name
    QString CurSndC; // the category
    QString CurSndN; // the location
    // The factor last applied; 0 so that the first ScaleMe always applies.
    float ScaleWN = 0.0F;

    // The name loses its leading and trailing blanks; the others are kept.
    void setLCD(const QString& name, const QString& category, const QString& number);
    void setProg(const QString& text);
    void setCat(const QString& text);
    void setNum(const QString& text);
    // Places and sizes the display from its base layout; a factor already
    // applied changes nothing.
    void ScaleMe(float factor);
    void PaintMe(QPainter& g);

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
};
