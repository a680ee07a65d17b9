// The Bank Loader window: what a load lists and preselects, choosing source
// and destination, the program list's pop-up, keys, resizing and its menu.
#include "BankLoaderFixture.h"

#include "library/BankCommands.h"
#include "library/core/Library_Class.h"
#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "shell/MenuHandlers.h"
#include "shell/ModPop.h"
#include "shell/NotePlayerHooks.h"
#include "sysex/BankLoaderLink.h"
#include "sysex/File_Manager.h"
#include "transfer/core/Transmit_Support.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

namespace {

using BankLoader = BankLoaderTest;

// The collection of the summary: bank 8 program 3, a cut message for bank 1
// program 60 replaced later, a global dump, bank 1 programs 60 and 7 and a
// message for bank 12.
std::vector<std::string> summaryCollection()
{
    // Each message carries a different program of bank 9, so the images differ. This one loses its
    // first six bytes, and the byte at the new start is set to F0.
    std::string cut = BankLoaderTest::programMessage(1, 60, BankLoaderTest::bankProgram(9, 1)).substr(6);
    cut[0] = '\xF0';
    // The first 300 bytes of a message, with the last one set to F7, so it ends early.
    std::string global = BankLoaderTest::programMessage(0, 0, BankLoaderTest::bankProgram(9, 2)).substr(0, 300);
    global.back() = '\xF7';
    std::string bank12 = BankLoaderTest::programMessage(0, 5, BankLoaderTest::bankProgram(9, 3));
    // The byte at offset 10 is overwritten with 12. The summary test expects only U-2 and F-4 to
    // be listed from this collection.
    bank12[10] = 12;
    return { BankLoaderTest::programMessage(8, 3, BankLoaderTest::bankProgram(9, 0)), cut, global,
        BankLoaderTest::programMessage(1, 60, BankLoaderTest::bankProgram(9, 4)),
        BankLoaderTest::programMessage(1, 7, BankLoaderTest::bankProgram(9, 5)), bank12 };
}

// Banks 2 and 4, a few programs each.
void loadBanksTwoAndFour()
{
    // Interleaves five programs (0..4) of bank indices 2 and 4, which the loader shows as U-3 and
    // U-5.
    std::vector<std::string> messages;
    for (int k = 0; k < 5; ++k) {
        messages.push_back(BankLoaderTest::programMessage(2, k, BankLoaderTest::bankProgram(2, k)));
        messages.push_back(BankLoaderTest::programMessage(4, k, BankLoaderTest::bankProgram(4, k)));
    }
    BankLoaderTest::splitInto(messages);
    BankLoaderTest::loader().Load_SysexToBanks("two banks", -1);
}

TEST_F(BankLoader, IsOneResizableNonModalWindowWithItsMenu)
{
    PstLoaderWindow& window = loader();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowTitle(), "Bank Loader");
    EXPECT_EQ(window.panel().size(), QSize(710, 348));
    EXPECT_EQ(window.panel().minimumSize(), QSize(710, 348));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The menu bar sits in the window, the controls below it.
    EXPECT_EQ(window.MenuPst().parentWidget(), &window);
    EXPECT_GE(window.panel().y(), window.MenuPst().height());
    EXPECT_EQ(&PstLoader(), &window);

    const QList<QAction*> menus = window.MenuPst().actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "&File");
    QStringList items;
    for (const QAction* item : menus[0]->menu()->actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(
        items, QStringList({ "Load All Vovaze AS-1 Data", "Load Program Bank", "Load Sysex File", "-", "&Quit" }));

    // The initial layout: every source and destination button, counts 0..7.
    EXPECT_EQ(window.StatC().text(), "-");
    for (std::int64_t b = 0; b < 10; ++b) {
        EXPECT_EQ(window.PushL(b).geometry(), QRect(11, 60 + 24 * static_cast<int>(b), 80, 18));
        EXPECT_EQ(window.PushA(b).geometry(), QRect(511, 60 + 24 * static_cast<int>(b), 80, 18));
        EXPECT_EQ(window.PushL(b).text(), window.PushA(b).text());
        EXPECT_EQ(window.NoP(b).isHidden(), b >= 8);
    }
    EXPECT_EQ(window.PushL(0).text(), "Bank U: 1");
    EXPECT_EQ(window.PushA(9).text(), "Bank F: 5");
    EXPECT_TRUE(window.LDbank().isHidden());
    EXPECT_TRUE(window.PushSend().isHidden());
    EXPECT_TRUE(window.ButClose().isDefault());
}

