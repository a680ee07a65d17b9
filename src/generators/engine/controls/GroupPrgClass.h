#pragma once

#include "model/MenuEntry.h"
#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

// The patch maker's source selector: names one of the 990 bank programs by
// its place label and stored name, and changes it by the program picker
// (press), a context menu of every program (contextual press) or the wheel
// (one program per notch, across banks, without wrapping). The wheel over
// the rightmost 38 pixels toggles the layer letter A/B instead. It raises
// Changed on every selection and toggle, and never touches the edit buffer.
class GroupPrgClass : public DrawnCanvas {
public:
    static constexpr int kLayerStrip = 38;
    static constexpr int kPickerMode = 2;
    static constexpr QRgb kFace = 0x000000;
    static constexpr QRgb kFrame = 0xAAAAAA;
    static constexpr QRgb kLabelColour = 0xCCCCCC;
    static constexpr QRgb kNameColour = 0xFFFFFF;
    static constexpr int kTextSize = 12;
    static constexpr int kLabelX = 6;
    static constexpr int kNameX = 60;
    static constexpr int kBaseline = 15;

    explicit GroupPrgClass(QWidget* parent = nullptr);

    std::int64_t GroupType = 0; // the owner's section code; never read here
    std::int64_t gBank = 0;
    std::int64_t gProg = 0;
    std::int64_t gLayer = 0;
    // The selector's index in its owner's array, handed to the picker.
    std::int64_t Index = 0;
    QImage BUFF;

    std::function<void()> Changed;

    void Paint_Me();
    void PopUp_gMenu();
    // Bank 0..9 and program 0..98 only; anything else changes nothing.
    void SelectItem(std::int64_t bank, std::int64_t program);
    void Increment(std::int64_t step);
    // "U1 01" .. "F5 99".
    QString get_BankProg() const;
    QString get_LayerName() const;

    // The context menu, built from the banks' current names: ten submenus of
    // 99 programs, tag bank x 100 + program.
    static MenuEntry buildMenu();

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
};
