#include "EditorBenchSetup.h"

#include "app/shared/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "controls/ParameterControls.h"
#include "model/Declaration_Module.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "platform/Artwork.h"
#include "widgets/Back_Module.h"

#include <QImage>
#include <random>

namespace EditorBenchSetup {

void prepareControls()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    Back_Module::SetEditBack();
    ParameterControls::connect();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Additions_Module::KnobFilmImage = Artwork::picture(QLatin1String(ControlArtwork::kKnobFilm))
                                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Declaration_Module::EVL_EDIT.INITIALIZE();
}

std::vector<std::vector<std::uint8_t>> programs(unsigned seed, std::uint8_t mask)
{
    std::mt19937 random(seed);
    std::vector<std::vector<std::uint8_t>> images(2, std::vector<std::uint8_t>(InstrumentNumbers::kImageLength));
    for (auto& image : images) {
        for (auto& byte : image)
            byte = static_cast<std::uint8_t>(random() & mask);
    }
    return images;
}

} // namespace EditorBenchSetup
