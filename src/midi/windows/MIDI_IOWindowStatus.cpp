/*
 * Drives the window's status line. SetOffLine and SetOnLine set the text, colour and weight, and
 * switch the service's TimerConn to Multiple or Off. statusTick, run on each tick, blinks "Not
 * Connected" and refreshes the ports when the device list changes, and stops the timer once some
 * other text is showing.
 */
#include "midi/windows/MIDI_IOWindow.h"

#include "midi/MidiService.h"
#include "midi/MidiTimerActions.h"
#include "model/SynthName.h"
#include "platform/widgets/PixelFont.h"

#include <QLabel>

namespace {

QTimer& statusTimer()
{
    return MidiService::instance().TimerConn;
}

} // namespace

// Colour goes through the palette; only the bold flag of the label's current font changes.
void MIDI_IOWindow::setStatusLook(QRgb colour, bool bold)
{
    QPalette colours = StatC->palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    StatC->setPalette(colours);
    QFont font = StatC->font();
    font.setBold(bold);
    StatC->setFont(font);
}

void MIDI_IOWindow::SetOffLine()
{
    StatC->setHidden(false);
    StatC->setText(QLatin1String(kNotConnected));
    setStatusLook(kOffLineColour, true);
    MidiService::setMode(statusTimer(), MidiService::TimerMode::Multiple);
}

void MIDI_IOWindow::SetOnLine()
{
    StatC->setHidden(false);
    // For example, a SYNTH_NAME of "AS-1" gives "AS-1 ON-LINE".
    StatC->setText(QLatin1String(NewLibrary_Module::SYNTH_NAME) + QLatin1String(kOnLineSuffix));
    setStatusLook(kStatusColour, false);
    MidiService::setMode(statusTimer(), MidiService::TimerMode::Off);
}

void MIDI_IOWindow::SetStatusText(const QString& text)
{
    StatC->setText(text);
}

void MIDI_IOWindow::statusTick()
{
    // Whatever replaced "Not Connected" ends the blinking and the watch.
    if (!StatC->text().startsWith(QLatin1Char('N'))) {
        // The test reads only the first character, so any text beginning with 'N' keeps the blink
        // going.
        setStatusLook(kStatusColour, false);
        StatC->setHidden(false);
        MidiService::setMode(statusTimer(), MidiService::TimerMode::Off);
        return;
    }
    // Hiding and showing on alternate ticks makes the blink; its rate is the timer's interval.
    StatC->setHidden(!StatC->isHidden());
    // A changed device list refreshes the lists, and DisplayDevices polls as well.
    if (MidiTimerActions::DeviceList_Changed())
        DisplayDevices();
}
