#pragma once

#include "globals/QuickProgramSlot.h"
#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <functional>

// A quick program slot of the global settings page, drawn as one key of an
// octave: the slot's bank and program label, the program's name and its
// category. The slot keeps no program of its own; it shows the slot's two
// global values, and a press opens the "Select Program" window for it.
class QProgClass : public DrawnCanvas, public QuickProgramSlot {
public:
    static constexpr QRgb kWhiteFill = 0x404040;
    static constexpr QRgb kWhiteFrame = 0x666666;
    static constexpr QRgb kBlackFill = 0x000000;
    static constexpr QRgb kBlackFrame = 0x4D4D4D;
    static constexpr QRgb kTextColour = 0xF5F5F5;
    static constexpr QRgb kCategoryColour = 0xFFCE9D;
    static constexpr int kTextSize = 11;
    static constexpr int kLabelBaseline = 16;
    static constexpr int kNameBaseline = 36;
    static constexpr int kCategoryBaseline = 56;

    // Slot `index` (0..12), at its place of the octave on `parent`.
    explicit QProgClass(QWidget* parent, int index);

    bool Black = false;
    QImage BUFF;
    int Index = 0;

    std::function<void()> OpenMe;

    void SelectItem(std::int64_t slot, std::int64_t bank, std::int64_t program, bool send) override;
    // Paints BUFF from the slot's current bank and program values.
    void PaintBUFF();

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
};
