/*
 * Wires the global settings into the editor by storing functions in hooks owned elsewhere and by
 * registering page 6. Received global NRPNs and quick-program values go to the Glob_Con page in
 * front, if there is one, and are dropped here otherwise. The page's panel factory makes a new
 * Glob_Con each time the registry asks for it.
 */
#include "globals/GlobalsSetup.h"

#include "globals/GlbWarning.h"
#include "globals/Glob_Con.h"
#include "globals/GlobalValueTexts.h"
#include "globals/Global_Module.h"
#include "globals/Global_Setup.h"
#include "globals/PGlobals_Module.h"
#include "globals/QuickProgramSlot.h"
#include "midi/MidiInputHooks.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/PageInFront.h"
#include "model/ParameterTable.h"
#include "shell/PageRegistry.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/SysexHooks.h"
#include "widgets/ValueMenus.h"

namespace GlobalsSetup {

namespace {

void receivedGlobalParameter(std::int64_t number, std::int64_t value)
{
    // With no page in front, a received global parameter is ignored here.
    if (Glob_Con* page = Glob_Con::current())
        page->MAIN_Parameter(number, value);
}

void showQuickProgram(std::int64_t slot, std::int64_t bank, std::int64_t program)
{
    Glob_Con* page = Glob_Con::current();
    // Both the page and its tile may be absent. The false flag makes the slot only show the
    // received bank and program, not send them back.
    if (QuickProgramSlot* tile = page ? page->QProg(slot) : nullptr)
        tile->SelectItem(slot, bank, program, false);
}

void showHelp()
{
    // Global_Setup() creates and shows a window when none exists; the calls after it bring an
    // existing window to the front.
    Global_SetupWindow& help = Global_Setup();
    help.show();
    help.raise();
    help.activateWindow();
}

} // namespace

void showGlobal()
{
    // Asks the instrument for its global dump as soon as the page is shown.
    RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kGlobalRequest, 0, 0);
}

void hideGlobal()
{
    GlbWarning::ShowModal();
}

void connect()
{
    Vozavor_DI1_Module::globalParameterConstructor = &PGlobals_Module::ConstructMain;
    Vozavor_DI1_Module::globalValueTexts = &Global_Module::MainValDes;
    SysexHooks::mainDump = &Global_Module::Main_Dump;
    MidiInputHooks::globalParameter = &receivedGlobalParameter;
    MidiInputHooks::showQuickProgram = &showQuickProgram;
    MIDI_Module::showGlobalSettingsHelp = &showHelp;
    PageRegistry::Page page;
    // The cast matches the registry's factory type.
    page.panel = [] { return static_cast<QWidget*>(new Glob_Con); };
    page.shown = &showGlobal;
    page.hidden = &hideGlobal;
    PageRegistry::add(DI1_FunctionsModule::kGlobalSettingsPage, std::move(page));
}

} // namespace GlobalsSetup
