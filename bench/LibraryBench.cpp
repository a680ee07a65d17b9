#include "LibraryBenchSetup.h"
#include "library/LibraryEditorActions.h"
#include "library/core/Library_Class.h"
#include "platform/PreferencesFolder.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using LibraryBenchSetup::ColdSource;

// One load per process, five processes; the time reported is the load's own
// processor time (user and system) in its process, beside its page faults
// and the memory it holds as a multiple of the records' bytes.
void coldLoad(benchmark::State& state, ColdSource source)
{
    const int records = static_cast<int>(state.range(0));
    const QString folder = LibraryBenchSetup::storeFolder(records);
    LibraryBenchSetup::ColdLoad sum;
    for (auto _ : state) {
        const std::optional<LibraryBenchSetup::ColdLoad> load = LibraryBenchSetup::loadInFreshProcess(source, folder);
        if (!load || load->records != records) {
            state.SkipWithError("the load in a fresh process failed");
            return;
        }
        state.SetIterationTime(load->seconds);
        sum.seconds += load->seconds;
        sum.faults += load->faults;
        sum.heldBytes += load->heldBytes;
        sum.peakBytes += load->peakBytes;
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double recordBytes = 1024.0 * records;
    LibraryBenchSetup::reportRatios(state, sum.seconds / n, records);
    state.counters["faults"] = sum.faults / n;
    state.counters["held_x"] = sum.heldBytes / n / recordBytes;
    state.counters["peak_x"] = sum.peakBytes / n / recordBytes;
}

void sizes(benchmark::internal::Benchmark* bench)
{
    for (const int records : LibraryBenchSetup::kSizes)
        bench->Arg(records);
}

} // namespace

// The store read as start-up reads it (the library's construction), each
// load in a fresh process; budget 100 ms at 10,000, and at most half the
// time of the SQLite reference below at every size.
static void BM_LoadLibraryCold(benchmark::State& state)
{
    coldLoad(state, ColdSource::Store);
}
BENCHMARK(BM_LoadLibraryCold)
    ->Apply(sizes)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The reference: the same programs read from one SQLite table into blocks
// by category, each load in a fresh process.
static void BM_LoadLibraryColdSqlite(benchmark::State& state)
{
    coldLoad(state, ColdSource::Sqlite);
}
BENCHMARK(BM_LoadLibraryColdSqlite)
    ->Apply(sizes)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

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
    LibraryActions* before = Library_Class::installActions(&actions);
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
    Library_Class::installActions(before);
    PreferencesFolder::redirectRoot(previous);
}
BENCHMARK(BM_SaveLibrary)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
