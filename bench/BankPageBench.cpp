#include "EditorBenchSetup.h"
#include "library/CatBankCont.h"
#include "library/PRBK_cont.h"
#include "widgets/Zub_ProgListCont.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<PRBK_cont> bankPage()
{
    EditorBenchSetup::fillBankStore();
    auto page = std::make_unique<PRBK_cont>();
    page->setBounds(20, 112, 1060, 588);
    DrawnCanvas::openAll(page.get());
    return page;
}

} // namespace

// The category browser lists one category of the 990 programs; budget 1 ms.
static void BM_BankPageCategoryListing(benchmark::State& state)
{
    const auto page = bankPage();
    CatBankCont& browser = *page->CatBank();
    for (auto _ : state) {
        browser.ButC_Changed(24);
        benchmark::DoNotOptimize(browser.PrGD()->Rows);
    }
}
BENCHMARK(BM_BankPageCategoryListing)->Unit(benchmark::kMicrosecond);

// The whole banks page in the expanded view, painted offscreen; budget 10 ms.
static void BM_BankPageRepaintExpanded(benchmark::State& state)
{
    const auto page = bankPage();
    page->BUT_UB_Changed();
    QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_BankPageRepaintExpanded)->Unit(benchmark::kMillisecond);
