#include "EditorBenchSetup.h"
#include "model/Declarations.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "shell/OneShotTimer.h"
#include "shell/TestSeams.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/formats/SysexMessages.h"
#include "transfer/PstLoader.h"
#include "transfer/TransferSetup.h"
#include "transfer/TransmitWindow.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <random>
#include <string>

// The Bank Loader's own work for a ten-bank SysEx file: the split, 990
// program messages unpacked into the transfer banks, the summary and one
// bank listed, then the editor's side of sending that bank (99 writes and
// their status lines, without the cable's pacing); budget 375 ms (1% of the
// bank's 37.5 s on a 31,250-baud cable).
static void BM_BankLoaderTenBanksAndOneSent(benchmark::State& state)
{
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    EditorBenchSetup::openMemoryOutput();
    TransferSetup::connect();
    OneShotTimer::driveByHand(true);
    std::mt19937 random(11);
    std::string file;
    for (std::int64_t bank = 0; bank < InstrumentNumbers::kBankCount; ++bank) {
        for (std::int64_t k = 0; k < InstrumentNumbers::kProgramsPerBank; ++k) {
            std::string image(InstrumentNumbers::kImageLength, '\0');
            for (char& byte : image)
                byte = static_cast<char>(random() % 100);
            file += SysexMessages::programWrite(image, bank, k);
        }
    }
    // The Transmit window runs its ticks at once instead of waiting on them.
    const auto previous = TestSeams::modalRun.current();
    TestSeams::modalRun = [](QDialog& dialog) {
        TransmitController& transmit = static_cast<TransmitWindow&>(dialog).controller();
        for (std::int64_t k = 1; k <= InstrumentNumbers::kProgramsPerBank; ++k)
            transmit.TimerFire_Action();
        transmit.PushClose_Action();
    };

    for (auto _ : state) {
        RUD_FileL_Module::SortSysexFile(file);
        PstLoaderWindow& loader = PstLoader();
        loader.Load_SysexToBanks("ten banks", -1);
        loader.button_Source(4);
        loader.button_Destination(4);
        loader.PushSend_Action();
        benchmark::DoNotOptimize(loader.destin_Bank);
        delete &loader;
    }
    TestSeams::modalRun = previous;
    OneShotTimer::driveByHand(false);
}
BENCHMARK(BM_BankLoaderTenBanksAndOneSent)->Unit(benchmark::kMillisecond);
