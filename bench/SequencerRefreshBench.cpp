/*
 * Times how long a received edit-buffer dump takes to pass through the receive path into the edit
 * buffer, the parameter descriptors and the sequencer page's refresh, with every page control
 * swapped for an empty override. NullSequencerPage serves as its own note grid, step ruler,
 * velocity row, length scroller and length group, and owns separate member objects for the
 * velocity lane, slew row and tie row. An EditorPanelsSurface attaches the page and is installed
 * in the editor surface slot for the whole benchmark, and the previous link is put back after the
 * loop.
 */
#include "controls/EditorPanelsSurface.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "model/SequencerPageControls.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/formats/SysexMessages.h"

#include <benchmark/benchmark.h>

#include <QObject>
#include <random>
#include <string>

namespace {

// A sequencer page whose controls take every call and draw nothing, so the
// benchmark measures the model's side of the refresh alone.
class NullSequencerPage : public SequencerPageControls,
                          SequencerControls::NoteGrid,
                          SequencerControls::StepRuler,
                          SequencerControls::VelocityRow,
                          SequencerControls::LengthScroller,
                          SequencerControls::LengthGroup {
public:
    // These three get their own objects because their accessors return members rather than this.
    struct Lane : SequencerControls::VelocityLane {
        void Set_Value(std::int64_t, std::int64_t, bool, bool) override { }
        void PaintMe() override { }
        void upDateLen() override { }
        void reDraw() override { }
    };
    struct Slews : SequencerControls::SlewRow {
        void Set_SlewValue(std::int64_t, std::int64_t, bool, bool) override { }
        void Set_AllSlewValues(bool) override { }
        void upDateLen() override { }
        void reDraw() override { }
    };
    struct Ties : SequencerControls::TieRow {
        void Set_TieValue(std::int64_t, std::int64_t, bool, bool) override { }
        void Set_AllTieValues(bool) override { }
        void upDateLen() override { }
        void reDraw() override { }
    };

    // Each accessor for an inherited control returns this, so calls meant for the grid, ruler,
    // row, scroller or group all land on the empty overrides below.
    SequencerControls::NoteGrid* SqS_Surf() override { return this; }
    SequencerControls::StepRuler* SHC() override { return this; }
    SequencerControls::VelocityLane* SqS_Vel() override { return &lane_; }
    SequencerControls::VelocityRow* SqS_CapV() override { return this; }
    SequencerControls::SlewRow* SqS_CapS() override { return &slews_; }
    SequencerControls::TieRow* SqS_CapT() override { return &ties_; }
    SequencerControls::LengthScroller* ScrLen() override { return this; }
    SequencerControls::LengthGroup* GroupSeq() override { return this; }

    void PAINT_NOTE(std::int64_t, bool) override { }
    void upDateLen() override { }
    void PaintMe() override { }
    void SetPosition(std::int64_t) override { }
    void Par_SetValue_SeqLen(std::int64_t, std::int64_t, bool) override { }

private:
    Lane lane_;
    Slews slews_;
    Ties ties_;
};

} // namespace

// A received edit-buffer dump routed into the edit buffer, the descriptors
// and the sequencer page's refresh (against a page that draws nothing): the
// data side of showing a program, budget 1 ms.
static void BM_RouteEditBufferDumpToSequencerPage(benchmark::State& state)
{
    // All setup stays outside the timed loop, so only the routing of the dump is measured.
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    QObject owner;
    NullSequencerPage page;
    EditorPanelsSurface surface;
    surface.attachSequencerPage(&owner, &page);
    // install returns the link it replaces, kept here so it can be put back after the loop.
    EditorSurfaceLink* previous = EditorSurfaceLink::slot.install(&surface);

    // The fixed seed gives the same image on every run, so timings stay comparable.
    std::mt19937 random(5);
    std::string image(InstrumentNumbers::kImageLength, '\0');
    for (char& byte : image) {
        byte = static_cast<char>(random() & 0xFF);
    }
    image[106] = 4; // a named category
    image[95] = 40; // a length within the steps
    const std::string dump = SysexMessages::editBufferDump(image);

    for (auto _ : state) {
        RUD_MIDI_Module::MIDIExclRec(dump);
        benchmark::DoNotOptimize(Declaration_Module::EVL_EDIT.SequencerLen());
    }
    // Restored before surface and page go out of scope, so the slot is not left pointing at a
    // destroyed surface.
    EditorSurfaceLink::slot.install(previous);
}
BENCHMARK(BM_RouteEditBufferDumpToSequencerPage)->Unit(benchmark::kMicrosecond);
