#include "platform/widgets/Artwork.h"
#include "widgets/Back_Module.h"
#include "widgets/WidgetArtwork.h"

#include <benchmark/benchmark.h>

// Drawing every picture of the drawn widgets and the editor background, then
// composing the four shared backgrounds: the first step of start-up, which
// has to stay well inside the start-up budget; budget 50 ms.
static void BM_WidgetArtworkAndEditorBackground(benchmark::State& state)
{
    for (auto _ : state) {
        // Registering afresh drops the drawn pictures, so each round draws
        // them all again.
        WidgetArtwork::registerPictures(WidgetArtwork::Registration::ReplaceExisting);
        for (const WidgetArtwork::Picture& picture : WidgetArtwork::pictures())
            benchmark::DoNotOptimize(Artwork::picture(picture.name));
        Back_Module::SetEditBack();
        benchmark::DoNotOptimize(Back_Module::di1_back);
    }
}
BENCHMARK(BM_WidgetArtworkAndEditorBackground)->Unit(benchmark::kMillisecond);
