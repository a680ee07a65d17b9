/*
 * Tests the Preferences window. It checks the layout and how the two combo boxes map to
 * Pref_Module::Pref_Control[0] (wheel) and [1] (knob). It checks that choices survive reopening
 * and reach di1asrf.ini only through the quit saves, and how odd stored values and typed text are
 * handled. The fixture starts each test with entries 1 and 0 and discards both windows afterwards.
 * shown() opens the window and runs Event_Activate, which loads the combos from the entries. On
 * the wheel combo, row 0 stands for 1 and row 1 for -1; knob rows 0 to 2 stand for 0 to 2.
 */
#include "app/PrefWin.h"
#include "ShellTestFixture.h"
#include "app/EditorStartup.h"
#include "app/RealQuitSaves.h"
#include "app/RealStartupSteps.h"
#include "base/Pref_Module.h"
#include "controls/ParameterControls.h"
#include "controls/ZubVirCont.h"
#include "editor/EditXWindow.h"
#include "model/Declaration_Module.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class PreferencesWindow : public ShellTest {
protected:
    // Values 1 and 0 match the first row of each combo, so every test starts from a known pair.
    PreferencesWindow()
    {
        Pref_Module::Pref_Control[0] = 1;
        Pref_Module::Pref_Control[1] = 0;
    }
    // Both windows are discarded so the next test does not start with a window left over from this
    // one.
    ~PreferencesWindow() override
    {
        PrefWinWindow::discard();
        EditXWindow::discard();
    }

    // Activation is what copies the entries into the combos, so it runs after each show.
    static PrefWinWindow& shown()
    {
        PrefWinWindow::showWindow();
        PrefWin().Event_Activate();
        return PrefWin();
    }

    // As the user picks a row from the list.
    static void pick(int combo, int row) { PrefWin().ECcom(combo).setCurrentIndex(row); }

    // Row indices, where -1 means no row is shown.
    static std::pair<int, int> rowsShown()
    {
        return { PrefWin().ECcom(0).currentIndex(), PrefWin().ECcom(1).currentIndex() };
    }

    static std::pair<std::int64_t, std::int64_t> entries()
    {
        return { Pref_Module::Pref_Control[0], Pref_Module::Pref_Control[1] };
    }

    // Deferred deletes are flushed so exists() sees the window gone right after the click.
    static void closeWithOk()
    {
        QTest::mouseClick(&PrefWin().PushButton1(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Maps the control's origin into window coordinates, so controls on the tab page compare with
// window-relative rectangles.
QRect inWindow(const QWidget& control, const QWidget& window)
{
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

TEST_F(PreferencesWindow, HasItsTitleSizeTabCaptionsRowsAndButtonInPlace)
{
    PrefWinWindow& window = shown();
    EXPECT_EQ(window.windowTitle(), "Preferences");
    EXPECT_EQ(window.size(), QSize(492, 311));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);

    QTabWidget& tabs = window.TabPanel1();
    EXPECT_EQ(tabs.geometry(), QRect(20, 14, 452, 269));
    ASSERT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs.tabText(0), "Editor Controls");
    QWidget* page = tabs.widget(0);

    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    std::map<QString, QRect> captions;
    for (const QLabel* label : labels)
        captions[label->text()] = inWindow(*label, window);
    EXPECT_EQ(captions["Mouse wheel value adjustment:"], QRect(43, 79, 201, 20));
    EXPECT_EQ(captions["Knob value adjustments"], QRect(43, 111, 201, 20));

    const std::vector<QStringList> rows = {
        { "Scroll Down to Increase values", "Scroll Up to Increase values" },
        { "Circular motion", "Linear - vertical motion", "Linear -vertical/horizontal" },
    };
    const QRect places[] = { QRect(256, 79, 202, 20), QRect(256, 111, 202, 20) };
    for (int i = 0; i < 2; ++i) {
        QComboBox& combo = window.ECcom(i);
        EXPECT_EQ(combo.parentWidget(), page);
        EXPECT_EQ(inWindow(combo, window), places[i]) << i;
        QStringList texts;
        for (int row = 0; row < combo.count(); ++row)
            texts.append(combo.itemText(row));
        EXPECT_EQ(texts, rows[static_cast<std::size_t>(i)]);
    }

    EXPECT_EQ(window.PushButton1().text(), "OK");
    EXPECT_EQ(window.PushButton1().geometry(), QRect(361, 284, 80, 22));
    EXPECT_EQ(window.PushButton1().parentWidget(), &window);
}

TEST_F(PreferencesWindow, EachRowSetsItsEntryAndNothingElse)
{
    shown();
    struct Case {
        int combo;
        int row;
        std::pair<std::int64_t, std::int64_t> after;
    };
    // Wheel row 1 gives -1 and row 0 gives 1, while knob row n gives n. Each pick leaves the other
    // entry as it was.
    const Case cases[] = {
        { 0, 1, { -1, 0 } },
        { 0, 0, { 1, 0 } },
        { 1, 2, { 1, 2 } },
        { 1, 1, { 1, 1 } },
        { 1, 0, { 1, 0 } },
        { 0, 1, { -1, 0 } },
    };
    for (const Case& c : cases) {
        pick(c.combo, c.row);
        EXPECT_EQ(entries(), c.after) << c.combo << " row " << c.row;
    }
    // Every entry after the first two stays 0, so picks touch only their own entry.
    for (std::size_t entry = 2; entry < Pref_Module::kPrefControlEntries; ++entry)
        EXPECT_EQ(Pref_Module::Pref_Control[entry], 0);
}

TEST_F(PreferencesWindow, ScrollUpMakesADownwardWheelMovementLowerAValueAtOnce)
{
    // The whole editor starts with real resources, so the parameter knobs exist.
    RealStartupSteps steps { QStringLiteral(AS1_RESOURCE_DIR) };
    EditorStartup::startEditor(steps);
    constexpr std::int64_t kFine = 2; // a 0..254 knob
    Declaration_Module::EVL_EDIT.SetParamChange(kFine, 200);
    ZubVirCont& knob = *ParameterControls::controlAt(kFine);

    shown();
    // With "Scroll Up to Increase", one step down takes 200 to 199; with row 0 the same step
    // raises it back to 200.
    pick(0, 1);
    knob.MouseWheel(1); // one step down
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData()[kFine], 199);

    pick(0, 0);
    knob.MouseWheel(1);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData()[kFine], 200);
}

