/*
 * Builds the world the snapshot tests run in. It installs a synth on a MIDI world with an open
 * output, puts the timers under the test's hand and turns live editing on. It also builds the
 * header, loads the parameters, initialises the edit buffer, and creates the library with its file
 * and undo connections. Helpers make whole-image programs and add them as snapshots with distinct
 * fill bytes. They also open the snapshots window, click and read its cells, and return the MIDI
 * packets the world received.
 */
#include "SnapshotTestFixture.h"

#include "library/ProgramLibrarySetup.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "shell/OneShotTimer.h"
#include "sysex/FileFrontEndSetup.h"
#include "sysex/QSnapShots.h"
#include "undo/SNAPWindow.h"
#include "undo/UndoSetup.h"

#include <QTableWidget>
#include <QTest>

SnapshotTest::SnapshotTest()
    : world(SynthOnMidiWorld::install())
{
    // The output is opened on the world installed in the initialiser list, before any setup sends
    // anything.
    SynthOnMidiWorld::openOutput(world);
    OneShotTimer::driveByHand(true);
    Declaration_Module::LIVEEDIT = true;
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    ProgramLibrarySetup::createLibrary();
    FileFrontEndSetup::connect();
    UndoSetup::connect();
}

SnapshotTest::~SnapshotTest()
{
    // Only the timer mode is handed back. The other settings from the constructor stay as they
    // are.
    OneShotTimer::driveByHand(false);
}

TZ_program SnapshotTest::program(const std::string& name, std::int64_t category, std::uint8_t fill)
{
    TZ_program p;
    // The image is a whole kImageLength bytes of `fill`. The name and category are then written
    // into it.
    p.SetData(TZ_program::Image(InstrumentNumbers::kImageLength, fill));
    p.SetNameA(name);
    p.SetCat(category);
    return p;
}

void SnapshotTest::addSnapshots(const std::vector<std::string>& names)
{
    // Fill restarts at 1 on each call, so three names get fills 1, 2 and 3 and different images.
    // The uint8_t wraps after 255 names.
    std::uint8_t fill = 1;
    for (const std::string& name : names)
        QSnapShots::AddSnapShot(program(name, 1, fill++));
}

SNAPWindow& SnapshotTest::openWindow()
{
    SNAPWindow::showSnapshots();
    return SNAP();
}

QPoint SnapshotTest::cellCentre(SNAPWindow& window, int row, int column)
{
    QTableWidget& grid = window.SnGrid();
    return grid.visualRect(grid.model()->index(row, column)).center();
}

void SnapshotTest::clickCell(SNAPWindow& window, int row, int column, Qt::MouseButton button)
{
    QTest::mouseClick(window.SnGrid().viewport(), button, {}, cellCentre(window, row, column));
}

void SnapshotTest::doubleClickCell(SNAPWindow& window, int row, int column)
{
    clickCell(window, row, column);
    // The single click first selects the cell, then the double click lands on the same centre
    // point.
    QTest::mouseDClick(window.SnGrid().viewport(), Qt::LeftButton, {}, cellCentre(window, row, column));
}

QString SnapshotTest::cellText(SNAPWindow& window, int row, int column)
{
    const QTableWidgetItem* item = window.SnGrid().item(row, column);
    // A cell without an item reads as an empty string.
    return item != nullptr ? item->text() : QString();
}

std::vector<SnapshotTest::Bytes> SnapshotTest::sent() const
{
    std::vector<Bytes> packets;
    for (const auto& packet : world.packets())
        packets.push_back(packet.bytes);
    return packets;
}

std::vector<SnapshotTest::Bytes> SnapshotTest::allNotesOff()
{
    std::vector<Bytes> messages;
    for (std::uint8_t channel = 0; channel < 16; ++channel)
        messages.push_back({ static_cast<std::uint8_t>(0xB0 + channel), 0x7B, 0x00 });
    return messages;
}
