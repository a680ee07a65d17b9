/*
 * Drives the editor's menu bar by keyboard and mouse through Qt Test. It checks that Alt+E and
 * Alt+F open their menus and that the arrow keys reach exactly the entries the style allows. It
 * also checks that Return runs the highlighted command and that a mouse choice has the same effect
 * as the item's shortcut. The fixture makes the window active when it is built, so Alt keys reach
 * it, and closes every popup left open when it is destroyed, so the next test starts with none.
 * The helpers find the open popup, walk it by arrows and work out from its actions what that walk
 * should reach.
 */
#include "MenuWindowTest.h"
#include "editor/DI1_FunctionsModule.h"
#include "model/PageInFront.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QTest>

namespace {

using namespace DI1_FunctionsModule;

class MenuKeyboard : public MenuWindowTest {
protected:
    // Throws, and so fails the test, when the window cannot be made active.
    MenuKeyboard() { activate(); }
    ~MenuKeyboard() override
    {
        // Loops until no popup remains, because closing a submenu can leave its parent as the
        // active popup.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Null when no popup is up or when the popup is not a QMenu.
    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    // The texts of every entry the Down key reaches in the open menu, and,
    // through Right and Left, in its submenus ("Parent > Item").
    static QStringList reachByArrows(QMenu* menu, const QString& prefix = {})
    {
        QStringList reached;
        QList<QAction*> seen;
        // Twice the action count of presses lets the highlight wrap past every entry at least
        // once, even when nothing is highlighted at first. For four actions that is eight presses.
        // Entries met a second time are skipped, so the wrap adds no duplicates.
        for (int press = 0; press < 2 * menu->actions().size(); ++press) {
            QAction* active = menu->activeAction();
            // The active action is null before the first Down has highlighted anything.
            if (active && !seen.contains(active)) {
                seen.append(active);
                reached.append(prefix + active->text());
                if (active->menu()) {
                    QTest::keyClick(menu, Qt::Key_Right);
                    QMenu* submenu = openMenu();
                    // If Right did not open the submenu, the active popup is still this menu, and
                    // recursing into it would walk it twice.
                    if (submenu && submenu != menu) {
                        reached += reachByArrows(submenu, active->text() + " > ");
                        // Left closes the submenu and hands the highlight back to this menu, so
                        // the following Down moves on here.
                        QTest::keyClick(submenu, Qt::Key_Left);
                    }
                }
            }
            QTest::keyClick(menu, Qt::Key_Down);
        }
        return reached;
    }

    // What the arrows should reach in a menu: every entry but separators,
    // the disabled ones only where the style lets them be highlighted.
    static QStringList reachable(QMenu* menu, const QString& prefix = {})
    {
        // The style decides whether a disabled entry can carry the highlight, so the expectation
        // follows the platform style instead of a fixed list.
        const bool disabledReachable = menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu);
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || (!action->isEnabled() && !disabledReachable))
                continue;
            texts.append(prefix + action->text());
            // Uses the same prefix scheme and action order as reachByArrows, so the two lists
            // compare entry by entry.
            if (action->menu())
                texts += reachable(action->menu(), action->text() + " > ");
        }
        return texts;
    }

    // Moves the highlight down to the action; false when it never gets there.
    static bool highlight(QMenu* menu, const QAction* action)
    {
        // Stops as soon as the action is active. The count bound keeps the loop finite when the
        // action is absent or cannot be highlighted.
        for (int press = 0; press <= menu->actions().size() && menu->activeAction() != action; ++press)
            QTest::keyClick(menu, Qt::Key_Down);
        return menu->activeAction() == action;
    }

    // Opens the menu of the bar by the keyboard: Alt+F, then Right.
    QMenu* openByKeyboard(const QString& title)
    {
        // Alt+F opens the first menu. Each Right then moves to the next menu of the bar until the
        // title, compared with its '&' mnemonic, matches. The result is null when no popup is open
        // or when nine steps never reach the title.
        QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        for (int step = 0; step < 9; ++step) {
            QMenu* menu = openMenu();
            if (!menu || menu->title() == title)
                return menu;
            QTest::keyClick(menu, Qt::Key_Right);
        }
        return nullptr;
    }
};

