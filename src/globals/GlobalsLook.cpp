/*
 * Paints the page's tiled panel ground under a control's rectangle, so the control's face matches
 * the page. tileStart rounds a page coordinate down to the tile grid, and layPanelUnder draws
 * whole tiles from there, shifted by the rectangle's origin.
 */
#include "globals/GlobalsLook.h"

#include "base/widgets/Declaration_Module_Helpers.h"
#include "widgets/ArtPalette.h"
#include "widgets/Back_Module.h"

#include <QPainter>
#include <algorithm>

namespace GlobalsLook {

namespace {

int tileStart(int at)
{
    const int tile = Declaration_Module::kBackgroundTile;
    // Floors to a multiple of the tile for negative values too: with a tile of 8, 13 gives 8 and
    // -3 gives -8, where plain division would give 0.
    return at >= 0 ? at / tile * tile : -((-at + tile - 1) / tile) * tile;
}

} // namespace

void layPanelUnder(QPainter& g, const QRect& place)
{
    // Source mode makes the fill replace the image's pixels, transparency included, instead of
    // blending over them.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.fillRect(QRect(QPoint(), place.size()), QColor::fromRgb(ArtPalette::kPanelInterior));
    const QImage& ground = Back_Module::ParGBack;
    const int tile = Declaration_Module::kBackgroundTile;
    // Without a ground image only the plain interior colour remains.
    if (!ground.isNull()) {
        const QRect source(0, 0, std::min(tile, ground.width()), std::min(tile, ground.height()));
        for (int x = tileStart(place.left()); x <= place.right(); x += tile) {
            for (int y = tileStart(place.top()); y <= place.bottom(); y += tile)
                g.drawImage(QPoint(x - place.left(), y - place.top()), ground, source);
        }
    }
    // Restores blending for the drawing that follows.
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace GlobalsLook
