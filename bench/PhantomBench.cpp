#include "phantom/PhantomClass.h"
#include "phantom/PhantomProgListClass.h"
#include "platform/PreferencesFolder.h"
#include "sysex/RUD_Format.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kBanks = 101; // 9,999 programs

// A collection of 101 banks of random bytes, in a preferences folder of its
// own.
class BenchCollection {
public:
    BenchCollection()
        : previous_(PreferencesFolder::redirectRoot(dir_.path()))
    {
        PreferencesFolder::ensureExists();
        std::mt19937 random(5);
        PhantomStore::Bank bank(PhantomStore::kBankLength);
        for (int k = 1; k < kBanks; ++k) {
            for (auto& byte : bank)
                byte = static_cast<std::uint8_t>(random() & 0x7F);
            collection.add_Bank(bank, "Bank " + std::to_string(k));
        }
        // The export takes the programs shown.
        for (std::int64_t p = 0; p < PhantomClass::kPrograms; ++p)
            collection.working(p).SetData(collection.get_prgData(1, p));
    }
    ~BenchCollection() { PreferencesFolder::redirectRoot(previous_); }

private:
    // Declared first: the collection reads its store from the redirected
    // folder.
    QTemporaryDir dir_;
    QString previous_;

public:
    PhantomClass collection;
};

} // namespace

// Formatting the store and writing it through the atomic writer; budget
// 100 ms.
static void BM_SavePhantomStoreOf101Banks(benchmark::State& state)
{
    BenchCollection bench;
    for (auto _ : state) {
        const FileWriteResult written = bench.collection.saveStore();
        benchmark::DoNotOptimize(written.ok);
    }
}
BENCHMARK(BM_SavePhantomStoreOf101Banks)->Unit(benchmark::kMillisecond);

// Reading the store back into the collection; budget 100 ms.
static void BM_LoadPhantomStoreOf101Banks(benchmark::State& state)
{
    BenchCollection bench;
    bench.collection.saveStore();
    const QString path = PhantomClass::Path_PhantomData();
    for (auto _ : state) {
        const bool taken = bench.collection.PreLoad_PHANTOM(path);
        benchmark::DoNotOptimize(taken);
    }
}
BENCHMARK(BM_LoadPhantomStoreOf101Banks)->Unit(benchmark::kMillisecond);

// Formatting the bank shown as 99 program writes (99 packs and frames), as
// the export does; budget 1 ms.
static void BM_ExportPhantomBank(benchmark::State& state)
{
    BenchCollection bench;
    for (auto _ : state) {
        const bool formatted = bench.collection.Format_PhProgram_Bank(6, true);
        benchmark::DoNotOptimize(formatted);
    }
}
BENCHMARK(BM_ExportPhantomBank)->Unit(benchmark::kMicrosecond);

// Taking a 117,216-byte bank file apart (99 unpacks); budget 1 ms.
static void BM_ImportPhantomBankFile(benchmark::State& state)
{
    BenchCollection bench;
    bench.collection.Format_PhProgram_Bank(6, true);
    std::string file;
    for (const std::string& message : *RUD_Format::Q_BANK_SYX)
        file += message;
    for (auto _ : state) {
        const std::optional<PhantomStore::Bank> bank = PhantomClass::bankOfFile(file);
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(BM_ImportPhantomBankFile)->Unit(benchmark::kMicrosecond);

// Choosing another bank (99 working copies, 99 rows) and painting the
// program list offscreen; budget 10 ms.
static void BM_SelectPhantomBankAndPaintItsList(benchmark::State& state)
{
    BenchCollection bench;
    auto banks = std::make_shared<PhantomListModel>(false);
    auto programs = std::make_shared<PhantomListModel>(true);
    bench.collection.ACTIVE = true;
    bench.collection.populate(banks, programs);
    PhantomProgListClass list;
    list.resize(445, 508);
    list.showList(programs);
    QImage target(list.size(), QImage::Format_ARGB32_Premultiplied);
    std::int64_t bank = 0;
    for (auto _ : state) {
        bank = (bank + 1) % kBanks;
        banks->select(bank);
        list.refresh();
        QPainter painter(&target);
        list.render(&painter);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_SelectPhantomBankAndPaintItsList)->Unit(benchmark::kMillisecond);
