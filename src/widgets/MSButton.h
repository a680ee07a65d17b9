#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <functional>

// The MIDI settings window's push button: the command button's pressed look
// and click rule on a silver face, without command routing, menu or "on"
// state. Every click raises Changed.
class MSButton : public DrawnCanvas {
public:
    static constexpr int kStyleSilver = 16;
    static constexpr int kStyleSilver18 = 18;
    static constexpr int kCaptionPixelSize = 11;

    explicit MSButton(QWidget* parent = nullptr);

    std::int64_t CommandFlag = 0; // kept for the owner only
    QImage BackG; // kept for the owner only
    int Style = 0;
    int FontSize = 12; // the caption's baseline below topOffset; the text size stays 11
    QString Caption;
    bool Down = false;
    QRgb ForeColor = 0x000000;
    int topOffset = 2;

    std::function<void()> OpenMe;
    std::function<void()> Changed;

    void SetCaption(const QString& text);
    void PaintMe(QPainter& g);
    void Clicked();

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
};
