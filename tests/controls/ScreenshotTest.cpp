#include "ControlTestFixture.h"

#include "base/widgets/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "controls/KnobFilmArtwork.h"
#include "model/Declaration_Module.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

using Screenshots = ControlTest;

int brightness(QRgb p)
{
    return std::max({ qRed(p), qGreen(p), qBlue(p) });
}

double meanBrightness(const QImage& image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255) {
                sum += brightness(p);
                ++count;
            }
        }
    }
    return count ? sum / count : 0.0;
}

// Pixels of (nearly) the colour: the core of antialiased text.
int pixelsOfColour(const QImage& image, QRgb colour)
{
    constexpr int kTolerance = 40;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += std::abs(qRed(p) - qRed(colour)) <= kTolerance
                && std::abs(qGreen(p) - qGreen(colour)) <= kTolerance
                && std::abs(qBlue(p) - qBlue(colour)) <= kTolerance;
        }
    }
    return count;
}

} // namespace

// The faces on their panels are in the main window's stored renders; here
// what makes them readable: the knob film's frames and pointer, lit against
// unlit lamps, and the value texts' colours.
TEST_F(Screenshots, FacesShowFramesLampsLedsAndReadableTexts)
{
    // Knobs at Min, in between and Max, the two cutoff knobs, and switches,
    // lamps and strips of every kind.
    const std::pair<std::int64_t, std::int64_t> values[]
        = { { 2, 0 }, { 2, 64 }, { 2, 127 }, { 2, 200 }, { 2, 254 }, { 19, 0 }, { 19, 164 }, { 23, 64 }, { 50, 100 },
              { 44, 1 }, { 45, 3 }, { 86, 2 }, { 11, 0 }, { 11, 1 }, { 91, 0 }, { 91, 1 }, { 21, 0 }, { 21, 1 },
              { 21, 2 }, { 67, 0 }, { 67, 1 }, { 89, 3 }, { 90, 2 }, { 15, 1 }, { 62, 4 }, { 92, 8 } };
    for (const auto& [byte, value] : values)
        Declaration_Module::EVL_EDIT.SetParamChange(byte, value);

    // Frames 0, 30 and 60 of the film differ, and the pointer stands out
    // from the body it turns on.
    const QImage& film = Additions_Module::KnobFilmImage;
    ASSERT_EQ(film.size(), ControlArtwork::kKnobFilmSize);
    const auto frame = [&](int k) { return film.copy(58 * k, 0, 56, 56); };
    EXPECT_FALSE(differingPixels(frame(0), frame(30)).empty());
    EXPECT_FALSE(differingPixels(frame(30), frame(60)).empty());
    EXPECT_FALSE(differingPixels(frame(0), frame(60)).empty());
    for (const int k : { 0, 15, 30, 45, 60 }) {
        const double a = KnobFilmArtwork::pointerDegrees(k) * M_PI / 180.0;
        const auto at = [&](double radius) {
            return QPoint(static_cast<int>(std::floor(20.0 - radius * std::sin(a))),
                static_cast<int>(std::floor(27.0 + radius * std::cos(a))));
        };
        const QImage f = frame(k);
        const QPoint tip = at(9.0);
        const QPoint opposite = QPoint(40, 54) - tip; // mirrored through the centre
        EXPECT_GT(brightness(f.pixel(tip)), 200) << "frame " << k;
        EXPECT_GT(brightness(f.pixel(tip)) - brightness(f.pixel(opposite)), 120) << "frame " << k;
    }
    // Outside the knob the frame is clear, so the panel shows through.
    EXPECT_EQ(qAlpha(frame(30).pixel(50, 5)), 0);
    EXPECT_EQ(qAlpha(frame(30).pixel(1, 1)), 0);

    // Lit lamps and LEDs stand out from unlit ones at a glance.
    const std::pair<const char*, const char*> lamps[] = { { ControlArtwork::kLampOff, ControlArtwork::kLampOn },
        { ControlArtwork::kArpLampOff, ControlArtwork::kArpLampOn },
        { ControlArtwork::kRectLedOff, ControlArtwork::kRectLedOn } };
    for (const auto& [off, on] : lamps) {
        const QImage unlit = ControlArtwork::picture(off);
        const QImage lit = ControlArtwork::picture(on);
        EXPECT_GT(meanBrightness(lit) - meanBrightness(unlit), 35.0) << on;
    }

    // Value texts are written in their colours.
    EXPECT_GT(pixelsOfColour(control(2).ImageX, 0xFFFFFF), 10);
    EXPECT_GT(pixelsOfColour(control(86).ImageX, 0xFFB0B0), 10);
    EXPECT_GT(pixelsOfColour(control(21).ImageX, 0xFFFFFF), 10); // "Half" and "Full"
}

// The strip is drawn with what every frame shares painted once: each of its
// frames is still exactly the knob painted in its place.
TEST_F(Screenshots, EachFrameOfTheFilmIsTheKnobPaintedInItsPlace)
{
    const QImage film = ControlArtwork::picture(ControlArtwork::kKnobFilm);
    ASSERT_EQ(film.size(), ControlArtwork::kKnobFilmSize);
    QImage oneByOne(film.size(), film.format());
    oneByOne.fill(Qt::transparent);
    QPainter painter(&oneByOne);
    for (int k = 0; k < ControlArtwork::kKnobFrames; ++k) {
        const QRect place(
            ControlArtwork::kKnobFramePitch * k, 0, ControlArtwork::kKnobFrameSize, ControlArtwork::kKnobFrameSize);
        painter.setClipRect(place);
        KnobFilmArtwork::paintFrame(painter, QPointF(place.topLeft()) + KnobFilmArtwork::kCentre, k);
    }
    painter.end();
    for (int k = 0; k < ControlArtwork::kKnobFrames; ++k) {
        const QRect place(
            ControlArtwork::kKnobFramePitch * k, 0, ControlArtwork::kKnobFramePitch, ControlArtwork::kKnobFrameSize);
        EXPECT_TRUE(differingPixels(film.copy(place), oneByOne.copy(place)).empty()) << "frame " << k;
    }
}
