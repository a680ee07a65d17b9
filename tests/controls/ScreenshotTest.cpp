#include "ControlTestFixture.h"
#include "TestPictures.h"

#include "app/shared/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "controls/KnobFilmArtwork.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"
#include "widgets/Back_Module.h"
#include "widgets/EditorArtLayout.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

using Screenshots = ControlTest;

using TestPictures::colourCount;
using TestPictures::save;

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

// Every visible group panel as its panel composes it: its slice of the
// editor artwork with its member controls' faces copied on.
QImage composeEditor()
{
    QImage editor = Back_Module::di1_back.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&editor);
    for (const EditorArtLayout::Group& group : EditorArtLayout::groups()) {
        const QRect slice = EditorArtLayout::slice(group.number);
        if (slice.isEmpty()) {
            continue;
        }
        QImage panel = Back_Module::di1_back.copy(slice);
        {
            QPainter p(&panel);
            for (const auto& element : Vozavor_DI1_Module::ParV) {
                const auto* c = dynamic_cast<const ZubVirCont*>(element.get());
                if (c && c->Group == group.number) {
                    c->GetImage(p);
                }
            }
        }
        painter.drawImage(slice.topLeft(), panel);
    }
    return editor;
}

} // namespace

TEST_F(Screenshots, TheEditorWithEveryControlOnItsPanel)
{
    Declaration_Module::EVL_EDIT.Display_Sound();
    for (std::int64_t k = 0; k < 128; ++k) {
        control(k).setValue(control(k).xValue, false);
    }
    // A spread of values, so that frames, lamps and strips of every kind show.
    const std::pair<std::int64_t, std::int64_t> values[] = { { 0, 0 }, { 1, 30 }, { 2, 254 }, { 3, 60 }, { 5, 200 },
        { 11, 1 }, { 16, 1 }, { 19, 120 }, { 23, 20 }, { 21, 1 }, { 25, 2 }, { 44, 1 }, { 54, 1 }, { 56, 7 }, { 62, 3 },
        { 67, 1 }, { 82, 1 }, { 89, 2 }, { 90, 1 }, { 91, 1 }, { 92, 7 }, { 15, 2 }, { 45, 2 }, { 86, 3 } };
    for (const auto& [byte, value] : values) {
        Declaration_Module::EVL_EDIT.SetParamChange(byte, value);
    }
    const QImage editor = composeEditor();
    save(editor, QStringLiteral("editor-with-controls"), 2);
    // Close-ups of the kinds of panel, at the size a reviewer can judge.
    save(editor.copy(0, 100, 480, 200), QStringLiteral("editor-oscillators"), 3);
    save(editor.copy(680, 100, 436, 200), QStringLiteral("editor-filters"), 3);
    save(editor.copy(0, 500, 626, 100), QStringLiteral("editor-effects"), 3);
    save(editor.copy(0, 0, 760, 100), QStringLiteral("editor-top-band"), 3);
    EXPECT_GT(colourCount(editor), 200);
}

TEST_F(Screenshots, ASheetOfFacesShowsFramesLampsLedsAndReadableTexts)
{
    // Knobs at Min, in between and Max, and the two cutoff knobs on their
    // own grounds.
    struct Shown {
        std::int64_t byte;
        std::int64_t value;
        QPoint at;
    };
    const Shown knobs[] = { { 2, 0, { 10, 10 } }, { 2, 64, { 70, 10 } }, { 2, 127, { 130, 10 } },
        { 2, 200, { 190, 10 } }, { 2, 254, { 250, 10 } }, { 19, 0, { 320, 10 } }, { 19, 164, { 380, 10 } },
        { 23, 64, { 440, 10 } }, { 50, 100, { 510, 10 } } };
    const Shown others[] = { { 44, 1, { 10, 90 } }, { 45, 3, { 90, 90 } }, { 86, 2, { 170, 90 } },
        { 11, 0, { 270, 90 } }, { 11, 1, { 350, 90 } }, { 91, 0, { 440, 90 } }, { 91, 1, { 500, 90 } },
        { 21, 0, { 10, 140 } }, { 21, 1, { 85, 140 } }, { 21, 2, { 160, 140 } }, { 67, 0, { 240, 140 } },
        { 67, 1, { 275, 140 } }, { 89, 3, { 10, 190 } }, { 90, 2, { 100, 190 } }, { 15, 1, { 180, 190 } },
        { 62, 4, { 265, 190 } }, { 92, 8, { 355, 190 } } };

    QImage sheet(580, 290, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor::fromRgb(ArtPalette::kPanelInterior));
    QPainter painter(&sheet);
    for (const auto& list : { std::vector<Shown>(std::begin(knobs), std::end(knobs)),
             std::vector<Shown>(std::begin(others), std::end(others)) }) {
        for (const Shown& s : list) {
            Declaration_Module::EVL_EDIT.SetParamChange(s.byte, s.value);
            // Each face copied at a place of the sheet, as a panel copies it.
            painter.drawImage(s.at, control(s.byte).ImageX);
        }
    }
    painter.end();
    save(sheet, QStringLiteral("control-faces"), 3);
    EXPECT_EQ(sheet.size(), QSize(580, 290));
    EXPECT_GT(colourCount(sheet), 100);

    // Frames 0, 30 and 60 of the film differ, and the pointer stands out
    // from the body it turns on.
    const QImage& film = Additions_Module::KnobFilmImage;
    ASSERT_EQ(film.size(), ControlArtwork::kKnobFilmSize);
    save(film.copy(0, 0, 58 * 8, 56), QStringLiteral("knob-film-start"), 4);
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
