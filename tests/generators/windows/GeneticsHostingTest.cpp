// Page 4 in the main window: the roads that show it, its settings file at
// page changes and at quit, a second showing, and File > Quit with the focus
// on the page.
#include "FailingReads.h"
#include "GeneratorPagesTestFixture.h"

#include "app/RealQuitSaves.h"
#include "base/WindowState.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/controls/GenFiltersGrid.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "generators/windows/GeneticsPageSetup.h"
#include "generators/windows/ProgramRowsList.h"
#include "generators/windows/SndMutCont.h"
#include "model/GeneratorArrays.h"
#include "shell/ModPop.h"
#include "shell/PageRegistry.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

using namespace DI1_FunctionsModule;

// Name of the settings file the page reads and writes; the tests put it into the fixture's folder
// and read it back through onDisk.
constexpr const char* kFile = "soundGen.prfn";

class GeneticsHosting : public GeneratorPagesTest {
protected:
    // The page is registered first so that page() is non-null and every road can find it. The
    // intro is turned off so the menu item actually shows the page, and the test starts on the
    // voice page. clearSent drops whatever that first page change sent, so each test counts only
    // its own bytes.
    GeneticsHosting()
    {
        GeneticsPageSetup::registerPage();
        EditX().ON_Intro = false;
        OrganizeEdit(kVoicePage);
        clearSent();
    }
    // Discarding the window and clearing the registry lets the next test register the page afresh.
    ~GeneticsHosting() override
    {
        EditXWindow::discard();
        PageRegistry::clear();
    }
    // Dereferences the registered page without a check; the first test asserts it is non-null
    // before any use.
    static SndMutCont& page() { return *GeneticsPageSetup::page(); }
    QByteArray onDisk() const
    {
        QFile file(folder.filePath(QString::fromLatin1(kFile)));
        // A file that cannot be opened reads as an empty array, so a missing file compares equal
        // to QByteArray().
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(GeneticsHosting, TheMenuTheWindowCodeAndTheNamedCommandShowPageFourSetUpOnce)
{
    ASSERT_NE(GeneticsPageSetup::page(), nullptr);
    QAction* item = EditX().menuItem(u"OptionsProgramGenetics");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    // While the intro is on, the menu item leaves the voice page in front and the genetics page is
    // not shown.
    EditX().ON_Intro = true;
    item->trigger();
    EXPECT_EQ(Display_Type, kVoicePage);
    EditX().ON_Intro = false;

    // Each road must end in the same state: page four in front, filling the edit area, loaded
    // once.
    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        { "menu", [item] { item->trigger(); } },
        { "window code", [] { ModPop::AccessPRO(ModPop::kGeneticsPage, 0, 0); } },
        { "named command", [] { ModPop::EditorsListMenu("Genetics"); } },
    };
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        // Each road starts from the voice page, where the genetics page sits parked at kParkedTop.
        OrganizeEdit(kVoicePage);
        EXPECT_EQ(page().y(), kParkedTop);
        road();
        EXPECT_EQ(Display_Type, kGeneticsPage);
        EXPECT_FALSE(page().isHidden());
        EXPECT_EQ(page().geometry(), QRect(Edit_Left(), Edit_Top(), Edit_Width(), Edit_Height()));
        EXPECT_TRUE(page().Loaded);
        EXPECT_EQ(Declaration_Module::Win_GENE, 1);
        // The offspring list's height follows the edit area: its height less 317.
        EXPECT_EQ(page().Kids().height(), Edit_Height() - 317);
    }
    // No road sends anything to the instrument.
    EXPECT_TRUE(world->sentBytes().empty());
}

TEST_F(GeneticsHosting, ASecondShowingKeepsParentsOffspringAndTopListAndTheSettingsAreKept)
{
    // A 2100-byte file with only byte 7 set; after loading, row 7 of the exclusion grid is ticked.
    QByteArray settings(2100, '\0');
    settings[7] = 1;
    folder.put(QString::fromLatin1(kFile), settings);
    ModPop::EditorsListMenu("Genetics");
    GeneratParClass& engine = *page().engine();
    EXPECT_TRUE(engine.Pref_Loaded);
    EXPECT_TRUE(page().GFT().PPGrid()->isTicked(7));
    // Row -1 means no parent is chosen yet.
    EXPECT_EQ(page().PrGM().Row, -1);

    // Both parents are chosen, one Mix run breeds, and the arrow keeps one top offspring. A filter
    // flag is then changed so that leaving the page must write it.
    page().PrGM().Row = 2;
    page().PrGD().Row = 5;
    click(*page().ButGen(0), { 5, 5 });
    page().AButton_Action();
    engine.GF_FILTER[9] = 1;
    OrganizeEdit(kVoicePage);
    EXPECT_EQ(onDisk()[9], 1);

    // The second showing keeps both parent rows, the 99 offspring and the one top offspring.
    ModPop::EditorsListMenu("Genetics");
    EXPECT_EQ(page().PrGM().Row, 2);
    EXPECT_EQ(page().PrGD().Row, 5);
    EXPECT_EQ(page().Kids().rowCount(), 99);
    EXPECT_EQ(page().TopList().rowCount(), 1);
    EXPECT_EQ(Declaration_Module::TopKidsCount, 1);

    // A change made after the page-change save must still reach the file through the quit save,
    // under the same file name.
    engine.GF_FILTER[10] = 1;
    RealQuitSaves saves;
    const QuitSavesLink::Outcome outcome = saves.writeGeneticsSettings();
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.fileName, QString::fromLatin1(kFile));
    EXPECT_EQ(onDisk()[10], 1);
}

