#pragma once

#include "FakeTickClock.h"
#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "app/RealStartupSteps.h"

#include <QImage>
#include <QStringView>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

class EditXWindow;
class QWidget;

// The main window as a user first meets it: built by the editor's real
// start-up sequence (its steps, the initial program from the build's
// resources, the artwork made just before the window), in a fresh, empty
// settings folder, with no instrument on an in-memory MIDI world. The
// window's timers wait on a tick clock that moves only when the test lets
// the splash run its course, so nothing that follows start-up changes the
// picture while it is taken.
class MainWindowRender : public ::testing::Test {
protected:
    MainWindowRender();
    ~MainWindowRender() override;

    // Runs start-up; the window it leaves is shown.
    EditXWindow& startEditor();
    // Runs start-up, fills the banks, and waits out the splash as a user
    // does before choosing from the menus.
    EditXWindow& startEditorAndWaitForTheMenus();
    // What the window shows once the event loop has shown it.
    static QImage shown(QWidget& window);

    // The clock moves on and the window's timers fire until the splash has
    // closed itself and the menu commands work.
    void waitOutTheSplash(EditXWindow& window);
    // The clock moves on by that much and the window timers due by then
    // fire, as when a user waits before looking.
    void letTimePass(std::int64_t milliseconds);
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

    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    FakeTickClock clock { 0 };
    RealStartupSteps steps { QStringLiteral(AS1_RESOURCE_DIR) };
};
