// The sequencer functions window over the real page: its range sliders and
// the lane's highlight, activation, the lists and their undo list, closing,
// and its look.
#include "SequencerPageFixture.h"

#include "model/Declaration_Module.h"
#include "model/SequencerDescriptors.h"
#include "model/TZ_program.h"
#include "sequencer/SeqFun.h"
#include "sequencer/SqS_Velocity_Control.h"
#include "shell/NotePlayerHooks.h"
#include "sysex/Seq_Module.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

using Declaration_Module::EVL_EDIT;

namespace {

// The page is sized, placed and shown first, so the window can be checked as centred over it. The
// destructor deletes any window still open, so the next test's open() builds a new one.
class FunctionsWindow : public SequencerPageTest {
protected:
    FunctionsWindow()
    {
        page->resize(1100, 700);
        page->move(100, 50);
        page->show();
    }
    ~FunctionsWindow() override
    {
        if (SeqFun* w = SeqFun::existing())
            delete w;
    }

    // What the FUNCTIONS button does.
    SeqFun& open()
    {
        // This calls the FUNCTIONS handler directly. SeqFun::existing() then holds the window, and
        // a second call returns the same window.
        page->SeqFunctions_Changed();
        return *SeqFun::existing();
    }
    static void activate(SeqFun& w, bool active)
    {
        // Only the event is sent. The tests expect WindowActivate to draw the stored range on the
        // lane and WindowDeactivate to clear it.
        QEvent event(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
        QApplication::sendEvent(&w, &event);
    }
    static void clickRow(QListWidget* list, int row)
    {
        // A negative row clicks at a fixed point that the tests treat as below the rows, so it
        // hits no item.
        const QPoint at = row < 0 ? QPoint(20, 146) : list->visualItemRect(list->item(row)).center();
        // The press is followed by a release with no buttons held, which completes the click.
        mouse(list->viewport(), QEvent::MouseButtonPress, at.x(), at.y(), Qt::LeftButton);
        mouse(list->viewport(), QEvent::MouseButtonRelease, at.x(), at.y(), Qt::NoButton);
    }
    static std::vector<std::int64_t> range()
    {
        std::vector<std::int64_t> steps;
        // range() lists the lane's selected steps in order. The steps are counted from 0 to 63.
        for (std::int64_t s = 0; s < 64; ++s)
            if (Seqen_Module::step_Selected.at(static_cast<std::size_t>(s)))
                steps.push_back(s);
        return steps;
    }
    // The two labels show steps counted from 1, so a slider value of 33 reads "34".
    static std::pair<QString, QString> labels(SeqFun& w) { return { w.Qsp(0)->text(), w.Qsp(1)->text() }; }
    static std::vector<QString> selected(QListWidget* list)
    {
        std::vector<QString> rows;
        for (const QListWidgetItem* item : list->selectedItems())
            rows.push_back(item->text());
        return rows;
    }
};

TEST_F(FunctionsWindow, TheWindowHasTheControlsOfItsDesign)
{
    SeqFun& w = open();
    EXPECT_EQ(&open(), &w) << "one window";
    EXPECT_EQ(w.windowTitle(), "Sequencer Functions");
    EXPECT_EQ(w.size(), QSize(611, 171));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowType(), Qt::Tool);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Frame centres are compared, so any window decoration is counted on both sides.
    const QPoint off = w.frameGeometry().center() - page->frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 4) << "centred over the main window";

    std::vector<std::pair<QString, QRect>> texts;
    for (const QLabel* l : w.findChildren<QLabel*>())
        texts.emplace_back(l->text(), l->geometry());
    // Labels are listed in findChildren order with their geometries. The three headings sit at y =
    // -4, partly above the window's top edge.
    const std::vector<std::pair<QString, QRect>> expected = { { "Sequencer Functions", { 97, 13, 186, 20 } },
        { "From Step", { 76, 43, 73, 20 } }, { "-", { 245, 41, 30, 20 } }, { "To Step", { 76, 70, 73, 20 } },
        { "-", { 245, 69, 30, 20 } }, { "Chords", { 287, -4, 100, 20 } }, { "Functions", { 399, -4, 100, 20 } },
        { "Control Adjust", { 498, -4, 93, 20 } } };
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(w.qSv(0)->geometry(), QRect(139, 45, 100, 16));
    // From runs 0..62 and To runs 1..63, so To can always lie above From.
    EXPECT_EQ(std::make_pair(w.qSv(0)->minimum(), w.qSv(0)->maximum()), std::make_pair(0, 62));
    EXPECT_EQ(w.qSv(1)->geometry(), QRect(139, 73, 100, 16));
    EXPECT_EQ(std::make_pair(w.qSv(1)->minimum(), w.qSv(1)->maximum()), std::make_pair(1, 63));
    EXPECT_EQ(w.List1()->geometry(), QRect(287, 13, 100, 152));
    EXPECT_EQ(w.List2()->geometry(), QRect(399, 13, 100, 152));
    EXPECT_EQ(w.List1()->count(), 9);
    EXPECT_EQ(w.List1()->item(8)->text(), "Minor 7 (2)");
    EXPECT_EQ(w.List2()->item(5)->text(), "Randomize Q");
    // The last row of the second list is a single space.
    EXPECT_EQ(w.List2()->item(8)->text(), " ");
    EXPECT_EQ(w.List2()->visualItemRect(w.List2()->item(1)).height(), 16);
    EXPECT_EQ(w.arrowUp()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.arrowDown()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.PushU()->geometry(), QRect(511, 111, 80, 20));
    EXPECT_TRUE(w.PushU()->isEnabled());
    EXPECT_EQ(w.PushD()->geometry(), QRect(511, 138, 80, 20));
    EXPECT_TRUE(w.PushD()->isDefault());
}