TEST_F(GeneticsHosting, ASettingsFileThatCannotBeReadIsNamedOnceInTheQuitReportNotAtEveryPageChange)
{
    const QByteArray old(2100, '\1');
    folder.put(QString::fromLatin1(kFile), old);
    {
        const FailingReads unreadable;
        ModPop::EditorsListMenu("Genetics");
    }
    // Pref_Loaded is set even though the read failed, so the file is not read again at later
    // showings.
    EXPECT_TRUE(page().engine()->Pref_Loaded);
    OrganizeEdit(kVoicePage);
    ModPop::EditorsListMenu("Genetics");
    OrganizeEdit(kVoicePage);
    // Page changes show no prompt and leave the unread file exactly as it was.
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(onDisk(), old);

    const QuitSavesLink::Outcome outcome = RealQuitSaves().writeGeneticsSettings();
    EXPECT_EQ(outcome.fileName, QString::fromLatin1(kFile));
    // The failure is named once, in the quit report, and the file is still left untouched.
    EXPECT_EQ(outcome.result.error,
        "It could not be read when the editor started (Permission denied), so it was left as it is.");
    EXPECT_EQ(onDisk(), old);
}

// Every timer the view runs, fired at once as if its time had come: among
// them the one that scrolls to a clicked cell a double-click time after the
// press.
void fireTimersOf(QAbstractItemView& view)
{
    for (const QAbstractEventDispatcher::TimerInfo& timer :
        QAbstractEventDispatcher::instance()->registeredTimers(&view)) {
        // A timer event carrying the registered id makes the view act as if that timer had run
        // out.
        QTimerEvent due(timer.timerId);
        QApplication::sendEvent(&view, &due);
    }
}

// The offspring's name column reaches a few pixels past the list's right
// edge, and the list has no horizontal bar to move it back with: neither the
// scroll to a clicked name, nor a key, nor a sideways wheel moves it
// sideways.
TEST_F(GeneticsHosting, TheOffspringListNeverScrollsSideways)
{
    // Breeding fills the offspring list so there is a name cell to click.
    ModPop::EditorsListMenu("Genetics");
    page().PrGM().Row = 2;
    page().PrGD().Row = 5;
    click(*page().ButGen(0), { 5, 5 });
    ProgramRowsList& kids = page().Kids();
    ASSERT_TRUE(kids.isVisible());
    // Laid out, as it is by the time a user clicks.
    QApplication::processEvents();
    // The two columns together must be wider than the viewport, or the test would pass without any
    // scroll to stop.
    ASSERT_GT(kids.columnWidth(0) + kids.columnWidth(1), kids.viewport()->width());
    // Row 4, column 1: the name cell of the fifth offspring.
    const QModelIndex name = kids.model()->index(4, 1);
    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        { "the scroll to a clicked name",
            [&] {
                QTest::mouseClick(kids.viewport(), Qt::LeftButton, {}, kids.visualRect(name).center());
                ASSERT_EQ(kids.currentIndex(), name);
                // Runs the view's delayed scroll to the clicked cell at once instead of waiting a
                // double-click interval.
                fireTimersOf(kids);
            } },
        { "a key",
            [&] {
                QTest::keyClick(&kids, Qt::Key_Down);
                // The key moves the current cell down one row, from row 4 to row 5, keeping column
                // 1.
                ASSERT_EQ(kids.currentIndex(), kids.model()->index(5, 1));
            } },
        { "a sideways wheel",
            [&] {
                const QPointF at = kids.visualRect(kids.currentIndex()).center();
                // An angle delta of -120 on x and 0 on y is a purely sideways wheel step.
                QWheelEvent sideways(at, kids.viewport()->mapToGlobal(at), QPoint(), QPoint(-120, 0), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(kids.viewport(), &sideways);
            } },
    };
    for (const auto& [what, road] : roads) {
        SCOPED_TRACE(what);
        // Resetting to 0 before each road means a failure can come only from that road's own
        // scroll.
        kids.horizontalScrollBar()->setValue(0);
        road();
        EXPECT_EQ(kids.horizontalScrollBar()->value(), 0);
        // The number column of the current row must start at the list's left edge.
        EXPECT_EQ(kids.visualRect(kids.model()->index(kids.currentIndex().row(), 0)).left(), 0);
    }
}

TEST_F(GeneticsHosting, QuitWithTheFocusOnThePageHidesItBeforeTheQuestion)
{
    ModPop::EditorsListMenu("Genetics");
    EditX().show();
    QApplication::setActiveWindow(&EditX());
    page().Kids().setFocus();
    // Without keyboard focus on the list the test would not cover its case, so it is skipped.
    if (QApplication::focusWidget() != &page().Kids())
        GTEST_SKIP() << "the platform gave the page no keyboard focus";
    // Quit is run with the genetics page in front and the focus on its offspring list.
    PageRegistry::runQuit(kGeneticsPage);
    EXPECT_TRUE(page().isHidden());
}

} // namespace
