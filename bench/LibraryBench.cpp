#include "library/LibraryEditorActions.h"
#include "library/core/Library_Class.h"
#include "model/ProgramImageLayout.h"
#include "platform/PreferencesFolder.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kRecords = 10000;

// 10,000 records of random bytes spread over the 26 named categories.
void fill(Library_Class& library)
{
    std::mt19937 random(11);
    TZ_program::Image record(ProgramImageLayout::kImageSize);
    for (int i = 0; i < kRecords; ++i) {
        for (auto& byte : record) {
            byte = static_cast<std::uint8_t>(random() & 0x7F);
        }
        library.AddItem(record, i % Library_Class::kNamedCount);
    }
}

} // namespace

// Collecting the library container and writing it to its store through the
// atomic writer, as the quit does; budget 100 ms.
static void BM_SaveLibraryOf10000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString previous = PreferencesFolder::redirectRoot(dir.path());
    Library_Class library;
    fill(library);
    LibraryEditorActions actions;
    for (auto _ : state) {
        if (!actions.writeStore(library.file_Collect()).ok) {
            state.SkipWithError("the store could not be written");
        }
    }
    PreferencesFolder::redirectRoot(previous);
}
BENCHMARK(BM_SaveLibraryOf10000)->Unit(benchmark::kMillisecond);

// Reading that container into an empty library; budget 100 ms.
static void BM_LoadLibraryOf10000(benchmark::State& state)
{
    std::string data;
    {
        Library_Class library;
        fill(library);
        data = library.file_Collect();
    }
    for (auto _ : state) {
        Library_Class library;
        if (!library.file_Load(data)) {
            state.SkipWithError("the container did not load");
        }
        benchmark::DoNotOptimize(library.getCatSize(0));
    }
}
BENCHMARK(BM_LoadLibraryOf10000)->Unit(benchmark::kMillisecond);
