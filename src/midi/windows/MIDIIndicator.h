#pragma once

#include "midi/MidiLampsLink.h"

#include <QRect>
#include <QRgb>
#include <QTimer>
#include <QWidget>

class DrawnCanvas;

// The three MIDI activity lamps, IN, KBD and OUT from left to right. A report
// lights its lamp, and the lamp goes dark by itself 500 ms after the last
// report. A report only asks for a repaint when the lamp changes state;
// further reports on a lit lamp only start its 500 ms afresh.
//
// The top strip hosts one, at kTopStripPlace, where only the lamp row shows,
// and installs it as the lamps the MIDI code reports to.
class MIDIIndicator : public QWidget, public MidiLampsLink {
public:
    static constexpr QSize kDesignSize { 60, 43 };
    static constexpr QRect kTopStripPlace { 207, 3, 56, 12 };
    static constexpr int kLampSize = 7;
    static constexpr int kInLeft = 11;
    static constexpr int kKbdLeft = 27;
    static constexpr int kOutLeft = 43;
    static constexpr int kDarkMs = 500;
    static constexpr QRgb kInLit = 0xD9AD48;
    static constexpr QRgb kKbdLit = 0xD9AD48;
    static constexpr QRgb kOutLit = 0xBADC45;
    static constexpr QRgb kDark = 0x46350F;

    explicit MIDIIndicator(QWidget* parent = nullptr);
    ~MIDIIndicator() override;

    // True while the lamp is lit.
    bool M_IN = false;
    bool M_OUT = false;
    bool M_KBD = false;

    DrawnCanvas* C_IN = nullptr;
    DrawnCanvas* C_KBD = nullptr;
    DrawnCanvas* C_OUT = nullptr;

    QTimer Timer_IN;
    QTimer Timer_KBD;
    QTimer Timer_OUT;

    void Trigger_IN() override;
    void Trigger_OUT() override;
    void Trigger_KBD() override;

    // The timers' actions: the lamp goes dark.
    void Timer_IN_Action();
    void Timer_OUT_Action();
    void Timer_KBD_Action();

private:
    class Lamp;

    DrawnCanvas* makeLamp(int left, const bool& lit, QRgb litColour);
    void prepareTimer(QTimer& timer, void (MIDIIndicator::*action)(), const char* where);
    static void trigger(bool& lit, DrawnCanvas* lamp, QTimer& timer);
    static void goDark(bool& lit, DrawnCanvas* lamp);
};
