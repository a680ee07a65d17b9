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
#include "editor/EditXWindow.h"
#include "midi/DetectionSetup.h"
#include "platform/HandlerGuard.h"
#include "platform/KeyState.h"
#include "sysex/FileFrontEndSetup.h"
#include "sysex/InstrumentLinkSetup.h"
#include "undo/UndoSetup.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace EditorStartup {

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
    // What the main window's About and Preferences items show.
    EditXWindow::showAbout = &Splach_Support::ShowAbout;
    EditXWindow::showPreferences = &PrefWinWindow::showWindow;

    InstrumentLinkSetup::connect();
    FileFrontEndSetup::connect();
    // Must run before MIDI starts: the auto-detect polls through it.
    DetectionSetup::connect();
    UndoSetup::connect();
    KeyState::track();
    ApplicationQuitFilter::install();
    static RealQuitSaves quitSaves;
    Migration_Module::installQuitSaves(&quitSaves);

    // The main window's creation uses what start-up builds, so it waits for
    // the whole sequence.
    App::Event_Open(steps);
    HandlerGuard::run("start-up step \"bank copies\"", [&] { steps.loadBankCopies(); });
    EditXWindow& window = EditX();
    // The splash and About panel joins the window before its start timer,
    // armed as the window opened, shows the splash.
    if (!window.Intro_Panel())
        IntroCon::hostIn(window);
    return window;
}

} // namespace EditorStartup
