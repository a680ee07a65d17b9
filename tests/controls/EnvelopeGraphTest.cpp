/*
 * Drives the filter envelope graph of the voice page through its fixture: it loads attack, decay,
 * sustain and release values, sends synthetic mouse events to the widget, and checks the graph's
 * point arrays, its picture, the NRPN bytes it sends, the stored values and undo. Picture
 * coordinates are offset by (10, 10) on the widget, so every press position is a handle's picture
 * point plus ten on each axis. Each test loads its own envelope before dragging, and most clear
 * the sent bytes so that only the drag's output is compared.
 */
#include "VoicePageTestFixture.h"

#include "controls/EditACon.h"
#include "controls/EnvClass.h"
#include "model/Declaration_Module.h"
#include "model/PageInFront.h"
#include "model/UndoClass.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using EnvelopeGraph = VoicePageTest;

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at)
{
    // Qt reports the held buttons after the event, so a release holds none while a press or move
    // keeps the left button down.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

std::vector<int> xs(const EnvClass& graph)
{
    // Copied into a vector so EXPECT_EQ can compare it with a brace list and print both on
    // failure.
    return { graph.XX.begin(), graph.XX.end() };
}

std::vector<int> ys(const EnvClass& graph)
{
    return { graph.YY.begin(), graph.YY.end() };
}

std::vector<std::uint8_t> nrpnBytes(int number, int value)
{
    // Standard MIDI NRPN on channel 1: controller 99 and 98 select the number, 6 and 38 carry the
    // value, each split into 7-bit halves; number 79 gives 0 and 79, value 200 would give 1 and
    // 72.
    return { 0xB0, 0x63, static_cast<std::uint8_t>(number / 128), 0xB0, 0x62, static_cast<std::uint8_t>(number % 128),
        0xB0, 0x06, static_cast<std::uint8_t>(value / 128), 0xB0, 0x26, static_cast<std::uint8_t>(value % 128) };
}

// Whether the value text shows: it is the only thing brighter than the
// handle colour.
bool showsText(const EnvClass& graph)
{
    // The handle colour 0xB9 is 185, below the 0xC0 threshold of 192, so only text pixels pass.
    for (int y = 0; y < graph.SLF.height(); ++y) {
        for (int x = 0; x < graph.SLF.width(); ++x) {
            if (qRed(graph.SLF.pixel(x, y)) > 0xC0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST_F(EnvelopeGraph, PointsFollowTheSinglePrecisionScale)
{
    struct Case {
        int attack, decay, sustain, release;
        std::vector<int> x;
        std::vector<int> y;
    };
    // The sustain stage is always 32 pixels wide (80 - 48, 136 - 104, 84 - 52, 32 - 0), and y runs
    // from 55 for value 0 up to 2 for 127.
    const std::vector<Case> cases {
        { 30, 90, 64, 127, { 0, 12, 48, 80, 132 }, { 55, 2, 28, 28, 55 } },
        { 127, 127, 127, 127, { 0, 52, 104, 136, 188 }, { 55, 2, 2, 2, 55 } },
        { 64, 64, 0, 64, { 0, 26, 52, 84, 110 }, { 55, 2, 55, 55, 55 } },
        { 0, 0, 127, 0, { 0, 0, 0, 32, 32 }, { 55, 2, 2, 2, 55 } },
    };
    voice().ArrangeMe(0);
    for (const Case& c : cases) {
        loadEnvelope(true, c.attack, c.decay, c.sustain, c.release);
        EXPECT_EQ(xs(filterGraph()), c.x) << c.attack << " " << c.decay << " " << c.sustain << " " << c.release;
        EXPECT_EQ(ys(filterGraph()), c.y) << c.attack << " " << c.decay << " " << c.sustain << " " << c.release;
    }
    // 52 / 127: attack 127 spans 52 pixels, and attack 30 gives 30 × 0.409 ≈ 12.
    EXPECT_FLOAT_EQ(filterGraph().Scale, 0.40944883F);
}

TEST_F(EnvelopeGraph, DrawsTheFilledShapeAndHandlesOverItsScreen)
{
    host->show();
    voice().ArrangeMe(0);
    loadEnvelope(true, 30, 90, 64, 127);
    EnvClass& graph = filterGraph();
    const QImage& picture = graph.SLF;
    ASSERT_EQ(picture.size(), QSize(200, 58));
    // Inside the sustain stage, below its level.
    EXPECT_EQ(picture.pixel(64, 45) & 0xFFFFFF, 0x6B6B6Bu);
    // The segment of the sustain stage and the decay handle.
    EXPECT_EQ(picture.pixel(64, 28) & 0xFFFFFF, 0xB9B9B9u);
    // The decay handle sits where the decay stage meets the sustain level, at x 48 in the first
    // case of the scale test.
    EXPECT_EQ(picture.pixel(48, 28) & 0xFFFFFF, 0xB9B9B9u);
    // Outside the shape the screen shows.
    const QImage back = graph.SLFbk;
    // Compared with the stored screen rather than a fixed colour, so the test holds whatever that
    // screen holds.
    EXPECT_EQ(picture.pixel(190, 10), back.pixel(190, 10));
    EXPECT_FALSE(showsText(graph));

    // On screen the picture sits at (10, 10).
    const QImage grab = graph.grab().toImage();
    EXPECT_EQ(grab.pixel(10 + 64, 10 + 45) & 0xFFFFFF, 0x6B6B6Bu);
}

TEST_F(EnvelopeGraph, DecayHandleDragSendsDecayThenSustainAndShowsTheValuesWhileHeld)
{
    host->show();
    voice().ArrangeMe(0);
    loadEnvelope(true, 30, 90, 64, 127);
    clearSent();
    EnvClass& graph = filterGraph();

    // Picture point (48, 28) of the decay handle plus the (10, 10) offset.
    sendMouse(graph, QEvent::MouseButtonPress, { 58, 38 });
    EXPECT_TRUE(graph.DragOn);
    EXPECT_EQ(graph.DownIndex, 2);
    // Ten pixels left and ten up: decay drops 90 to 80 and sustain rises 64 to 74, one value per
    // pixel.
    sendMouse(graph, QEvent::MouseMove, { 48, 28 });
    std::vector<std::uint8_t> expected = nrpnBytes(79, 80);
    const std::vector<std::uint8_t> sustain = nrpnBytes(80, 74);
    expected.insert(expected.end(), sustain.begin(), sustain.end());
    // Decay's NRPN 79 comes before sustain's 80 in one move.
    EXPECT_EQ(world->sentBytes(), expected);
    EXPECT_EQ(stored(37), 80);
    EXPECT_EQ(stored(39), 74);
    EXPECT_EQ(control(39).xValue, 74);
    // The sustain stage stays level.
    EXPECT_EQ(graph.ValueY[3], 74);
    // Points 2 and 3 share one y, so the segment between them stays flat.
    EXPECT_EQ(graph.YY[3], graph.YY[2]);
    EXPECT_TRUE(showsText(graph));

    sendMouse(graph, QEvent::MouseButtonRelease, { 48, 28 });
    EXPECT_FALSE(graph.DragOn);
    EXPECT_FALSE(showsText(graph));
}

TEST_F(EnvelopeGraph, HandlesStayInRangeAndMoveOnlyAlongTheirFreeAxes)
{
    host->show();
    voice().ArrangeMe(0);
    struct Case {
        const char* what;
        QPoint press;
        QPoint to;
        std::vector<Nrpn> sent;
    };
    // Release starts at 127 and attack at 30; drags change values one per pixel, so 27 pixels left
    // gives 100 and 3 right gives 33, and 98 pixels left of decay 90 clamps at 0.
    const std::vector<Case> cases {
        { "release beyond 127", { 142, 65 }, { 160, 65 }, {} },
        { "release left", { 142, 65 }, { 115, 65 }, { { 81, 100 } } },
        { "release up only", { 142, 65 }, { 142, 30 }, {} },
        { "attack down only", { 22, 12 }, { 22, 40 }, {} },
        { "attack right", { 22, 12 }, { 25, 40 }, { { 78, 33 } } },
        { "decay beyond 0 still follows vertically", { 58, 38 }, { -40, 28 }, { { 79, 0 }, { 80, 74 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadEnvelope(true, 30, 90, 64, 127);
        clearSent();
        EnvClass& graph = filterGraph();
        sendMouse(graph, QEvent::MouseButtonPress, c.press);
        ASSERT_TRUE(graph.DragOn);
        sendMouse(graph, QEvent::MouseMove, c.to);
        sendMouse(graph, QEvent::MouseButtonRelease, c.to);
        // An empty list means the handle neither moved nor sent anything for a drag along its
        // fixed axis or past its range.
        EXPECT_EQ(sentNrpns(), c.sent);
    }
}

TEST_F(EnvelopeGraph, PressesBesideAHandleAreDeclinedAndGetNoDrag)
{
    host->show();
    voice().ArrangeMe(0);
    loadEnvelope(true, 30, 90, 64, 127);
    clearSent();
    EnvClass& graph = filterGraph();
    // Six pixels left of the decay handle.
    sendMouse(graph, QEvent::MouseButtonPress, { 52, 38 });
    // 58 - 52 = 6 is outside the five-pixel reach of the decay handle.
    EXPECT_FALSE(graph.DragOn);
    EXPECT_FALSE(graph.Down);
    sendMouse(graph, QEvent::MouseMove, { 30, 20 });
    sendMouse(graph, QEvent::MouseButtonRelease, { 30, 20 });
    // Without a drag the later move and release send nothing.
    EXPECT_TRUE(sentNrpns().empty());
    // Five pixels left of it hits.
    sendMouse(graph, QEvent::MouseButtonPress, { 53, 38 });
    EXPECT_TRUE(graph.DragOn);
    EXPECT_EQ(graph.DownIndex, 2);
    sendMouse(graph, QEvent::MouseButtonRelease, { 53, 38 });

    // Coinciding attack and decay handles: the attack is taken.
    loadEnvelope(true, 0, 0, 127, 0);
    sendMouse(graph, QEvent::MouseButtonPress, { 10, 12 });
    // With attack and decay both 0, points 1 and 2 lie at the same place and the lower index wins.
    EXPECT_EQ(graph.DownIndex, 1);
    sendMouse(graph, QEvent::MouseButtonRelease, { 10, 12 });
}

TEST_F(EnvelopeGraph, ANewDragStartsFromItsOwnPress)
{
    host->show();
    voice().ArrangeMe(0);
    loadEnvelope(true, 30, 90, 64, 127);
    EnvClass& graph = filterGraph();
    sendMouse(graph, QEvent::MouseButtonPress, { 142, 65 });
    sendMouse(graph, QEvent::MouseMove, { 115, 65 });
    sendMouse(graph, QEvent::MouseButtonRelease, { 115, 65 });
    clearSent();
    // The release handle now sits at x 120 + 10; moving to the x where the
    // last drag ended must still count.
    sendMouse(graph, QEvent::MouseButtonPress, { 130, 65 });
    ASSERT_TRUE(graph.DragOn);
    sendMouse(graph, QEvent::MouseMove, { 115, 65 });
    sendMouse(graph, QEvent::MouseButtonRelease, { 115, 65 });
    // 130 to 115 is 15 pixels, so release goes from 100 to 85; a drag measured from the first
    // press would see no change.
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 81, 85 } }));
}

TEST_F(EnvelopeGraph, OneUndoRestoresTheValueFromBeforeTheDragAndRedrawsTheGraph)
{
    host->show();
    voice().ArrangeMe(0);
    loadEnvelope(true, 30, 90, 64, 127);
    DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kVoicePage;
    // Pushes an unrelated change first, so the undo must take back the whole drag and leave this
    // entry alone.
    control(12).setValue(5, true); // another parameter on top of the stack
    EnvClass& graph = filterGraph();
    sendMouse(graph, QEvent::MouseButtonPress, { 22, 12 });
    // One move per pixel, 38 in all, raise attack from 30 to 68; the single undo below must cover
    // every step.
    for (int x = 23; x <= 60; ++x) {
        sendMouse(graph, QEvent::MouseMove, { x, 12 });
    }
    sendMouse(graph, QEvent::MouseButtonRelease, { 60, 12 });
    EXPECT_EQ(stored(35), 68);
    EXPECT_EQ(graph.ValueX[1], 68);

    DI1_Module::UnDo_Function();
    EXPECT_EQ(stored(35), 30);
    EXPECT_EQ(graph.ValueX[1], 30);
    // Attack 30 × 0.409 gives x 12 again, so the points are rebuilt along with the value.
    EXPECT_EQ(graph.XX[1], 12);
}

TEST_F(EnvelopeGraph, OutOfRangeSustainKeepsTheShapeButRepaints)
{
    host->show();
    voice().ArrangeMe(0);
    loadEnvelope(true, 30, 90, 64, 127);
    EnvClass& graph = filterGraph();
    const std::vector<int> before = ys(graph);
    for (const int sustain : { 128, -1, 200 }) {
        PaintRecorder recorder(&graph);
        recorder.settle();
        graph.SetValue(2, sustain);
        EXPECT_EQ(ys(graph), before) << sustain;
        // Out-of-range sustain values leave the points where they were, yet a repaint is still
        // asked for.
        EXPECT_FALSE(recorder.painted().isEmpty()) << sustain;
    }
    // Point 0 never moves.
    graph.SetValueX(0, 50);
    // Point 0 is the start of the envelope and is pinned at zero.
    EXPECT_EQ(graph.XX[0], 0);
    EXPECT_EQ(graph.ValueX[0], 0);
}
