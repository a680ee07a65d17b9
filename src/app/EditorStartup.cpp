#include "app/EditorStartup.h"

#include "app/App.h"
#include "app/ApplicationQuitFilter.h"
#include "app/IntroCon.h"
#include "app/MenuBarApp.h"
#include "app/PrefWin.h"
#include "app/RealQuitSaves.h"
#include "app/RealStartupSteps.h"
#include "app/Splach_Support.h"
#include "app/shared/DOZ_FileTypes.h"
#include "app/shared/Migration_Module.h"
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
#include "midi/DetectionSetup.h"
#include "performance/PerformanceSetup.h"
#include "phantom/PhantomWindowSetup.h"
#include "platform/HandlerGuard.h"
#include "platform/PreferencesFolder.h"
#include "platform/core/OwnStores.h"
#include "platform/widgets/KeyState.h"
#include "sequencer/SequencerPageSetup.h"
#include "shell/MenuHandlers.h"
#include "sysex/FileFrontEndSetup.h"
#include "sysex/InstrumentLinkSetup.h"
#include "templates/TemplateWindows.h"
#include "transfer/RenameDialog.h"
#include "transfer/TransferSetup.h"
#include "undo/SnapshotCallPoints.h"
#include "undo/UndoSetup.h"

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
    if (!DOZ_FileTypes::TRZ_SingleProgram())
        DOZ_FileTypes::_Initialize();
    QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
    QGuiApplication::setApplicationDisplayName(QLatin1String(kApplicationName));
    QCoreApplication::setApplicationVersion(QLatin1String(kVersion));
    App::MenuBarApp();
    registerMenuCommands();
    TemplateWindows::registerMenuCommands();
    // Pages built by other folders, hosted when the main window is made.
    SequencerPageSetup::registerPage();
    // The banks page (page 1): bank lists and category browser.
    BankPageSetup::registerPage();

    InstrumentLinkSetup::connect();
    FileFrontEndSetup::connect();
    // Before the parameter definitions: the global ones are built among them.
    GlobalsSetup::connect();

    // Must run before MIDI starts: the auto-detect polls through it.
    DetectionSetup::connect();
    UndoSetup::connect();
    TransferSetup::connect();
    // The snapshots window renames through the program rename dialog, which
    // lies above it.
    SnapshotCallPoints::renameSnapshot
        = [](TZ_program& snapshot, std::int64_t index) { renwin().Set_Rename(snapshot, 0, index, "SN"); };
    // The generator pages' settings files and assignment menu.
    GeneratorEngineSetup::connect();
    // The note player, the Virtual Piano window and their commands.
    PerformanceSetup::connect();
    // The generator pages: the morpher (page 3) and the genetics (page 4).
    MorpherPageSetup::registerPage();
    // The quick program tiles and the "Select Program" window; before the
    // main window, whose global settings page makes the tiles.
    ProgramPickersSetup::connect();
    // The librarian window behind window code 501.
    LibrarianSetup::connect();
    // The phantom banks window behind window code 508.
    PhantomWindowSetup::connect();
    // The developer windows, reached only by their commands and code 5030.
    DiagnosticsSetup::connect();
    // The firmware updater behind the librarian's "OS Updater".
    FirmwareSetup::connect();
    GeneticsPageSetup::registerPage();
    // The patch maker window: its menu item and the picker's deliveries.
    PatchMakerSetup::connect();
    KeyState::track();
    ApplicationQuitFilter::install();
    static RealQuitSaves quitSaves;
    Migration_Module::installQuitSaves(&quitSaves);

    // A save killed between its write and its rename leaves its temporary
    // file; nothing will ever finish it.
    HandlerGuard::run(
        "start-up step \"leftover temporaries\"", [] { PreferencesFolder::removeLeftoverTemporaries(ownStores()); });
    // The main window's creation uses what start-up builds, so it waits for
    // the whole sequence.
    App::Event_Open(steps);
    HandlerGuard::run("start-up step \"bank copies\"", [&] { steps.loadBankCopies(); });
    steps.makeDeferredArtwork();
    EditXWindow& window = EditX();
    // The splash and About panel joins the window before its start timer,
    // armed as the window opened, shows the splash.
    if (!window.Intro_Panel())
        IntroCon::hostIn(window);
    return window;
}

} // namespace EditorStartup
