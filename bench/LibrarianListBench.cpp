#include "EditorBenchSetup.h"
#include "LibraryBenchSetup.h"
#include "base/DOZ_FileTypes.h"
#include "base/Migration_Module.h"
#include "librarian/LibrarianSetup.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/P_BANK.h"
#include "library/core/Library_Class.h"
#include "model/TZ_program.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <chrono>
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

namespace {

// The librarian as start-up connects it, over a library of `records`
// programs spread over `categories` categories; the window is opened by the
// benchmark.
class Librarian {
public:
    Librarian(int records, int categories)
    {
        DOZ_FileTypes::_Initialize();
        EditorBenchSetup::fillBankStore();
        LibrarianSetup::connect();
        NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
        LibraryBenchSetup::fill(*NewLibrary_Module::PLIB, records, categories);
        Migration_Module::QUITED = false;
    }
    ~Librarian()
    {
        close();
        NewLibrary_Module::PLIB.reset();
    }
    Librarian(const Librarian&) = delete;
    Librarian& operator=(const Librarian&) = delete;

    // Opened as its menu item opens it, then every pending event handled:
    // the window is painted.
    P_BANKWindow& open()
    {
        P_BANKWindow& window = P_BANK();
        QApplication::processEvents();
        return window;
    }
    void close()
    {
        if (!P_BANKExists())
            return;
        // Only the quit closes the window for good.
        Migration_Module::QUITED = true;
        P_BANK().close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        Migration_Module::QUITED = false;
    }
};

// The time of one round of `work`, measured by hand so the ratio counters
// can be reported.
template <typename Work> void timed(benchmark::State& state, int records, Work work)
{
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds += took.count();
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    LibraryBenchSetup::reportRatios(state, seconds / n, records);
}

// The library's sizes with its programs over all 26 categories, and the
// largest in one category.
void sizes(benchmark::internal::Benchmark* bench)
{
    for (const int records : LibraryBenchSetup::kSizes)
        bench->Args({ records, 26 });
    bench->Args({ LibraryBenchSetup::kSizes[2], 1 });
}

} // namespace

// Opening the librarian window until its rows are painted; budget 50 ms at
// every size.
static void BM_LibrarianOpen(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    Librarian librarian(records, static_cast<int>(state.range(1)));
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(&librarian.open());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds += took.count();
        librarian.close();
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    LibraryBenchSetup::reportRatios(state, seconds / n, records);
}
BENCHMARK(BM_LibrarianOpen)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// A click on a category's name in the open librarian until the new rows
// are painted, between two categories (with one category, between it and
// an empty one); budget 50 ms.
static void BM_LibrarianCategorySwitch(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    Librarian librarian(records, static_cast<int>(state.range(1)));
    P_BANKWindow& window = librarian.open();
    window.Event_Activate();
    std::int64_t next = 1;
    timed(state, records, [&] {
        window.CatBox_MouseDown_Name(next);
        QApplication::processEvents();
        next = next == 0 ? 1 : 0;
    });
}
BENCHMARK(BM_LibrarianCategorySwitch)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// One page down the shown category's rows until they are painted, back to
// the top at the end; budget 50 ms.
static void BM_LibrarianScroll(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    Librarian librarian(records, static_cast<int>(state.range(1)));
    P_BANKWindow& window = librarian.open();
    window.Event_Activate();
    QScrollBar* bar = window.LibGrid()->verticalScrollBar();
    timed(state, records, [&] {
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        QApplication::processEvents();
    });
}
BENCHMARK(BM_LibrarianScroll)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
