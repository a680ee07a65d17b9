#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <optional>

class Library_Class;

// What the library benchmarks share: libraries of a given size, their store
// written once per size, the load of a store in a process of its own, and the
// ratio of a measured time to packing one program.
namespace LibraryBenchSetup {

// The sizes every library benchmark runs at.
inline constexpr int kSizes[] = { 1000, 10000, 100000 };

// Appends `records` programs of random bytes, spread over `categories` of
// the named categories in turn (26: all of them).
void fill(Library_Class& library, int records, int categories = 26);

// A folder holding the store of a library of `records` programs filled as
// above, and beside it the same programs in one SQLite table; made once per
// size in this run.
QString storeFolder(int records);

// Adds the counters every library benchmark reports: "x_pack", the time of
// one iteration as a multiple of packing one program (measured once in this
// process), so a figure can be read apart from the machine's speed; and
// "us_per_record".
void reportRatios(benchmark::State& state, double secondsPerIteration, int records);

// How one load went in a fresh process.
struct ColdLoad {
    double seconds = 0; // processor time, user and system
    double faults = 0; // minor page faults
    double heldBytes = 0; // resident memory the loaded records hold
    double peakBytes = 0; // the most resident memory the load took
    double records = 0;
    // Of `seconds`, what the library's construction took, as start-up
    // makes it.
    double startupSeconds = 0;
};

// What is loaded in the fresh process: the store as start-up reads it, or
// every row of the SQLite table.
enum class ColdSource { Store, Sqlite };

// Starts this program again to load the folder's store (or table) once and
// report; none when the child failed.
std::optional<ColdLoad> loadInFreshProcess(ColdSource source, const QString& folder);

// How one quit went in a fresh process.
struct Quit {
    double wallSeconds = 0;
    double cpuSeconds = 0; // user and system
    double records = 0;
};

// Starts this program again on a store of its own, a second name of the
// folder's store (which the quit's save replaces, leaving the folder's as it
// is): the library is made as start-up makes it and nothing touches it
// before the quit's save of the store, which is timed. None when the child
// failed.
std::optional<Quit> quitInFreshProcess(const QString& folder);

// The child's side: when the arguments ask for a cold load or a quit, runs
// it, prints the report and answers the exit code; none otherwise.
std::optional<int> runChild(int argc, char** argv);

} // namespace LibraryBenchSetup