TEST_F(BankLoader, SysexLoadListsTheBanksThatArrivedAndChoosesNothing)
{
    // The status shows the file's path. The summary starts with two blank rows ("||"), then one
    // row per bank that arrived. Nothing is pressed, so source and destination stay -1 and only
    // "Send all" shows.
    splitInto(summaryCollection());
    loader().Load_SysexToBanks("/files/mixed.syx", -1);

    PstLoaderWindow& window = loader();
    EXPECT_EQ(window.StatC().text(), "/files/mixed.syx");
    EXPECT_EQ(rows(window.ContList()),
        (std::vector<std::string> { "||", "||", "|Bank: U-2|3  programs.", "|Bank: F-4|1  programs." }));
    EXPECT_TRUE(window.ContList().isHeaderHidden());
    EXPECT_EQ(window.ContList().columnWidth(0), 10);
    EXPECT_EQ(window.ContList().columnWidth(1), 100);
    EXPECT_EQ(shownBanks(), (std::vector<std::int64_t> { 1, 8 }));
    EXPECT_EQ(window.NoP(1).text(), "3");
    EXPECT_EQ(window.NoP(8).text(), "1");
    EXPECT_FALSE(window.PushAll().isHidden());
    EXPECT_FALSE(window.ContList().isHidden());
    EXPECT_TRUE(window.LDbank().isHidden());
    EXPECT_EQ(window.source_Bank, -1);
    EXPECT_EQ(window.destin_Bank, -1);
    EXPECT_TRUE(pressed(true).empty());
    EXPECT_TRUE(pressed(false).empty());
    EXPECT_TRUE(window.ContList().selectedItems().isEmpty());
}

// A one-bank file opened from the main menu with argument 3 presses source 0 and destination 3. It
// hides the summary and fills the program list at once.
TEST_F(BankLoader, BankFileFromTheMainMenuPreselectsItsDestinationAndListsItsPrograms)
{
    const QString path = put("bank.syx", bankFile(0));
    prompts->expectOpenFile(path);
    EXPECT_EQ(MenuHandlers::registered().invoke(u"Load_ProgramBank", 3), std::optional<bool>(true));

    PstLoaderWindow& window = loader();
    EXPECT_EQ(window.StatC().text(), path);
    EXPECT_EQ(rows(window.ContList()), (std::vector<std::string> { "||", "||", "|Bank: U-1|99  programs." }));
    EXPECT_EQ(pressed(true), (std::vector<std::int64_t> { 0 }));
    EXPECT_EQ(pressed(false), (std::vector<std::int64_t> { 3 }));
    EXPECT_EQ(window.source_Bank, 0);
    EXPECT_EQ(window.destin_Bank, 3);
    EXPECT_TRUE(window.ContList().isHidden());
    ASSERT_FALSE(window.LDbank().isHidden());
    // The longest category name is whole inside the list, left of its
    // scroll bar.
    QTreeWidget& programs = window.LDbank();
    EXPECT_EQ(programs.columnWidth(2), 140);
    const int categoryEnd = programs.columnViewportPosition(2)
        + programs.fontMetrics().horizontalAdvance(QString::fromLatin1(CategoryNames::Labels[0].c_str()));
    EXPECT_LT(categoryEnd, programs.viewport()->width());
    const std::vector<std::string> listed = rows(window.LDbank());
    ASSERT_EQ(listed.size(), 99u);
    // A row reads "place|name|category". Slot k shows "U-1 P" with k+1 in two digits, and category
    // k % 20, as bankProgram assigns them.
    for (int k : { 0, 41, 98 }) {
        TZ_program program = bankProgram(0, k);
        char place[16];
        std::snprintf(place, sizeof place, "U-1 P %02d", k + 1);
        EXPECT_EQ(listed[static_cast<std::size_t>(k)],
            std::string(place) + "|" + program.Name() + "|" + CategoryNames::Labels[static_cast<std::size_t>(k % 20)]);
    }
    // Send sits level with the destination button: 60 + 24 × 3 = 132.
    EXPECT_EQ(window.PushSend().pos(), QPoint(617, 132));
    EXPECT_FALSE(window.PushSend().isHidden());
    EXPECT_TRUE(window.PushAll().isHidden());
}

