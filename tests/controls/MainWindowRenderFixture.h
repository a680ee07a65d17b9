#pragma once

#include "FakeTickClock.h"
#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "app/RealStartupSteps.h"
#include "platform/midi/MidiWorld.h"

#include <QImage>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

class EditXWindow;
class QWidget;

// The main window as a user first meets it: built by the editor's real
// start-up sequence (its steps, the initial program from the build's
// resources, the artwork made just before the window), in a fresh, empty
// settings folder, with no instrument on an in-memory MIDI world. The
// window's timers wait on a tick clock that moves only when the test moves
// it, so nothing that follows start-up (the splash, the edit-buffer request)
// changes the picture while it is taken.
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

    // Runs start-up, fills the banks as the instrument holds them and waits
    // out the splash, as a user does before choosing from the menus.
    EditXWindow& startEditorAndWaitForTheMenus();
    // Every slot of the ten banks holds the program the simulated instrument
    // holds there, with its own name, category and sound values, as a
    // receive of all banks leaves them.
    static void fillBanksAsTheInstrumentHoldsThem();
    // A program of the instrument whose sequencer holds a 32-step phrase:
    // held notes tied over several steps, short ones, rests, and slews into
    // some of the notes.
    static std::vector<std::uint8_t> programWithAPhrase();
    // The program arrives in the edit buffer as the instrument's dump brings
    // it, and the window shows it.
    static void receiveIntoEditBuffer(const std::vector<std::uint8_t>& image);
    // Chooses a menu item, or runs a command no item carries, by its name;
    // fails the test when the command is not there or not available.
    static void choose(EditXWindow& window, QStringView command);
    // The one top-level window, other than the main window, that is shown;
    // null (with a test failure) when there is none or more than one.
    static QWidget* theOtherShownWindow();

    MidiWorld& world;
    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    FakeTickClock clock { 0 };
    RealStartupSteps steps { QStringLiteral(AS1_RESOURCE_DIR) };
};
