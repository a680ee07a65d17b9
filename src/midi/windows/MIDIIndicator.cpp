/*
 * Draws the IN, KBD and OUT lamps and keeps each one lit for a while after its last trigger. A
 * trigger sets the lamp's flag, redraws only on a change from dark to lit, and restarts a
 * single-shot timer. The timer's timeout clears the flag and redraws the lamp dark. Each Lamp
 * paints from a reference to a flag member of this widget, which owns both.
 */
#include "midi/windows/MIDIIndicator.h"

#include "platform/HandlerGuard.h"
#include "platform/widgets/DrawnCanvas.h"

#include <QPainter>

// One lamp: a filled circle, lit or dark by the flag it watches; nothing else
// is drawn, so the strip shows around it.
class MIDIIndicator::Lamp : public DrawnCanvas {
public:
    Lamp(QWidget* parent, const bool& lit, QRgb litColour)
        : DrawnCanvas(parent)
        , lit_(lit)
        , litColour_(litColour)
    {
    }

protected:
    void Event_Paint(QPainter& g) override
    {
        g.setRenderHint(QPainter::Antialiasing, true);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor::fromRgb(lit_ ? litColour_ : MIDIIndicator::kDark));
        g.drawEllipse(QRectF(0, 0, MIDIIndicator::kLampSize, MIDIIndicator::kLampSize));
    }

private:
    // A reference rather than a copy, so each repaint reads the flag as it is at that moment.
    const bool& lit_;
    QRgb litColour_;
};

MIDIIndicator::MIDIIndicator(QWidget* parent)
    : QWidget(parent)
{
    resize(kDesignSize);
    C_IN = makeLamp(kInLeft, M_IN, kInLit);
    C_KBD = makeLamp(kKbdLeft, M_KBD, kKbdLit);
    C_OUT = makeLamp(kOutLeft, M_OUT, kOutLit);
    prepareTimer(Timer_IN, &MIDIIndicator::Timer_IN_Action, "IN lamp timer");
    prepareTimer(Timer_KBD, &MIDIIndicator::Timer_KBD_Action, "KBD lamp timer");
    prepareTimer(Timer_OUT, &MIDIIndicator::Timer_OUT_Action, "OUT lamp timer");
}

MIDIIndicator::~MIDIIndicator()
{
    // Empties the lamp link only if it still holds this indicator, so a newer indicator stays
    // installed.
    MidiLampsLink::slot.clearIf(this);
}

DrawnCanvas* MIDIIndicator::makeLamp(int left, const bool& lit, QRgb litColour)
{
    auto* lamp = new Lamp(this, lit, litColour);
    lamp->setGeometry(left, 0, kLampSize, kLampSize);
    return lamp;
}

void MIDIIndicator::prepareTimer(QTimer& timer, void (MIDIIndicator::*action)(), const char* where)
{
    timer.setInterval(kDarkMs);
    timer.setSingleShot(true);
    // A failing action ends only itself through HandlerGuard, reported under the given name.
    connect(&timer, &QTimer::timeout, this,
        [this, action, where] { HandlerGuard::run(where, [&] { (this->*action)(); }); });
}

void MIDIIndicator::trigger(bool& lit, DrawnCanvas* lamp, QTimer& timer)
{
    // Already lit: no redraw is needed, only the timer restart below.
    if (!lit) {
        lit = true;
        lamp->reDraw(false);
    }
    // Restarted on every trigger, so a steady stream keeps the lamp lit. It goes dark kDarkMs
    // after the last trigger.
    timer.start();
}

void MIDIIndicator::goDark(bool& lit, DrawnCanvas* lamp)
{
    lit = false;
    lamp->reDraw(false);
}

void MIDIIndicator::Trigger_IN()
{
    trigger(M_IN, C_IN, Timer_IN);
}

void MIDIIndicator::Trigger_OUT()
{
    trigger(M_OUT, C_OUT, Timer_OUT);
}

void MIDIIndicator::Trigger_KBD()
{
    trigger(M_KBD, C_KBD, Timer_KBD);
}

void MIDIIndicator::Timer_IN_Action()
{
    goDark(M_IN, C_IN);
}

void MIDIIndicator::Timer_OUT_Action()
{
    goDark(M_OUT, C_OUT);
}

void MIDIIndicator::Timer_KBD_Action()
{
    goDark(M_KBD, C_KBD);
}