TEST_F(PreferencesWindow, ChoicesShowAgainAfterReopeningAndReachTheFileOnlyAtQuit)
{
    shown();
    pick(0, 1);
    pick(1, 2);
    closeWithOk();
    EXPECT_FALSE(PrefWinWindow::exists());
    // Closing with OK keeps the choices in memory only; the file stays empty.
    EXPECT_TRUE(folder.contentOf("di1asrf.ini").isEmpty());

    // Reopened through its activation, as the platform activates it.
    PrefWinWindow::showWindow();
    // Activating the window the way the platform does runs Event_Activate, which reloads rows 1
    // and 2.
    QApplication::setActiveWindow(&PrefWin());
    EXPECT_EQ(rowsShown(), std::make_pair(1, 2));
    PrefWin().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PrefWinWindow::exists());
    EXPECT_TRUE(folder.contentOf("di1asrf.ini").isEmpty());

    // Quit writes them; the next start reads them back.
    RealQuitSaves saves;
    ASSERT_TRUE(saves.writePreferences().result);
    const QStringList lines = linesOf("di1asrf.ini");
    // The preferences file has 34 lines, with the wheel entry at index 6 and the knob entry at
    // index 7.
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines[6], "-1");
    EXPECT_EQ(lines[7], "2");

    // The entries are reset first, so only the file read can bring back -1 and 2.
    Pref_Module::Pref_Control[0] = 1;
    Pref_Module::Pref_Control[1] = 0;
    RealStartupSteps { QStringLiteral(AS1_RESOURCE_DIR) }.readPreferences();
    EXPECT_EQ(entries(), std::make_pair(std::int64_t { -1 }, std::int64_t { 2 }));
    shown();
    EXPECT_EQ(rowsShown(), std::make_pair(1, 2));
}

TEST_F(PreferencesWindow, OddStoredValuesShowWithoutBeingChangedUntilAPick)
{
    struct Case {
        std::int64_t wheel;
        std::int64_t knob;
        std::pair<int, int> rows;
    };
    // A wheel value of 1 shows row 0 and any other value shows row 1. A knob value of 0 to 2 shows
    // that row, and anything else shows no row (-1).
    const Case cases[] = {
        { 1, 0, { 0, 0 } },
        { -1, 1, { 1, 1 } },
        { 0, 2, { 1, 2 } }, // an empty file's wheel entry
        { 7, 3, { 1, -1 } }, // hand-edited
        { -1, -1, { 1, -1 } },
        { 1, 1000, { 0, -1 } },
    };
    shown();
    for (const Case& c : cases) {
        Pref_Module::Pref_Control[0] = c.wheel;
        Pref_Module::Pref_Control[1] = c.knob;
        PrefWin().Event_Activate();
        EXPECT_EQ(rowsShown(), c.rows) << c.wheel << ", " << c.knob;
        // Activation only shows values; it never rewrites an odd entry.
        EXPECT_EQ(entries(), std::make_pair(c.wheel, c.knob));
    }
    // A pick replaces the odd value.
    pick(1, 1);
    // The knob pick sets 1, and the wheel keeps the 1 from the last case.
    EXPECT_EQ(entries(), std::make_pair(std::int64_t { 1 }, std::int64_t { 1 }));
}

TEST_F(PreferencesWindow, TypedTextThatIsNoRowChangesNothingAndIsNotAdded)
{
    PrefWinWindow& window = shown();
    pick(1, 2);
    QComboBox& knob = window.ECcom(1);
    // The knob combo is editable, so the user can type text that matches no row.
    ASSERT_TRUE(knob.isEditable());

    knob.lineEdit()->selectAll();
    QTest::keyClicks(knob.lineEdit(), "Sideways");
    QTest::keyClick(knob.lineEdit(), Qt::Key_Return);
    // Removing focus ends editing, as leaving the field would.
    knob.lineEdit()->clearFocus();
    // Still three rows and no "Sideways", and the entries stay (1, 2).
    EXPECT_EQ(knob.count(), 3);
    EXPECT_EQ(knob.findText("Sideways"), -1);
    EXPECT_EQ(entries(), std::make_pair(std::int64_t { 1 }, std::int64_t { 2 }));

    // With no row shown at all, typing changes nothing either.
    Pref_Module::Pref_Control[1] = 9;
    // A stored 9 shows no row, so typing starts with nothing selected.
    window.Event_Activate();
    knob.lineEdit()->selectAll();
    QTest::keyClicks(knob.lineEdit(), "Diagonal");
    QTest::keyClick(knob.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(knob.count(), 3);
    // The odd 9 survives, since typed text never sets an entry.
    EXPECT_EQ(Pref_Module::Pref_Control[1], 9);
}

} // namespace
