/*
 * Maps MIDI keys to pixel columns of a 269 px keyboard picture and builds a strip from the dark
 * keyboard with the lit keyboard cut to the zone. Set_KeyZone stores the zone, redraws ImageX
 * through MakeZones and draws it scaled into the holder's painter; Paint does the same with the
 * stored keys. IsMe tests a point against the unscaled place.
 */
#include "controls/ZoneKeyClass_V.h"

#include "controls/PanelArtwork.h"

#include <QPainter>
#include <array>

namespace {

// Pixel offsets within an octave of a key's left edge (as the zone's low
// key) and right edge (as its high key), by note.
constexpr std::array<std::int64_t, ZoneKeyClass_V::kNotesPerOctave> kLeftEdge { 0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22,
    25 };
// Example: KeyL 60 and KeyR 64 are both in octave 5, so the left edge is 125 + 0 = 125 and the
// right edge is 125 + 10 = 135, a lit span 10 px wide; key 127 ends at 250 + 16 = 266, inside the
// strip.
constexpr std::array<std::int64_t, ZoneKeyClass_V::kNotesPerOctave> kRightEdge { 0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23,
    26 };

std::int64_t octaveOf(std::int64_t key)
{
    // Integer division truncates toward zero, so key -1 gives octave 0 and note -1, which noteOf
    // turns into 0.
    return key / ZoneKeyClass_V::kNotesPerOctave;
}

std::size_t noteOf(std::int64_t key)
{
    const std::int64_t note = key - ZoneKeyClass_V::kNotesPerOctave * octaveOf(key);
    // Keys below 0 have no note of their own; they count as a C.
    return note < 0 ? 0 : static_cast<std::size_t>(note);
}

} // namespace

void ZoneKeyClass_V::Constructor(std::int64_t left, std::int64_t top, std::int64_t, std::int64_t, bool visible)
{
    Left = left;
    Top = top;
    Width = kStripWidth;
    Height = kStripHeight;
    Visible = visible;
    // A transparent image of the strip's size gives Set_KeyZone something to paint into.
    ImageX = QImage(kStripWidth, kStripHeight, QImage::Format_ARGB32_Premultiplied);
    ImageX.fill(Qt::transparent);
}

std::int64_t ZoneKeyClass_V::zoneLeft(std::int64_t key)
{
    return kOctaveWidth * octaveOf(key) + kLeftEdge[noteOf(key)];
}

std::int64_t ZoneKeyClass_V::zoneRight(std::int64_t key)
{
    return kOctaveWidth * octaveOf(key) + kRightEdge[noteOf(key)];
}

void ZoneKeyClass_V::MakeZones()
{
    // ImageX is still null when Constructor was never called.
    if (ImageX.isNull()) {
        ImageX = QImage(kStripWidth, kStripHeight, QImage::Format_ARGB32_Premultiplied);
    }
    const std::int64_t l = zoneLeft(KeyL);
    const std::int64_t r = zoneRight(KeyR);
    QPainter g(&ImageX);
    // Source mode replaces every pixel, so the dark keyboard wipes out the previous zone instead
    // of blending over it.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(0, 0, PanelArtwork::picture(PanelArtwork::kKeyboardDark));
    // Reversed keys or an empty span leave the whole strip dark.
    if (KeyL <= KeyR && r - l >= 1) {
        // The lit keyboard, cut to the zone.
        const QImage lit = PanelArtwork::picture(PanelArtwork::kKeyboardLit);
        g.drawImage(
            QPoint(static_cast<int>(l), 0), lit, QRect(static_cast<int>(l), 0, static_cast<int>(r - l), kStripHeight));
    }
}

void ZoneKeyClass_V::Set_KeyZone(std::int64_t low, std::int64_t high, QPainter& g, float factor)
{
    KeyL = low;
    KeyR = high;
    mValueL = low;
    mValueR = high;
    if (!Visible) {
        return;
    }
    MakeZones();
    // Size and place both scale by the factor and are truncated: factor 1.5 draws 403 x 27 at Left
    // and Top times 1.5.
    const int w = static_cast<int>(static_cast<float>(Width) * factor);
    const int h = static_cast<int>(static_cast<float>(Height) * factor);
    // A factor that truncates either side to 0 draws nothing.
    if (w < 1 || h < 1) {
        return;
    }
    const QImage scaled = ImageX.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    g.drawImage(
        QPoint(static_cast<int>(static_cast<float>(Left) * factor), static_cast<int>(static_cast<float>(Top) * factor)),
        scaled);
}

void ZoneKeyClass_V::Paint(QPainter& g, float factor)
{
    if (Visible) {
        Set_KeyZone(KeyL, KeyR, g, factor);
    }
}

bool ZoneKeyClass_V::IsMe(std::int64_t x, std::int64_t y) const
{
    // The borders do not count: x must lie past Left and before Left + Width, and y likewise.
    return Visible && Left < x && x < Left + Width && Top < y && y < Top + Height;
}