// An all-data load and the factory presets each bring five full banks (U-1..U-5). Neither press a
// source or destination.
TEST_F(BankLoader, SeveralBanksAreListedWithoutPreselection)
{
    struct Case {
        const char* what;
        std::function<void()> load;
        const char* title;
    };
    const Case cases[] = {
        { "all data", [] { loader().Load_BanksToBanks(bankImages(5), "/files/all.qvm5_synth", -1); },
            "/files/all.qvm5_synth" },
        { "factory presets", [] { NewLibrary_Module::ProgLib_Load_Factory_Presets(); }, "Factory Presets" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.load();
        PstLoaderWindow& window = loader();
        EXPECT_EQ(window.StatC().text(), c.title);
        EXPECT_EQ(rows(window.ContList()),
            (std::vector<std::string> { "||", "||", "|Bank: U-1|99  programs.", "|Bank: U-2|99  programs.",
                "|Bank: U-3|99  programs.", "|Bank: U-4|99  programs.", "|Bank: U-5|99  programs." }));
        EXPECT_EQ(shownBanks(), (std::vector<std::int64_t> { 0, 1, 2, 3, 4 }));
        EXPECT_EQ(window.NoP(4).text(), "99");
        EXPECT_TRUE(pressed(true).empty());
        EXPECT_TRUE(pressed(false).empty());
        EXPECT_FALSE(window.PushAll().isHidden());
    }
}

// Both lists draw their rows 18 high; the summary of ten banks still shows
// whole, and the program list still scrolls to its last slot.
TEST_F(BankLoader, ListRowsAreEighteenHigh)
{
    // One program for each bank index 0..9 gives twelve summary rows: two blank rows and ten
    // banks. All twelve must end inside the viewport.
    std::vector<std::string> messages;
    for (int bank = 0; bank < 10; ++bank)
        messages.push_back(programMessage(bank, 0, bankProgram(1, bank)));
    splitInto(messages);
    PstLoaderWindow& window = loader();
    window.Load_SysexToBanks("ten banks", -1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTreeWidget& summary = window.ContList();
    ASSERT_EQ(summary.topLevelItemCount(), 12);
    for (int r = 0; r < summary.topLevelItemCount(); ++r) {
        const QRect row = summary.visualItemRect(summary.topLevelItem(r));
        EXPECT_EQ(row.height(), 18) << "summary row " << r;
        EXPECT_LE(row.bottom(), summary.viewport()->rect().bottom()) << "summary row " << r;
    }

    window.button_Source(3);
    QTreeWidget& programs = window.LDbank();
    ASSERT_EQ(programs.topLevelItemCount(), 99);
    EXPECT_EQ(programs.visualItemRect(programs.topLevelItem(0)).height(), 18);
    // The second row starts at 18, so the rows have no spacing between them.
    EXPECT_EQ(programs.visualItemRect(programs.topLevelItem(1)).top(), 18);
    QTreeWidgetItem* last = programs.topLevelItem(98);
    programs.scrollToItem(last);
    const QRect lastRow = programs.visualItemRect(last);
    EXPECT_EQ(lastRow.height(), 18);
    // The last of the 99 rows, once scrolled to, lies wholly inside the viewport.
    EXPECT_GE(lastRow.top(), 0);
    EXPECT_LE(lastRow.bottom(), programs.viewport()->rect().bottom());
}

TEST_F(BankLoader, SlotsWithoutAProgramShowOnlyEmpty)
{
    // Only program 2 of bank index 6 (F-2) arrives. Every other slot shows just the word "empty",
    // with no place or name.
    splitInto({ programMessage(6, 2, bankProgram(1, 2)) });
    loader().Load_SysexToBanks("one", -1);
    loader().button_Source(6);
    const std::vector<std::string> listed = rows(loader().LDbank());
    ASSERT_EQ(listed.size(), 99u);
    EXPECT_EQ(listed[0], "||          empty");
    EXPECT_EQ(listed[2].substr(0, 9), "F-2 P 03|");
    EXPECT_EQ(listed[98], "||          empty");
}

// A bank file is loaded first, so the later failure must also undo source 0. The second load is
// one byte short of a whole bank image.
TEST_F(BankLoader, DataWithoutAWholeBankSaysSoAndLeavesTheLoaderEmptied)
{
    const QString path = put("bank.syx", bankFile(0));
    prompts->expectOpenFile(path);
    File_Manager::Load_Single_Bank_As(3);
    ASSERT_EQ(loader().source_Bank, 0);

    prompts->expectMessage("No Vovaze-1 Programs Data found in this file!");
    loader().Load_BanksToBanks(bankImages(1).substr(1), "/files/short", 2);
    PstLoaderWindow& window = loader();
    EXPECT_EQ(window.StatC().text(), "/files/short");
    EXPECT_TRUE(shownBanks().empty());
    EXPECT_TRUE(pressed(true).empty());
    EXPECT_TRUE(pressed(false).empty());
    EXPECT_EQ(window.source_Bank, -1);
    EXPECT_EQ(window.destin_Bank, -1);
    EXPECT_EQ(window.ContList().topLevelItemCount(), 0);
    EXPECT_EQ(window.LDbank().topLevelItemCount(), 0);
    EXPECT_TRUE(window.LDbank().isHidden());

    // "Send to Oridinal Locations" has nothing to send now.
    window.PushAll().click();
    EXPECT_EQ(windowsShown, 0);
}

// Choosing source 4 and destination 6 puts Send at y 60 + 24 × 6 = 204. Choosing another source
// clears the destination but leaves Send where it was.
TEST_F(BankLoader, ChoosingSourceAndDestination)
{
    loadBanksTwoAndFour();
    PstLoaderWindow& window = loader();
    window.PushL(4).click();
    window.PushA(6).click();
    EXPECT_EQ(window.PushSend().pos(), QPoint(617, 204));
    EXPECT_FALSE(window.PushSend().isHidden());

    window.PushL(2).click();
    EXPECT_EQ(pressed(true), (std::vector<std::int64_t> { 2 }));
    EXPECT_TRUE(pressed(false).empty());
    EXPECT_EQ(window.destin_Bank, -1);
    EXPECT_EQ(window.PushSend().pos(), QPoint(617, 204));
    EXPECT_FALSE(window.PushSend().isHidden());
    // Index 2 is listed as U-3.
    EXPECT_EQ(rows(window.LDbank())[0].substr(0, 9), "U-3 P 01|");

    prompts->expectMessage("Please select destination.");
    // Send with a source but no destination only prompts, and the source stays 2.
    window.PushSend().click();
    EXPECT_EQ(window.source_Bank, 2);
    EXPECT_EQ(windowsShown, 0);

    // The pressed source pressed again stays pressed, clears the destination
    // and lists its bank afresh.
    window.PushA(8).click();
    window.LDbank().topLevelItem(3)->setSelected(true);
    window.PushL(2).click();
    EXPECT_EQ(pressed(true), (std::vector<std::int64_t> { 2 }));
    EXPECT_TRUE(pressed(false).empty());
    EXPECT_TRUE(window.LDbank().selectedItems().isEmpty());
    // A destination pressed again stays pressed too.
    window.PushA(8).click();
    window.PushA(8).click();
    EXPECT_EQ(pressed(false), (std::vector<std::int64_t> { 8 }));

    // A new load clears the source. Send is still shown, but it only asks for a source.
    loadBanksTwoAndFour();
    EXPECT_FALSE(window.PushSend().isHidden());
    prompts->expectMessage("Please select source.");
    window.PushSend().click();
    EXPECT_EQ(windowsShown, 0);
}

// Fixture with 20 programs of F-4 (index 8) loaded and chosen as source, so rows 20..98 are empty
// slots.
class BankLoaderList : public BankLoaderTest {
public:
    BankLoaderList()
    {
        std::vector<std::string> messages;
        for (int k = 0; k < 20; ++k)
            messages.push_back(programMessage(8, k, bankProgram(8, k)));
        splitInto(messages);
        loader().Load_SysexToBanks("bank F-4", -1);
        loader().button_Source(8);
    }

    static QTreeWidgetItem* row(int r) { return loader().LDbank().topLevelItem(r); }
    static void select(std::initializer_list<int> selected)
    {
        for (const int r : selected)
            row(r)->setSelected(true);
    }
    // The list is scrolled first, so that the row has a visible rectangle to press.
    static void rightClick(int r)
    {
        QTreeWidget& list = loader().LDbank();
        list.scrollToItem(row(r));
        QTest::mousePress(list.viewport(), Qt::RightButton, {}, list.visualItemRect(row(r)).center());
    }
    // The program library's copy buffer, as data images.
    static std::vector<Bytes> clipboard()
    {
        std::vector<Bytes> images;
        for (const TZ_program& program : NewLibrary_Module::PLIB->COPY)
            images.push_back(program.GetData());
        return images;
    }
};

// The menu acts on the selected row 11, not the pressed row 15. Choice 0 copies row 11, and the
// press leaves the selection and the current row unchanged.
TEST_F(BankLoaderList, OneRowOffersCopyAndAuditionAndTheClickMovesNothing)
{
    select({ 11 });
    loader().LDbank().setCurrentItem(row(11), 0, QItemSelectionModel::NoUpdate);
    prompts->expectPopUpMenu(0);
    rightClick(15);
    ASSERT_FALSE(prompts->shown().empty());
    EXPECT_EQ(prompts->shown().back().items,
        QStringList({ QString::fromStdString("Copy  F-4 P 12  " + bankProgram(8, 11).Name()), "-",
            "Audit - send to edit buffer" }));
    EXPECT_EQ(loader().LDbank().selectedItems(), QList<QTreeWidgetItem*>({ row(11) }));
    EXPECT_EQ(loader().LDbank().currentItem(), row(11));
    EXPECT_EQ(clipboard(), std::vector<Bytes>({ bankProgram(8, 11).GetData() }));

    const Bytes staged = Transmit_Support::at(8)->PRG[11].GetData();
    // Choice 2 is the audition item (index 1 is the separator). Audition sends one 1182-byte
    // message and loads row 11 into the edit buffer. The staged transfer bank 8 keeps its slot as
    // it was.
    prompts->expectPopUpMenu(2);
    rightClick(2);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].bytes.size(), 1182u);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), bankProgram(8, 11).GetData());
    EXPECT_EQ(Transmit_Support::at(8)->PRG[11].GetData(), staged);
}

