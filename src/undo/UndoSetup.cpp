#include "undo/UndoSetup.h"

#include "midi/MidiInputHooks.h"
#include "model/ParameterUndoLink.h"
#include "model/UndoClass.h"
#include "shell/MenuHandlers.h"
#include "shell/ModPop.h"
#include "sysex/ZZZZZ.h"
#include "undo/SNAPWindow.h"

namespace UndoSetup {

void connect()
{
    UndoClass::writeProgram = &ZZZZZ::Send_Write_Program;
    MidiInputHooks::recordParameterUndo = &ParameterUndoLink::set_UNDO;

    ModPop::windowOpeners.add(ModPop::kSnapshotsWindow, &SNAPWindow::showSnapshots);
    // The item answers not handled after opening the window, as the main
    // window's other window commands do.
    MenuHandlers::registered().add(u"SnapShotViewSnapShots", [](std::int64_t) {
        ModPop::AccessPRO(ModPop::kSnapshotsWindow, 0, 0);
        return false;
    });
}

} // namespace UndoSetup
