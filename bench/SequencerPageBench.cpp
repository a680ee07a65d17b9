#include "EditorBenchSetup.h"

#include "controls/EditorPanelsSurface.h"
#include "midi/MidiService.h"
#include "model/Declaration_Module.h"
#include "model/TZ_program.h"
#include "platform/midi/MidiWorld.h"
#include "sequencer/SeqEditCon.h"
#include "sysex/InstrumentHooksSetup.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

namespace {

// The sequencer page at 1100 x 700 on the main window's editor surface, with
// a sequence of notes, ties and rests.
struct SequencerPage {
    SeqEditCon* page = nullptr;
    EditorPanelsSurface surface;
};

SequencerPage& sequencerPage()
{
    static SequencerPage* made = [] {
        EditorBenchSetup::prepareControls();
        // The messages go to the in-memory MIDI platform.
        MidiService::instance().setPlatform(std::make_unique<MidiWorld>());
        InstrumentHooksSetup::connect();
        auto* s = new SequencerPage;
        s->page = new SeqEditCon;
        s->page->open();
        s->page->setBounds(0, 0, 1100, 700);
        s->surface.attachSequencerPage(s->page, s->page);
        EditorSurfaceLink::slot.install(&s->surface);
        TZ_program::Image& image = Declaration_Module::EVL_EDIT.image();
        image[95] = 63;
        for (std::size_t s = 0; s < 64; ++s) {
            image[128 + s] = static_cast<std::uint8_t>((s % 4 == 1 ? 0x80 : 0) | (48 + s % 24));
            image[192 + s] = static_cast<std::uint8_t>(0x80 | (s % 7 == 0 ? 0 : 20 + s));
        }
        return s;
    }();
    return *made;
}

} // namespace

// The whole page from the edit buffer, then one offscreen repaint of it.
static void BM_RepaintWholeSequencerPage(benchmark::State& state)
{
    SequencerPage& s = sequencerPage();
    QImage target(s.page->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Declaration_Module::EVL_EDIT.Update_Sequencer();
        QPainter painter(&target);
        s.page->render(&painter);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RepaintWholeSequencerPage)->Unit(benchmark::kMillisecond);

// One step of a pitch drag as the grid makes it: the undo push, the store,
// the NRPN to the output and the step's column.
static void BM_GridDragStep(benchmark::State& state)
{
    SequencerPage& s = sequencerPage();
    std::int64_t note = 40;
    for (auto _ : state) {
        note = note == 40 ? 41 : 40;
        Declaration_Module::EVL_EDIT.UNDO_Set_Key(8, note);
        s.page->SqS_Surf()->Set_NoteValue(8, note, true);
    }
}
BENCHMARK(BM_GridDragStep)->Unit(benchmark::kMicrosecond);

// One position of a velocity drag in the lane as the lane makes it: the undo
// push, the store, the NRPN to the output, the step's column, and the lane's
// copy of its strip to the screen.
static void BM_LaneDragStep(benchmark::State& state)
{
    SequencerPage& s = sequencerPage();
    SqS_Velocity_Control& lane = *s.page->SqS_Vel();
    QImage screen(lane.size(), QImage::Format_ARGB32_Premultiplied);
    std::int64_t velocity = 40;
    for (auto _ : state) {
        velocity = velocity == 40 ? 41 : 40;
        Declaration_Module::EVL_EDIT.UNDO_Set_Vel(8);
        lane.Set_Value(8, velocity, true, true);
        QPainter painter(&screen);
        lane.render(&painter);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_LaneDragStep)->Unit(benchmark::kMicrosecond);