// Several selected rows give a single "Copy  Programs" item. It replaces the five programs in the
// copy buffer with rows 3, 9 and 14, in row order rather than selection order.
TEST_F(BankLoaderList, SeveralRowsCopyInRowOrderOverWhatTheClipboardHeld)
{
    NewLibrary_Module::PLIB->COPY.assign(5, bankProgram(0, 0));
    select({ 14, 3, 9 });
    prompts->expectPopUpMenu(0);
    rightClick(40);
    EXPECT_EQ(prompts->shown().back().items, QStringList({ "Copy  Programs" }));
    EXPECT_EQ(clipboard(),
        std::vector<Bytes>({ bankProgram(8, 3).GetData(), bankProgram(8, 9).GetData(), bankProgram(8, 14).GetData() }));

    // A dismissed menu changes nothing.
    prompts->expectPopUpMenu(-1);
    rightClick(3);
    EXPECT_EQ(clipboard().size(), 3u);
    EXPECT_TRUE(sent().empty());
}

TEST_F(BankLoaderList, NoMenuWithoutSomethingToActOn)
{
    // No selected row: the press is the list's own (it selects the row).
    rightClick(4);
    EXPECT_TRUE(prompts->shown().empty());
    loader().LDbank().clearSelection();
    // A single empty slot has nothing to copy or audition.
    select({ 50 });
    rightClick(50);
    EXPECT_TRUE(prompts->shown().empty());
    // A plain press selects as usual.
    QTreeWidget& list = loader().LDbank();
    list.clearSelection();
    list.scrollToTop();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(row(5)).center());
    EXPECT_EQ(list.selectedItems(), QList<QTreeWidgetItem*>({ row(5) }));
    // Without a source (after a load) there is no menu either.
    loadBanksTwoAndFour();
    loader().button_Source(2);
    loader().PushL(2).setChecked(false);
    select({ 1 });
    rightClick(1);
    EXPECT_TRUE(prompts->shown().empty());
}

