#include "app/shared/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "controls/ParameterControls.h"
#include "controls/ZubVirCont.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"
#include "model/ValueTexts.h"
#include "platform/Artwork.h"
#include "widgets/Back_Module.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// The editor as start-up leaves it: backgrounds, the parameter table of
// drawn controls, the knob film strip and the edit buffer.
void prepareControls()
{
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    Back_Module::SetEditBack();
    ParameterControls::connect();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Additions_Module::KnobFilmImage = Artwork::picture(QLatin1String(ControlArtwork::kKnobFilm))
                                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Declaration_Module::EVL_EDIT.INITIALIZE();
}

// Two different programs, so that every round changes the values shown.
std::vector<std::vector<std::uint8_t>> programs()
{
    std::mt19937 random(5);
    std::vector<std::vector<std::uint8_t>> images(2, std::vector<std::uint8_t>(1024));
    for (auto& image : images) {
        for (auto& byte : image) {
            byte = static_cast<std::uint8_t>(random() & 0xFF);
        }
    }
    return images;
}

ZubVirCont& controlAt(std::size_t k)
{
    return *ParameterControls::controlAt(static_cast<std::int64_t>(k));
}

} // namespace

// One program shown on all 1024 controls, every visible face drawn afresh
// (the effect knobs' captions included); budget 5 ms, half of the voice
// page's repaint.
static void BM_ShowProgramOnAllControls(benchmark::State& state)
{
    prepareControls();
    const auto images = programs();
    std::size_t round = 0;
    for (auto _ : state) {
        const auto& image = images[round++ % images.size()];
        for (std::size_t k = 0; k < image.size(); ++k) {
            controlAt(k).setValue(image[k], false);
        }
        benchmark::DoNotOptimize(controlAt(2).ImageX.constBits());
    }
}
BENCHMARK(BM_ShowProgramOnAllControls)->Unit(benchmark::kMicrosecond);

// The data side of the same: values, knob frames and value texts, nothing
// drawn; budget 1 ms, the routing budget.
static void BM_ProgramValuesIntoAllControls(benchmark::State& state)
{
    prepareControls();
    const auto images = programs();
    std::size_t round = 0;
    for (auto _ : state) {
        const auto& image = images[round++ % images.size()];
        for (std::size_t k = 0; k < image.size(); ++k) {
            ZubVirCont& control = controlAt(k);
            control.ValueChanging(image[k], Vozavor_DI1_Module::SndValDes(control.Param, image[k]));
        }
        benchmark::DoNotOptimize(controlAt(2).KnobIndex);
    }
}
BENCHMARK(BM_ProgramValuesIntoAllControls)->Unit(benchmark::kMicrosecond);
