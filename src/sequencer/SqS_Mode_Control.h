#pragma once

#include "platform/widgets/DrawnCanvas.h"
#include "widgets/ArtPalette.h"

#include <QRgb>
#include <cstdint>
#include <functional>

class QPainter;

// The draw-mode box at the page's top left: shows "MODE : S" (slider) or
// "MODE : P" (pen) and offers both in a pop-up menu. The choice is reported
// through Draw_Mode_Change and changes nothing else by itself.
class SqS_Mode_Control : public DrawnCanvas {
public:
    static constexpr std::int64_t kPen = 0;
    static constexpr std::int64_t kSlider = 1;
    static constexpr QRgb kFill = ArtPalette::opaque(ArtPalette::kSequencerGround);
    static constexpr QRgb kText = 0xFFFF8040;

    explicit SqS_Mode_Control(QWidget* parent = nullptr);

    std::int64_t Draw_Mode = kSlider;
    std::function<void(std::int64_t mode)> Draw_Mode_Change;

    void Seq_SelectPenMode(std::int64_t mode);
    void PopDrawMode();
    void DrawSelectMode(QPainter& g);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_Paint(QPainter& g) override;
};
