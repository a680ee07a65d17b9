/*
 * Paints the sequencer page's keyboard-octave picture in code and registers it by name in an
 * ArtworkSet, which AS1_ARTWORK_CALLS exposes.
 */
#include "sequencer/SequencerArtwork.h"

#include "platform/widgets/ArtworkSet.h"
#include "widgets/ArtPalette.h"

#include <QPainter>
#include <array>

namespace SequencerArtwork {

namespace {

constexpr int kKeyHeight = 10;
// One flag per semitone counting up from C at index 0; true marks the five black keys.
constexpr std::array<bool, 12> kBlackKey
    = { false, true, false, true, false, false, true, false, true, false, true, false };
// Ivory and ebony dimmed to the page's dark panel.
constexpr QRgb kWhiteKey = 0xFFCFCABC;
constexpr QRgb kWhiteKeyShade = 0xFFA8A396;
constexpr QRgb kBlackKeyFace = 0xFF1E1C19;
constexpr QRgb kBlackKeyEdge = 0xFF3A3731;
constexpr QRgb kSeam = ArtPalette::opaque(ArtPalette::kSequencerBlackKey);

void paintKeyboardOctave(QPainter& g, const QSize& size)
{
    const int w = size.width();
    for (int p = 0; p < 12; ++p) {
        // Key p fills rows height − 10(p + 1) onward. In the 120 px picture, C (p = 0) covers rows
        // 110..119 and the top key covers rows 0..9.
        const int top = size.height() - kKeyHeight * (p + 1);
        if (kBlackKey.at(static_cast<std::size_t>(p))) {
            g.fillRect(0, top, w, kKeyHeight, QColor::fromRgb(kBlackKeyFace));
            g.fillRect(0, top + kKeyHeight - 2, w, 1, QColor::fromRgb(kBlackKeyEdge));
        } else {
            g.fillRect(0, top, w, kKeyHeight, QColor::fromRgb(kWhiteKey));
            // A 3 px darker strip on the right edge of each white key.
            g.fillRect(w - 3, top, 3, kKeyHeight, QColor::fromRgb(kWhiteKeyShade));
        }
        // Each key's last row is a seam line separating it from the key above.
        g.fillRect(0, top + kKeyHeight - 1, w, 1, QColor::fromRgb(kSeam));
    }
}

ArtworkSet& set()
{
    // The table is built once, on first use.
    static ArtworkSet table { {
        { { kKeyboardOctave, { kKeyboardWidth, kKeyboardHeight } }, &paintKeyboardOctave },
    } };
    return table;
}

} // namespace

AS1_ARTWORK_CALLS(set);

} // namespace SequencerArtwork
