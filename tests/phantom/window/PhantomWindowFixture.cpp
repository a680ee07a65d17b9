/*
 * Builds the shared setup for the window tests. The constructor puts timers under manual control,
 * installs the in-memory MIDI world with its output open, builds the header, parameter and
 * file-type tables, and creates a three-bank collection. It then hands that collection to
 * FileH::PhC, where the window code finds it, and connects the window setup last. The destructor
 * undoes this: it deletes any open window, discards the editor window, drops the collection and
 * returns timers to normal. The helpers open the window the way the menu does, read back the
 * recorded MIDI, set list selections and capture widget images.
 */
#include "PhantomWindowFixture.h"
#include "SynthOnMidiWorld.h"

#include "base/DOZ_FileTypes.h"
#include "base/FileH.h"
#include "editor/EditXWindow.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "phantom/PhantomProgListClass.h"
#include "phantom/PhantomWindowSetup.h"
#include "phantom/Phantom_control.h"
#include "shell/ModPop.h"
#include "shell/OneShotTimer.h"

#include <QApplication>

PhantomWindowTest::PhantomWindowTest()
{
    // With timers driven by hand, openWindow can fire the fill timer itself, so each test sees a
    // filled window without waiting on an event loop.
    OneShotTimer::driveByHand(true);
    world = &SynthOnMidiWorld::install();
    SynthOnMidiWorld::openOutput(*world);
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    DOZ_FileTypes::_Initialize();
    makeCollection({ "Bass", "Lead", "Pad" });
    // The fixture's collection is released into the global shared pointer, so the window code and
    // collection() work on the same object from here on.
    FileH::PhC = std::shared_ptr<PhantomClass>(phantom.release());
    PhantomWindowSetup::connect();
}

PhantomWindowTest::~PhantomWindowTest()
{
    // Checked first, so teardown does nothing to a window that the test never opened or has
    // already closed and destroyed.
    if (PhanSndWindow::exists())
        delete &PhanSnd();
    EditXWindow::discard();
    // Resetting the pointer drops the collection after the windows that show it are gone, so the
    // next test starts from a fresh one.
    FileH::PhC.reset();
    OneShotTimer::driveByHand(false);
}

PhanSndWindow& PhantomWindowTest::openWindow()
{
    // Goes through the same window code the menu uses. A second call brings the existing window
    // forward instead of making a new one.
    ModPop::AccessPRO(ModPop::kPhantomBanksWindow, 0, 0);
    PhanSndWindow& window = PhanSnd();
    // The fill timer only runs if the open call started it; firing it by hand fills the lists, and
    // processEvents then lets the queued layout and paint work run.
    if (window.Timer1().isActive())
        window.Timer1().fire();
    QApplication::processEvents();
    return window;
}

std::vector<std::vector<std::uint8_t>> PhantomWindowTest::sentPackets() const
{
    std::vector<std::vector<std::uint8_t>> packets;
    // One entry per recorded MIDI event, in the order the events were recorded since the last
    // clearRecord().
    for (const MidiWorld::Event& event : world->packets())
        packets.push_back(event.bytes);
    return packets;
}

std::string PhantomWindowTest::nameAt(std::int64_t bank, std::int64_t program) const
{
    // at() throws for a bank index outside DATA, so a wrong index fails the test instead of
    // reading past the banks.
    return PhantomTestData::nameIn(collection().DATA.at(static_cast<std::size_t>(bank)), program);
}

void PhantomWindowTest::selectRows(const std::vector<std::int64_t>& rows)
{
    PhantomListModel& list = *PhanSnd().PCON().Combo_Prog().listModel();
    // Clearing the selection first means that afterwards exactly the given rows are selected, and
    // nothing is left over from earlier selections.
    list.select(-1);
    for (const std::int64_t row : rows)
        list.setSelected(row, true);
}

QImage PhantomWindowTest::grab(QWidget& widget) const
{
    // Converted to RGB32 so that pixel values compare the same whatever format grab() returned.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
