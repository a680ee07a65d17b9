/*
 * Dispatches the menus' named commands and window codes. EditorsListMenu first looks the name up
 * in a table built once inside this file and falls back to namedCommandActions. AccessPRO switches
 * on three codes and hands every other code to windowOpeners. Because the built-ins are checked
 * first, a registered entry cannot override them. For example, "Morpher" runs
 * AccessPRO(kMorpherPage, 0, 0), which lands in the kMorpherPage case and calls
 * OrganizeEdit(kMorpherPage).
 */
#include "editor/ModPop.h"

#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "midi/MidiSends.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/Declaration_Module.h"
#include "model/InstrumentNumbers.h"
#include "sysex/Files_Module.h"
#include "sysex/QSnapShots.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/ZZZZZ.h"

#include <functional>
#include <map>

namespace ModPop {

namespace {

// The window is shown, raised and activated, so it comes forward whether it was hidden or behind
// other windows.
void showMainWindow()
{
    EditXWindow& window = EditX();
    window.show();
    window.raise();
    window.activateWindow();
}

// The file type code of the all-banks data file.
constexpr std::int64_t kAllBanksFile = FileTypeCode::kAllData;

// The named commands built in here. "Write", "Piano" and "Load All" come
// from the folders of their windows, through namedCommandActions.
const std::map<std::string, std::function<void()>>& namedCommands()
{
    // A function-local static, built on the first call and shared by every later call.
    static const std::map<std::string, std::function<void()>> commands = {
        { "Receive",
            [] {
                if (MIDI_Module::OutputOpenOrSay())
                    RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kEditBufferRequest, 0, 0);
            } },
        { "Send",
            [] {
                if (MIDI_Module::OutputOpenOrSay())
                    ZZZZZ::Send_Edit_Program(Declaration_Module::EVL_EDIT, true);
            } },
        { "Snap", [] { AccessPRO(kAddSnapshot, 0, 0); } },
        { "Layer A", [] { showMainWindow(); } },
        { "MIDI", [] { MIDI_Module::Show_MIDI_Setup(); } },
        { "Save All", [] { Files_Module::F_SAVE(kAllBanksFile); } },
        { "Global", [] { DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kGlobalSettingsPage); } },
        { "Morpher", [] { AccessPRO(kMorpherPage, 0, 0); } },
        { "Genetics", [] { AccessPRO(kGeneticsPage, 0, 0); } },
        { "Banks", [] { DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kBanksPage); } },
        { "Seq", [] { DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kSequencerPage); } },
        { "Voice", [] { DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kVoicePage); } },
    };
    return commands;
}

} // namespace

void EditorsListMenu(const std::string& name)
{
    const auto& commands = namedCommands();
    // std::map::find matches the whole string exactly, letter case included; "send" does not find
    // "Send".
    const auto found = commands.find(name);
    if (found != commands.end()) {
        found->second();
        return;
    }
    // Only names missing from the built-in table reach the registered actions.
    namedCommandActions.run(name);
}

// first and second are ignored; only code chooses the action.
void AccessPRO(std::int64_t code, std::int64_t /*first*/, std::int64_t /*second*/)
{
    switch (code) {
    case kGeneticsPage:
        DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kGeneticsPage);
        break;
    case kMorpherPage:
        DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kMorpherPage);
        break;
    case kAddSnapshot:
        QSnapShots::AddSnapShot(Declaration_Module::EVL_EDIT);
        break;
    // Codes such as kLibrarianWindow, kSnapshotsWindow and kPhantomBanksWindow are not cases here
    // and go to the registered openers.
    default:
        // The librarian, snapshots and phantom banks windows come from their
        // own folders.
        windowOpeners.run(code);
        break;
    }
}

} // namespace ModPop
