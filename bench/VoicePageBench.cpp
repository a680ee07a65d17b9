#include "EditorBenchSetup.h"

#include "controls/EditACon.h"
#include "controls/EditorPanelsSurface.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/formats/SysexMessages.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <string>
#include <vector>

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
        EditorSurfaceLink* before = EditorSurfaceLink::slot.install(&v->surface);
        v->page->ArrangeMe(0);
        EditorSurfaceLink::slot.install(before);
        return v;
    }();
    return *made;
}

// The page's surface is installed only while a benchmark of it runs, so that
// a benchmark run after it draws nothing it does not ask for.
class PageShown {
public:
    explicit PageShown(VoicePage& v)
        : before_(EditorSurfaceLink::slot.install(&v.surface))
    {
    }
    ~PageShown() { EditorSurfaceLink::slot.install(before_); }
    PageShown(const PageShown&) = delete;
    PageShown& operator=(const PageShown&) = delete;

private:
    EditorSurfaceLink* before_;
};

} // namespace

// A whole-program display reaching every shown panel and both graphs, then
// one offscreen repaint of the whole page.
static void BM_RepaintWholeVoicePage(benchmark::State& state)
{
    VoicePage& v = voicePage();
    PageShown shown(v);
    QImage target(v.page->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Declaration_Module::EVL_EDIT.Display_Sound();
        QPainter painter(&target);
        v.page->render(&painter);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RepaintWholeVoicePage)->Unit(benchmark::kMillisecond);

// A received edit-buffer dump routed into the edit buffer and onto the voice
// page, then the page repainted offscreen, with a different program each
// round: what a program sent from the instrument costs until it is seen.
static void BM_DumpToPaintedVoicePage(benchmark::State& state)
{
    VoicePage& v = voicePage();
    PageShown shown(v);
    Declarations::BuildHeader();
    std::vector<std::string> dumps;
    for (const auto& image : EditorBenchSetup::programs(11, 0x7F)) {
        dumps.push_back(SysexMessages::editBufferDump(image));
    }
    QImage target(v.page->size(), QImage::Format_ARGB32_Premultiplied);
    std::size_t round = 0;
    for (auto _ : state) {
        RUD_MIDI_Module::MIDIExclRec(dumps[round++ % dumps.size()]);
        QPainter painter(&target);
        v.page->render(&painter);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_DumpToPaintedVoicePage)->Unit(benchmark::kMillisecond);
