/*
 * Fills the main window's two routing tables: ModPop::mainWindowCommands maps the menu command
 * texts to actions, and ModPop::mainWindowCodes maps three window codes to the pages and the
 * snapshot they open. The named "Snap", "Morpher" and "Genetics" entries do not open anything
 * themselves; they pass their code with two zeros to AccessPRO. The code table holds the direct
 * page and snapshot actions for those same three codes.
 */
#include "editor/MainWindowRoutes.h"

#include "editor/DI1_FunctionsModule.h"
#include "midi/MidiSends.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/Declaration_Module.h"
#include "model/InstrumentNumbers.h"
#include "shell/MainWindowHooks.h"
#include "shell/ModPop.h"
#include "sysex/Files_Module.h"
#include "sysex/QSnapShots.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/ZZZZZ.h"

namespace MainWindowRoutes {

namespace {

// The file type code of the all-banks data file.
constexpr std::int64_t kAllBanksFile = FileTypeCode::kAllData;

} // namespace

// Each lambda captures nothing, so an entry reads the modules' state at the moment it runs, not at
// registration.
void add()
{
    using ModPop::AccessPRO;
    ActionTable<std::string>& commands = ModPop::mainWindowCommands;
    // The edit buffer is requested only when OutputOpenOrSay reports an open output; otherwise
    // nothing is sent.
    commands.add("Receive", [] {
        if (MIDI_Module::OutputOpenOrSay())
            RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kEditBufferRequest, 0, 0);
    });
    // Sends the edit program to the instrument, again only with an open output.
    commands.add("Send", [] {
        if (MIDI_Module::OutputOpenOrSay())
            ZZZZZ::Send_Edit_Program(Declaration_Module::EVL_EDIT, true);
    });
    commands.add("Snap", [] { AccessPRO(ModPop::kAddSnapshot, 0, 0); });
    commands.add("Layer A", [] { MainWindowHooks::bringToFront(); });
    commands.add("MIDI", [] { MIDI_Module::Show_MIDI_Setup(); });
    // kAllBanksFile selects the all-data file type for the save.
    commands.add("Save All", [] { Files_Module::F_SAVE(kAllBanksFile); });
    commands.add("Global", [] { DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kGlobalSettingsPage); });
    commands.add("Morpher", [] { AccessPRO(ModPop::kMorpherPage, 0, 0); });
    commands.add("Genetics", [] { AccessPRO(ModPop::kGeneticsPage, 0, 0); });
    commands.add("Banks", [] { DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kBanksPage); });
    commands.add("Seq", [] { DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kSequencerPage); });
    commands.add("Voice", [] { DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kVoicePage); });

    // These codes match the ones the "Snap", "Morpher" and "Genetics" commands pass on, e.g.
    // "Morpher" sends kMorpherPage, which this table maps to OrganizeEdit(kMorpherPage).
    ActionTable<std::int64_t>& codes = ModPop::mainWindowCodes;
    codes.add(ModPop::kGeneticsPage, [] { DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kGeneticsPage); });
    codes.add(ModPop::kMorpherPage, [] { DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kMorpherPage); });
    codes.add(ModPop::kAddSnapshot, [] { QSnapShots::AddSnapShot(Declaration_Module::EVL_EDIT); });
}

} // namespace MainWindowRoutes
