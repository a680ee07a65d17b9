#pragma once

#include "FakeTickClock.h"
#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "app/RealStartupSteps.h"
#include "platform/midi/MidiWorld.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

class EditXWindow;
class QWidget;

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
    // Moves the clock on until the splash has closed and the window takes
    // menu commands, as a user who waits for it; `eachStep` runs after every
    // millisecond, for what else time moves (an instrument's answers).
    void passSplash(EditXWindow& window, const std::function<void()>& eachStep = {});
    // Moves the clock on by `milliseconds`, firing the timers that fall due.
    void passTime(std::int64_t milliseconds, const std::function<void()>& eachStep = {});
    // What a window (the main one or one opened from it) shows once the
    // event loop has shown it.
    static QImage shown(QWidget& window);

    MidiWorld& world;
    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    FakeTickClock clock { 0 };
    RealStartupSteps steps { QStringLiteral(AS1_RESOURCE_DIR) };
};