// Clicks 5 pixels into each of the three heading sections leave the row order unchanged.
TEST_F(BankLoaderList, HeadingClickDoesNotSort)
{
    const std::vector<std::string> before = rows(loader().LDbank());
    QHeaderView* heading = loader().LDbank().header();
    for (int column = 0; column < 3; ++column)
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
            QPoint(heading->sectionViewportPosition(column) + 5, heading->height() / 2));
    EXPECT_EQ(rows(loader().LDbank()), before);
}

TEST_F(BankLoader, KeysCloseOrPlayAndAreNotTaken)
{
    std::vector<std::string> played;
    // The hook records each key it is offered and answers false.
    NotePlayerHooks::playNoteOn = [&](const std::string& key) {
        played.push_back(key);
        return false;
    };
    PstLoaderWindow& window = loader();
    // "a" is offered to the note player and Home is not. Neither key is accepted by the window, so
    // both pass on.
    for (const auto& [key, text] : { std::pair { Qt::Key_A, QStringLiteral("a") }, { Qt::Key_Home, QString() } }) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
    EXPECT_EQ(played, (std::vector<std::string> { "a" }));
    EXPECT_TRUE(pstLoaderExists());
    // Escape closes the loader and destroys it. loader() then makes a new one, which Return closes
    // as well.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(pstLoaderExists());
    EXPECT_FALSE(window.isVisible());

    PstLoaderWindow& again = loader();
    EXPECT_NE(&again, nullptr);
    again.activateWindow();
    QTest::keyClick(&again, Qt::Key_Return);
    EXPECT_FALSE(pstLoaderExists());
}

