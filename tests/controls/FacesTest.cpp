/*
 * Checks the pictures that parameter controls draw of themselves: knobs, value boxes, lamps, LEDs,
 * LED strips and captions. Each test sets a value through the edit buffer, takes the control's
 * face, and compares areas of it with images it builds by cutting the panel texture or editor
 * artwork at the control's place and painting the expected pictures over it. The artwork globals
 * are shared, so the test that replaces the editor artwork puts it back before each next byte.
 */
#include "ControlTestFixture.h"

#include "base/widgets/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "model/Declaration_Module.h"
#include "widgets/Back_Module.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>

namespace {

using Faces = ControlTest;

ZubVirCont& shownAt(std::int64_t index, std::int64_t value)
{
    // Sets the value through the edit buffer so the control repaints as it would in use, then
    // returns the control that shows it.
    Declaration_Module::EVL_EDIT.SetParamChange(index, value);
    return ControlTest::control(index);
}

// The control's ground, cut from the panel texture at its place.
QImage placeGround(const ZubVirCont& c)
{
    // The cut starts at the control's own offset plus its parent's, and is converted so that pixel
    // comparison with the face matches formats.
    return Back_Module::ParGBack
        .copy(static_cast<int>(c.Left + c.ParentLeft), static_cast<int>(c.Top + c.ParentTop), static_cast<int>(c.Width),
            static_cast<int>(c.Height))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage with(QImage ground, const QImage& picture, const QPointF& at)
{
    // Painting on the passed copy leaves the caller's image untouched, so several expected images
    // can share one ground.
    QPainter painter(&ground);
    painter.drawImage(at, picture);
    return ground;
}

// The face shows exactly `expected` inside `area`.
void expectArea(const ZubVirCont& c, const QImage& expected, const QRect& area, const char* what)
{
    // Only the given area of both images is compared; reported positions are moved back into face
    // coordinates.
    const auto differing = ControlTest::differingPixels(c.ImageX.copy(area), expected.copy(area));
    EXPECT_TRUE(differing.empty()) << what << " of byte " << c.xIndex << ": " << differing.size()
                                   << " pixels differ, first at ("
                                   << (differing.empty() ? 0 : differing[0].x() + area.x()) << ","
                                   << (differing.empty() ? 0 : differing[0].y() + area.y()) << ")";
}

QRect inkOf(const QImage& image, QRgb colour)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts as ink when each channel is within 29 of the colour, which lets
            // antialiased edges of the text in.
            if (std::abs(qRed(p) - qRed(colour)) < 30 && std::abs(qGreen(p) - qGreen(colour)) < 30
                && std::abs(qBlue(p) - qBlue(colour)) < 30) {
                // The union of single-pixel rectangles grows into the bounding box of every
                // matching pixel; with no match it stays empty.
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

} // namespace

TEST_F(Faces, AKnobShowsItsFilmFrameOnItsGroundWithTheValueTextBelow)
{
    struct Case {
        std::int64_t byte;
        std::int64_t value;
        int frame;
        const QImage& ground;
    };
    // Frame numbers follow the value, for example 50 gives frame 11 and 254 gives 60, on the panel
    // texture or a named ground.
    const Case cases[] = { { 2, 50, 11, Back_Module::ParGBack }, { 2, 254, 60, Back_Module::ParGBack },
        { 19, 0, 0, Back_Module::kind_RL }, { 23, 64, 30, Back_Module::kind_LR },
        { 87, 250, 60, Back_Module::ParGBack } };
    for (const Case& c : cases) {
        const ZubVirCont& knob = shownAt(c.byte, c.value);
        ASSERT_EQ(knob.KnobIndex, c.frame);
        QImage expected = c.ground.copy(0, 0, 54, 56).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&expected);
            // Film frames lie 58 pixels apart and are 56 wide, so frame 11 starts at x 638; the
            // frame is drawn 7 pixels in from the left edge.
            painter.drawImage(QPoint(7, 0), Additions_Module::KnobFilmImage, QRect(58 * c.frame, 0, 56, 56));
        }
        // Everything above the value text is ground and frame.
        expectArea(knob, expected, QRect(0, 0, 54, 43), "knob");

        // The value text, below the knob (the pointer is white too).
        constexpr int kBelowKnob = 43;
        // Only rows 43 to 55 are scanned, so the white pointer above the text is left out.
        const QRect ink = inkOf(knob.ImageX.copy(0, kBelowKnob, 54, 56 - kBelowKnob), 0xFFFFFF);
        ASSERT_FALSE(ink.isEmpty()) << c.byte;
        // The lowest ink row plus 43 must be at most 52.
        EXPECT_LE(ink.bottom() + kBelowKnob, 52) << c.byte; // baseline 52
        // Centred by advance width; the ink may sit a little to one side.
        EXPECT_LE(std::abs((ink.left() + ink.right() + 1) - 54), 6) << "value text off centre, byte " << c.byte;
    }
}

