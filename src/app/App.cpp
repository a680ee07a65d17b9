/*
 * Hands the application object's operations to the start-up table, the quit sequence and the main
 * window.
 */
#include "app/App.h"

#include "app/EditorStartup.h"
#include "app/StartupWiring.h"
#include "base/Migration_Module.h"
#include "editor/EditXWindow.h"

namespace App {

void Event_Open(StartupSteps& steps)
{
    // The open event runs both stages, so everything StartMeUp runs is covered here too.
    StartupWiring::run(EditorStartup::wiring(steps), { kOpenEventStage, kStartMeUpStage });
}

void StartMeUp(StartupSteps& steps)
{
    StartupWiring::run(EditorStartup::wiring(steps), { kStartMeUpStage });
}

bool Event_CancelClose()
{
    return Migration_Module::QuitApp();
}

bool _VoiceMenu_Action()
{
    EditXWindow& window = EditX();
    // Raising and activating after showing brings an already open window to the front.
    window.show();
    window.raise();
    window.activateWindow();
    return true;
}

} // namespace App
