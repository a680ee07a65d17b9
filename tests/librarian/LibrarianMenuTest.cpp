// The librarian's menu bar: its menus, items, texts and shortcuts, and the
// commands that decide in the window.
#include "LibrarianListsFixture.h"

#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "librarian/P_BANK.h"
#include "library/core/LibraryGlobals.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/PageInFront.h"
#include "model/UndoClass.h"
#include "shell/MenuHandlers.h"
#include "transfer/RenameDialog.h"
#include "widgets/MenuEdit.h"
#include "widgets/ZubBut.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keeps the bar's entries of one kind in bar order, so menus, items and separators can be counted
// and compared separately.
std::vector<MenuEdit::Item> entriesOf(const MenuEdit& bar, MenuTable::Kind kind)
{
    std::vector<MenuEdit::Item> found;
    for (const MenuEdit::Item& entry : bar.items()) {
        if (entry.kind == kind)
            found.push_back(entry);
    }
    return found;
}

QString textOf(const P_BANKWindow& w, const char* name)
{
    // A missing action yields "<missing>", so the failing comparison names the problem instead of
    // touching an absent action.
    const QAction* action = w.menuItem(QString::fromLatin1(name));
    return action ? action->text() : QStringLiteral("<missing>");
}

} // namespace

// Checks the bar's whole shape: titles in order, 44 items and 12 separators, each item bound to a
// handler, and 26 distinct shortcuts, all limited to this window.
TEST_F(LibrarianListsTest, MenuBarHoldsEightMenusOfFortyFourCommandsAndTwentySixShortcuts)
{
    P_BANKWindow& w = open();
    ASSERT_NE(w.Menu_Bank(), nullptr);
    const MenuEdit& bar = *w.Menu_Bank();

    QStringList titles;
    for (const MenuEdit::Item& menu : entriesOf(bar, MenuTable::Kind::Menu))
        titles << menu.action->text();
    EXPECT_EQ(titles,
        QStringList({ "&File", "&Bank", "&Librarian", "&MIDI", "Sound &Generators", "&Options", "&View", "&Help" }));

    const std::vector<MenuEdit::Item> items = entriesOf(bar, MenuTable::Kind::Item);
    EXPECT_EQ(items.size(), 44u);
    EXPECT_EQ(entriesOf(bar, MenuTable::Kind::Separator).size(), 12u);
    QSet<QString> names;
    QSet<QKeySequence> keys;
    for (const MenuEdit::Item& entry : items) {
        SCOPED_TRACE(entry.name.toStdString());
        // Names are lowered before counting, so two names that differ only in case would fail the
        // uniqueness check.
        names.insert(entry.name.toLower());
        EXPECT_TRUE(w.menuHandlers().has(entry.name)) << "every item is bound to a command";
        if (!entry.action->shortcut().isEmpty()) {
            EXPECT_FALSE(keys.contains(entry.action->shortcut())) << "shortcuts are distinct";
            keys.insert(entry.action->shortcut());
            // WindowShortcut keeps the keys from acting while another window is active, which the
            // copy test relies on.
            EXPECT_EQ(entry.action->shortcutContext(), Qt::WindowShortcut);
        }
    }
    EXPECT_EQ(names.size(), 44) << "item names are unique";
    EXPECT_EQ(keys.size(), 26);

    // Texts with their odd blanks, and the notation's modifiers.
    EXPECT_EQ(textOf(w, "File_LoadFactoryPresets"), "Load Factory Presets ");
    EXPECT_EQ(textOf(w, "Help_HelpOnLine"), "On-Line  Help");
    EXPECT_EQ(textOf(w, "Librarian_Rename"), "Rename Program");
    // Library copy uses Ctrl+Shift+Alt+C so it does not collide with the bank copy's Ctrl+C.
    EXPECT_EQ(w.menuItem(u"Librarian_Copy")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_C));
    EXPECT_EQ(w.menuItem(u"Bank_Copy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(w.menuItem(u"Bank_Rename")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(w.menuItem(u"Bank_NewBank")->shortcut().isEmpty());
    EXPECT_EQ(w.menuItem(u"Help_About")->menuRole(), QAction::AboutRole);
}

// Texts that depend on the bank follow the bank shown. ButB(0) to ButB(4) are USER 1 to 5 and
// ButB(5) to ButB(9) are FACT 1 to 5, so ButB(8) switches them from "User 1" to "Factory 4", while
// File_LoadAll stays the same.
TEST_F(LibrarianListsTest, MenuTextsNameTheSynthesizerAndFollowTheShownBank)
{
    P_BANKWindow& w = open();
    const std::vector<std::pair<const char*, QString>> user1 {
        { "File_LoadAll", "Load All Vovaze AS-1 Data" },
        { "File_SaveAll", "Save All Vovaze AS-1 Data" },
        { "Librarian_LoadFile", "Load Vovaze AS-1 File" },
        { "Bank_LoadUserBank", "Load to Bank User 1" },
        { "Bank_SaveUserBank", "Save Bank User 1" },
        { "MIDI_TransmitUserBank", "Transmit Bank User 1" },
        { "MIDI_ReceiveUserBank", "Receive Bank User 1" },
        { "Librarian_LoadFromUserBank", "Load From User 1 Bank Data" },
    };
    for (const auto& [name, text] : user1)
        EXPECT_EQ(textOf(w, name), text) << name;

    w.ButB(8)->Changed();
    EXPECT_EQ(textOf(w, "Bank_LoadUserBank"), "Load to Bank Factory 4");
    EXPECT_EQ(textOf(w, "Bank_SaveUserBank"), "Save Bank Factory 4");
    EXPECT_EQ(textOf(w, "MIDI_TransmitUserBank"), "Transmit Bank Factory 4");
    EXPECT_EQ(textOf(w, "MIDI_ReceiveUserBank"), "Receive Bank Factory 4");
    EXPECT_EQ(textOf(w, "Librarian_LoadFromUserBank"), "Load From Factory 4 Bank Data");
    EXPECT_EQ(textOf(w, "File_LoadAll"), "Load All Vovaze AS-1 Data");
}

TEST_F(LibrarianListsTest, BankAndLibraryCopyShortcutsReachTheirOwnListsInThisWindowOnly)
{
    fillCategory(0, 4, "Lib");
    P_BANKWindow& w = open();
    w.activateWindow();
    // The shortcuts are WindowShortcut, so the window must be active before the key clicks can
    // reach them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Fills the library list from the current category, 0, which holds Lib0 to Lib3.
    w.DISPLAY_CATS();
    selectRows(*w.PrgGrid(), { 3, 4 });
    selectRows(*w.LibGrid(), { 2 });

    // Ctrl+C copies the selected bank rows: two records, the first from bank 0 slot 3.
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(NewLibrary_Module::PLIB->COPY_COUNT(), 2);
    EXPECT_EQ(NewLibrary_Module::PLIB->COPY[0].Name(), name20("B0P3"));

    // The library copy replaces the clipboard with the one selected library row.
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_EQ(NewLibrary_Module::PLIB->COPY_COUNT(), 1);
    EXPECT_EQ(NewLibrary_Module::PLIB->COPY[0].Name(), name20("Lib2"));

    // Another window in front: the librarian's keys do nothing there.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(NewLibrary_Module::PLIB->COPY_COUNT(), 1);
}

TEST_F(LibrarianListsTest, NewBankResetsTheEditorsCopyOnlyAfterTheSaveOrItsRefusal)
{
    P_BANKWindow& w = open();
    // Bank 7 is Factory 3, the name that the last case saves under.
    Program_Module::Cur_SBn = 7;
    w.DISPLAY_BANK();
    const QString question = "Would you like to save changes to the  Vovaze AS-1  Bank?";
    TZ_program fresh;
    fresh.INITIALIZE();
    // Slot 40's image from SetUp, put back in each round so the reset check has a known slot that
    // is not the default.
    const Bytes kept = *slot(7, 40).Data;
    const std::int64_t undoBefore = DI1_Module::UNDO_DATA.Count;
    QTemporaryDir folder;

    struct Case {
        int answer;
        std::optional<QString> savedAs; // the save dialog's answer, when it shows
        bool reset;
    };
    // Answer 0 leaves the bank alone. Answer 1 opens a save dialog and resets only if a file is
    // chosen. Answer 2 resets without saving.
    const Case cases[] = {
        { 0, std::nullopt, false },
        { 1, std::nullopt, false }, // the save dialog cancelled
        { 2, std::nullopt, true },
        { 1, folder.filePath("Factory 3.qvm5_bank"), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Refills bank 7 in each round, since an earlier reset would otherwise leave nothing to
        // reset.
        for (std::int64_t p = 0; p < 99; ++p)
            slot(7, p) = program("B7P" + std::to_string(p), 1, static_cast<unsigned>(p + 3));
        slot(7, 40).SetData(kept);
        prompts.expectThreeButtons(c.answer, question);
        if (c.answer == 1)
            prompts.expectSaveFile(c.savedAs);
        world->clearRecord();

        // The command reports handled whatever the answer.
        EXPECT_EQ(w.menuHandlers().invoke(u"Bank_NewBank"), true);

        EXPECT_TRUE(prompts.allShown());
        EXPECT_EQ(*slot(7, 40).Data == *fresh.Data, c.reset);
        if (c.reset) {
            for (std::int64_t p = 0; p < 99; ++p)
                EXPECT_EQ(*slot(7, p).Data, *fresh.Data) << p;
        }
        // New Bank changes only the editor's copy: nothing goes out over MIDI and no undo entry is
        // added.
        EXPECT_TRUE(world->sentBytes().empty()) << "the instrument is not touched";
        EXPECT_EQ(DI1_Module::UNDO_DATA.Count, undoBefore);
    }
    // Only the fourth case wrote this file.
    EXPECT_TRUE(QFile::exists(folder.filePath("Factory 3.qvm5_bank")));
    // The bank list still shows a row per slot after the resets.
    EXPECT_EQ(w.PrgGrid()->count(), 99);
}

// Initialize sends one 1184-byte write for bank 9 slot 33 (bytes 10 and 11 are 0x09 and 0x21,
// which is 33) and sets that slot to the default image. It leaves slot 32 as it was, adds no undo
// entry and shows no prompt.
TEST_F(LibrarianListsTest, InitializeWritesTheDefaultProgramToTheCurrentSlotAtOnce)
{
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 9;
    Program_Module::Cur_SPr = 33;
    const std::int64_t undoBefore = DI1_Module::UNDO_DATA.Count;
    TZ_program fresh;
    fresh.INITIALIZE();

    w.menuItem(u"Bank_Initialize")->trigger();

    const std::vector<Bytes> sent = sysexSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 1184u);
    EXPECT_EQ(sent[0][10], 0x09);
    EXPECT_EQ(sent[0][11], 0x21);
    EXPECT_EQ(*slot(9, 33).Data, *fresh.Data);
    EXPECT_EQ(slot(9, 32).Name(), name20("B9P32"));
    EXPECT_EQ(DI1_Module::UNDO_DATA.Count, undoBefore);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(LibrarianListsTest, RenameAndEditFromLibraryNeedARowAndEditShowsTheEditorAsItIs)
{
    fillCategory(3, 2, "Lib");
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 2;
    Program_Module::Cur_SPr = 12;
    // With no row selected, Bank_Rename must do nothing.
    w.PrgGrid()->setListIndex(-1);

    w.menuHandlers().invoke(u"Bank_Rename");
    EXPECT_FALSE(renameDialogExists());
    w.PrgGrid()->setListIndex(12);
    w.menuHandlers().invoke(u"Bank_Rename");
    ASSERT_TRUE(renameDialogExists());
    // The dialog is told that it renames bank slot 12.
    EXPECT_EQ(renwin().Typex, "BN");
    EXPECT_EQ(renwin().ProgX, 12);
    renwin().close();

    // An empty category: nothing happens and the librarian stays.
    NewLibrary_Module::PLIB->Current_Cat = 5;
    w.DISPLAY_CATS();
    world->clearRecord();
    w.menuHandlers().invoke(u"Librarian_EditProgramFromLib");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(sysexSent().empty());

    // EditX() shows the editor, and a page is chosen so the test can see that the command keeps
    // it.
    EditX();
    DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kSequencerPage);
    const std::int64_t page = DI1_FunctionsModule::Display_Type;
    NewLibrary_Module::PLIB->Current_Cat = 3;
    w.DISPLAY_CATS();
    w.LibGrid()->setListIndex(1);
    world->clearRecord();
    // Loads library row 1 of category 3 into the edit buffer and sends it once, then hides the
    // librarian and brings the editor forward.
    w.menuHandlers().invoke(u"Librarian_EditProgramFromLib");
    ASSERT_EQ(sysexSent().size(), 1u);
    EXPECT_EQ(*Declaration_Module::EVL_EDIT.Data, NewLibrary_Module::PLIB->getItem(1, 3));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(EditX().isVisible());
    EXPECT_EQ(DI1_FunctionsModule::Display_Type, page) << "the menu command switches no page";
}

TEST_F(LibrarianListsTest, QuitHidesAndTheViewItemsSetEveryListsRowHeight)
{
    // Each view item sets one row height, 20, 32 or 48, for both lists and for the global setting.
    fillCategory(0, 3, "Lib");
    P_BANKWindow& w = open();
    struct Case {
        const char16_t* item;
        int height;
    };
    for (const Case& c :
        { Case { u"ViewNameOnly", 20 }, Case { u"ViewNamesandCategory", 32 }, Case { u"ViewExpanded", 48 } }) {
        w.menuItem(c.item)->trigger();
        EXPECT_EQ(w.PrgGrid()->defaultRowHeight(), c.height);
        EXPECT_EQ(w.LibGrid()->defaultRowHeight(), c.height);
        EXPECT_EQ(NewLibrary_Module::RowsHeight, c.height);
    }

    // Quit only hides: the window object and the Win_Lib_prg flag remain.
    w.menuItem(u"File_Quit")->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(P_BANKExists());
    EXPECT_TRUE(NewLibrary_Module::Win_Lib_prg);
}

TEST_F(LibrarianListsTest, LoadSingleProgramChangesTheEditBufferAndNotTheLibrary)
{
    P_BANKWindow& w = open();
    QTemporaryDir folder;
    const QString path = folder.filePath("one.qvm5_prg");
    TZ_program loaded;
    loaded.INITIALIZE();
    loaded.SetNameA("From File");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Writes only the 1024-byte image as the program file.
    file.write(reinterpret_cast<const char*>(loaded.Data->data()), 1024);
    file.close();

    prompts.expectOpenFile(path);
    w.menuHandlers().invoke(u"Librarian_LoadSingleProgram");

    EXPECT_TRUE(prompts.allShown());
    // The file lands in the edit buffer only, and the library stays empty.
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), name20("From File"));
    EXPECT_FALSE(NewLibrary_Module::PLIB->hasData());
}

