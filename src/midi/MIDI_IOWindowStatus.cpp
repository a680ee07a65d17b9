/*
 * Drives the connection label StatC and the interface search. SetOffLine shows the not-connected
 * text in bold and sets TimerConn repeating. Each tick blinks the label and redisplays the device
 * lists when the port counts change. The ticks stop once the text no longer begins with 'N'.
 * SetOnLine stops the timer directly. SearchForIF_Action opens each input whose listed name
 * matches the detection name, and the first matching output, then polls the model.
 */
#include "midi/MIDI_IOWindow.h"

#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/MidiService.h"
#include "midi/ModelSelect.h"
#include "model/Declarations.h"
#include "model/SynthName.h"
#include "platform/widgets/PixelFont.h"

#include <QLabel>
#include <algorithm>

namespace {

QTimer& statusTimer()
{
    return MidiService::instance().TimerConn;
}

// Only the listed name is lowered, so detectionName must already be lower case to match.
bool isDetectionName(const std::string& listed, const QString& detectionName)
{
    return QString::fromStdString(listed).toLower() == detectionName;
}

// A listing keeps at most this many ports a direction, so more are no change.
int listable(int count)
{
    // A platform reporting 200 ports counts as 128, the most a listing keeps.
    return std::clamp(count, 0, MIDI_Module::kMaxPortsPerDirection);
}

} // namespace

void MIDI_IOWindow::setStatusLook(QRgb colour, bool bold)
{
    // Changes only the text colour and boldness; the label's other palette and font settings stay.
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
    StatC->setText(QLatin1String(NewLibrary_Module::SYNTH_NAME) + QLatin1String(kOnLineSuffix));
    setStatusLook(kStatusColour, false);
    MidiService::setMode(statusTimer(), MidiService::TimerMode::Off);
}

void MIDI_IOWindow::SetStatusText(const QString& text)
{
    StatC->setText(text);
}

void MIDI_IOWindow::TimerConn_Action()
{
    // Without the window the timer stops itself rather than ticking on.
    if (exists())
        MIDI_IO().statusTick();
    else
        MidiService::setMode(statusTimer(), MidiService::TimerMode::Off);
}

void MIDI_IOWindow::statusTick()
{
    // Whatever replaced "Not Connected" ends the blinking and the watch.
    if (!StatC->text().startsWith(QLatin1Char('N'))) {
        setStatusLook(kStatusColour, false);
        StatC->setHidden(false);
        MidiService::setMode(statusTimer(), MidiService::TimerMode::Off);
        return;
    }
    // Toggling visibility on each tick makes the label blink.
    StatC->setHidden(!StatC->isHidden());
    // The lists are redisplayed only when a direction's count differs from the last listing.
    if (DeviceList_Changed())
        DisplayDevices();
}

bool MIDI_IOWindow::DeviceList_Changed()
{
    if (!Declarations::MACX) {
        // Before the first listing there is no client to ask.
        MidiDeviceClient* client = MIDI_PC_Module::MIDI_PC_CLIENT.get();
        return client
            && (listable(client->outputCount()) != MIDI_Module::MIDIPORT_OUT_COUNT
                || listable(client->inputCount()) != MIDI_Module::MIDIPORT_IN_COUNT);
    }
    MidiPlatform& platform = MidiService::instance().platform();
    // The endpoint back end counts destinations as outputs and sources as inputs.
    return listable(platform.numberOfDestinations()) != MIDI_Module::MIDIPORT_OUT_COUNT
        || listable(platform.numberOfSources()) != MIDI_Module::MIDIPORT_IN_COUNT;
}

void MIDI_IOWindow::SearchForIF_Action()
{
    using namespace MIDI_Module;
    // The device back end lists devices under their own names.
    const QString name = QLatin1String(Declarations::MACX ? kDetectionNameEndpoints : kDetectionNameDevices);
    // Each matching input is activated in turn, each one overwriting MIDI_IN_NUMBER, so the last
    // match is the number left.
    for (std::int64_t i = 1; i <= std::min<std::int64_t>(MIDIPORT_IN_COUNT, kMaxPortsPerDirection); ++i) {
        if (!isDetectionName(MIDIPORT_IN_NAME[static_cast<std::size_t>(i)], name))
            continue;
        MIDI_IN_NUMBER = i - 1;
        if (Declarations::MACX)
            MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        else
            MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
    }
    // Unlike the inputs, the first matching output ends the search after ModelSelect::Poll; with
    // no matching output nothing is polled.
    for (std::int64_t j = 1; j <= std::min<std::int64_t>(MIDIPORT_OUT_COUNT, kMaxPortsPerDirection); ++j) {
        if (!isDetectionName(MIDIPORT_OUT_NAME[static_cast<std::size_t>(j)], name))
            continue;
        MIDI_OUT_NUMBER = j - 1;
        if (Declarations::MACX)
            MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        else
            MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
        ModelSelect::Poll();
        return;
    }
}
