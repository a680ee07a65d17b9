// Moving sound parameters with the X-Y pad.
#include "EndToEndTest.h"
#include "model/ParameterTable.h"
#include "performance/MousePadWindow.h"
#include "performance/PadControl.h"
#include "shell/MenuHandlers.h"
#include "widgets/LedCheckClass.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using PadRoad = EndToEndTest;
using Nrpn = std::pair<std::int64_t, std::int64_t>;

// Builds a mouse event at a widget-local point together with its global position. sendEvent
// delivers it synchronously, so the pad's handler has run before this returns. `held` is the
// button state after the event: LeftButton while pressed and moving, NoButton on release.
void mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST_F(PadRoad, DraggingOnThePadLeavesTheInstrumentWithTheEditorsValues)
{
    startEditor();
    ASSERT_EQ(MenuHandlers::registered().invoke(u"OptionsXYPad"), std::optional<bool>(true));
    PadControl& pad = MousePad().PadC();
    ASSERT_FALSE(pad.ResetB().Value) << "sends at once after start-up";
    pad.Set_Preset(2); // bytes 7 and 8 across, 9 up

    QWidget& surface = pad.P_A_D();
    mouse(surface, QEvent::MouseButtonPress, { 40, 130 }, Qt::LeftButton, Qt::LeftButton);
    // The press and five moves give only four value sets in `expected`. The repeated (40,130) adds
    // nothing, and neither does the one-pixel step to (41,129) after (41,130). (300,-50) lies
    // outside the surface, and every byte ends at 127.
    for (const QPoint& at : { QPoint(40, 130), QPoint(41, 130), QPoint(41, 129), QPoint(120, 60), QPoint(300, -50) })
        mouse(surface, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    mouse(surface, QEvent::MouseButtonRelease, { 300, -50 }, Qt::LeftButton, Qt::NoButton);

    // Turns a program byte index into that parameter's NRPN number from ParV, paired with the
    // value expected on it.
    const auto nrpn = [](std::int64_t byte, std::int64_t value) {
        return Nrpn { Vozavor_DI1_Module::ParV[static_cast<std::size_t>(byte)]->NRPN, value };
    };
    // x 120 gives 89 and y 60 (110 up) gives 82 at Max 127.
    const std::vector<Nrpn> expected = { nrpn(7, 29), nrpn(8, 29), nrpn(9, 29), nrpn(7, 30), nrpn(8, 30), nrpn(9, 30),
        nrpn(7, 89), nrpn(8, 89), nrpn(9, 82), nrpn(7, 127), nrpn(8, 127), nrpn(9, 127) };
    const std::vector<Bytes> received = receivedBeforeMarker();
    EXPECT_EQ(nrpnsIn(received), expected) << describe(received);
    // Every expected NRPN arrives as four controller messages, so the twelve NRPNs account for 48
    // messages.
    EXPECT_EQ(received.size(), expected.size() * 4) << "nothing but the NRPNs' controllers";

    const Bytes editor = editorEditBuffer();
    const Bytes synth = instrument().editBuffer();
    // After the release, the last values sent (127) stay in the editor's buffer, and the
    // instrument matches them byte for byte.
    for (std::size_t byte : { 7, 8, 9 }) {
        EXPECT_EQ(editor.at(byte), 127) << byte;
        EXPECT_EQ(synth.at(byte), editor.at(byte)) << byte;
    }
}

} // namespace
