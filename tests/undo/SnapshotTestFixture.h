#pragma once

#include "ScriptedPrompts.h"
#include "SynthOnMidiWorld.h"
#include "TempPreferencesFolder.h"
#include "model/TZ_program.h"
#include "platform/midi/MidiWorld.h"

#include <QPoint>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class SNAPWindow;

// The snapshot store, its window and the library clipboard as start-up
// wires them, with the instrument's destination on the in-memory world.
class SnapshotTest : public ::testing::Test {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The sixteen All Notes Off, lowest channel first.
    static std::vector<Bytes> allNotesOff();

protected:
    SnapshotTest();
    ~SnapshotTest() override;

    // A whole program image named `name` in `category`, its other bytes
    // telling it apart.
    static TZ_program program(const std::string& name, std::int64_t category = 1, std::uint8_t fill = 7);
    static void addSnapshots(const std::vector<std::string>& names);

    // The window as code 506 opens it.
    static SNAPWindow& openWindow();
    // A press and release on a cell of the list.
    static void clickCell(SNAPWindow& window, int row, int column, Qt::MouseButton button = Qt::LeftButton);
    // A click, then the double click, as the platform delivers them.
    static void doubleClickCell(SNAPWindow& window, int row, int column);
    static QPoint cellCentre(SNAPWindow& window, int row, int column);
    static QString cellText(SNAPWindow& window, int row, int column);

    // What the instrument's destination received since the last clear.
    std::vector<Bytes> sent() const;

    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    MidiWorld& world;
};
