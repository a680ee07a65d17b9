/*
 * Checks the widget artwork registry and the background pictures built from it.
 * WidgetArtwork::registerPictures fills the shared Artwork registry, and WidgetArtwork::picture
 * reads it back. Back_Module::SetEditBack turns four registered pictures into the module's static
 * images, brightening each by 20; on the editor background it then draws unlit LEDs on top. The
 * registry is shared by the whole process, so a test that swaps in its own picture holds a
 * RestoreOurPictures to register ours again when it ends. The PanelTextLayout tests check that
 * computed titles, captions and value names fall inside the artwork without covering controls,
 * LEDs or one another.
 */
#include "WidgetTestSupport.h"

#include "platform/widgets/Artwork.h"
#include "platform/widgets/Brightness.h"
#include "widgets/ArtPalette.h"
#include "widgets/Back_Module.h"
#include "widgets/EditorArtLayout.h"
#include "widgets/PanelTextLayout.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace WidgetTestSupport;

namespace {

// Counts the places where part occurs in text. Each new search starts one character after the last
// match, so overlapping matches count too: "aaa" holds "aa" twice. Used on captured stderr to
// count lines ("\n") and the mentions of a name.
int countOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The unlit panel LED picture that SetEditBack stamps onto the editor background; the tests below
// compare it against 10 by 10 squares of that background.
QImage panelLed()
{
    return WidgetArtwork::picture(WidgetArtwork::kPanelLedOff);
}

// What the editor artwork must be after start-up: the registered artwork
// brightened, with the unlit LEDs drawn in afterwards.
QImage expectedEditorBack()
{
    // Brightening comes first and the LEDs are painted over the result, so each LED square holds
    // the LED picture itself, not a brightened copy of it.
    QImage expected = adjustBrightness(WidgetArtwork::picture(WidgetArtwork::kEditorBack), 20);
    QPainter p(&expected);
    for (const QPoint& point : Back_Module::kUnlitLedPoints)
        p.drawImage(point, panelLed());
    return expected;
}

// Puts our own pictures back after a test replaced one, for the tests that
// run after it in the same process.
struct RestoreOurPictures {
    // A plain registerPictures call keeps a registration that already exists, as the test below
    // shows, so ReplaceExisting is needed to overwrite a test's substitute picture.
    ~RestoreOurPictures() { WidgetArtwork::registerPictures(WidgetArtwork::Registration::ReplaceExisting); }
};

// True when every pixel of area is colour with full alpha; a single differing or translucent pixel
// fails. Both edges are inclusive, because QRect's right() and bottom() are the last covered
// column and row.
bool isPlain(const QImage& image, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != (0xFF000000u | colour))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(WidgetArtwork, EveryPictureIsRegisteredAtItsSizeAndComesBackTheSameOnEveryCall)
{
    WidgetArtwork::registerPictures();
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {
        { "ButtSlvL.png", { 400, 16 } },
        { "ButtSlvR.png", { 10, 16 } },
        { "ButtSlvL18.png", { 400, 18 } },
        { "ButtSlvR18.png", { 10, 18 } },
        { "ButtSkL.png", { 400, 18 } },
        { "ButtSkR.png", { 3, 18 } },
        { "msButtSlvL.png", { 220, 16 } },
        { "msButtSlvR.png", { 10, 16 } },
        { "msButtSlvL18.png", { 220, 18 } },
        { "msButtSlvR18.png", { 10, 18 } },
        { "Top_Ver.png", { 16, 16 } },
        { "Bottom_Ver.png", { 16, 16 } },
        { "Thumb_Ver.bmp", { 16, 42 } },
        { "LED_Ch0.bmp", { 12, 12 } },
        { "LED_Ch1.bmp", { 12, 12 } },
        { "FiltLED_0.bmp", { 10, 10 } },
        { "FiltLED_1.bmp", { 10, 10 } },
        { "di1_back.bmp", { 1116, 700 } },
        { "ParGBack.bmp", { 885, 120 } },
        { "kind_LR.png", { 54, 60 } },
        { "kind_RL.png", { 54, 60 } },
    };
    // Stderr is captured so that any warning printed while making a picture fails the final check,
    // not just a missing or null picture.
    testing::internal::CaptureStderr();
    for (const auto& p : pictures) {
        ASSERT_TRUE(Artwork::isRegistered(p.name)) << p.name;
        const QImage first = Artwork::picture(p.name);
        const QImage again = Artwork::picture(p.name);
        // A picture may be larger than its listed size but never smaller.
        EXPECT_GE(first.width(), p.size.width()) << p.name;
        EXPECT_GE(first.height(), p.size.height()) << p.name;
        // Equal cache keys mean the second call hands back the same image data rather than a newly
        // drawn image.
        EXPECT_EQ(first.cacheKey(), again.cacheKey()) << p.name;
        EXPECT_FALSE(first.isNull()) << p.name;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The registry holds exactly the 21 listed pictures, so registering another one also needs a
    // new row in the table above.
    EXPECT_EQ(WidgetArtwork::pictures().size(), std::size(pictures));
}

TEST(WidgetArtwork, AnUnknownNameStillGivesThePlaceholderAndOneLine)
{
    WidgetArtwork::registerPictures();
    testing::internal::CaptureStderr();
    QImage image;
    // Asking for a name nobody registered must not throw; it yields a placeholder picture instead.
    EXPECT_NO_THROW({
        image = WidgetArtwork::picture("Knob_Film.png");
        WidgetArtwork::picture("Knob_Film.png");
    });
    const std::string err = testing::internal::GetCapturedStderr();
    // Two requests for the same unknown name print one line between them, so the warning appears
    // once per name.
    EXPECT_EQ(countOf(err, "\n"), 1);
    EXPECT_EQ(countOf(err, "Knob_Film.png"), 1);
    EXPECT_EQ(image.pixelColor(2, 1), QColor(255, 0, 255));
}

TEST(WidgetArtwork, ARegistrationMadeBeforeOursIsKeptUnlessReplacementIsAsked)
{
    RestoreOurPictures restore;
    // This registration comes before ours and fills the picture solid red, so the centre pixel
    // shows whose drawing won.
    Artwork::registerPicture(
        "LED_Ch1.bmp", { 12, 12 }, [](QPainter& p, const QSize& s) { p.fillRect(QRect(QPoint(), s), Qt::red); });
    WidgetArtwork::registerPictures();
    EXPECT_EQ(WidgetArtwork::picture("LED_Ch1.bmp").pixelColor(6, 6), QColor(Qt::red));
    WidgetArtwork::registerPictures(WidgetArtwork::Registration::ReplaceExisting);
    // With ReplaceExisting, our own drawing overwrites the red one.
    EXPECT_NE(WidgetArtwork::picture("LED_Ch1.bmp").pixelColor(6, 6), QColor(Qt::red));
}

TEST(WidgetArtwork, TheUnlitPanelLedIsOpaqueAndSurvivesTheBackgroundBrighteningUnclipped)
{
    // The picture is converted to ARGB32 so that qAlpha and the channel reads see straight,
    // unpremultiplied values, whatever format the picture was drawn in.
    const QImage led = panelLed().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < led.height(); ++y) {
        for (int x = 0; x < led.width(); ++x) {
            const QRgb p = led.pixel(x, y);
            ASSERT_EQ(qAlpha(p), 255) << x << "," << y;
            for (int channel : { qRed(p), qGreen(p), qBlue(p) }) {
                // Keeping every channel between 20 and 235 leaves 20 levels of room at both ends,
                // so a brightening step of 20 can move it without pinning it at 0 or 255.
                EXPECT_GE(channel, 20) << x << "," << y;
                EXPECT_LE(channel, 235) << x << "," << y;
            }
        }
    }
    // And a lit one is plainly brighter.
    EXPECT_GT(meanBrightness(WidgetArtwork::picture(WidgetArtwork::kPanelLedOn)) - meanBrightness(led), 40.0);
}

TEST(Back_Module, TheFourPicturesAreTheirArtworkBrightenedBy20WithTheLedsDrawnAfter)
{
    WidgetArtwork::registerPictures();
    // Deep copies are taken before SetEditBack, so the checks at the end can catch it brightening
    // the registry's own images in place.
    const QImage editorArt = WidgetArtwork::picture(WidgetArtwork::kEditorBack).copy();
    const QImage textureArt = WidgetArtwork::picture(WidgetArtwork::kPanelTexture).copy();

    Back_Module::SetEditBack();

    // Each static image must be at least as large as its artwork's least size.
    EXPECT_GE(Back_Module::di1_back.width(), 1116);
    EXPECT_GE(Back_Module::di1_back.height(), 700);
    EXPECT_GE(Back_Module::ParGBack.width(), 885);
    EXPECT_GE(Back_Module::ParGBack.height(), 120);
    for (const QImage* knob : { &Back_Module::kind_LR, &Back_Module::kind_RL }) {
        EXPECT_GE(knob->width(), 54);
        EXPECT_GE(knob->height(), 60);
    }
    EXPECT_EQ(firstDifference(Back_Module::di1_back, expectedEditorBack()), "");
    EXPECT_EQ(firstDifference(Back_Module::ParGBack, adjustBrightness(textureArt, 20)), "");
    EXPECT_EQ(firstDifference(
                  Back_Module::kind_LR, adjustBrightness(WidgetArtwork::picture(WidgetArtwork::kHighPassKnobBack), 20)),
        "");
    EXPECT_EQ(firstDifference(
                  Back_Module::kind_RL, adjustBrightness(WidgetArtwork::picture(WidgetArtwork::kLowPassKnobBack), 20)),
        "");
    // The registered artwork itself stays as drawn.
    EXPECT_EQ(firstDifference(WidgetArtwork::picture(WidgetArtwork::kEditorBack), editorArt), "");
    EXPECT_EQ(firstDifference(WidgetArtwork::picture(WidgetArtwork::kPanelTexture), textureArt), "");

    // Each point is checked on its own, so a failure reports the coordinates of the LED that
    // differs.
    for (const QPoint& point : Back_Module::kUnlitLedPoints) {
        EXPECT_EQ(firstDifference(Back_Module::di1_back.copy(QRect(point, QSize(10, 10))), panelLed()), "")
            << point.x() << "," << point.y();
    }
}

TEST(Back_Module, ASecondRunGivesTheSamePictures)
{
    Back_Module::SetEditBack();
    const QImage editor = Back_Module::di1_back;
    const QImage texture = Back_Module::ParGBack;
    const QImage highPass = Back_Module::kind_LR;
    const QImage lowPass = Back_Module::kind_RL;
    // Equal pictures after a second run show that SetEditBack builds from the registered artwork
    // each time, instead of brightening its last result again.
    Back_Module::SetEditBack();
    EXPECT_EQ(firstDifference(Back_Module::di1_back, editor), "");
    EXPECT_EQ(firstDifference(Back_Module::ParGBack, texture), "");
    EXPECT_EQ(firstDifference(Back_Module::kind_LR, highPass), "");
    EXPECT_EQ(firstDifference(Back_Module::kind_RL, lowPass), "");
}

TEST(Back_Module, UnderEveryControlTheEditorArtworkIsThePlainPanelTheFacesCopy)
{
    Back_Module::SetEditBack();
    const QRgb panel = ArtPalette::kPanelInterior;
    // The texture picture must be the plain panel colour everywhere.
    EXPECT_TRUE(isPlain(Back_Module::ParGBack, Back_Module::ParGBack.rect(), panel));

    for (const EditorArtLayout::Control& control : EditorArtLayout::controls()) {
        const QRect slice = EditorArtLayout::slice(control.group);
        if (slice.isEmpty() || control.kind >= ControlKind::ArpModeStrip)
            continue; // no slice, or a strip, whose face is the artwork itself
        // Control boxes are relative to their group's slice, so each box is moved by the slice's
        // top-left corner into artwork coordinates.
        const QRect box = control.box.translated(slice.topLeft());
        bool underLed = false;
        for (const QPoint& point : Back_Module::kUnlitLedPoints)
            underLed = underLed || box.intersects(QRect(point, QSize(10, 10)));
        if (!underLed)
            EXPECT_TRUE(isPlain(Back_Module::di1_back, box, panel)) << "byte " << control.byte;
    }
    // Groups 3 and 12 must also keep their envelope area plain.
    for (int group : { 3, 12 }) {
        const QRect area = EditorArtLayout::kEnvelopeArea.translated(EditorArtLayout::slice(group).topLeft());
        EXPECT_TRUE(isPlain(Back_Module::di1_back, area, panel)) << "envelope of group " << group;
    }
}

TEST(Back_Module, TheGlideAndLfoStripsShowUnlitLedsEqualToTheLedPicture)
{
    Back_Module::SetEditBack();
    int checked = 0;
    for (const EditorArtLayout::Strip& strip : EditorArtLayout::strips()) {
        if (strip.kind != ControlKind::GlideModeStrip && strip.kind != ControlKind::LfoShapeStrip)
            continue;
        for (const QPoint& led : strip.ledPlaces) {
            // LED places are relative to the strip's area on the artwork.
            const QRect at(strip.onArtwork.topLeft() + led, QSize(10, 10));
            EXPECT_EQ(firstDifference(Back_Module::di1_back.copy(at), panelLed()), "") << at.x() << "," << at.y();
            ++checked;
        }
    }
    // There are nine LEDs across the glide and LFO strips together. A different count means a
    // place was added or removed, or no strip matched the kind filter.
    EXPECT_EQ(checked, 9);
}

TEST(Back_Module, AnArtworkThatFailsLeavesAPlainPanelOneLineAndTheRestGoesOn)
{
    RestoreOurPictures restore;
    // The kind_RL generator throws, so SetEditBack has to catch the failure itself.
    Artwork::registerPicture(
        "kind_RL.png", { 54, 60 }, [](QPainter&, const QSize&) { throw std::runtime_error("generator failed"); });
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Back_Module::SetEditBack());
    const std::string err = testing::internal::GetCapturedStderr();

