#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QString>
#include <functional>

// A small selector of the MIDI channel: a dark box showing "All Channels" or
// "Channel n" with a down arrow; a press opens the menu of the seventeen
// choices and the choice is reported through Changed (0 all, 1..16).
class MChannelClass : public DrawnCanvas {
public:
    static constexpr int kWidth = 110;
    static constexpr int kHeight = 18;
    static constexpr int kFirstTag = 100;
    static constexpr int kChannels = 16;

    explicit MChannelClass(QWidget* parent = nullptr);

    QString Cap;

    std::function<void()> OpenMe;
    std::function<void(int)> Changed;

    void SetChannel(int n);
    void PopChan();
    void DrawArrDown(QPainter& g, int x, int y);
    void PaintMe(QPainter& g);

    static QString channelText(int n);

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
};
