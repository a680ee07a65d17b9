#include "LibraryBenchSetup.h"
#include "library/LibraryEditorActions.h"
#include "library/core/Library_Class.h"
#include "platform/PreferencesFolder.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace {

using LibraryBenchSetup::ColdSource;

// One load of the store per process, and beside it one of the same programs
// from the SQLite table, the two in turn so that both meet the same load of
// the machine. The time reported is the store load's own processor time
// (user and system) in its process; "x_sqlite" is that time as a multiple of
// the SQLite load's, then its page faults and the memory it holds (and held
// at most) as a multiple of the records' bytes.
void coldLoad(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    const QString folder = LibraryBenchSetup::storeFolder(records);
    LibraryBenchSetup::ColdLoad store;
    LibraryBenchSetup::ColdLoad sqlite;
    bool storeFirst = true;
    for (auto _ : state) {
        std::optional<LibraryBenchSetup::ColdLoad> loads[2];
        for (int turn = 0; turn < 2; ++turn) {
            const bool ofStore = (turn == 0) == storeFirst;
            loads[ofStore ? 0 : 1]
                = LibraryBenchSetup::loadInFreshProcess(ofStore ? ColdSource::Store : ColdSource::Sqlite, folder);
        }
        storeFirst = !storeFirst;
        if (!loads[0] || !loads[1] || loads[0]->records != records || loads[1]->records != records) {
            state.SkipWithError("a load in a fresh process failed");
            return;
        }
        state.SetIterationTime(loads[0]->seconds);
        for (auto [sum, load] : { std::pair { &store, &*loads[0] }, std::pair { &sqlite, &*loads[1] } }) {
            sum->seconds += load->seconds;
            sum->faults += load->faults;
            sum->heldBytes += load->heldBytes;
            sum->peakBytes += load->peakBytes;
            sum->startupSeconds += load->startupSeconds;
        }
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double recordBytes = 1024.0 * records;
    LibraryBenchSetup::reportRatios(state, store.seconds / n, records);
    state.counters["x_sqlite"] = store.seconds / sqlite.seconds;
    state.counters["sqlite_ms"] = sqlite.seconds / n * 1e3;
    state.counters["faults"] = store.faults / n;
    state.counters["sqlite_faults"] = sqlite.faults / n;
    state.counters["held_x"] = store.heldBytes / n / recordBytes;
    state.counters["peak_x"] = store.peakBytes / n / recordBytes;
    state.counters["startup_ms"] = store.startupSeconds / n * 1e3;
}

void sizes(benchmark::internal::Benchmark* bench)
{
    for (const int records : LibraryBenchSetup::kSizes)
        bench->Arg(records);
}

// Every size, each run one child process timed by the child; seven runs, of
// which the aggregates are reported.
void freshProcessRuns(benchmark::internal::Benchmark* bench)
{
    sizes(bench);
    bench->UseManualTime()->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

} // namespace

// The store read as start-up reads it (the library's construction, which
// brings every record in), each load in a fresh process beside the SQLite
// reference; budget 100 ms at 10,000, and at most half the reference's time
// ("x_sqlite" 0.5) at every size. "startup_ms" is the construction's part.
// Seven pairs of loads; the median of each figure is the one to read.
static void BM_LoadLibraryCold(benchmark::State& state)
{
    coldLoad(state);
}
BENCHMARK(BM_LoadLibraryCold)->Apply(freshProcessRuns);

// The quit's save of the store through the atomic writer (on a memory-backed
// folder where there is one, so the disk's sync is left out); budget 100 ms
// at 10,000 and 300 ms at 100,000.
static void BM_SaveLibrary(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    const QString folder = LibraryBenchSetup::storeFolder(records) + QStringLiteral("-save");
    QDir().mkpath(folder);
    const QString previous = PreferencesFolder::redirectRoot(folder);
    LibraryEditorActions actions;
    LibraryActionsLink* before = Library_Class::actionsSlot.install(&actions);
    {
        Library_Class library;
        LibraryBenchSetup::fill(library, records);
        double seconds = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            if (!library.PreSave_Lib().ok)
                state.SkipWithError("the store could not be written");
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
            seconds += took.count();
        }
        const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        LibraryBenchSetup::reportRatios(state, seconds / n, records);
    }
    Library_Class::actionsSlot.install(before);
    PreferencesFolder::redirectRoot(previous);
}
BENCHMARK(BM_SaveLibrary)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// The quit after a start whose library nothing touched: the store's save
// through the atomic writer and the library's end, each in a fresh process
// that made its library as start-up does from a store of that size (on a
// memory-backed folder where there is one, so the disk's sync is left out).
// The time is the quit's wall time; "cpu_ms" its processor time. It may take
// no longer than the save alone (BM_SaveLibrary): 300 ms at 100,000.
static void BM_QuitWithUntouchedLibrary(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    const QString folder = LibraryBenchSetup::storeFolder(records);
    double cpuSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        const std::optional<LibraryBenchSetup::Quit> quit = LibraryBenchSetup::quitInFreshProcess(folder);
        if (!quit || quit->records != records) {
            state.SkipWithError("a quit in a fresh process failed");
            return;
        }
        state.SetIterationTime(quit->wallSeconds);
        cpuSeconds += quit->cpuSeconds;
        wallSeconds += quit->wallSeconds;
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    LibraryBenchSetup::reportRatios(state, wallSeconds / n, records);
    state.counters["cpu_ms"] = cpuSeconds / n * 1e3;
}
BENCHMARK(BM_QuitWithUntouchedLibrary)->Apply(freshProcessRuns);
