#include "app/App.h"

#include "app/StartupSteps.h"
#include "base/Migration_Module.h"
#include "base/Pref_Module.h"
#include "base/Prefer_Module.h"
#include "editor/EditXWindow.h"
#include "midi/MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "model/Key_Piano_Module.h"
#include "platform/HandlerGuard.h"
#include "sysex/RUD_Format.h"

#include <string>

namespace App {

namespace {

constexpr std::size_t kWheelEntry = 0;
constexpr std::int64_t kWheelDownIncreases = 1;
constexpr std::int64_t kNoBankReceive = -1;

template <class F> void step(const char* name, F&& action)
{
    const std::string where = std::string("start-up step \"") + name + "\"";
    HandlerGuard::run(where.c_str(), std::forward<F>(action));
}

} // namespace

void Event_Open(StartupSteps& steps)
{
    step("background pictures", [&] { steps.buildBackgrounds(); });
    step("program library", [&] { steps.createLibrary(); });
    step("button style", [] { Prefer_Module::ButStyle_app = kButtonStyle; });
    step("undo stacks", [&] { steps.createUndoStacks(); });
    step("parameter definitions", [&] { steps.loadParameters(); });
    step("mouse-wheel default", [] { Pref_Module::Pref_Control[kWheelEntry] = kWheelDownIncreases; });
    step("MIDI back end", [] { Declarations::MACX = true; });
    step("bank receive", [] { MIDI_Module::Receive_TYPE = kNoBankReceive; });
    StartMeUp(steps);
    step("edit buffer", [&] { steps.createEditBuffer(); });
    step("SysEx header", [] { Declarations::BuildHeader(); });
    step("bank queue", [] { RUD_Format::Q_BANK_SYX.emplace(); });
    step("phantom banks", [&] { steps.createPhantomBanks(); });
    step("MIDI start", [&] { steps.startMidi(); });
}

void StartMeUp(StartupSteps& steps)
{
    step("keyboard defaults", [] {
        Key_Piano_Module::MIDIVolume = kStartVelocity;
        Key_Piano_Module::octave = kStartOctave;
    });
    step("main settings", [&] { steps.readMainSettings(); });
    step("preferences", [&] { steps.readPreferences(); });
    step("live edit", [] { Declaration_Module::LIVEEDIT = true; });
    step("knob film strip", [&] { steps.buildKnobFilmStrip(); });
}

bool Event_CancelClose()
{
    return Migration_Module::QuitApp();
}

bool _VoiceMenu_Action()
{
    EditXWindow& window = EditX();
    window.show();
    window.raise();
    window.activateWindow();
    return true;
}

} // namespace App