    // Stderr must hold exactly one line, and it must name the picture.
    EXPECT_EQ(countOf(err, "\n"), 1) << err;
    EXPECT_EQ(countOf(err, "kind_RL.png"), 1) << err;
    // The failed picture becomes a panel-coloured image at its least size, 54 by 60.
    EXPECT_EQ(Back_Module::kind_RL.size(), QSize(54, 60));
    EXPECT_TRUE(isPlain(Back_Module::kind_RL, Back_Module::kind_RL.rect(), ArtPalette::kPanelInterior));
    // The pictures before and the LEDs after it are made as usual.
    EXPECT_EQ(firstDifference(Back_Module::di1_back, expectedEditorBack()), "");
    EXPECT_FALSE(isPlain(Back_Module::kind_LR, Back_Module::kind_LR.rect(), ArtPalette::kPanelInterior));
}

TEST(Back_Module, AnArtworkWithoutPictureLeavesAPlainPanelOfTheLeastSize)
{
    RestoreOurPictures restore;
    // Wider than any picture can be: the registry's drawing gives no picture.
    Artwork::registerPicture("ParGBack.bmp", { 100000000, 1 }, [](QPainter&, const QSize&) {});
    testing::internal::CaptureStderr();
    Back_Module::SetEditBack();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(err, "ParGBack.bmp: no picture"), 1) << err;
    // The fallback takes the least size of 885 by 120 that Back_Module checks for, not the
    // registered size of 100000000 by 1.
    EXPECT_EQ(Back_Module::ParGBack.size(), QSize(885, 120));
    EXPECT_TRUE(isPlain(Back_Module::ParGBack, Back_Module::ParGBack.rect(), ArtPalette::kPanelInterior));
    // Pictures after the failed one are still made.
    EXPECT_FALSE(Back_Module::kind_RL.isNull());
}

