/*
 * Times two template-window paths: painting the arpeggiator template list, and loading and saving
 * a filter template store. The paint benchmark fills the arpeggiator family with eight all-zero
 * images, selects row 3, and installs a caption callback that counts its calls. It renders into an
 * image on each iteration and reports captions per paint. The store benchmark adds 1,000 filter
 * templates under a temporary preferences root and saves once. Each iteration then clears the
 * family, loads it back and saves again. Both clear their family on exit.
 */
#include "platform/PreferencesFolder.h"
#include "sysex/Seq_Module.h"
#include "templates/ArpGridCont.h"
#include "templates/TemplateWindow.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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
    // Column 0 is the 1-based row number; columns 3 and above gain a leading "*" on rows 0, 3, 6
    // and so on. For example, row 3 gives "4" and "*120 BPM  : 1/16 Full".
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
    // The total number of callback calls divided by the iteration count gives the average number
    // of captions asked for per render.
    state.counters["captions per paint"] = static_cast<double>(captions) / static_cast<double>(state.iterations());
    Seq_Module::clearTemplates(TemplateFamilyTable::Family::Arpeggiator);
}
BENCHMARK(BM_PaintTemplateList)->Unit(benchmark::kMicrosecond);

// A filter window's store of 1,000 templates read into the collection and
// written back, atomically, as the window's creation and the quit do.
void BM_LoadAndSaveTemplateStore(benchmark::State& state)
{
    QTemporaryDir root;
    const QString previous = PreferencesFolder::redirectRoot(root.path());
    using TemplateFamilyTable::Family;
    Seq_Module::clearTemplates(Family::Filter);
    TZ_program::Image image(1024, 0);
    for (int k = 0; k < 1000; ++k) {
        // Byte 107 cycles through 'A'..'Z', so template 27 gets 'B'; the templates differ only
        // there.
        image[107] = static_cast<std::uint8_t>('A' + k % 26);
        Seq_Module::FltTemp_Add(image);
    }
    TemplateWindow window(Family::Filter);
    // Saved once before the loop, so the first PreLoad_Lib has a stored file to read.
    window.PreSave_Lib();
    for (auto _ : state) {
        // Clearing before each load keeps the family from holding earlier entries when it is read
        // back.
        Seq_Module::clearTemplates(Family::Filter);
        window.PreLoad_Lib();
        const QuitSavesLink::Outcome outcome = window.PreSave_Lib();
        benchmark::DoNotOptimize(outcome.result.ok);
    }
    // The count reported is the family's size after the last save.
    state.counters["templates"] = static_cast<double>(Seq_Module::FLT_COL_count);
    Seq_Module::clearTemplates(Family::Filter);
    PreferencesFolder::redirectRoot(previous);
}
BENCHMARK(BM_LoadAndSaveTemplateStore)->Unit(benchmark::kMillisecond);

} // namespace
