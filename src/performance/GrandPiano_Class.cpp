/*
 * Draws the piano keyboard and turns mouse presses into key numbers. InitializeMe loads the key
 * pictures and the key position tables, which PianoZone, drawKey and PaintKeyALL read. Key state
 * lives in KON and LastN, and pictures are drawn into the off-screen BUFF, which Event_Paint
 * copies to the screen. Event_Open must run before any drawing, because drawKey does nothing while
 * the buffer is empty.
 */
#include "performance/GrandPiano_Class.h"

#include "performance/PianoArtwork.h"
#include "platform/core/OwnerEvent.h"

#include <QCursor>
#include <QPainter>
#include <QResizeEvent>

namespace {

constexpr int kBlackSemitones[] = { 1, 3, 6, 8, 10 };
constexpr int kWhiteSemitones[] = { 0, 2, 4, 5, 7, 9, 11 };
constexpr int kSemitones = 12;
constexpr int kOctavesFilled = 13;
constexpr int kCSharp = 1;

} // namespace

GrandPiano_Class::GrandPiano_Class(QWidget* parent)
    : DrawnCanvas(parent)
{
}

void GrandPiano_Class::InitializeMe()
{
    // Each white semitone has its own picture, while the five black semitones share one up picture
    // and one down picture.
    for (int i = 0; i < 7; ++i) {
        Key_UP[static_cast<std::size_t>(kWhiteSemitones[i])] = PianoArtwork::picture(PianoArtwork::kWhiteUp[i]);
        Key_DN[static_cast<std::size_t>(kWhiteSemitones[i])] = PianoArtwork::picture(PianoArtwork::kWhiteDown[i]);
    }
    for (const int k : kBlackSemitones) {
        Key_UP[static_cast<std::size_t>(k)] = PianoArtwork::picture(PianoArtwork::kBlackUp);
        Key_DN[static_cast<std::size_t>(k)] = PianoArtwork::picture(PianoArtwork::kBlackDown);
    }
    // Fills 156 entries: key n starts at 126 px times its octave plus its semitone offset.
    // Example: key 61 is octave 5, semitone 1, at 630 + 11 = 641 px.
    for (int o = 0; o < kOctavesFilled; ++o) {
        for (int k = 0; k < kSemitones; ++k) {
            const auto n = static_cast<std::size_t>(kSemitones * o + k);
            kLeft[n] = kOctaveWidth * o + kOffsets[static_cast<std::size_t>(k)];
            kIndex[n] = k;
        }
    }
}

int GrandPiano_Class::PianoZone(int x, int y) const
{
    // Truncation gives the octave and within runs 0..125. Example: x = 665 gives octave 5 and
    // within 35.
    const int octave = static_cast<int>(static_cast<double>(x) / kOctaveWidth);
    const int within = x - kOctaveWidth * octave;
    const int base = kSemitones * octave;
    int result = -1;
    // Only the top band tests black keys; a black hit returns at once, so it wins over the white
    // key beneath it.
    if (y < kBlackBandEnd) {
        for (const int k : kBlackSemitones) {
            // The C sharp zone alone starts a pixel left of its key.
            const int left = kOffsets[static_cast<std::size_t>(k)] - (k == kCSharp ? 1 : 0);
            // Example: within 35 at y 30 lies in the zone 32..42 starting at offset 32, giving 60
            // + 3 = 63; within 31 misses every black key and falls through to the white zone
            // 18..35, giving 62.
            if (within >= left && within < kOffsets[static_cast<std::size_t>(k)] + kBlackWidth)
                result = base + k;
        }
        if (result > 0)
            return result;
    }
    for (const int k : kWhiteSemitones) {
        const int left = kOffsets[static_cast<std::size_t>(k)];
        if (within >= left && within < left + kWhiteWidth)
            result = base + k;
    }
    return result;
}

bool GrandPiano_Class::inBand(int x, int y) const
{
    return x >= 0 && x <= width() - 1 && y >= 0 && y <= kLowestY;
}

bool GrandPiano_Class::Event_MouseDown(int x, int y)
{
    // A press outside the band is reported as not handled.
    if (!inBand(x, y))
        return false;
    xqx = x;
    const int n = PianoZone(x, y);
    // Right of the last key the zone number passes 127, and the press is refused.
    if (n < 0 || n >= kKeyCount)
        return false;
    // Pressing the key that is already down raises nothing again.
    if (n == LastN)
        return true;
    OwnerEvent::raise(Key_ON, n);
    PaintKeyDN(n, true);
    return true;
}

