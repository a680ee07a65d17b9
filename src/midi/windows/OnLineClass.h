#pragma once

#include "platform/widgets/DrawnCanvas.h"
#include "widgets/ArtPalette.h"

#include <QRect>
#include <QRgb>

// The top strip's "ON-LINE" / "OFF-LINE" label. It shows whether the
// instrument has answered since the last online test, as that flag stands
// when it paints; it repaints 500 ms after each test (Status) and whenever
// the window system asks, so an answer that comes later shows at the next
// paint. Only the text is drawn: the strip shows around it.
class OnLineClass : public DrawnCanvas {
public:
    static constexpr QRect kTopStripPlace { 151, 0, 60, 14 };
    static constexpr int kTextPixelSize = 10;
    static constexpr QRgb kTextColour = ArtPalette::kFrameText;
    // The baseline lies this far above the bottom edge.
    static constexpr int kBaselineFromBottom = 2;
    static constexpr const char* kOnLineText = "ON-LINE";
    static constexpr const char* kOffLineText = "OFF-LINE";

    explicit OnLineClass(QWidget* parent = nullptr);

    // Asks for a repaint.
    void Status();

    // The text of the latest paint.
    const QString& shownText() const { return shown_; }

protected:
    void Event_Paint(QPainter& g) override;

private:
    QString shown_;
};