TEST_F(BankLoader, QuitClosesOnlyTheLoader)
{
    PstLoaderWindow& window = loader();
    // Quit is the last item of the File menu. Its shortcut holds only in the loader's own window.
    QAction* quit = window.MenuPst().actions()[0]->menu()->actions().last();
    EXPECT_EQ(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(quit->shortcutContext(), Qt::WindowShortcut);
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_FALSE(pstLoaderExists());
    EXPECT_FALSE(window.isVisible());
}

// Growing the panel from 710×348 to 800×420 adds 90 in width and 72 in height. Done moves from
// (620, 312) to (710, 384), the program list grows from 252 to 324 high, and every other control
// keeps its geometry.
TEST_F(BankLoader, ResizingMovesDoneSendAllAndTheListHeightOnly)
{
    loadBanksTwoAndFour();
    PstLoaderWindow& window = loader();
    window.button_Destination(5);
    std::vector<QRect> still;
    for (std::int64_t b = 0; b < 10; ++b)
        still.insert(still.end(), { window.PushL(b).geometry(), window.PushA(b).geometry(), window.NoP(b).geometry() });
    still.insert(
        still.end(), { window.PushSend().geometry(), window.ContList().geometry(), window.StatC().geometry() });

    window.resize(800, 420 + window.panel().y());
    QCoreApplication::processEvents();
    ASSERT_EQ(window.panel().size(), QSize(800, 420));
    EXPECT_EQ(window.ButClose().pos(), QPoint(710, 384));
    EXPECT_EQ(window.PushAll().pos(), QPoint(392, 384));
    EXPECT_EQ(window.LDbank().geometry(), QRect(145, 56, 350, 324));

    std::vector<QRect> after;
    for (std::int64_t b = 0; b < 10; ++b)
        after.insert(after.end(), { window.PushL(b).geometry(), window.PushA(b).geometry(), window.NoP(b).geometry() });
    after.insert(
        after.end(), { window.PushSend().geometry(), window.ContList().geometry(), window.StatC().geometry() });
    EXPECT_EQ(after, still);

    // Never below the smallest size.
    window.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.panel().size(), QSize(710, 348));
    EXPECT_EQ(window.ButClose().pos(), QPoint(620, 312));
    EXPECT_EQ(window.LDbank().height(), 252);
}

