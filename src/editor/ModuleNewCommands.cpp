/*
 * Turns a drawn button's command code into an action. Codes with their own cases become named
 * commands for EditorsListMenu or window codes for AccessPRO. Codes in the arrangement range lay
 * out the voice page. Every remaining code goes to commandActions.
 */
#include "editor/ModuleNewCommands.h"

#include "editor/EditXWindow.h"
#include "shell/ModPop.h"

namespace ModuleNew {

void SendCommandMessage(std::int64_t /*index*/, std::int64_t code, std::int64_t /*first*/, std::int64_t /*second*/)
{
    switch (code) {
    case kSendCommand:
        ModPop::EditorsListMenu("Send");
        return;
    case kReceiveCommand:
        ModPop::EditorsListMenu("Receive");
        return;
    case kBanksCommand:
        ModPop::EditorsListMenu("Banks");
        return;
    case kWriteCommand:
        ModPop::EditorsListMenu(ModPop::kWriteCommand);
        return;
    case kGlobalCommand:
        ModPop::EditorsListMenu("Global");
        return;
    case kPianoCommand:
        ModPop::EditorsListMenu(ModPop::kPianoCommand);
        return;
    // These four codes pass unchanged to AccessPRO. kLibrarianWindow and kSnapshotsWindow have no
    // case and fall through to the checks below.
    case ModPop::kGeneticsPage:
    case ModPop::kMorpherPage:
    case ModPop::kPhantomBanksWindow:
    case ModPop::kAddSnapshot:
        ModPop::AccessPRO(code, 0, 0);
        return;
    case kSequencerCommand:
        ModPop::EditorsListMenu("Seq");
        return;
    default:
        break;
    }
    // The range is inclusive and the offset counts from its first code: kFirstArrangement + 2
    // arranges layout 2. Because the switch runs first, a case label inside the range would take
    // precedence.
    if (code >= kFirstArrangement && code <= kLastArrangement) {
        EditX().arrangeVoicePage(code - kFirstArrangement);
        return;
    }
    commandActions.run(code);
}

} // namespace ModuleNew
