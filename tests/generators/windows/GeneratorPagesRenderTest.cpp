#include "FixedSeedRandom.h"
#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"
#include "generators/windows/GeneticsPageSetup.h"
#include "generators/windows/PM_lock_Class.h"
#include "generators/windows/PatchMakerSelector.h"
#include "generators/windows/PatchMakerWindow.h"
#include "generators/windows/ProgramRowsList.h"
#include "generators/windows/SndMutCont.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiLampsLink.h"
#include "midi/windows/MIDIIndicator.h"
#include "widgets/ArrowButton.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

namespace {

using GeneratorPagesRender = MainWindowRender;

void clickRow(ZubGridCont& grid, int row)
{
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(40, row * grid.RowHeight + grid.RowHeight / 2));
}

void clickRow(ProgramRowsList& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 1)).center());
}

// A wheel step towards the user, which walks forward.
void wheelDown(QWidget& widget)
{
    const QPointF at(10, widget.height() / 2);
    QWheelEvent event(
        at, widget.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// The page as it first opens: programs A and B of its starting preset, the
// series between them and the slider at its starting step.
TEST_F(GeneratorPagesRender, TheMorpherPageLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    choose(window, u"OptionsMorpher");
    EXPECT_TRUE(RenderComparison::matchesStored(shown(window), QStringLiteral("morpher-page")));
}

TEST_F(GeneratorPagesRender, TheGeneticsPageWithOffspringLooksAsStored)
{
    FixedSeedRandom random(3);
    EditXWindow& window = startEditorAndWaitForTheMenus();
    // Auditions need an output to go to; one is chosen as in the MIDI setup,
    // so the chosen offspring becomes the edit buffer the picture shows.
    MidiWorld::EndpointProperties synth;
    synth.model = "Synth";
    synth.name = "Port A";
    world.addDestination(synth);
    MIDI_OSX_Module::GetDeviceNamesOSX();
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    choose(window, u"OptionsProgramGenetics");
    SndMutCont& page = *GeneticsPageSetup::page();
    // Mother and father chosen by a click on their rows, offspring bred by
    // "Mix", three of them moved to the top list and a fourth chosen.
    clickRow(page.PrGM(), 2);
    clickRow(page.PrGD(), 5);
    QTest::mouseClick(page.ButGen(0), Qt::LeftButton, {}, QPoint(10, 8));
    for (int row : { 3, 8, 15 }) {
        clickRow(page.Kids(), row);
        QTest::mouseClick(&page.AButton(), Qt::LeftButton, {}, page.AButton().rect().center());
    }
    clickRow(page.Kids(), 6);
    // The auditions light the MIDI lamps, which go dark on a real timer: the
    // picture is of the page once they have, however long the clicks took.
    if (auto* lamps = dynamic_cast<MIDIIndicator*>(&MidiLampsLink::slot.current())) {
        lamps->Timer_IN_Action();
        lamps->Timer_KBD_Action();
        lamps->Timer_OUT_Action();
    }
    EXPECT_TRUE(RenderComparison::matchesStored(shown(window), QStringLiteral("genetics-page")));
}

TEST_F(GeneratorPagesRender, ThePatchMakerLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    choose(window, u"SoundGeneratorsPatchMaker");
    QWidget* shownMaker = theOtherShownWindow();
    ASSERT_EQ(shownMaker, &PatchMaker());
    PatchMakerWindow& maker = PatchMaker();
    // Two programs further on for one section, by the wheel the status line
    // names, and the arpeggiator's padlock closed.
    for (int step = 0; step < 2; ++step)
        wheelDown(*maker.GroupPrgA(3));
    QTest::mouseClick(&maker.ARPX_L(), Qt::LeftButton, {}, maker.ARPX_L().rect().center());
    // The changed patch goes out once the wheel has rested.
    passTime(PatchMakerWindow::kSendDelayMs + 100);
    EXPECT_TRUE(RenderComparison::matchesStored(shown(maker), QStringLiteral("patch-maker")));
}

} // namespace
