#include "EditorBenchSetup.h"
#include "midi/MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "shell/OneShotTimer.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/formats/SysexMessages.h"
#include "transfer/ReceiveWindow.h"
#include "transfer/WinPrgSend.h"
#include "transfer/WriteDialog.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

constexpr std::int64_t kPrograms = InstrumentNumbers::kProgramsPerBank;

std::string randomImage(unsigned seed)
{
    std::mt19937 random(seed);
    std::string image(InstrumentNumbers::kImageLength, '\0');
    for (char& byte : image)
        byte = static_cast<char>(random() % 100);
    return image;
}

} // namespace

// The Send window's own work for a whole bank: 99 write messages prepared,
// then 99 sends with their lines, list rows and the stores at the finish,
// without the cable's pacing; budget 375 ms (1% of the bank's 37.5 s on a
// 31,250-baud cable).
static void BM_SendWindowWholeBank(benchmark::State& state)
{
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    EditorBenchSetup::openMemoryOutput();
    OneShotTimer::driveByHand(true);
    TZ_program program;
    program.INITIALIZE();
    std::vector<std::int64_t> slotList;
    for (std::int64_t slot = 0; slot < kPrograms; ++slot)
        slotList.push_back(slot);

    for (auto _ : state) {
        WinPrgSend window;
        SendController& send = window.controller();
        send.a_More(true);
        send.fillQueue(2, slotList, [&](std::size_t) { return &program; });
        send.PushOK_Action();
        for (std::int64_t k = 1; k <= kPrograms; ++k)
            send.TimerSpool_Action();
        send.ButDone_Action();
        benchmark::DoNotOptimize(Declaration_Module::QVM_PROG[2][98]);
    }
    OneShotTimer::driveByHand(false);
}
BENCHMARK(BM_SendWindowWholeBank)->Unit(benchmark::kMillisecond);

// The bank receive's own work for a whole bank: 99 dumps unpacked, stored
// and shown on the Receive window, each followed by its next request;
// budget 379 ms (1% of the 99 requests and dumps on the cable).
static void BM_ReceiveWholeBank(benchmark::State& state)
{
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    EditorBenchSetup::openMemoryOutput();
    OneShotTimer::driveByHand(true);
    std::vector<std::string> dumps;
    for (std::int64_t k = 0; k < kPrograms; ++k)
        dumps.push_back(SysexMessages::programWrite(randomImage(static_cast<unsigned>(k)), 7, k));

    for (auto _ : state) {
        ReceiveWindow& window = M_REC();
        window.controller().ShowMe(8);
        window.controller().StartCom_Action();
        for (const std::string& dump : dumps) {
            RUD_MIDI_Module::MIDIExclRec(dump);
            window.controller().Timer1_Action();
        }
        benchmark::DoNotOptimize(Declaration_Module::QVM_PROG[7][98]);
    }
    OneShotTimer::driveByHand(false);
}
BENCHMARK(BM_ReceiveWholeBank)->Unit(benchmark::kMillisecond);

// The write dialog's own work for one program: activation (edit-buffer
// request, name, category and the 99 slot rows), then OK (name, category,
// write message, store, redraws) and the close; budget 3.79 ms (1% of one
// 1184-byte write on a 31,250-baud cable).
static void BM_WriteDialogOneProgram(benchmark::State& state)
{
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    EditorBenchSetup::openMemoryOutput();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    for (std::int64_t k = 0; k < kPrograms; ++k) {
        auto program = std::make_shared<TZ_program>();
        program->INITIALIZE();
        Declaration_Module::QVM_PROG[1][static_cast<std::size_t>(k)] = program;
    }
    Program_Module::Cur_SBn = 1;
    Program_Module::Cur_SPr = 22;

    for (auto _ : state) {
        WriteDialog& dialog = writesnd();
        dialog.Event_Activate();
        dialog.sper().setText(QStringLiteral("Bench Write"));
        dialog.oks_Action();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(Declaration_Module::QVM_PROG[1][22]);
    }
}
BENCHMARK(BM_WriteDialogOneProgram)->Unit(benchmark::kMillisecond);