TEST_F(FunctionsWindow, TheSlidersKeepFromBelowToAndTheLaneShowsTheRange)
{
    // From 20 and To 30 are steps counted from 0, so activation highlights the 11 steps 20..30.
    Seq_Module::SeqFunFrom = 20;
    Seq_Module::SeqFunTo = 30;
    SeqFun& w = open();
    activate(w, true);
    EXPECT_EQ(range().size(), 11u);
    // Moving From to 33, above To, pushes To to 34. The labels read 34 and 35, and the lane shows
    // only 33..34.
    w.qSv(0)->setValue(33);
    EXPECT_EQ(Seq_Module::SeqFunTo, 34);
    EXPECT_EQ(w.qSv(1)->value(), 34);
    EXPECT_EQ(labels(w), std::make_pair(QString("34"), QString("35")));
    EXPECT_EQ(range(), (std::vector<std::int64_t> { 33, 34 }));

    w.qSv(0)->setValue(9);
    // In the same way, To at 5 below From at 9 pulls From down to 4.
    w.qSv(1)->setValue(5);
    EXPECT_EQ(Seq_Module::SeqFunFrom, 4);
    EXPECT_EQ(labels(w), std::make_pair(QString("5"), QString("6")));

    // From at its maximum, 62, reads 63 and 64. To at its minimum, 1, pulls From to 0 and reads 1
    // and 2.
    w.qSv(0)->setValue(62);
    EXPECT_EQ(labels(w), std::make_pair(QString("63"), QString("64")));
    w.qSv(1)->setValue(1);
    EXPECT_EQ(labels(w), std::make_pair(QString("1"), QString("2")));

    // Deactivation clears the lane, and activation draws it again from the stored range 0..1.
    activate(w, false);
    EXPECT_TRUE(range().empty());
    activate(w, true);
    EXPECT_EQ(range(), (std::vector<std::int64_t> { 0, 1 }));
}

TEST_F(FunctionsWindow, AtProgramStartTheFirstActivationShowsNoRange)
{
    // Both set to 0 is the state at program start. The first activation shows "-" labels and no
    // range, and the To slider sits at 1 without writing SeqFunTo.
    Seq_Module::SeqFunFrom = 0;
    Seq_Module::SeqFunTo = 0;
    SeqFun& w = open();
    activate(w, true);
    EXPECT_EQ(labels(w), std::make_pair(QString("-"), QString("-")));
    EXPECT_EQ(w.qSv(1)->value(), 1);
    EXPECT_EQ(Seq_Module::SeqFunTo, 0);
    EXPECT_TRUE(range().empty());
}

TEST_F(FunctionsWindow, ChordsFunctionsAndArrowsOnlyFillTheWindowsUndoList)
{
    SeqFun& w = open();
    // The edit buffer is snapshotted so the test can show that the window's actions change no
    // data.
    const auto image = EVL_EDIT.image();
    clear();
    // A click in one list clears the selection in the other, and clicking below the rows leaves
    // the second list unselected.
    clickRow(w.List2(), 0);
    clickRow(w.List1(), 6);
    EXPECT_EQ(selected(w.List1()), std::vector<QString> { "Minor 7" });
    EXPECT_TRUE(selected(w.List2()).empty());
    clickRow(w.List2(), 8);
    EXPECT_TRUE(selected(w.List1()).empty());
    EXPECT_EQ(selected(w.List2()), std::vector<QString> { " " });
    clickRow(w.List1(), -1); // below the rows
    EXPECT_TRUE(selected(w.List2()).empty());
    w.arrowUp()->click();
    w.arrowDown()->click();
    ASSERT_TRUE(Seq_Module::SeqFunUndo.has_value());
    // These clicks must leave five undo entries, while both the edit buffer and the MIDI output
    // stay untouched.
    EXPECT_EQ(Seq_Module::SeqFunUndo->size(), 5u);
    EXPECT_EQ(EVL_EDIT.image(), image);
    EXPECT_TRUE(sentLines().empty());

    // Each Undo press takes one entry. The fifth empties the list and disables the button, and a
    // new list action enables it again.
    for (int i = 0; i < 4; ++i)
        w.PushU()->click();
    EXPECT_TRUE(w.PushU()->isEnabled());
    w.PushU()->click();
    EXPECT_FALSE(w.PushU()->isEnabled());
    EXPECT_TRUE(Seq_Module::SeqFunUndo->empty());
    clickRow(w.List1(), 0);
    EXPECT_TRUE(w.PushU()->isEnabled());
}

