#pragma once

#include "FakeTickClock.h"
#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "app/RealStartupSteps.h"

#include <QImage>
#include <gtest/gtest.h>

class EditXWindow;

// The main window as a user first meets it: built by the editor's real
// start-up sequence (its steps, the initial program from the build's
// resources, the artwork made just before the window), in a fresh, empty
// settings folder, with no instrument on an in-memory MIDI world. The
// window's timers wait on a tick clock that does not move, so nothing that
// follows start-up (the splash, the edit-buffer request) changes the picture
// while it is taken.
class MainWindowRender : public ::testing::Test {
protected:
    MainWindowRender();
    ~MainWindowRender() override;

    // Runs start-up; the window it leaves is shown.
    EditXWindow& startEditor();
    // What the window shows once the event loop has shown it.
    static QImage shown(EditXWindow& window);

    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    FakeTickClock clock { 0 };
    RealStartupSteps steps { QStringLiteral(AS1_RESOURCE_DIR) };
};
