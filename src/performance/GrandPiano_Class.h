#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <array>
#include <functional>

// A drawn piano keyboard of 128 keys, 0 at the left, 126 px per octave. A
// press raises Key_ON with the key number, a drag across the keys (with
// DragMe) presses further keys while the button stays down, and the release
// raises Key_OFF for every lit key, also keys the owner lit through
// PaintKeyDN. It knows nothing of MIDI: the owner adds its shift and sends.
//
// Every key is drawn from its picture into an off-screen image that follows
// the control's size, so a widened keyboard shows and plays every key it
// reaches.
class GrandPiano_Class : public DrawnCanvas {
public:
    static constexpr int kKeyCount = 128;
    static constexpr int kOctaveWidth = 126;
    static constexpr int kBlackBandEnd = 63; // black keys take y 0..62
    static constexpr int kLowestY = 95; // presses and drags below this miss
    static constexpr int kWhiteWidth = 18;
    static constexpr int kBlackWidth = 11;
    // The left edge of each semitone within its octave.
    static constexpr std::array<int, 12> kOffsets { 0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108 };
    static constexpr int kTableSize = 201;
    static constexpr int kFilledKeys = 156; // thirteen octaves

    explicit GrandPiano_Class(QWidget* parent = nullptr);

    int xqx = 0;
    bool DragMe = false;
    std::array<bool, 228> KON {};
    std::array<QImage, 13> Key_DN;
    std::array<QImage, 13> Key_UP;
    std::array<int, kTableSize> kLeft {};
    std::array<int, kTableSize> kIndex {};
    int LastN = -1;
    QImage BUFF;

    std::function<void(int note)> Key_ON;
    std::function<void(int note)> Key_OFF;

    void InitializeMe();
    // The key under (x, y), or -1; right of key 127 the number goes past 127.
    int PianoZone(int x, int y) const;
    // Draw the key pressed or released into the off-screen image; notes
    // above 127 are ignored. No event is raised.
    virtual void PaintKeyDN(int note, bool refresh);
    virtual void PaintKeyUP(int note, bool refresh);
    void PaintKeyALL();

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool inBand(int x, int y) const;
    void drawKey(int note, bool pressed);
    void makeBuffer();
};