TEST_F(FunctionsWindow, DoneClosesAndANewWindowLoadsTheRangeOnActivation)
{
    SeqFun& w = open();
    activate(w, true);
    w.qSv(1)->setValue(12);
    w.qSv(0)->setValue(7);
    clickRow(w.List1(), 1);
    // Done closes the window, and existing() is null only after the posted deletion runs. The undo
    // list is dropped, but the range stays stored.
    w.PushD()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SeqFun::existing(), nullptr);
    EXPECT_FALSE(Seq_Module::SeqFunUndo.has_value());
    EXPECT_EQ(Seq_Module::SeqFunFrom, 7);
    EXPECT_EQ(Seq_Module::SeqFunTo, 12);

    SeqFun& again = open();
    // A new window shows "-" until it is activated, then 8 and 13 for the stored 7 and 12.
    EXPECT_EQ(labels(again), std::make_pair(QString("-"), QString("-")));
    activate(again, true);
    EXPECT_EQ(labels(again), std::make_pair(QString("8"), QString("13")));
    EXPECT_EQ(range().front(), 7);
    EXPECT_EQ(range().back(), 12);
    again.PushU()->click();
    EXPECT_TRUE(again.PushU()->isEnabled()) << "an empty list leaves it as it was";
}

TEST_F(FunctionsWindow, TypedKeysPlayNotesAndGoOn)
{
    std::vector<std::string> played;
    // The hook records keys instead of playing notes.
    NotePlayerHooks::playNoteOn = [&](const std::string& key) {
        played.push_back(key);
        return true;
    };
    SeqFun& w = open();
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&w, &a);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(&w, &escape);
    EXPECT_EQ(SeqFun::existing(), &w) << "no cancel button";
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&w, &enter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SeqFun::existing(), nullptr) << "Return presses Done";
    EXPECT_EQ(played.front(), "a");
    // The three key presses sent all reach the player, including Escape and Return, which also act
    // on the window.
    EXPECT_EQ(played.size(), 3u);
    // The hook is reset, because its lambda captures a vector that is about to go out of scope.
    NotePlayerHooks::playNoteOn = nullptr;
}

// The whole window is a stored render; here the list's own colours.
TEST_F(FunctionsWindow, TheListShowsItsRowsLightOnDarkAndTheChosenOneHighlighted)
{
    SeqFun& w = open();
    clickRow(w.List1(), 2);
    // The grab covers the whole list, frame included, so item rects are shifted by the viewport's
    // position.
    const QImage cells = w.List1()->grab().toImage();
    const QRect minor = w.List1()->visualItemRect(w.List1()->item(2)).translated(w.List1()->viewport()->pos());
    const QRect basic = w.List1()->visualItemRect(w.List1()->item(0)).translated(w.List1()->viewport()->pos());
    // The unselected background is sampled near the row's right end, away from the text.
    EXPECT_EQ(cells.pixel(basic.right() - 3, basic.top() + 3) & 0xFFFFFF, 0x3D3D3Du);
    bool white = false;
    bool black = false;
    for (int x = basic.left(); x < basic.left() + 40; ++x)
        for (int y = basic.top(); y < basic.bottom(); ++y) {
            // Text is smoothed: its cores come close to the pen's colour.
            white = white || qGray(cells.pixel(x, y)) >= 230;
            // The same offsets in the selected row, index 2, look for dark text.
            black = black || qGray(cells.pixel(x, minor.top() + (y - basic.top()))) <= 30;
        }
    EXPECT_TRUE(white);
    EXPECT_TRUE(black) << "black text on the selected row";
    // The selected row's background must differ from the plain one.
    EXPECT_NE(cells.pixel(minor.right() - 3, minor.top() + 3) & 0xFFFFFF, 0x3D3D3Du) << "highlighted";
}

} // namespace
