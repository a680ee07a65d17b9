// The sequencer page in the real main window: a note dragged on the grid
// reaches the instrument, and Undo on the page puts it back on both sides.
#include "EndToEndTest.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "model/Declaration_Module.h"
#include "model/TZ_program.h"
#include "model/UndoClass.h"
#include "sequencer/SeqEditCon.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using SequencerPageRoad = EndToEndTest;

void mouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButtons held)
{
    const QPointF at(x, y);
    QMouseEvent event(
        type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

TEST_F(SequencerPageRoad, ANoteDraggedOnTheGridReachesTheInstrumentAndUndoPutsItBack)
{
    startEditor();
    loadInstrumentsEditBuffer();
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    edit.Change_and_Send_Seq_Length(10);
    edit.Change_and_Send_Seq_Tie(2, 0);
    edit.Change_and_Send_Seq_Tie(3, 0);
    edit.Change_and_Send_Seq_Note(2, 60);
    edit.Change_and_Send_Seq_Vel(2, 90);
    // Waits until the instrument's byte 130 holds note 60, so both sides start the drag from the
    // same state.
    ASSERT_TRUE(waitFor([&] { return instrument().editBuffer()[130] == 60; }));

    DI1_FunctionsModule::OrganizeEdit(EditXWindow::kSequencer);
    auto* page = dynamic_cast<SeqEditCon*>(EditX().SeqE());
    ASSERT_NE(page, nullptr);
    SqS_Surface_Control* grid = page->SqS_Surf();
    // Rows are 10 pixels tall, counted down from note 127 and offset by pTop, and each row is hit
    // at its middle. With pTop 0, note 60 is at y = 675 and note 64 at y = 635.
    const auto rowOf = [&](int note) { return static_cast<int>((127 - note - grid->pTop) * 10 + 5); };
    const int x = static_cast<int>((2 - grid->pLeft) * 30 + 10);
    // A vertical drag inside step 2's column, from note 60's row to note 64's row, changes that
    // step's note to 64.
    mouse(grid, QEvent::MouseButtonPress, x, rowOf(60), Qt::LeftButton);
    mouse(grid, QEvent::MouseMove, x, rowOf(64), Qt::LeftButton);
    mouse(grid, QEvent::MouseButtonRelease, x, rowOf(64), Qt::NoButton);

    ASSERT_EQ(edit.get_Value_Note(2), 64);
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer()[130] == 64; }));
    EXPECT_EQ(instrument().editBuffer()[194], editorEditBuffer()[194]);

    // Undo is called on the module directly, and must restore both the model's note and the
    // instrument's byte 130.
    DI1_Module::UnDo_Function();
    EXPECT_EQ(edit.get_Value_Note(2), 60);
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer()[130] == 60; }));
}

} // namespace
