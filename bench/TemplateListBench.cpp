#include "sysex/Seq_Module.h"
#include "templates/ArpGridCont.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

// The arpeggiator list of a template window: 322 px high, eight templates,
// one selected, dimmed captions in every third row, the bar shown.
void BM_PaintTemplateList(benchmark::State& state)
{
    ArpGridCont list;
    list.setGeometry(0, 0, 341, 322);
    list.open();
    const TZ_program::Image image(1024, 0);
    Seq_Module::clearTemplates(TemplateFamilyTable::Family::Arpeggiator);
    for (int k = 0; k < 8; ++k)
        Seq_Module::ArpTemp_Add(image);
    list.setVisible();
    list.ListIndex(3);
    int captions = 0;
    list.GetCaption = [&captions](int row, int column) -> QString {
        ++captions;
        switch (column) {
        case 0:
            return QString::number(row + 1);
        case 1:
            return QStringLiteral("Acid Line           ");
        case 2:
            return QStringLiteral("Synth Bass");
        case 3:
            return QString(row % 3 == 0 ? "*" : "") + QStringLiteral("120 BPM  : 1/16 Full");
        default:
            return QString(row % 3 == 0 ? "*" : "") + QStringLiteral("Mode: Up + Down");
        }
    };
    QImage target(list.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        list.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["captions per paint"] = static_cast<double>(captions) / static_cast<double>(state.iterations());
    Seq_Module::clearTemplates(TemplateFamilyTable::Family::Arpeggiator);
}
BENCHMARK(BM_PaintTemplateList)->Unit(benchmark::kMicrosecond);

} // namespace
