// The sequencer page's lower half in the real main window against the
// instrument: a recording on the instrument comes and goes with its notice
// and its steps are read back, and a velocity drawn in the lane reaches the
// instrument and Undo puts it back.
#include "EndToEndTest.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "model/Declaration_Module.h"
#include "model/EditorFlags.h"
#include "model/TZ_program.h"
#include "sequencer/RecWarn.h"
#include "sequencer/SeqEditCon.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>

namespace {

using SequencerLanesRoad = EndToEndTest;

// The exact request the editor sends for the edit buffer; the first test looks for it among what
// was sent and checks which NRPNs came before it.
const EndToEndTest::Bytes kEditBufferRequest = { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x06, 0xF7 };

// Sends a synthetic mouse event straight to the widget at widget-local (x, y). Presses and
// releases name the left button as the one that changed, moves name none, and held is the button
// state after the event.
void mouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButtons held)
{
    const QPointF at(x, y);
    QMouseEvent event(
        type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The main window is switched to the sequencer page before it is looked up. The cast gives nullptr
// if the page is not a SeqEditCon, which callers assert against.
SeqEditCon* sequencerPage()
{
    DI1_FunctionsModule::OrganizeEdit(EditXWindow::kSequencer);
    return dynamic_cast<SeqEditCon*>(EditX().SeqE());
}

TEST_F(SequencerLanesRoad, ARecordingOnTheInstrumentComesAndGoesWithItsNotice)
{
    startEditor();
    loadInstrumentsEditBuffer();
    SeqEditCon* page = sequencerPage();
    ASSERT_NE(page, nullptr);

    // Knob 172 at 1 starts a recording on the instrument, and the editor answers by opening the
    // page's recording notice and setting RecWarn_ON.
    instrument().turnKnob(172, 1);
    ASSERT_TRUE(waitFor([&] { return page->recordingNotice().window() != nullptr; }));
    EXPECT_TRUE(Declaration_Module::RecWarn_ON);
    // What the instrument recorded: another sequence in its edit buffer.
    instrumentTakesProgramSilently(2, 7);
    const Bytes recorded = instrument().editBuffer();
    ASSERT_NE(editorEditBuffer(), recorded);
    // Cleared so that only what the editor sends after the recording ends is examined below.
    instrument().clearReceived();

    // Knob 168 at 0 ends the recording. The editor then reads the edit buffer back, closes the
    // notice and clears RecWarn_ON.
    instrument().turnKnob(168, 0);
    ASSERT_TRUE(waitFor([&] { return editorEditBuffer() == recorded; }));
    EXPECT_EQ(page->recordingNotice().window(), nullptr);
    EXPECT_FALSE(Declaration_Module::RecWarn_ON);
    const std::vector<Bytes> sent = receivedBeforeMarker();
    const auto request = std::find(sent.begin(), sent.end(), kEditBufferRequest);
    ASSERT_NE(request, sent.end()) << describe(sent);
    // Before its request the editor sends exactly one NRPN, 172 with value 0.
    EXPECT_EQ(nrpnsIn({ sent.begin(), request }), (std::vector<std::pair<std::int64_t, std::int64_t>> { { 172, 0 } }))
        << describe(sent);

    // The lane shows the recorded velocities.
    const TZ_program& edit = Declaration_Module::EVL_EDIT;
    SqS_Velocity_Control& lane = *page->SqS_Vel();
    int checked = 0;
    // At most 21 steps are checked, from pLeft up to pLeft + 20, stopping early at the sequence
    // length. Rests and tied steps are skipped.
    for (std::int64_t s = lane.pLeft; s <= std::min<std::int64_t>(edit.SequencerLen(), lane.pLeft + 20); ++s) {
        if (!edit.is_Note(s) || edit.is_Tie(s))
            continue;
        // Each step is a 30-pixel column probed 10 pixels in; for example s = pLeft + 2 is probed
        // at x = 70.
        const int x = static_cast<int>((s - lane.pLeft) * 30 + 10);
        // The bar runs from row 126 up to row 127 - velocity, so velocity 90 reaches row 37. The
        // row just above must show the other colour, unless top is 0.
        const int top = static_cast<int>(127 - edit.get_Value_Vel(s));
        EXPECT_EQ(lane.picture().pixel(x, 126) & 0xFFFFFF, 0x9A9A9Au) << s;
        EXPECT_EQ(lane.picture().pixel(x, top) & 0xFFFFFF, 0x9A9A9Au) << s;
        if (top > 0)
            EXPECT_EQ(lane.picture().pixel(x, top - 1) & 0xFFFFFF, 0x0C0C0Cu) << s;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "the recorded program has notes in view";
}

TEST_F(SequencerLanesRoad, AVelocityDrawnInTheLaneReachesTheInstrumentAndCtrlZPutsItBack)
{
    startEditor();
    loadInstrumentsEditBuffer();
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    // Length 10 with steps 2 to 4 untied at velocity 90 gives the drag known notes and Undo a
    // known value to restore.
    edit.Change_and_Send_Seq_Length(10);
    for (const std::int64_t s : { 2, 3, 4 }) {
        edit.Change_and_Send_Seq_Tie(s, 0);
        edit.Change_and_Send_Seq_Vel(s, 90);
    }
    ASSERT_TRUE(waitFor([&] { return instrument().editBuffer()[196] == editorEditBuffer()[196]; }));
    SeqEditCon* page = sequencerPage();
    ASSERT_NE(page, nullptr);
    SqS_Velocity_Control& lane = *page->SqS_Vel();
    const auto xOf = [&](std::int64_t s) { return static_cast<int>((s - lane.pLeft) * 30 + 10); };

    // Velocity is 127 minus the row: pressing at row 60 on step 2 sets 67, and moving to row 30
    // over step 3 sets 97.
    mouse(&lane, QEvent::MouseButtonPress, xOf(2), 60, Qt::LeftButton);
    mouse(&lane, QEvent::MouseMove, xOf(3), 30, Qt::LeftButton);
    mouse(&lane, QEvent::MouseButtonRelease, xOf(3), 30, Qt::NoButton);
    ASSERT_EQ(edit.get_Value_Vel(2), 67);
    ASSERT_EQ(edit.get_Value_Vel(3), 97);
    EXPECT_TRUE(waitFor([&] {
        return instrument().editBuffer()[194] == editorEditBuffer()[194]
            && instrument().editBuffer()[195] == editorEditBuffer()[195];
    }));

    // The window is made active and waited for so that the key sequence reaches it as a shortcut.
    EditXWindow& window = EditX();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAction* undo = window.menuItem(QStringLiteral("EditUndo"));
    ASSERT_NE(undo, nullptr);
    QTest::keySequence(&window, undo->shortcut());
    // One Undo puts back only step 3, the last one drawn; step 2 keeps 67.
    EXPECT_EQ(edit.get_Value_Vel(3), 90);
    EXPECT_EQ(edit.get_Value_Vel(2), 67);
    EXPECT_TRUE(waitFor([&] { return (instrument().editBuffer()[195] & 0x7F) == 90; }));
}

} // namespace
