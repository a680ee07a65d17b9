#include "performance/GrandPiano_Class.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

// A full repaint of the widest keyboard: all 128 keys into its off-screen
// image and that image onto the widget's surface; budget 2 ms.
static void BM_RepaintWidestKeyboard(benchmark::State& state)
{
    GrandPiano_Class piano;
    piano.setGeometry(0, 0, 1334, 92);
    piano.open();
    for (const int key : { 0, 1, 37, 44, 127 })
        piano.PaintKeyDN(key, false);
    QImage surface(piano.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        piano.render(&surface);
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_RepaintWidestKeyboard)->Unit(benchmark::kMicrosecond);