TEST_F(BankLoader, EveryLoadCommandReachesTheLoader)
{
    // Five bank images are wrapped between the two text markers to build an all-data file.
    const std::string allData = "Zizud12 Data>" + bankImages(5) + "<Zizud12 Data";
    const QString allPath = put("all.qvm5_synth", allData);
    std::string sysex;
    for (int k = 0; k < 3; ++k)
        sysex += programMessage(7, k, bankProgram(3, k));
    const QString sysexPath = put("some.syx", sysex);
    const QString bankPath = put("bank.syx", bankFile(2));

    struct Case {
        const char* what;
        QString path;
        std::function<void()> run;
        std::vector<std::int64_t> banks;
        // Only a one-bank file preselects its destination.
        std::int64_t destination = -1;
        bool dialog = true;
    };
    // Triggers the loader's File menu item that has the given object name.
    const auto menuItem = [](const char* name) {
        return [name] {
            for (QAction* item : loader().MenuPst().actions()[0]->menu()->actions()) {
                if (item->objectName() == QLatin1String(name))
                    item->trigger();
            }
        };
    };
    const Case cases[] = {
        { "main Load All Data", allPath, [] { MenuHandlers::registered().invoke(u"FileLoadAllvov2Data"); },
            { 0, 1, 2, 3, 4 } },
        { "main Load SysEx File", sysexPath, [] { MenuHandlers::registered().invoke(u"FileLoadSysexFile"); }, { 7 } },
        { "named Load All", allPath, [] { ModPop::EditorsListMenu("Load All"); }, { 0, 1, 2, 3, 4 } },
        { "loader Load All", allPath, menuItem("FileLoadAllData"), { 0, 1, 2, 3, 4 } },
        { "loader Load Program Bank", bankPath, menuItem("FileLoadProgramBank"), { 0 }, 0 },
        { "loader Load Sysex File", sysexPath, menuItem("FileLoadSysexFile"), { 7 } },
        { "dropped all data", allPath, [allPath] { File_Manager::Drop_File(allPath.toStdString(), "AllData", 0); },
            { 0, 1, 2, 3, 4 }, -1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each starts from an emptied loader.
        loader().Load_BanksToBanks(bankImages(1), "before", -1);
        if (c.dialog)
            prompts->expectOpenFile(c.path);
        c.run();
        EXPECT_EQ(loader().StatC().text(), c.path);
        EXPECT_EQ(shownBanks(), c.banks);
        EXPECT_EQ(loader().destin_Bank, c.destination);
    }
}

TEST_F(BankLoader, WithoutTheLoaderALoadIsReportedAndLoadsNothing)
{
    // install returns the link it replaces. With none installed, the load writes one error line
    // and makes no loader. The real link is put back for the following tests.
    BankLoaderLink* real = BankLoaderLink::slot.install(nullptr);
    BankLoaderLink::slot.current().Load_BanksToBanks(bankImages(1), "/files/bank", 0);
    EXPECT_EQ(errors.lines().size(), 1u);
    EXPECT_FALSE(pstLoaderExists());
    BankLoaderLink::slot.install(real);
}

} // namespace
