/*
 * Times writing and reading a snapshot file of 10,000 random programs. fill clears the snapshot
 * store and adds 10,000 programs whose bytes come from a seeded generator. The save benchmark
 * serializes the store and writes it under a temporary preferences root. The load benchmark
 * serializes once, then clears the store and reloads from those bytes on each iteration. Both
 * leave the store empty.
 */
#include "model/ProgramImageLayout.h"
#include "platform/PreferencesFolder.h"
#include "sysex/QSnapShots.h"
#include "sysex/RUD_FileL_Module.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kSnapshots = 10000;

void fill()
{
    QSnapShots::Clear();
    std::mt19937 random(13);
    TZ_program program;
    TZ_program::Image image(ProgramImageLayout::kImageSize);
    // Every byte is masked to 0..127, and one program object is refilled and added on each pass.
    for (int i = 0; i < kSnapshots; ++i) {
        for (auto& byte : image)
            byte = static_cast<std::uint8_t>(random() & 0x7F);
        program.SetData(image);
        QSnapShots::AddSnapShot(program);
    }
}

} // namespace

// The snapshot file of 10,000 snapshots, collected and written through the
// atomic writer from the collected bytes, as the file save does; budget
// 100 ms.
static void BM_SaveSnapshotsOf10000(benchmark::State& state)
{
    QTemporaryDir dir;
    // The redirect keeps the file under the temporary folder; the previous root is put back after
    // the loop.
    const QString previous = PreferencesFolder::redirectRoot(dir.path());
    fill();
    for (auto _ : state) {
        const std::string data = RUD_FileL_Module::Save_Snap_File_Data();
        const FileWriteResult result = PreferencesFolder::save(QStringLiteral("snapshots.qvm5_lib"),
            QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size())));
        if (!result)
            state.SkipWithError("the file could not be written");
    }
    PreferencesFolder::redirectRoot(previous);
    QSnapShots::Clear();
}
BENCHMARK(BM_SaveSnapshotsOf10000)->Unit(benchmark::kMillisecond);

// That file read into an empty store; budget 100 ms.
static void BM_LoadSnapshotsOf10000(benchmark::State& state)
{
    fill();
    const std::string data = RUD_FileL_Module::Save_Snap_File_Data();
    for (auto _ : state) {
        // Clearing first means each load starts from an empty store.
        QSnapShots::Clear();
        if (!RUD_FileL_Module::Load_Snap_File(data))
            state.SkipWithError("the file did not load");
    }
    QSnapShots::Clear();
}
BENCHMARK(BM_LoadSnapshotsOf10000)->Unit(benchmark::kMillisecond);
