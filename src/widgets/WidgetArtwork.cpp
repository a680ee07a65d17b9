#include "widgets/WidgetArtwork.h"

#include "platform/Artwork.h"
#include "widgets/ButtonArtwork.h"
#include "widgets/EditorBackgroundArtwork.h"
#include "widgets/LedArtwork.h"
#include "widgets/ScrollArtwork.h"

#include <QPainter>

namespace WidgetArtwork {

namespace {

struct Entry {
    Picture picture;
    Artwork::PaintFunction paint;
};

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> table {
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
    };
    return table;
}

bool& registeredOnce()
{
    static bool done = false;
    return done;
}

} // namespace

const std::vector<Picture>& pictures()
{
    static const std::vector<Picture> list = [] {
        std::vector<Picture> names;
        for (const Entry& entry : entries())
            names.push_back(entry.picture);
        return names;
    }();
    return list;
}

void registerPictures(Registration registration)
{
    for (const Entry& entry : entries()) {
        if (registration == Registration::KeepExisting && Artwork::isRegistered(entry.picture.name))
            continue;
        Artwork::registerPicture(entry.picture.name, entry.picture.size, entry.paint);
    }
    registeredOnce() = true;
}

QImage picture(const char* name)
{
    if (!registeredOnce())
        registerPictures();
    return Artwork::picture(name);
}

} // namespace WidgetArtwork
