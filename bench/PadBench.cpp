#include "EditorBenchSetup.h"
#include "performance/PadControl.h"
#include "platform/midi/MidiWorld.h"
#include "sysex/InstrumentHooksSetup.h"

#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

// One drag step of the X-Y pad that changes all four slots: four values set
// on their controls (faces redrawn) and sent as NRPNs into the recording
// MIDI world, then the pad panel repainted offscreen; budget 2 ms.
static void BM_PadDragStepFourSlots(benchmark::State& state)
{
    EditorBenchSetup::prepareControls();
    MidiWorld& world = EditorBenchSetup::openMemoryOutput();
    InstrumentHooksSetup::connect();
    QWidget host;
    auto* pad = new PadControl(&host);
    pad->setGeometry(0, 0, PadControl::kWidth, 360);
    pad->open();
    pad->Set_Preset(5); // cutoff and resonance across, high pass up
    QImage surface(pad->size(), QImage::Format_ARGB32_Premultiplied);
    int x = 10;
    for (auto _ : state) {
        x = x == 10 ? 160 : 10;
        pad->Pad_Drag(x, PadControl::kPadSide - x);
        pad->render(&surface);
        benchmark::DoNotOptimize(surface.constBits());
        world.clearRecord();
    }
}
BENCHMARK(BM_PadDragStepFourSlots)->Unit(benchmark::kMicrosecond);
