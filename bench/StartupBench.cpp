#include "app/EditorStartup.h"

#include <QApplication>
#include <QMainWindow>
#include <benchmark/benchmark.h>

// Start-up to a shown main window; budget 500 ms.
static void BM_StartupToShownMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = EditorStartup::startEditor();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
        window->close();
    }
}
BENCHMARK(BM_StartupToShownMainWindow)->Unit(benchmark::kMillisecond);
