#include "EditorBenchSetup.h"

#include "controls/EditACon.h"
#include "controls/EditorPanelsSurface.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

// The voice page as the main window hosts it, arranged with index 0 on a
// 1110 x 634 page: every group but 5 and both envelope graphs shown.
struct VoicePage {
    QWidget window;
    EditACon* page = nullptr;
    EditorPanelsSurface surface;
};

VoicePage& voicePage()
{
    static VoicePage* made = [] {
        EditorBenchSetup::prepareControls();
        auto* v = new VoicePage;
        v->window.resize(1150, 746);
        v->page = new EditACon(&v->window);
        v->page->setBounds(20, 112, 1110, 634);
        v->page->open();
        v->surface.attachVoicePage(v->page);
        EditorSurface::install(&v->surface);
        v->page->ArrangeMe(0);
        return v;
    }();
    return *made;
}

} // namespace

// A whole-program display reaching every shown panel and both graphs, then
// one offscreen repaint of the whole page.
static void BM_RepaintWholeVoicePage(benchmark::State& state)
{
    VoicePage& v = voicePage();
    QImage target(v.page->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Declaration_Module::EVL_EDIT.Display_Sound();
        QPainter painter(&target);
        v.page->render(&painter);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RepaintWholeVoicePage)->Unit(benchmark::kMillisecond);
