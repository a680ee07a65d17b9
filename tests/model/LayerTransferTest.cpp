/*
 * Checks whole-layer transfers of TZ_program. CopyLayer puts one 512-byte half of the image into
 * the namespace-level COPY_Layer clipboard. Fun_SetLayer and Get_Layer_From take a layer from
 * another program but keep some of the target's bytes. All of them are checked with missing and
 * short sources.
 */
#include "SectionTestPrograms.h"
#include "model/MissingObjectError.h"
#include "model/ParameterTable.h"
#include "model/SectionClipboards.h"
#include "model/TZ_program.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

using namespace SectionTestPrograms;
using Declaration_Module::COPY_Layer;

namespace {

class LayerTransfer : public ::testing::Test {
protected:
    void SetUp() override { Vozavor_DI1_Module::Load_DOZ_Parameters(); }
};

std::vector<std::size_t> range(std::size_t first, std::size_t last)
{
    std::vector<std::size_t> bytes(last - first + 1);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

} // namespace

TEST_F(LayerTransfer, LayerCopyReplacesTheClipboardWithOneHalf)
{
    // COPY_Layer is process-wide and must still be empty before the first layer copy.
    EXPECT_TRUE(COPY_Layer.empty());
    const TZ_program a = programWith(patternImage(1));
    const TZ_program b = programWith(patternImage(2));

    a.CopyLayer(0);
    // Half 0 is bytes 0..511 and half 1 is byte 512 to the end.
    EXPECT_EQ(COPY_Layer, TZ_program::Image(a.image().begin(), a.image().begin() + 512));
    b.CopyLayer(1);
    EXPECT_EQ(COPY_Layer, TZ_program::Image(b.image().begin() + 512, b.image().end()));

    // Any other half would read past the image: it is ignored.
    for (const std::int64_t half : { 2, -1 }) {
        a.CopyLayer(half);
        EXPECT_EQ(COPY_Layer, TZ_program::Image(b.image().begin() + 512, b.image().end())) << half;
    }
    const TZ_program half = programWith(patternImage(3, 7, 600));
    // A shorter image makes half 1 throw std::out_of_range, and the clipboard keeps what the last
    // good copy left there.
    EXPECT_THROW(half.CopyLayer(1), std::out_of_range);
    EXPECT_EQ(COPY_Layer, TZ_program::Image(b.image().begin() + 512, b.image().end()));
}

TEST_F(LayerTransfer, TransfersKeepTheNameAndCategoryOrTheSteps)
{
    const TZ_program source = programWith(patternImage(2));

    TZ_program voice = programWith(patternImage(1));
    voice.Fun_SetLayer(&source);
    // Afterwards the target differs from the source only at 106..126, so Fun_SetLayer takes every
    // other byte and keeps those.
    EXPECT_EQ(differences(voice.image(), source.image()), range(106, 126));
    EXPECT_EQ(voice.image()[95], source.image()[95]);

    const TZ_program::Image before = patternImage(1);
    TZ_program withSteps = programWith(before);
    withSteps.Get_Layer_From(&source);
    // Get_Layer_From keeps 128..319 instead. The second check shows that every other byte, 0..127
    // and 320..1023, took a new value.
    EXPECT_EQ(differences(withSteps.image(), source.image()), range(128, 319));
    std::vector<std::size_t> taken = range(0, 127);
    const std::vector<std::size_t> rest = range(320, 1023);
    taken.insert(taken.end(), rest.begin(), rest.end());
    EXPECT_EQ(differences(withSteps.image(), before), taken);
}

TEST_F(LayerTransfer, MissingOrShortSourceChangesNothing)
{
    const TZ_program::Image before = patternImage(1);
    TZ_program target = programWith(before);

    // Get_Layer_From does nothing for a null source, while Fun_SetLayer raises.
    EXPECT_NO_THROW(target.Get_Layer_From(nullptr));
    EXPECT_THROW(target.Fun_SetLayer(nullptr), MissingObjectError);
    const TZ_program noImage;
    EXPECT_THROW(target.Fun_SetLayer(&noImage), MissingObjectError);
    EXPECT_THROW(target.Get_Layer_From(&noImage), MissingObjectError);
    const TZ_program truncated = programWith(patternImage(2, 7, 1000));
    EXPECT_THROW(target.Fun_SetLayer(&truncated), std::out_of_range);
    EXPECT_THROW(target.Get_Layer_From(&truncated), std::out_of_range);
    // No failing call left a partial write in the target.
    EXPECT_EQ(target.image(), before);
}
