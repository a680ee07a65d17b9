/*
 * Drives menu-bar items through MenuHandlers. A handler registered by name enables the item of
 * that name only when its menu next emits aboutToShow; it then runs once per trigger or shortcut
 * with the item's index and reports whether it handled the choice. The fixture counts runs in a
 * map keyed by name and index. The tests cover family items that pass their bank number, names
 * invoked without an item, the splash blocking handlers, the window's own commands taking
 * precedence, and window items that also need an opener. A last test has a separate window build
 * its own bar from MenuTable rows.
 */
#include "MenuWindowTest.h"
#include "shell/ModPop.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

namespace {

class RegisteredMenuCommands : public MenuWindowTest {
protected:
    // Opens a menu of the bar as the user does, which refreshes the items.
    void openMenu(const char* name) const
    {
        // The menu is found by object name; emitting aboutToShow directly does the same refresh as
        // opening it, without a visible popup.
        QMenu* menu = bar().findChild<QMenu*>(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        emit menu->aboutToShow();
    }

    // Registers a command that counts its runs by the index it gets.
    void registerCounting(const QString& name, bool handled = true)
    {
        // The lambda captures this, so it may only run while the fixture lives. The key joins name
        // and index, e.g. "Load_ProgramBank 7", so each index is counted apart. The returned
        // handled flag is what lastResult later reports.
        MenuHandlers::registered().add(name, [this, name, handled](std::int64_t index) {
            ++runs[name + " " + QString::number(index)];
            return handled;
        });
    }
};

TEST_F(RegisteredMenuCommands, ARegisteredItemIsEnabledAtTheNextMenuOpenAndRunsOncePerChoice)
{
    struct Case {
        QString name;
        const char* menu;
        bool handled;
    };
    // The middle case, with handled false, checks that an unhandled result is still recorded and
    // that its run is still counted.
    const std::vector<Case> cases = {
        { "EditWriteProgram", "EditMenu", true },
        { "ProgramLoadSingleProgram", "FileMenu", false },
        { "OptionsXYPad", "OptionMenu", true },
    };
    // Activates the window so that QTest::keySequence can deliver its shortcuts.
    activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QAction& action = item(c.name);
        // Each item in the cases must have a shortcut; otherwise the shortcut checks below would
        // prove nothing.
        ASSERT_FALSE(action.shortcut().isEmpty());
        registerCounting(c.name, c.handled);
        // Registered, but not yet refreshed: the shortcut of a disabled item
        // reaches nothing.
        EXPECT_FALSE(action.isEnabled());
        QTest::keySequence(window, action.shortcut());
        EXPECT_TRUE(runs.empty());

        // After the refresh the same action is enabled; the trigger and the shortcut each count
        // one run at index 0, giving 1 and then 2.
        openMenu(c.menu);
        EXPECT_TRUE(action.isEnabled());
        action.trigger();
        EXPECT_EQ(runs, (std::map<QString, int> { { c.name + " 0", 1 } }));
        QTest::keySequence(window, action.shortcut());
        EXPECT_EQ(runs, (std::map<QString, int> { { c.name + " 0", 2 } }));
        EXPECT_EQ(window->menuHandlers().lastResult(c.name), std::optional<bool>(c.handled));
        // Cleared so the next case starts its expectations from an empty map.
        runs.clear();
    }
    // Items nobody registered stay disabled and run nothing.
    for (const char* name : { "EditCopyProgram", "EditPasteProgram", "ProgramSaveSingleProgram" }) {
        // Never registered, these items stay disabled through the refreshes above, and their
        // shortcuts must reach no handler, prompt or MIDI message.
        EXPECT_FALSE(item(name).isEnabled()) << name;
        QTest::keySequence(window, item(name).shortcut());
    }
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(sentMessages().empty());
}

TEST_F(RegisteredMenuCommands, AFamilyCommandGetsTheBankAndANameWithoutAnItemRunsWhenAsked)
{
    registerCounting("Load_ProgramBank");
    registerCounting("Debug_Seq_Data");
    openMenu("FileMenu");
    for (std::int64_t bank = 0; bank < 10; ++bank)
        EXPECT_TRUE(item("Load_ProgramBank", bank).isEnabled()) << bank;
    // All ten bank items, 0 to 9, share one registration; triggering the item for bank 7 passes 7
    // as the index, recorded as "Load_ProgramBank 7".
    item("Load_ProgramBank", 7).trigger();

    // Debug_Seq_Data has no menu item; isAvailable and invoke go by name alone, and invoke passes
    // index 0.
    EXPECT_TRUE(window->menuHandlers().isAvailable(u"Debug_Seq_Data"));
    EXPECT_FALSE(window->menuHandlers().isAvailable(u"Debug_Window"));
    EXPECT_EQ(window->menuHandlers().invoke(u"Debug_Seq_Data"), std::optional<bool>(true));
    // Unregistered, a command the window waits for runs nothing.
    EXPECT_EQ(window->menuHandlers().invoke(u"Debug_Window"), std::nullopt);
    // Each registration ran exactly once with the expected index, and nothing else was counted.
    EXPECT_EQ(runs, (std::map<QString, int> { { "Load_ProgramBank 7", 1 }, { "Debug_Seq_Data 0", 1 } }));
}

TEST_F(RegisteredMenuCommands, WhileTheSplashShowsARegisteredCommandDoesNothing)
{
    registerCounting("EditWriteProgram", false);
    // While ON_Intro is set, invoke reports true without calling the handler; once it is cleared,
    // the handler's own false comes back.
    window->ON_Intro = true;
    EXPECT_EQ(window->menuHandlers().invoke(u"EditWriteProgram"), std::optional<bool>(true));
    EXPECT_TRUE(runs.empty());
    window->ON_Intro = false;
    EXPECT_EQ(window->menuHandlers().invoke(u"EditWriteProgram"), std::optional<bool>(false));
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(RegisteredMenuCommands, TheWindowsOwnCommandsWinOverARegistration)
{
    for (const char* name : { "EditCopyArp", "MIDIReceiveCurrentProgram" })
        registerCounting(name);
    // Even with handlers registered under their names, these two items keep the window's own
    // actions: the registered handlers never run, and the only message sent is one edit-buffer
    // request.
    openMenu("EditMenu");
    item("EditCopyArp").trigger();
    item("MIDIReceiveCurrentProgram").trigger();
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(sentMessages(), std::vector<Bytes> { editBufferRequest() });
}

// The items that open another folder's window wait for its opener; those
// whose command the folder registers wait for that too.
TEST_F(RegisteredMenuCommands, WindowItemsAreEnabledByTheirOpenersAndOpenThemOnce)
{
    struct Case {
        const char* item;
        const char* menu;
        std::function<void(std::function<void()>)> add;
        std::function<void()> open;
    };
    // Each add registers an opener under a window code; open, when set, is the command the folder
    // would register for the item.
    const auto window = [](std::int64_t code) {
        return [code](std::function<void()> open) { ModPop::windowOpeners.add(code, std::move(open)); };
    };
    const auto openWindow = [](std::int64_t code) { return [code] { ModPop::AccessPRO(code, 0, 0); }; };
    const std::vector<Case> cases = {
        { "FileVov208BankManagerLibrarian", "FileMenu", window(ModPop::kLibrarianWindow), {} },
        { "FilePhantomBanks", "FileMenu", window(ModPop::kPhantomBanksWindow),
            openWindow(ModPop::kPhantomBanksWindow) },
        { "SnapShotViewSnapShots", "SnapShotMenu", window(ModPop::kSnapshotsWindow),
            openWindow(ModPop::kSnapshotsWindow) },
        { "OptionsVPiano", "OptionMenu",
            [](std::function<void()> open) { ModPop::namedCommandActions.add(ModPop::kPianoCommand, std::move(open)); },
            [] { ModPop::EditorsListMenu(ModPop::kPianoCommand); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        openMenu(c.menu);
        // With nothing registered yet, the item is disabled after a refresh.
        EXPECT_FALSE(item(c.item).isEnabled());
        int opened = 0;
        c.add([&opened] { ++opened; });
        // An empty open means the opener alone enables the item, as for the librarian item;
        // otherwise the item stays disabled until registerCommand adds its command too.
        if (c.open) {
            openMenu(c.menu);
            EXPECT_FALSE(item(c.item).isEnabled()) << "enabled with its opener but no command";
            registerCommand(c.item, c.open);
        }
        openMenu(c.menu);
        EXPECT_TRUE(item(c.item).isEnabled());
        item(c.item).trigger();
        // The trigger runs the registered command, which calls the opener once.
        EXPECT_EQ(opened, 1);
    }
}

// A window with a menu bar of its own: its rows in the same form, its own
// handlers, and the shared registrations for the rest.
TEST(OwnMenuBar, IsBuiltFromItsRowsAndServedByItsHandlersAndTheRegisteredOnes)
{
    using MenuTable::Kind;
    using MenuTable::Level;
    // Rows in the shared MenuTable form: one bar-level menu, then its items and a separator;
    // items() holds one entry per row, five here.
    const std::vector<MenuTable::Row> rows = {
        { Kind::Menu, Level::Bar, "LibFileMenu", "&File", {} },
        { Kind::Item, Level::Menu, "LibNewBank", "New Bank", "Cmd+N" },
        { Kind::Separator, Level::Menu, "LibSeparator", "-", {} },
        { Kind::Item, Level::Menu, "LibExport", "Export", "Cmd+Shift+E" },
        { Kind::Item, Level::Menu, "LibImport", "Import", {} },
    };
    QMainWindow window;
    // The bar is parented to window, which owns it.
    auto* bar = new MenuEdit(rows, &window);
    window.setMenuBar(bar);
    // handlers belongs to this bar alone, while LibExport goes into the shared registry; serve
    // lets the bar answer from both.
    MenuHandlers handlers;
    std::vector<QString> ran;
    handlers.add(u"LibNewBank", [&](std::int64_t) {
        ran.push_back("new");
        return true;
    });
    MenuHandlers::registered().add(u"LibExport", [&](std::int64_t) {
        ran.push_back("export");
        return true;
    });
    bar->serve(handlers);

    ASSERT_EQ(bar->items().size(), rows.size());
    EXPECT_EQ(bar->item(u"LibExport")->text(), "Export");
    // The row's "Cmd+Shift+E" is expected to come out equal to
    // QKeySequence::fromString("Ctrl+Shift+E").
    EXPECT_EQ(bar->item(u"LibExport")->shortcut(), QKeySequence::fromString("Ctrl+Shift+E"));
    emit bar->findChild<QMenu*>("LibFileMenu")->aboutToShow();
    EXPECT_TRUE(bar->item(u"LibNewBank")->isEnabled());
    EXPECT_TRUE(bar->item(u"LibExport")->isEnabled());
    // LibImport has a handler in neither place, so it stays disabled and its trigger below adds
    // nothing to ran.
    EXPECT_FALSE(bar->item(u"LibImport")->isEnabled());

    window.show();
    QApplication::setActiveWindow(&window);
    // The window must be active for the key sequences to reach its shortcuts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, QKeySequence::fromString("Ctrl+N"));
    QTest::keySequence(&window, QKeySequence::fromString("Ctrl+Shift+E"));
    bar->item(u"LibImport")->trigger();
    EXPECT_EQ(ran, (std::vector<QString> { "new", "export" }));
}

} // namespace
