/*
 * Holds the morph picture in a table of its name, its size and the function that paints it; the
 * header's lookups are generated from this table.
 */
#include "generators/engine/controls/GeneratorArtwork.h"

#include "generators/engine/controls/MorphPicArtwork.h"

namespace GeneratorArtwork {

namespace {

// The table is built on first use.
ArtworkSet& set()
{
    static ArtworkSet table { {
        { { kMorphPic, MorphPicArtwork::kSize }, &MorphPicArtwork::paintMorphPic },
    } };
    return table;
}

} // namespace

AS1_ARTWORK_CALLS(set);

} // namespace GeneratorArtwork
