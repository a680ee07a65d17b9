/*
 * Connects the transfer windows to the rest of the editor at start-up. Hook pointers in the core,
 * library, panel and SysEx modules are filled with transfer functions. Menu commands are
 * registered in MenuHandlers by name. connect sets the transfer core's hooks first, then the MIDI
 * menu commands, the librarian's hooks, the single-program commands, the dialog routes and the
 * Bank Loader. Each registered handler returns a bool that goes back to MenuHandlers.
 */
#include "transfer/TransferSetup.h"

#include "controls/PanelHooks.h"
#include "library/LibraryHooks.h"
#include "midi/MidiSends.h"
#include "model/Declaration_Module.h"
#include "model/PageInFront.h"
#include "shell/MenuHandlers.h"
#include "shell/ModPop.h"
#include "sysex/EditBufferActionHooks.h"
#include "sysex/MOKBox.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/ZZZZZ.h"
#include "transfer/BankLoaderSetup.h"
#include "transfer/ProgramMenus.h"
#include "transfer/RenameDialog.h"
#include "transfer/TransmitWindow.h"
#include "transfer/WinPrgSend.h"
#include "transfer/Window_Menus_Commands.h"
#include "transfer/WriteDialog.h"
#include "transfer/core/TransferHooks.h"
#include "transfer/core/TransmitWindowHooks.h"
#include "transfer/core/Transmit_Support.h"

