/*
 * Draws the morph graph: one column per parameter the filters leave in, each with three outlined
 * marks at the mother's, the father's and a morph step's value, in the colour of the parameter's
 * group. mh_InitializeMe must run first, since it sizes the work image and fills the colours.
 * mh_SetGraph then collects the values, mh_SetParams spaces the columns across the width, and
 * mh_PaintGraph paints over the background picture. The finished image is copied into the caller's
 * target.
 */
#include "generators/engine/controls/MorphGraph.h"

#include "generators/engine/GeneratParClass.h"
#include "generators/engine/MorpherModule.h"
#include "generators/engine/controls/GeneratorArtwork.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"

#include <QPainter>

namespace {

// The named groups' colours, 0..20; 21..31 repeat those of 1..11.
constexpr std::array<QRgb, 21> kGroupColours { 0xFFFFFF, 0x11EEE9, 0xEDCE96, 0xFF8000, 0xFFFF00, 0x00FFFF, 0x00FF40,
    0xFD93BB, 0xFF8040, 0xC0C0C0, 0x20B7FF, 0xFFA54A, 0x35FF35, 0xFF9DCE, 0x9F9FFF, 0xC2BFF0, 0xF0F000, 0xCCCCFF,
    0xDDEEEA, 0xC0C0C0, 0xC0C0C0 };
// Colours 21 to 31 copy those of 1 to 11.
constexpr int kRepeatedFrom = 21;
constexpr int kRepeatedLast = 31;
// Colours 32 to 127 form a ramp rather than a table.
constexpr int kFilledLast = 127;
// Bytes of parameters whose range reaches this are drawn at half height.
constexpr std::int64_t kHalvedFromMax = 128;

} // namespace

// Only a reference to the engine is kept, so the engine must outlive the graph. Every colour stays
// black until mh_InitializeMe.
MorphGraph::MorphGraph(const GeneratParClass& engine)
    : engine_(engine)
{
    mh_Kolory.fill(QColor(Qt::black));
}

void MorphGraph::mh_InitializeMe(int left, int top, int width, int height)
{
    mh_Left = left;
    mh_Top = top;
    mh_Width = width;
    mh_Height = height;
    mh_PPP_image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    mh_PPP_image.fill(Qt::black);
    for (int i = 0; i < static_cast<int>(kGroupColours.size()); ++i)
        mh_Kolory[static_cast<std::size_t>(i)] = QColor::fromRgb(kGroupColours[static_cast<std::size_t>(i)]);
    for (int i = kRepeatedFrom; i <= kRepeatedLast; ++i)
        mh_Kolory[static_cast<std::size_t>(i)] = mh_Kolory[static_cast<std::size_t>(i - kRepeatedFrom + 1)];
    // The name characters (group 100) fall in this ramp.
    for (int i = kRepeatedLast + 1; i <= kFilledLast; ++i)
        mh_Kolory[static_cast<std::size_t>(i)] = QColor(2 * i, 2 * i, 256 - 2 * i);
}

void MorphGraph::mh_SetGraph(QImage& target, int pos)
{
    // Leaves the target untouched when not initialised, when the slot is out of range, or when an
    // image or the parameter table is missing.
    if (mh_PPP_image.isNull() || pos < 0 || pos >= static_cast<int>(MorpherModule::kMorpherSlots))
        return;
    const TZ_program::Image* a = GeneratParClass::wholeImage(engine_.MOM_P12.get());
    const TZ_program::Image* b = GeneratParClass::wholeImage(engine_.DAD_P12.get());
    const TZ_program::Image* step
        = GeneratParClass::wholeImage(MorpherModule::Morphers[static_cast<std::size_t>(pos)].get());
    const auto& table = Vozavor_DI1_Module::ParV;
    if (!a || !b || !step || table.size() < InstrumentNumbers::kImageLength)
        return;

    mh_Par_MA.clear();
    mh_Par_DA.clear();
    mh_Par_RA.clear();
    mh_Par_G.clear();
    for (std::int64_t i = 0; i <= engine_.GenPar_Count; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // Excluded rows get no column, so the spacing depends on how many rows remain.
        if (engine_.GF_FILTER[row] != 0)
            continue;
        const auto k = static_cast<std::size_t>(engine_.GenPar_Inx[row]);
        const ParameterDescriptor* descriptor = table[k].get();
        if (!descriptor)
            return;
        mh_Par_G.push_back(descriptor->Group);
        // Values are used directly as y positions from the top. A parameter with a Max of 127 is
        // drawn at its value, while one with a Max of 255 and a value of 200 is drawn at 100.
        const int divisor = descriptor->Max < kHalvedFromMax ? 1 : 2;
        mh_Par_MA.push_back((*a)[k] / divisor);
        mh_Par_DA.push_back((*b)[k] / divisor);
        mh_Par_RA.push_back((*step)[k] / divisor);
    }
    mh_SetParams();
    mh_PaintGraph(target);
}

void MorphGraph::mh_SetParams()
{
    mh_Par_End = static_cast<int>(mh_Par_MA.size()) - 1;
    // For example, a width of 607 with 101 entries gives columns about 6.01 pixels wide; no
    // entries give 0.
    mh_Spacer = mh_Par_End < 0 ? 0.0F : static_cast<float>(mh_Width) / static_cast<float>(mh_Par_End + 1);
}

void MorphGraph::mh_PaintGraph(QImage& target)
{
    // Fewer than two entries paint nothing, and the target keeps its old picture.
    if (mh_Par_End < 1 || mh_PPP_image.isNull())
        return;
    QPainter g(&mh_PPP_image);
    // Source mode lets the background replace every pixel, wiping the previous marks.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(0, 0, GeneratorArtwork::picture(GeneratorArtwork::kMorphPic));
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.setBrush(Qt::NoBrush);
    // An outline of the column's width: the right and bottom edges lie on the
    // last pixel inside it.
    const qreal width = static_cast<qreal>(mh_Spacer) - 1.0;
    const auto mark = [&](qreal x, int y) { g.drawRect(QRectF(x, y, width, kMarkHeight - 1)); };
    for (int n = 0; n <= mh_Par_End; ++n) {
        const auto entry = static_cast<std::size_t>(n);
        const std::int64_t group = mh_Par_G[entry];
        const QColor colour
            = group >= 0 && group < kColourCount ? mh_Kolory[static_cast<std::size_t>(group)] : QColor(Qt::black);
        // A width of 0 gives a one-pixel cosmetic pen. Groups outside the colour table are drawn
        // in black.
        g.setPen(QPen(colour, 0));
        const qreal x = static_cast<qreal>(static_cast<float>(n) * mh_Spacer);
        mark(x, mh_Par_MA[entry]);
        mark(x, mh_Par_DA[entry]);
        mark(x, mh_Par_RA[entry]);
    }
    g.end();

    QPainter out(&target);
    // Source mode replaces the target's pixels at the origin instead of blending over them.
    out.setCompositionMode(QPainter::CompositionMode_Source);
    out.drawImage(0, 0, mh_PPP_image);
}
