#pragma once

#include "platform/widgets/DrawnCanvas.h"
#include "widgets/ArtPalette.h"

#include <QRgb>
#include <QString>
#include <cstdint>
#include <functional>

// An LED check box with a caption beside it on a dark ground. A press
// anywhere flips the value and then raises Clicked; SetValue changes the
// value without an event, so an owner may put it back inside Clicked.
class LedCheckClassLb : public DrawnCanvas {
public:
    static constexpr int kLedSize = 12;
    static constexpr int kCaptionLeft = 24;
    static constexpr QRgb kGround = ArtPalette::kWindowGround;

    explicit LedCheckClassLb(QWidget* parent = nullptr);

    bool Value = false;
    std::int64_t GroupType = 0; // kept for the owner
    QString Caption;
    QRgb fcolor = 0xFFFFFF;
    int tSize = 11; // caption size in pixels

    std::function<void()> Clicked;
    std::function<void()> OpenMe;

    void SetValue(bool on);
    void Paint_Me(QPainter& g);

protected:
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_Open() override;
};
