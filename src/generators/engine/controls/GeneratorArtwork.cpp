#include "generators/engine/controls/GeneratorArtwork.h"

#include "generators/engine/controls/MorphPicArtwork.h"

namespace GeneratorArtwork {

namespace {

ArtworkSet& set()
{
    static ArtworkSet table { {
        { { kMorphPic, MorphPicArtwork::kSize }, &MorphPicArtwork::paintMorphPic },
    } };
    return table;
}

} // namespace

const std::vector<Picture>& pictures()
{
    return set().pictures();
}

void registerPictures(Registration registration)
{
    set().registerPictures(registration);
}

QImage picture(const char* name)
{
    return set().picture(name);
}

} // namespace GeneratorArtwork
