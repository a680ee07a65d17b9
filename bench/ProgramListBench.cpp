#include "model/Declaration_Module.h"
#include "model/TZ_program.h"
#include "widgets/Zub_ProgListCont.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

// One repaint of a bank page list: 230 x 399, 99 expanded rows of a full
// bank, scrolled into the middle with a row selected. The bank page repaints
// two of them on every choice; budget 2 ms.
static void BM_ProgramListRepaint(benchmark::State& state)
{
    for (std::size_t p = 0; p < 99; ++p) {
        auto program = std::make_shared<TZ_program>();
        program->INITIALIZE();
        program->SetNameA("Bench " + std::to_string(p));
        Declaration_Module::QVM_PROG[0][p] = program;
    }
    Zub_ProgListCont list;
    list.setGeometry(0, 0, 230, 399);
    list.open();
    list.Index = 0;
    list.get_Bank = [&list](int row) { return list.BN.at(static_cast<std::size_t>(row)); };
    list.get_Prog = [&list](int row) { return list.PR.at(static_cast<std::size_t>(row)); };
    list.Populate_Bank(0);
    list.SetPosition(40);
    list.ListIndex(44);
    QImage target(230, 399, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter g(&target);
        list.RePaint(g);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_ProgramListRepaint)->Unit(benchmark::kMillisecond);