void GrandPiano_Class::Event_MouseDrag(int x, int y)
{
    // A drag that keeps its x never changes the key, not even into the
    // black band above.
    if (!DragMe || x == xqx || !inBand(x, y))
        return;
    // The new x is stored before the key test, so the next drag compares against it.
    xqx = x;
    const int n = PianoZone(x, y);
    // The earlier key stays lit; every lit key is released together on mouse-up.
    if (n == LastN || n < 0 || n >= kKeyCount)
        return;
    OwnerEvent::raise(Key_ON, n);
    PaintKeyDN(n, true);
}

void GrandPiano_Class::Event_MouseUp(int, int)
{
    // Each lit key is drawn up without refresh, and the single redraw below covers them all.
    for (int n = 0; n < kKeyCount; ++n) {
        if (KON[static_cast<std::size_t>(n)]) {
            PaintKeyUP(n, false);
            OwnerEvent::raise(Key_OFF, n);
        }
    }
    reDraw(false);
    // -1 matches no mouse x, so the next drag is not skipped as unmoved.
    xqx = -1;
}

void GrandPiano_Class::drawKey(int note, bool pressed)
{
    const auto n = static_cast<std::size_t>(note);
    const QImage& picture = (pressed ? Key_DN : Key_UP)[static_cast<std::size_t>(kIndex[n])];
    // Nothing is drawn before the buffer exists or when a picture failed to load.
    if (BUFF.isNull() || picture.isNull())
        return;
    QPainter bgh(&BUFF);
    bgh.drawImage(kLeft[n], 0, picture);
}

void GrandPiano_Class::PaintKeyDN(int note, bool refresh)
{
    if (note >= kKeyCount || note < 0)
        return;
    drawKey(note, true);
    LastN = note;
    KON[static_cast<std::size_t>(note)] = true;
    // Only the key's own rectangle, sized by its picture, is redrawn.
    if (refresh) {
        const QImage& picture = Key_DN[static_cast<std::size_t>(kIndex[static_cast<std::size_t>(note)])];
        reDrawRect(kLeft[static_cast<std::size_t>(note)], 0, picture.width(), picture.height(), false);
    }
}

void GrandPiano_Class::PaintKeyUP(int note, bool refresh)
{
    if (note >= kKeyCount || note < 0)
        return;
    drawKey(note, false);
    KON[static_cast<std::size_t>(note)] = false;
    // Cleared whatever key is released, so pressing the same key again raises Key_ON.
    LastN = -1;
    if (refresh) {
        const QImage& picture = Key_UP[static_cast<std::size_t>(kIndex[static_cast<std::size_t>(note)])];
        reDrawRect(kLeft[static_cast<std::size_t>(note)], 0, picture.width(), picture.height(), false);
    }
}

void GrandPiano_Class::PaintKeyALL()
{
    if (BUFF.isNull())
        return;
    QPainter bgh(&BUFF);
    for (int n = 0; n < kKeyCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Keys starting past the right edge are skipped; a wider control draws more of them.
        if (kLeft[i] >= width())
            continue;
        const auto& pictures = KON[i] ? Key_DN : Key_UP;
        bgh.drawImage(kLeft[i], 0, pictures[static_cast<std::size_t>(kIndex[i])]);
    }
}

void GrandPiano_Class::makeBuffer()
{
    // A zero-sized control keeps its old buffer.
    if (width() <= 0 || height() <= 0)
        return;
    BUFF = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
    // Key states stay in KON, so the fresh, transparent buffer is refilled on the next paint.
    BUFF.fill(Qt::transparent);
}

void GrandPiano_Class::Event_Open()
{
    // Buffer first, so the pictures and tables can be drawn into it on the first paint.
    makeBuffer();
    InitializeMe();
    setCursor(Qt::PointingHandCursor);
}

void GrandPiano_Class::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    // The image follows the control, so keys past the opening width show.
    if (isOpened())
        makeBuffer();
}

void GrandPiano_Class::Event_Paint(QPainter& g)
{
    // Every key is redrawn from KON on each paint, so the buffer always matches the key states.
    PaintKeyALL();
    g.drawImage(0, 0, BUFF);
}