TEST_F(MenuKeyboard, AltFAndAltEOpenFileAndEditAndTheArrowsReachEveryMenuAndItem)
{
    QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->title(), "&Edit");
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    // The second Escape goes to the window once the menu is closed, so the Alt+F below starts from
    // a plain window.
    QTest::keyClick(window, Qt::Key_Escape);

    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    QStringList titles;
    // Ten steps cover the nine menus plus the wrap back to the first. The repeated File menu is
    // not walked a second time.
    for (int step = 0; step < 10; ++step) {
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr) << step;
        titles.append(menu->title());
        if (step < 9) {
            const QStringList expected = reachable(menu);
            EXPECT_EQ(reachByArrows(menu), expected) << menu->title().toStdString();
        }
        // Right moves on only from an entry without a submenu.
        for (int press = 0; press < 3 && menu->activeAction() && menu->activeAction()->menu(); ++press)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Right);
    }
    // The tenth title being "&File" again shows that Right on the last menu wraps to the first.
    EXPECT_EQ(titles,
        (QStringList { "&File", "&Edit", "MIDI", "Parameters", "Snap Shots", "Templates", "Sound Generators", "Options",
            "Help", "&File" }));
}

TEST_F(MenuKeyboard, ReturnRunsTheHighlightedItem)
{
    // From here on every command only counts its runs, keyed by name and index.
    countCommands();
    QMenu* parameters = openByKeyboard("Parameters");
    ASSERT_NE(parameters, nullptr);
    ASSERT_TRUE(highlight(parameters, &item("ParametersSequencer")));
    QTest::keyClick(parameters, Qt::Key_Return);
    // A plain item runs once with index 0, and choosing it closes the menu.
    EXPECT_EQ(runs, (std::map<QString, int> { { "parameterssequencer 0", 1 } }));
    EXPECT_EQ(openMenu(), nullptr);

    // A family item in a submenu runs with its index.
    runs.clear();
    QMenu* file = openByKeyboard("&File");
    ASSERT_NE(file, nullptr);
    // The submenu is reached through its title action in the File menu, not through one of its
    // entries.
    ASSERT_TRUE(highlight(file, item("FileSaveProgramBank").menu()->menuAction()));
    QTest::keyClick(file, Qt::Key_Right);
    QMenu* banks = openMenu();
    ASSERT_EQ(banks, item("FileSaveProgramBank").menu());
    for (int step = 0; step < 7; ++step)
        QTest::keyClick(banks, Qt::Key_Down);
    EXPECT_EQ(banks->activeAction()->text(), "Program Bank F-3");
    QTest::keyClick(banks, Qt::Key_Return);
    // The family command receives the chosen entry's index, here 7, in its run key.
    EXPECT_EQ(runs, (std::map<QString, int> { { "save_programbank 7", 1 } }));
}

TEST_F(MenuKeyboard, ACommandChosenByMouseHasTheEffectOfItsShortcut)
{
    // Clicks the centre of the menu's title in the bar, checks that the popup is that menu, then
    // clicks the centre of the item.
    const auto clickItem = [this](const QString& menuName, const QString& itemName) {
        QAction* title = item(menuName).menu()->menuAction();
        QTest::mouseClick(&bar(), Qt::LeftButton, {}, bar().actionGeometry(title).center());
        QMenu* menu = openMenu();
        ASSERT_EQ(menu, item(menuName).menu());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&item(itemName)).center());
    };

    // Starting from the sequencer page makes the switch to the banks page observable.
    OrganizeEdit(kSequencerPage);
    clickItem("FileMenu", "FileProgramBanks");
    EXPECT_EQ(Display_Type, kBanksPage);
    EXPECT_EQ(openMenu(), nullptr);

    // Back on the sequencer page, so the shortcut has the same switch to make.
    OrganizeEdit(kSequencerPage);
    QTest::keySequence(window, item("FileProgramBanks").shortcut());
    EXPECT_EQ(Display_Type, kBanksPage);

    clickItem("MIDImnu", "MIDIReceiveCurrentProgram");
    QTest::keySequence(window, item("MIDIReceiveCurrentProgram").shortcut());
    // The click and the shortcut each send one edit buffer request.
    EXPECT_EQ(sentMessages(), (std::vector<Bytes> { editBufferRequest(), editBufferRequest() }));

    // A disabled item does nothing when clicked.
    clickItem("OptionMenu", "OptionsVPiano");
    // The count is still the two requests sent above.
    EXPECT_EQ(sentMessages().size(), 2u);
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
