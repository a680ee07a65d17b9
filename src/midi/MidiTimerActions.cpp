#include "midi/MidiTimerActions.h"

#include "midi/Key_Play_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/MidiScreenHooks.h"
#include "midi/MidiService.h"
#include "midi/ModelSelect.h"
#include "model/Declarations.h"

#include <QString>
#include <algorithm>

namespace {

// The key codes the release scan looks at.
constexpr int kScannedKeyCodes = 128;

bool isDetectionName(const std::string& listed, const QString& detectionName)
{
    return QString::fromStdString(listed).toLower() == detectionName;
}

// A listing keeps at most this many ports a direction, so more are no change.
int listable(int count)
{
    return std::clamp(count, 0, MIDI_Module::kMaxPortsPerDirection);
}

} // namespace

namespace MidiTimerActions {

void TimerConn_Action()
{
    if (!MidiScreenHooks::statusTick())
        MidiService::setMode(MidiService::instance().TimerConn, MidiService::TimerMode::Off);
}

bool DeviceList_Changed()
{
    if (!Declarations::MACX) {
        // Before the first listing there is no client to ask.
        MidiDeviceClient* client = MIDI_PC_Module::MIDI_PC_CLIENT.get();
        return client
            && (listable(client->outputCount()) != MIDI_Module::MIDIPORT_OUT_COUNT
                || listable(client->inputCount()) != MIDI_Module::MIDIPORT_IN_COUNT);
    }
    MidiPlatform& platform = MidiService::instance().platform();
    return listable(platform.numberOfDestinations()) != MIDI_Module::MIDIPORT_OUT_COUNT
        || listable(platform.numberOfSources()) != MIDI_Module::MIDIPORT_IN_COUNT;
}

void SearchForIF_Action()
{
    using namespace MIDI_Module;
    // The device back end lists devices under their own names.
    const QString name = QLatin1String(Declarations::MACX ? kDetectionNameEndpoints : kDetectionNameDevices);
    for (std::int64_t i = 1; i <= std::min<std::int64_t>(MIDIPORT_IN_COUNT, kMaxPortsPerDirection); ++i) {
        if (!isDetectionName(MIDIPORT_IN_NAME[static_cast<std::size_t>(i)], name))
            continue;
        MIDI_IN_NUMBER = i - 1;
        if (Declarations::MACX)
            MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        else
            MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
    }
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

void TimerNote_Action()
{
    // Every held key keeps the scan going, note key or not, with or without
    // a code of its own.
    bool someKeyDown = MidiScreenHooks::anyKeyDown();
    for (int code = 0; code < kScannedKeyCodes; ++code) {
        if (MidiScreenHooks::keyPositionDown(code))
            someKeyDown = true;
        else if (Key_Play_Module::NOTE_KEY[static_cast<std::size_t>(code)])
            Key_Play_Module::PlayNoteOff(code);
    }
    if (!someKeyDown)
        MidiService::setMode(MidiService::instance().TimerNote, MidiService::TimerMode::Off);
}

void WinMIDITimer_Action()
{
    if (MIDI_PC_Module::MIDI_PC_CLIENT)
        MIDI_PC_Module::MIDI_PC_CLIENT->idle();
}

} // namespace MidiTimerActions