namespace TransferSetup {

namespace {

// Passed to Menu_Receive in place of a per-bank number.
constexpr std::int64_t kAllUserBanksMode = 11;

void registerMenuCommands()
{
    MenuHandlers& commands = MenuHandlers::registered();
    // Receive shifts the menu index by one, but transmit passes it unchanged. For example, menu
    // index 0 calls Menu_Receive(1) but Menu_Transmit_Bank(0).
    commands.add(u"Receive_ProgramBank", [](std::int64_t index) {
        Window_Menus::Menu_Receive(index + 1);
        return true;
    });
    commands.add(u"ReceiveBankAllBanks", [](std::int64_t) {
        Window_Menus::Menu_Receive(kAllUserBanksMode);
        return false;
    });
    commands.add(u"Transmit_ProgramBank", [](std::int64_t index) {
        Window_Menus::Menu_Transmit_Bank(index);
        return true;
    });
    commands.add(u"TransmitBankAllBanks", [](std::int64_t) {
        Window_Menus::Menu_Transmit_All_user();
        return true;
    });
}

bool bankPageShown()
{
    // True only while the bank page is displayed; the program commands use this to choose between
    // the current slot and the edit buffer.
    return DI1_FunctionsModule::Display_Type == DI1_FunctionsModule::kBanksPage;
}

// The Edit and File menus' single-program commands: on the bank page they act
// on the current slot, elsewhere on the edit buffer.
void registerProgramCommands()
{
    using Program_Module::Cur_SBn;
    using Program_Module::Cur_SPr;
    MenuHandlers& commands = MenuHandlers::registered();
    commands.add(u"EditCopyProgram", [](std::int64_t) {
        if (bankPageShown())
            ModPop::ProgramListMenu(ModPop::kCopySlot, Cur_SBn, Cur_SPr);
        else
            ModPop::ProgramListMenu(ModPop::kCopyEditBuffer, 0, 0);
        return true;
    });
    // Paste and the single-program load and save commands return false; the others return true.
    commands.add(u"EditPasteProgram", [](std::int64_t) {
        if (bankPageShown())
            ModPop::ProgramListMenu(ModPop::kPasteToBank, Cur_SBn, Cur_SPr);
        else
            ModPop::ProgramListMenu(ModPop::kPasteToEditBuffer, 0, 0);
        return false;
    });
    // Off the bank page, the rename dialog opens on the edit buffer as kind "ED" with bank and
    // number 0.
    commands.add(u"EditRenameProgram", [](std::int64_t) {
        if (bankPageShown())
            ModPop::ProgramListMenu(ModPop::kRenameSlot, Cur_SBn, Cur_SPr);
        else
            renwin().Set_Rename(Declaration_Module::EVL_EDIT, 0, 0, "ED");
        return true;
    });
    commands.add(u"EditInitializeProgram", [](std::int64_t) {
        ModPop::ProgramListMenu(ModPop::kInitializeEditBuffer, 0, 0);
        return true;
    });
    commands.add(u"EditWriteProgram", [](std::int64_t) {
        writesnd();
        return true;
    });
    commands.add(u"ProgramLoadSingleProgram", [](std::int64_t) {
        ModPop::ProgramListMenu(ModPop::kLoadSingleProgram, 0, 0);
        return false;
    });
    commands.add(u"ProgramSaveSingleProgram", [](std::int64_t) {
        ModPop::ProgramListMenu(ModPop::kSaveEditBuffer, 0, 0);
        return false;
    });
}

// Every other way to the write and rename dialogs and to a bank program's
// menu.
void connectProgramDialogs()
{
    // The named write command and the edit-buffer action hook both open the write dialog through
    // writesnd.
    ModPop::namedCommandActions.add(ModPop::kWriteCommand, [] { writesnd(); });
    EditBufferActionHooks::showWriteDialog = [] { writesnd(); };
    // renwin shows the dialog before Set_Rename fills it.
    PanelHooks::Set_Rename = [](TZ_program& program, std::int64_t bank, std::int64_t number, const std::string& kind) {
        renwin().Set_Rename(program, bank, number, kind);
    };
    LibraryHooks::programContextMenu = &ModPop::ProgBankMenu;
}

// The librarian's bank commands and queued writes reach the Send, Transmit
// and Receive windows here.
void connectLibrary()
{
    // The librarian's bank initialise, paste and write-from-library calls are forwarded to
    // WinPrgSend with their arguments unchanged.
    LibraryHooks::initializeProgramsInBank = &WinPrgSend::EXE_Initialize_Programs_In_Bank;
    LibraryHooks::pasteToProgramBank
        = [](std::int64_t first, std::int64_t last, const std::string& line1, const std::string& line2,
              std::int64_t bank) { WinPrgSend::EXE_PasteToProgramBank(first, last, line1, line2, bank); };
    LibraryHooks::writeProgramsFromLib
        = [](std::int64_t first, std::int64_t last, std::int64_t category, const std::string& line1,
              const std::string& line2, const std::vector<std::int64_t>& rows, std::int64_t bank) {
              WinPrgSend::EXE_WriteProgramsFromLib(first, last, category, line1, line2, rows, bank);
          };
    // A fresh transfer bank is placed for the number, then that bank writes itself with the flag
    // false.
    LibraryHooks::transmitBank = [](std::int64_t bank) { Transmit_Support::placeNew(bank).Write_Bank(bank, false); };
    LibraryHooks::showReceiveWindow = &Window_Menus::Menu_Receive;
}

// The transfer core's road to the instrument, the SysEx services and the
// question box.
void connectTransferCore()
{
    // The transfer core reaches MIDI output, program writes, dump requests and the question box
    // only through these pointers.
    TransferHooks::outputOpen = &MIDI_Module::OutputOpen;
    TransferHooks::sendSysex = &MIDI_Module::Send_sysex;
    TransferHooks::writeProgram = &ZZZZZ::Send_Write_Program;
    TransferHooks::keepWritten = &ZZZZZ::PUSHpr;
    TransferHooks::requestDump = &RUD_MIDI_Module::Dump_Request;
    TransferHooks::questionBox = &ZZZZZ::MOKBox;
    TransmitWindowHooks::showAndSend = M_TRN::ShowAndSend;
}

} // namespace

void connect()
{
    // The core's hooks go in before anything that registers commands or library routes.
    connectTransferCore();
    registerMenuCommands();
    connectLibrary();
    registerProgramCommands();
    connectProgramDialogs();
    BankLoaderSetup::connect();
}

} // namespace TransferSetup