TEST_F(Faces, ValueBoxDrawsItsDisplayTheUpperCasedTextAndLeavesTheGroundBelow)
{
    ZubVirCont& box = shownAt(86, 2); // KEY MODE, 84 wide
    const QImage ground = placeGround(box);
    const QImage display = with(ground, ControlArtwork::picture(ControlArtwork::kLabelBoxLeft), QPointF(0, 0));
    // The right end is drawn at width - 14, so 70 for this 84-wide box.
    const QImage right = with(display, ControlArtwork::picture(ControlArtwork::kLabelBoxRight), QPointF(70, 0));
    expectArea(box, right, QRect(70, 0, 14, 18), "right end");
    // The display is 18 high; rows 18 to 21 must still be the bare ground.
    expectArea(box, ground, QRect(0, 18, 84, 4), "ground below the display");
    const QRect ink = inkOf(box.ImageX, 0xFFB0B0);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.bottom(), 12);

    // The text is shown in capitals, whatever the value text's case.
    box.ValueChanged(3, "Mixed Case");
    const QImage mixed = face(box);
    box.ValueChanged(4, "MIXED CASE");
    // Two texts differing only in case must give identical faces.
    EXPECT_EQ(face(box), mixed);

    // A 70-wide box puts its right end at 56.
    ZubVirCont& narrow = shownAt(44, 1);
    // The left part is cut to 70 columns before the right end is laid at 56.
    const QImage narrowDisplay = with(
        placeGround(narrow), ControlArtwork::picture(ControlArtwork::kLabelBoxLeft).copy(0, 0, 70, 18), QPoint());
    expectArea(narrow, with(narrowDisplay, ControlArtwork::picture(ControlArtwork::kLabelBoxRight), QPointF(56, 0)),
        QRect(66, 0, 4, 18), "right end of a 70-wide box");
}

// Centred on the box, the longer value texts ran under the menu arrow: every
// value of the three value boxes leaves the arrow, and the pixel before it,
// as the display's end alone draws them.
TEST_F(Faces, NoValueTextOfAValueBoxReachesItsMenuArrow)
{
    struct Box {
        std::int64_t index;
        std::int64_t highest;
    };
    for (const Box& b : { Box { 44, 3 }, Box { 45, 4 }, Box { 86, 5 } }) {
        for (std::int64_t value = 0; value <= b.highest; ++value) {
            ZubVirCont& box = shownAt(b.index, value);
            SCOPED_TRACE(box.xCaption);
            // The right end with its arrow takes the last 14 columns.
            const int end = static_cast<int>(box.Width) - 14;
            const QImage display = with(placeGround(box),
                ControlArtwork::picture(ControlArtwork::kLabelBoxLeft).copy(0, 0, end, 18), QPointF(0, 0));
            const QImage alone
                = with(display, ControlArtwork::picture(ControlArtwork::kLabelBoxRight), QPointF(end, 0));
            // From end + 3 on, 11 columns, the arrow and the pixel before it, must look as the
            // right end alone draws them.
            expectArea(box, alone, QRect(end + 3, 0, 11, 18), "arrow");
            // Still the whole text, left of it.
            const QRect ink = inkOf(box.ImageX, 0xFFB0B0);
            EXPECT_GE(ink.left(), 2);
            // At least 10 pixels of ink starting at column 2 or later shows the text is still
            // drawn in full.
            EXPECT_GE(ink.width(), 10);
        }
    }
}

