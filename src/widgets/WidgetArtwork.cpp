/*
 * Lists every widget and background picture by its file name, the size it is drawn at and the
 * function that paints it. The list lives in one function-local static, built on the first call
 * and returned by reference. set() is handed to AS1_ARTWORK_CALLS at namespace scope.
 */
#include "widgets/WidgetArtwork.h"

#include "platform/widgets/Artwork.h"
#include "widgets/ButtonArtwork.h"
#include "widgets/EditorBackgroundArtwork.h"
#include "widgets/LedArtwork.h"
#include "widgets/ScrollArtwork.h"

#include <QPainter>

namespace WidgetArtwork {

namespace {

ArtworkSet& set()
{
    // Several names share a painter at different sizes: the silver body is drawn 400 wide for the
    // main buttons and 220 wide for the MIDI window's, at 16 or 18 high. The scroll parts, 16
    // square and 16 by 42, match VerticalScroller's kBarWidth, kEndSquare and kThumbLength.
    static ArtworkSet table { {
        { { kSilverBody, { 400, 16 } }, &ButtonArtwork::paintSilverBody },
        { { kSilverCap, { 10, 16 } }, &ButtonArtwork::paintSilverCap },
        { { kSilverBody18, { 400, 18 } }, &ButtonArtwork::paintSilverBody },
        { { kSilverCap18, { 10, 18 } }, &ButtonArtwork::paintSilverCap },
        { { kDarkBody, { 400, 18 } }, &ButtonArtwork::paintDarkBody },
        { { kDarkCap, { 3, 18 } }, &ButtonArtwork::paintDarkCap },
        { { kMidiSilverBody, { 220, 16 } }, &ButtonArtwork::paintSilverBody },
        { { kMidiSilverCap, { 10, 16 } }, &ButtonArtwork::paintSilverCap },
        { { kMidiSilverBody18, { 220, 18 } }, &ButtonArtwork::paintSilverBody },
        { { kMidiSilverCap18, { 10, 18 } }, &ButtonArtwork::paintSilverCap },
        { { kScrollTop, { 16, 16 } }, &ScrollArtwork::paintTopSquare },
        { { kScrollBottom, { 16, 16 } }, &ScrollArtwork::paintBottomSquare },
        { { kScrollThumb, { 16, 42 } }, &ScrollArtwork::paintVerticalThumb },
        { { kCheckLedOff, { 12, 12 } }, &LedArtwork::paintGreenLedOff },
        { { kCheckLedOn, { 12, 12 } }, &LedArtwork::paintGreenLedOn },
        { { kPanelLedOff, { 10, 10 } }, &LedArtwork::paintRedLedOff },
        { { kPanelLedOn, { 10, 10 } }, &LedArtwork::paintRedLedOn },
        { { kEditorBack, EditorBackgroundArtwork::kEditorBackSize }, &EditorBackgroundArtwork::paintEditorBack },
        { { kPanelTexture, EditorBackgroundArtwork::kPanelTextureSize }, &EditorBackgroundArtwork::paintPanelTexture },
        { { kHighPassKnobBack, EditorBackgroundArtwork::kKnobBackSize },
            &EditorBackgroundArtwork::paintHighPassKnobBack },
        { { kLowPassKnobBack, EditorBackgroundArtwork::kKnobBackSize },
            &EditorBackgroundArtwork::paintLowPassKnobBack },
    } };
    return table;
}

} // namespace

AS1_ARTWORK_CALLS(set);

} // namespace WidgetArtwork
