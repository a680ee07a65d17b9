#include "performance/PerformanceSetup.h"

#include "midi/Key_Play_Module.h"
#include "midi/MidiInputHooks.h"
#include "performance/MousePadWindow.h"
#include "performance/StatWin.h"
#include "performance/VPianoWindow.h"
#include "shell/MenuHandlers.h"
#include "shell/ModPop.h"
#include "shell/NotePlayerHooks.h"

namespace PerformanceSetup {

void connect()
{
    NotePlayerHooks::playNoteOn = &Key_Play_Module::PlayNoteON;
    Key_Play_Module::showStatus
        = [](const std::string& text) { StatWinWindow::showStatus(QString::fromStdString(text)); };
    // Nothing is drawn before the window first opened.
    MidiInputHooks::keyboardNoteOn = [](std::int64_t note) {
        if (VPianoWindow::exists())
            VPiano().NoteON(static_cast<int>(note));
    };
    MidiInputHooks::keyboardNoteOff = [](std::int64_t note) {
        if (VPianoWindow::exists())
            VPiano().NoteOFF(static_cast<int>(note));
    };

    ModPop::namedCommandActions.add(ModPop::kPianoCommand, &VPianoWindow::showPiano);
    // The item answers not handled after opening the window, as the main
    // window's other window commands do.
    MenuHandlers::registered().add(u"OptionsVPiano", [](std::int64_t) {
        ModPop::EditorsListMenu(ModPop::kPianoCommand);
        return false;
    });

    // The X-Y pad: the main window's item answers handled, the librarian's
    // passes the named command.
    ModPop::namedCommandActions.add(ModPop::kPadCommand, &MousePadWindow::showPad);
    MenuHandlers::registered().add(u"OptionsXYPad", [](std::int64_t) {
        MousePadWindow::showPad();
        return true;
    });
}

} // namespace PerformanceSetup
