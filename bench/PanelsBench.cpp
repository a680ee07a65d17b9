#include "EditorBenchSetup.h"

#include "controls/EditorPanelsSurface.h"
#include "controls/Group_Class.h"
#include "controls/TopFrame.h"
#include "model/Declaration_Module.h"
#include "model/ParameterGroups.h"
#include "model/ParameterTable.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <vector>

namespace {

// The editor's panels as the main window holds them: the top frame with its
// four groups and the voice page's groups in arrangement 0, all shown.
struct Editor {
    QWidget window;
    std::unique_ptr<TopFrame> frame;
    QWidget* voicePage = nullptr;
    std::vector<Group_Class*> panels;
    EditorPanelsSurface surface;
};

Editor& editor()
{
    static Editor* made = [] {
        EditorBenchSetup::prepareControls();

        auto* e = new Editor;
        e->window.resize(1154, 746);
        e->frame = std::make_unique<TopFrame>(&e->window);
        e->frame->setBounds(22, 0, TopFrame::kMostWidth, TopFrame::kHeight);
        e->voicePage = new QWidget(&e->window);
        e->voicePage->setGeometry(20, TopFrame::kHeight, 1114, 634);
        for (const std::int64_t group : EditorSurfaceLink::kVoicePanels) {
            auto* panel = new Group_Class(group, e->voicePage);
            panel->open();
            panel->setPosition(Vozavor_DI1_Module::GrpLEFT.at(group), Vozavor_DI1_Module::GrpTOP.at(group));
            panel->ShowMe();
            e->surface.attachPanel(group, panel);
            e->panels.push_back(panel);
        }
        e->frame->open();
        e->surface.attachTopFrame(e->frame.get());
        for (const std::int64_t group : EditorSurfaceLink::kTopFramePanels) {
            e->panels.push_back(e->frame->ParGroupA(group));
        }
        e->window.show();
        return e;
    }();
    return *made;
}

} // namespace

// One program refreshed into every panel of the voice page and the top frame
// (each control drawn afresh), then every panel composed and painted
// offscreen; budget 10 ms, the voice page's repaint.
static void BM_RefreshAndPaintEveryPanel(benchmark::State& state)
{
    Editor& e = editor();
    const auto images = EditorBenchSetup::programs(7, 0x7F);
    QImage target(e.window.size(), QImage::Format_ARGB32_Premultiplied);
    std::size_t round = 0;
    for (auto _ : state) {
        Declaration_Module::EVL_EDIT.image() = images[round++ % images.size()];
        for (Group_Class* panel : e.panels) {
            panel->ParamS_SetValueS();
        }
        QPainter painter(&target);
        e.window.render(&painter);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RefreshAndPaintEveryPanel)->Unit(benchmark::kMillisecond);
