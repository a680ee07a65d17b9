#pragma once

#include "FakeTickClock.h"
#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "editor/EditXWindow.h"
#include "editor/PageRegistry.h"
#include "platform/midi/MidiWorld.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A plain container panel in a page slot, recording what happens to it.
class RecordingPanel : public QWidget {
public:
    RecordingPanel(std::string name, std::vector<std::string>& log);

protected:
    bool event(QEvent* event) override;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// The main window on a fake clock and an in-memory MIDI world with an open
// output, the parameter table built and the edit buffer initialised; prompts
// answered from a script (an unexpected prompt fails the test). The window's
// timers run only when the test passes time.
class EditorWindowTest : public ::testing::Test {
protected:
    EditorWindowTest();
    ~EditorWindowTest() override;

    // Plain panels registered for every page, hosted when the window opens. The voice page's arrangement is recorded
    // and, as the real one does, first asks for its own page.
    void hostPlainPanels();
    EditXWindow& openWindow();
    // Hides the window's menu bar, as full screen does, and takes the window
    // down to its content area's size, so that the content area is the whole
    // window and keeps its size: for tests of the layout, whose sizes then
    // read as the window's.
    static void hideMenuBar(EditXWindow& window);

    // Moves the fake clock by 1 ms steps, firing the window timers that fall
    // due.
    void passTime(std::int64_t milliseconds);

    // Complete messages sent so far: SysEx from F0 to F7, channel messages of
    // three bytes.
    std::vector<Bytes> sentMessages() const;
    static Bytes editBufferRequest();

    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    FakeTickClock clock { 0 };
    MidiWorld* world = nullptr;
    // Hide, show and move events of the plain panels, and the voice page's
    // arrangements, in order.
    std::vector<std::string> log;
    std::map<std::int64_t, RecordingPanel*> pages;
    std::vector<std::int64_t> arrangements;
};