TEST_F(Faces, LampsAndLedsStandWhereTheirWidthPutsThem)
{
    const QImage lampOff = ControlArtwork::picture(ControlArtwork::kLampOff);
    const QImage lampOn = ControlArtwork::picture(ControlArtwork::kLampOn);
    const QImage arpOn = ControlArtwork::picture(ControlArtwork::kArpLampOn);
    const QImage ledOff = WidgetArtwork::picture(WidgetArtwork::kPanelLedOff);
    const QImage ledOn = WidgetArtwork::picture(WidgetArtwork::kPanelLedOn);
    struct Case {
        std::int64_t byte;
        std::int64_t value;
        const QImage& picture;
        QPoint at;
    };
    // LEDs are 10 pixels wide and centred: (28 - 10) / 2 = 9 and (24 - 10) / 2 = 7.
    const Case cases[] = {
        { 11, 0, lampOff, { 19, 0 } }, // 78 wide
        { 11, 1, lampOn, { 19, 0 } }, { 91, 1, arpOn, { 4, 0 } }, // the arpeggiator lamp, 50 wide
        { 67, 0, ledOff, { 9, 0 } }, // single LED, 28 wide
        { 67, 1, ledOn, { 9, 0 } }, { 73, 1, ledOn, { 7, 0 } }, // 24 wide
    };
    for (const Case& c : cases) {
        const ZubVirCont& control = shownAt(c.byte, c.value);
        expectArea(control, with(placeGround(control), c.picture, c.at), QRect(c.at, c.picture.size()), "picture");
    }

    // A three-position switch, 65 wide: LEDs at 17 and 37, both unlit for 0.
    for (const std::int64_t value : { 0, 1, 2 }) {
        const ZubVirCont& sw = shownAt(21, value);
        // Value 1 lights the left LED, 2 the right one, and 0 leaves both unlit.
        expectArea(sw, with(placeGround(sw), value == 1 ? ledOn : ledOff, QPoint(17, 0)), QRect(17, 0, 10, 10), "left");
        expectArea(
            sw, with(placeGround(sw), value == 2 ? ledOn : ledOff, QPoint(37, 0)), QRect(37, 0, 10, 10), "right");
    }
}

TEST_F(Faces, AStripMovesOnlyItsLitLed)
{
    struct Case {
        std::int64_t byte;
        std::int64_t from;
        std::int64_t to;
        QPoint unlit;
        QPoint lit;
    };
    // In byte 92 values 0 to 4 light column 68 and 5 to 9 column 86, at row 2 + 16 × position, so
    // 7 lands at (86, 34); byte 89 uses the same step down column 4, and byte 15 steps 18.
    const Case cases[] = {
        { 89, 1, 3, { 4, 18 }, { 4, 50 } },
        { 92, 2, 7, { 68, 34 }, { 86, 34 } },
        { 92, 4, 5, { 68, 66 }, { 86, 2 } },
        { 92, 9, 0, { 86, 66 }, { 68, 2 } },
        { 15, 0, 3, { 4, 0 }, { 4, 54 } },
    };
    const QImage ledOff = WidgetArtwork::picture(WidgetArtwork::kPanelLedOff);
    const QImage ledOn = WidgetArtwork::picture(WidgetArtwork::kPanelLedOn);
    for (const Case& c : cases) {
        const ZubVirCont& strip = shownAt(c.byte, c.from);
        const QImage before = face(strip);
        shownAt(c.byte, c.to);
        EXPECT_EQ(strip.bValue, c.to);
        const QRect changed(c.unlit, QSize(10, 10));
        const QRect lit(c.lit, QSize(10, 10));
        // Any pixel changed outside the two LED boxes fails, so the rest of the strip must not be
        // redrawn differently.
        for (const QPoint& p : differingPixels(before, strip.ImageX)) {
            EXPECT_TRUE(changed.contains(p) || lit.contains(p))
                << "byte " << c.byte << " changed (" << p.x() << "," << p.y() << ")";
        }
        // Within the old LED's box the face is the previous face with an unlit LED painted over
        // it.
        expectArea(strip, with(before, ledOff, c.unlit), changed, "unlit LED");
        expectArea(strip, with(before, ledOn, c.lit), lit, "lit LED");
    }
}

TEST_F(Faces, AStripIsLaidFromTheEditorArtworkAndFirstPaintedWithOneLitLed)
{
    ZubVirCont strip;
    // Built by hand rather than taken from the fixture, so its face comes only from its
    // initialisation.
    strip.InitializeMe(90, 19, "OCTAVES", 66, 44, 70, 51, 0, 2, ControlKind::ArpOctaveStrip, 3, 162);
    const QImage laid = face(strip);
    EXPECT_TRUE(sameIn(laid, Back_Module::di1_back.copy(306, 28, 70, 51), laid.rect()));

    strip.setValue(2, false);
    const QImage ledOff = WidgetArtwork::picture(WidgetArtwork::kPanelLedOff);
    const QImage ledOn = WidgetArtwork::picture(WidgetArtwork::kPanelLedOn);
    // Value 2 lights the LED 34 pixels below the first, which is drawn unlit.
    QImage expected = with(with(laid, ledOff, QPoint(3, 3)), ledOn, QPoint(3, 37));
    EXPECT_EQ(face(strip), expected);
}

