#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The credits box of the splash and About panel: a short list of lines that
// scrolls upwards over the piece of the splash picture the box covers, one
// step per tick of the panel's credits timer. The text does not start over:
// once the last line has left the box, the box shows only the picture until
// the panel shows it again.
class CreditClass : public DrawnCanvas {
public:
    static constexpr int kWidth = 143;
    static constexpr int kHeight = 61;
    static constexpr int kTextLeft = 10;
    static constexpr int kFirstBaseline = 25;
    static constexpr int kLineSpacing = 16;
    static constexpr int kTextPixelSize = 13;
    static constexpr QRgb kTextColour = 0xFFFFFF;
    // Each frame lifts the text this much (the offset is raised by 3.5 and
    // truncated).
    static constexpr double kFrameStep = 3.5;
    // The black style restarts once the offset is past this many pixels per
    // line.
    static constexpr int kBlackPixelsPerLine = 15;

    // `pictureOrigin` gives where the splash picture's top-left corner lies
    // in the coordinates the box is placed in.
    CreditClass(QWidget* parent, std::function<QPoint()> pictureOrigin);

    // The image the box shows.
    QImage CRPIC;
    // The scroll offset in pixels.
    std::int64_t CR = 0;
    // The lines.
    QStringList NSS;

    // The box shows the piece of the splash picture at (left, top) of the
    // picture, without text.
    void InitCredit(int left, int top);
    // One frame, then a repaint: what the credits timer runs.
    void FireImg();
    // Draws one frame and raises the offset.
    void MakeCredit();
    // One frame on black, the offset raised by 1 and started over once the
    // text has gone; then a repaint.
    void FireBlack();
    // The heading, an empty line, the projects the editor is built on, and
    // two empty lines.
    static QStringList GetCredits();

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& painter) override;

private:
    void drawLines(QPainter& painter) const;
    // Declares the box covered while its picture is opaque and fills it.
    void coverWhileOpaque();

    std::function<QPoint()> pictureOrigin_;
};
