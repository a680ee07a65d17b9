/*
 * Hooks the three developer windows to their entry points: two named main-window commands, whose
 * numeric argument is ignored, open the byte list and the log, and a command code opens the
 * sequencer note list.
 */
#include "diagnostics/DiagnosticsSetup.h"

#include "diagnostics/DebSeqWindow.h"
#include "diagnostics/DebugSeqWindow.h"
#include "diagnostics/DebugWinWindow.h"
#include "shell/CommandRegistries.h"
#include "shell/MenuHandlers.h"

namespace DiagnosticsSetup {

void connect()
{
    // Both report the command as handled.
    MenuHandlers::registered().add(u"Debug_Seq_Data", [](std::int64_t) {
        DebugSeqWindow::showEditBuffer();
        return true;
    });
    MenuHandlers::registered().add(u"Debug_Window", [](std::int64_t) {
        DebugWinWindow::showLog();
        return true;
    });
    ModuleNew::commandActions.add(ModuleNew::kSequencerNoteList, &DebSeqWindow::showNoteList);
}

} // namespace DiagnosticsSetup