// An item whose handler is not registered is disabled. Registering the handler and refreshing
// enables it, and triggering the item records the handler's result.
TEST_F(LibrarianListsTest, ItemsOfAbsentSubsystemsWaitDisabledAndReportTheirFlags)
{
    P_BANKWindow& w = open();
    w.refreshMenuItems();
    for (const char16_t* name :
        { u"Help_OSUpdate", u"Help_About", u"Generator_Genetics", u"MIDI_GlobalSettings", u"File_PhantomProgramBanks" })
        EXPECT_FALSE(w.menuItem(name)->isEnabled()) << QString::fromUtf16(name).toStdString();
    EXPECT_TRUE(w.menuItem(u"Bank_Copy")->isEnabled());

    int updaterRuns = 0;
    int aboutRuns = 0;
    MenuHandlers::registered().add(u"Help_OSUpdate", [&updaterRuns](std::int64_t) {
        ++updaterRuns;
        return false;
    });
    // The About item is served by the handler registered as HelpAbout, without the underscore.
    MenuHandlers::registered().add(u"HelpAbout", [&aboutRuns](std::int64_t) {
        ++aboutRuns;
        return true;
    });
    w.refreshMenuItems();
    EXPECT_TRUE(w.menuItem(u"Help_OSUpdate")->isEnabled());
    EXPECT_TRUE(w.menuItem(u"Help_About")->isEnabled());

    w.menuItem(u"Help_OSUpdate")->trigger();
    w.menuItem(u"Help_About")->trigger();
    EXPECT_EQ(updaterRuns, 1);
    EXPECT_EQ(aboutRuns, 1);
    // lastResult keeps what the handler returned, so the updater's false is recorded as not
    // handled.
    EXPECT_EQ(w.menuHandlers().lastResult(u"Help_OSUpdate"), false) << "the updater reports not handled";
    EXPECT_EQ(w.menuHandlers().lastResult(u"Help_About"), true);
}

TEST_F(LibrarianListsTest, MenuBarPictureShowsItsEightTitlesInTheDarkLook)
{
    P_BANKWindow& w = open();
    MenuEdit& bar = *w.Menu_Bank();
    bar.resize(bar.sizeHint());
    // Converted to RGB32 so pixel() returns plain RGB values that can be compared exactly.
    const QImage picture = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // At least 30 pixels per title across eight titles.
    EXPECT_GE(picture.width(), 8 * 30) << "eight titles side by side";
    EXPECT_GE(picture.height(), 12);
    // Dark ground, light titles.
    EXPECT_EQ(picture.pixel(picture.width() - 2, picture.height() / 2), qRgb(0x28, 0x28, 0x28));
    int light = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            light += qGray(picture.pixel(x, y)) > 180 ? 1 : 0;
    }
    // More than 40 pixels with a gray value above 180 stand for the light title text.
    EXPECT_GT(light, 40);
}