TEST_F(Faces, AStripFollowsTheEditorArtworkMadeOrChangedAfterItsFace)
{
    // The five strips: glide mode, LFO shape, arpeggiator mode and octaves,
    // and the time signature grid.
    const QImage artwork = Back_Module::di1_back;
    for (const std::int64_t byte : { 15, 62, 89, 90, 92 }) {
        const QImage shown = face(shownAt(byte, 1));

        // Start-up defines the controls before it makes the artwork.
        ZubVirCont early = control(byte);
        // With the artwork emptied the scaled control has nothing to cut; the repaint after
        // restoring it must pick up the new artwork.
        Back_Module::di1_back = QImage();
        early.ScaleMe();
        Back_Module::di1_back = artwork.copy();
        early.setValue(1, false);
        // A count of zero differing pixels shows the late artwork gives the same face as a control
        // made after it.
        EXPECT_EQ(differingPixels(face(early), shown).size(), 0U) << "byte " << byte << " after the artwork was made";

        // Another artwork: the next paint lays the strip on it.
        Back_Module::di1_back.fill(Qt::darkCyan);
        early.setValue(1, false);
        // The bottom-right pixel is taken as ground that no LED covers, so it must show the new
        // fill.
        EXPECT_EQ(face(early).pixel(early.ImageX.width() - 1, early.ImageX.height() - 1), QColor(Qt::darkCyan).rgb())
            << "byte " << byte << " after the artwork changed";
        // Restored before the next byte so its face is compared with the original artwork.
        Back_Module::di1_back = artwork;
    }
}

TEST_F(Faces, OnlySomeKindsCarryTheirCaption)
{
    struct Case {
        std::int64_t byte;
        bool drawsCaption;
    };
    // Value box, lamp, strip and a plain knob do not; the effect knob
    // (70 high) and the single LED do. The three-position switch writes its
    // caption below its 24-px picture, where it is not seen.
    const Case cases[]
        = { { 86, false }, { 11, false }, { 89, false }, { 2, false }, { 51, true }, { 67, true }, { 21, false } };
    for (const Case& c : cases) {
        ZubVirCont& control = shownAt(c.byte, 1);
        const QImage before = face(control);
        control.SetCaption("XX");
        // The face is compared before and after the caption is changed, so a kind that draws its
        // caption gives a different face.
        EXPECT_EQ(face(control) != before, c.drawsCaption) << c.byte;
    }
}

TEST_F(Faces, AHiddenControlIsNotCopiedButCanBeDrawnElsewhere)
{
    ZubVirCont& knob = shownAt(2, 100);
    QImage canvas(300, 120, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    const QImage black = canvas.copy();
    knob.Visible = false;
    {
        QPainter painter(&canvas);
        knob.GetImage(painter);
    }
    // With Visible false, drawing through GetImage leaves the canvas as it was.
    EXPECT_EQ(canvas, black);

    const std::int64_t left = knob.Left;
    const std::int64_t top = knob.Top;
    {
        QPainter painter(&canvas);
        knob.GetImageLT(painter, 200, 40);
    }
    EXPECT_EQ(knob.Left, left);
    EXPECT_EQ(knob.Top, top);
    // GetImageLT draws at the given point whether visible or not, with the knob's 54 by 56 face.
    EXPECT_EQ(canvas.copy(200, 40, 54, 56), knob.ImageX);
    // The area above and left of the drawing point stays black, so nothing is drawn at the knob's
    // own place.
    EXPECT_EQ(canvas.copy(0, 0, 200, 40), black.copy(0, 0, 200, 40));
}

TEST_F(Faces, APatchMakerControlTakesItsGroundFromItsPlaceOnItsWindow)
{
    ZubVirCont lamp;
    lamp.InitializeMe(91, 19, "Arpeggiator", 10, 16, 65, 48, 0, 1, ControlKind::ToggleLamp, 12, 160);
    lamp.ParentLeft = 300;
    lamp.ParentTop = 40;
    lamp.setValue(1, false);
    const QImage ground
        = Back_Module::ParGBack.copy(310, 40, 65, 48).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Only the lower 24 rows are compared, the part of the face that is ground alone.
    EXPECT_TRUE(sameIn(lamp.ImageX, ground, QRect(0, 24, 65, 24)));
}
