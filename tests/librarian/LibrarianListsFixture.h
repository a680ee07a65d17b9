#pragma once

#include "FakeTickClock.h"
#include "ScriptedPrompts.h"
#include "model/TZ_program.h"
#include "platform/midi/MidiWorld.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class P_BANKWindow;
class QListWidget;
class WinPrgSend;

using Bytes = std::vector<std::uint8_t>;

// The librarian window over the editor as start-up connects it: banks whose
// slots hold distinct named programs, an empty library with its editor
// actions, the transfer windows, the MIDI output on the in-memory world and
// a fake clock driving the Send window's pacing. A modal Send window runs
// the test's script instead of waiting.
class LibrarianListsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    P_BANKWindow& open();

    // A whole image from a seed, named `name` (padded to 20) in category c.
    static TZ_program program(const std::string& name, std::uint8_t category, unsigned seed = 1);
    static std::string name20(const std::string& name);
    static TZ_program& slot(std::int64_t bank, std::int64_t program);
    // Appends records named "<prefix>0".. to category c.
    static void fillCategory(std::int64_t c, int count, const std::string& prefix);
    // Exactly these rows of the list are selected.
    static void selectRows(QListWidget& list, const std::vector<int>& rows);

    // Every SysEx message sent since the last clearRecord, whole.
    std::vector<Bytes> sysexSent() const;
    // Bank and slot bytes of every program write sent.
    std::vector<std::pair<int, int>> writesSent() const;

    // Runs `script` while the Send window shows.
    void whenSendShows(std::function<void(WinPrgSend&)> script);
    // Presses OK and moves time until the window closes.
    void okAndWait(WinPrgSend& window);
    int sendWindowsShown = 0;

    ScriptedPrompts prompts;
    FakeTickClock clock;
    MidiWorld* world = nullptr;

private:
    std::function<void(WinPrgSend&)> script_;
};
