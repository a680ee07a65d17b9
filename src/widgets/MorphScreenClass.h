#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>

// A plain display canvas that shows one picture, PPP. Its owner draws into
// PPP and then asks for a repaint with ReDraw; until the first setBounds there
// is no picture and nothing is drawn.
class MorphScreenClass : public DrawnCanvas {
public:
    explicit MorphScreenClass(QWidget* parent = nullptr);

    QImage PPP;

    // Moves and sizes the canvas and gives it a new, fully transparent
    // picture of that size; what was drawn before is dropped.
    void setBounds(int left, int top, int width, int height);
    // Repaints without erasing first.
    void ReDraw();

protected:
    void Event_Paint(QPainter& g) override;
};