TEST(PanelTextLayout, EveryCaptionFindsAPlaceBesideItsControlAndNoTextOverlapsAnother)
{
    const PanelTextLayout layout = PanelTextLayout::compute();
    // No caption was left without a place.
    EXPECT_TRUE(layout.unplaced().empty());

    // Every control that does not draw its own caption gets one.
    int expectedCaptions = 0;
    for (const EditorArtLayout::Control& c : EditorArtLayout::controls()) {
        // Controls whose group has no slice, or whose own face shows the caption, get no caption
        // from the layout; this loop counts the rest.
        if (!EditorArtLayout::slice(c.group).isEmpty()
            && !PanelTextLayout::controlDrawsItsCaption(c.kind, c.group, c.box.height()))
            ++expectedCaptions;
    }
    EXPECT_EQ(int(layout.captions().size()), expectedCaptions);

    std::vector<const PanelTextLayout::Text*> texts;
    // Titles and captions go into one list so that every text can be tested against every other.
    for (const auto& t : layout.titles())
        texts.push_back(&t);
    for (const auto& t : layout.captions())
        texts.push_back(&t);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QRect ink = texts[i]->ink;
        bool insideASlice = false;
        for (const EditorArtLayout::Group& g : EditorArtLayout::groups())
            insideASlice = insideASlice || EditorArtLayout::slice(g.number).adjusted(2, 2, -2, -2).contains(ink);
        EXPECT_TRUE(insideASlice) << texts[i]->text.toStdString();
        for (const EditorArtLayout::Control& c : EditorArtLayout::controls()) {
            const QRect slice = EditorArtLayout::slice(c.group);
            if (!slice.isEmpty())
                EXPECT_FALSE(ink.intersects(c.box.translated(slice.topLeft())))
                    << texts[i]->text.toStdString() << " reaches into the box of byte " << c.byte;
        }
        // j starts after i, so each pair of texts is compared once.
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(ink.intersects(texts[j]->ink))
                << texts[i]->text.toStdString() << " overlaps " << texts[j]->text.toStdString();
    }
}

TEST(PanelTextLayout, TheValueNamesOfEachStripStayInsideItsAreaOfTheArtwork)
{
    const PanelTextLayout layout = PanelTextLayout::compute();
    int names = 0;
    for (const EditorArtLayout::Strip& strip : EditorArtLayout::strips()) {
        for (const PanelTextLayout::Text& name : layout.valueNames()) {
            // A value name is tied to a strip through owner, which holds the strip's kind as an
            // int.
            if (name.owner != static_cast<int>(strip.kind))
                continue;
            ++names;
            EXPECT_TRUE(strip.onArtwork.contains(name.ink)) << name.text.toStdString();
            for (const QPoint& led : strip.ledPlaces)
                EXPECT_FALSE(name.ink.intersects(QRect(strip.onArtwork.topLeft() + led, QSize(10, 10))))
                    << name.text.toStdString();
        }
    }
    // The names counted across the strips total 27, written as the sum 5 + 3 + 4 + 5 + 10. A name
    // whose owner matches no strip's kind is not counted.
    EXPECT_EQ(names, 5 + 3 + 4 + 5 + 10);
}
