#include "librarian/ListBox_ProgLib_Class.h"
#include "library/core/Library_Class.h"
#include "model/TZ_program.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

// Showing a category of 10,000 records in the librarian's library list: the
// fill and the first paint of a 324 x 670 list of expanded rows; budget
// 50 ms.
static void BM_LibraryListShowsLargeCategory(benchmark::State& state)
{
    NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
    TZ_program record;
    record.INITIALIZE();
    for (int k = 0; k < 10000; ++k) {
        record.SetNameA("Bench " + std::to_string(k));
        TZ_program::Image copy = *record.Data;
        NewLibrary_Module::PLIB->AddItem(copy, 0);
    }
    ListBox_ProgLib_Class list;
    list.setGeometry(0, 70, 324, 670);
    list.getParentHeight = [] { return 760; };
    QImage target(324, 670, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        list.fun_DisplayCat(0);
        list.render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
    NewLibrary_Module::PLIB.reset();
}
BENCHMARK(BM_LibraryListShowsLargeCategory)->Unit(benchmark::kMillisecond);
