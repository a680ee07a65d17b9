#include "app/EditorStartup.h"

#include "app/App.h"
#include "app/ApplicationQuitFilter.h"
#include "app/IntroCon.h"
#include "app/MenuBarApp.h"
#include "app/PrefWin.h"
#include "app/RealQuitSaves.h"
#include "app/RealStartupSteps.h"
#include "app/Splach_Support.h"
#include "app/StartupWiring.h"
#include "base/DOZ_FileTypes.h"
#include "base/Migration_Module.h"
#include "diagnostics/DiagnosticsSetup.h"
#include "editor/EditXWindow.h"
#include "firmware/FirmwareSetup.h"
#include "generators/engine/controls/GeneratorEngineSetup.h"
#include "generators/windows/GeneticsPageSetup.h"
#include "generators/windows/MorpherPageSetup.h"
#include "generators/windows/PatchMakerSetup.h"
#include "globals/GlobalsSetup.h"
#include "librarian/LibrarianSetup.h"
#include "library/BankPageSetup.h"
#include "library/ProgramPickersSetup.h"
#include "midi/windows/MidiWindowsSetup.h"
#include "performance/PerformanceSetup.h"
#include "phantom/PhantomWindowSetup.h"
#include "platform/HandlerGuard.h"
#include "platform/PreferencesFolder.h"
#include "platform/core/OwnStores.h"
#include "platform/widgets/KeyState.h"
#include "sequencer/SequencerPageSetup.h"
#include "shell/MenuHandlers.h"
#include "sysex/DetectionSetup.h"
#include "sysex/FileFrontEndSetup.h"
#include "sysex/InstrumentLinkSetup.h"
#include "templates/TemplateWindows.h"
#include "transfer/RenameDialog.h"
#include "transfer/TransferSetup.h"
#include "undo/SnapshotCallPoints.h"
#include "undo/UndoSetup.h"
#include "widgets/ValueMenusSetup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

namespace EditorStartup {

namespace {

// The stores the editor writes atomically into its folder: each joined the
// list where it is kept.
QStringList ownStores()
{
    QStringList stores;
    for (const std::string& name : OwnStores::names())
        stores.append(QString::fromStdString(name));
    return stores;
}

// The shell's own panels, shown from the main window's Help and File menus.
void registerMenuCommands()
{
    MenuHandlers& commands = MenuHandlers::registered();
    commands.add(u"HelpAbout", [](std::int64_t) {
        Splach_Support::ShowAbout();
        return true;
    });
    commands.add(u"FilePreferences", [](std::int64_t) {
        PrefWinWindow::showWindow();
        return true;
    });
}

} // namespace

EditXWindow& startEditor()
{
    RealStartupSteps steps;
    return startEditor(steps);
}

EditXWindow& startEditor(StartupSteps& steps)
{
    StartupWiring::run(wiring(steps));
    return EditX();
}

std::vector<StartupWiring::Step> wiring(StartupSteps& steps)
{
    return {
        { "document file types", {},
            [] {
                if (!DOZ_FileTypes::TRZ_SingleProgram())
                    DOZ_FileTypes::_Initialize();
                QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
                QGuiApplication::setApplicationDisplayName(QLatin1String(kApplicationName));
                QCoreApplication::setApplicationVersion(QLatin1String(kVersion));
            } },
        { "default menu bar", {}, [] { App::MenuBarApp(); } },
        { "shell panels", {}, &registerMenuCommands },
        { "template windows", {}, &TemplateWindows::registerMenuCommands },
        { "sequencer page", {}, &SequencerPageSetup::registerPage },
        { "banks page", {}, &BankPageSetup::registerPage },
        { "instrument link", {}, &InstrumentLinkSetup::connect },
        // Its library file dialogs filter by the document file types.
        { "file front end", { "document file types" }, &FileFrontEndSetup::connect },
        { "global settings", {}, &GlobalsSetup::connect },
        { "value menus", {}, &ValueMenusSetup::connect },
        { "detection", {}, &DetectionSetup::connect },
        { "MIDI windows", {}, &MidiWindowsSetup::connect },
        { "undo", {}, &UndoSetup::connect },
        { "transfer windows", {}, &TransferSetup::connect },
        // The snapshots window renames through the program rename dialog,
        // which lies above it.
        { "snapshot rename", {},
            [] {
                SnapshotCallPoints::renameSnapshot
                    = [](TZ_program& snapshot, std::int64_t index) { renwin().Set_Rename(snapshot, 0, index, "SN"); };
            } },
        { "generator engine", {}, &GeneratorEngineSetup::connect },
        { "performance", {}, &PerformanceSetup::connect },
        { "morpher page", {}, &MorpherPageSetup::registerPage },
        { "program pickers", {}, &ProgramPickersSetup::connect },
        { "librarian", {}, &LibrarianSetup::connect },
        { "phantom banks", {}, &PhantomWindowSetup::connect },
        { "developer windows", {}, &DiagnosticsSetup::connect },
        { "firmware updater", {}, &FirmwareSetup::connect },
        { "genetics page", {}, &GeneticsPageSetup::registerPage },
        { "patch maker", {}, &PatchMakerSetup::connect },
        { "key state", {}, &KeyState::track },
        { "quit", {},
            [] {
                ApplicationQuitFilter::install();
                static RealQuitSaves quitSaves;
                Migration_Module::quitSavesSlot.install(&quitSaves);
            } },
        // A save killed between its write and its rename leaves its temporary
        // file; nothing will ever finish it.
        { "leftover temporaries", {},
            [] {
                HandlerGuard::run("start-up step \"leftover temporaries\"",
                    [] { PreferencesFolder::removeLeftoverTemporaries(ownStores()); });
            } },
        // The stores are read once nothing is left of a killed save beside
        // them; the global parameters are defined among the parameters; and
        // from MIDI's start on the auto-detect polls, the MIDI Setup window
        // shows what it finds, received SysEx is routed, and received values
        // record their undo and reach the global settings and the on-screen
        // keyboard.
        { "start-up sequence",
            { "leftover temporaries", "global settings", "detection", "MIDI windows", "instrument link", "undo",
                "performance" },
            [&steps] { App::Event_Open(steps); } },
        { "bank copies", { "start-up sequence" },
            [&steps] { HandlerGuard::run("start-up step \"bank copies\"", [&steps] { steps.loadBankCopies(); }); } },
        { "deferred artwork", { "start-up sequence" }, [&steps] { steps.makeDeferredArtwork(); } },
        // The window hosts every page registered so far, its global settings
        // page makes the quick program tiles, its bank page shows the bank
        // copies, and it draws with the deferred artwork.
        { "main window",
            { "start-up sequence", "bank copies", "deferred artwork", "banks page", "sequencer page", "morpher page",
                "genetics page", "global settings", "program pickers" },
            [] { EditX(); } },
        // The splash and About panel joins the window before its start timer,
        // armed as the window opened, shows the splash.
        { "splash", { "main window" },
            [] {
                EditXWindow& window = EditX();
                if (!window.Intro_Panel())
                    IntroCon::hostIn(window);
            } },
    };
}

} // namespace EditorStartup
