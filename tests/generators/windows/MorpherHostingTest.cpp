// Page 3 in the main window: the roads that show it, its settings file at
// page changes and at quit, and the layout while it is shown.
#include "ErrorLineCapture.h"
#include "GeneratorPagesTestFixture.h"

#include "app/RealQuitSaves.h"
#include "controls/LscrollClass.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/GeneratorEngineHooks.h"
#include "generators/engine/MorpherModule.h"
#include "generators/engine/controls/GenFiltersGrid.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "generators/windows/MorpherCont.h"
#include "generators/windows/MorpherPageSetup.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Declaration_Module.h"
#include "model/On_line_module.h"
#include "performance/PadControl.h"
#include "performance/PadPresetClass.h"
#include "shell/ModPop.h"
#include "shell/PageRegistry.h"
#include "widgets/LedCheckClass.h"
#include "widgets/ZubGridCont.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

using namespace DI1_FunctionsModule;

constexpr const char* kFile = "soundMorph.prfn";

class MorpherHosting : public GeneratorPagesTest {
protected:
    MorpherHosting()
    {
        MorpherPageSetup::registerPage();
        EditX().ON_Intro = false;
        OrganizeEdit(kVoicePage);
        clearSent();
    }
    ~MorpherHosting() override
    {
        EditXWindow::discard();
        PageRegistry::clear();
    }
    static MorpherCont& page() { return *MorpherPageSetup::page(); }
    QByteArray onDisk() const
    {
        QFile file(folder.filePath(QString::fromLatin1(kFile)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A settings file excluding row 3, lamp 2 lit, and a pad record.
    static QByteArray settingsFile()
    {
        QByteArray content(2100, '\0');
        content[3] = 1;
        content[1002] = 1;
        content[2000] = 42;
        return content;
    }
};

TEST_F(MorpherHosting, TheMenuTheWindowCodeAndTheNamedCommandShowPageThreeSetUpOnce)
{
    ASSERT_NE(MorpherPageSetup::page(), nullptr);
    QAction* item = EditX().menuItem(u"OptionsMorpher");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+M")));

    EditX().ON_Intro = true;
    item->trigger();
    EXPECT_EQ(Display_Type, kVoicePage);
    EXPECT_FALSE(page().Loaded);
    EditX().ON_Intro = false;

    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        { "menu", [item] { item->trigger(); } },
        { "window code", [] { ModPop::AccessPRO(ModPop::kMorpherPage, 0, 0); } },
        { "named command", [] { ModPop::EditorsListMenu("Morpher"); } },
    };
    bool first = true;
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        OrganizeEdit(kVoicePage);
        EXPECT_TRUE(page().isHidden());
        EXPECT_EQ(page().y(), kParkedTop);
        clearSent();
        road();
        EXPECT_EQ(Display_Type, kMorpherPage);
        EXPECT_FALSE(page().isHidden());
        EXPECT_EQ(page().geometry(), QRect(Edit_Left(), Edit_Top(), Edit_Width(), Edit_Height()));
        EXPECT_TRUE(page().Loaded);
        // The starting preset's two steps the first time, nothing after.
        EXPECT_EQ(dumpsSent().size(), first ? 2u : 0u);
        EXPECT_EQ(page().PrGA().height(), Edit_Height() - 281);
        first = false;
        // Asking for the page in front does nothing.
        clearSent();
        road();
        EXPECT_TRUE(world->sentBytes().empty());
    }
}

TEST_F(MorpherHosting, TheSettingsLoadOnceAndAreWrittenOnLeavingAndAtQuit)
{
    folder.put(QString::fromLatin1(kFile), settingsFile());
    ModPop::EditorsListMenu("Morpher");
    GeneratParClass& engine = *page().engine();
    EXPECT_TRUE(engine.Pref_Loaded);
    EXPECT_EQ(engine.GF_FILTER[3], 1);
    EXPECT_EQ(engine.GF_PADSET[0], 42);
    EXPECT_TRUE(page().GFT().PPGrid()->isTicked(3));
    EXPECT_TRUE(page().GFT().EXCLF(2)->Value);
    // The series of the first showing used the flags held before the load.
    EXPECT_EQ(dumpsSent().size(), 2u);

    engine.GF_FILTER[5] = 1;
    OrganizeEdit(kVoicePage);
    QByteArray written = onDisk();
    ASSERT_EQ(written.size(), 2100);
    EXPECT_EQ(written[5], 1);
    EXPECT_EQ(written[2000], 42);

    // Loaded once a run: a file changed behind the page is not read again.
    folder.put(QString::fromLatin1(kFile), QByteArray(2100, '\0'));
    ModPop::EditorsListMenu("Morpher");
    EXPECT_EQ(engine.GF_FILTER[5], 1);

    engine.GF_FILTER[6] = 1;
    RealQuitSaves saves;
    const QuitSavesLink::Outcome outcome = saves.writeMorpherSettings();
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.fileName, QString::fromLatin1(kFile));
    EXPECT_EQ(onDisk()[6], 1);
}

TEST_F(MorpherHosting, NothingIsWrittenBeforeTheSettingsWereLoadedAndAFailedSaveIsReported)
{
    RealQuitSaves saves;
    const QuitSavesLink::Outcome untouched = saves.writeMorpherSettings();
    EXPECT_TRUE(untouched.result);
    EXPECT_TRUE(untouched.fileName.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath(QString::fromLatin1(kFile))));

    ModPop::EditorsListMenu("Morpher");
    GeneratorEngineHooks::saveFile = [](const std::string&, const std::vector<std::uint8_t>&) {
        return GeneratorEngineHooks::WriteResult { false, "disk full" };
    };
    prompts.expectMessage(QStringLiteral("\"soundMorph.prfn\" could not be saved: disk full"));
    OrganizeEdit(kVoicePage);
    EXPECT_EQ(Display_Type, kVoicePage);
    const QuitSavesLink::Outcome atQuit = saves.writeMorpherSettings();
    EXPECT_FALSE(atQuit.result);
    EXPECT_EQ(atQuit.result.error, "disk full");
}

// The page is laid out for the height the window's first-run content area
// gives it; a menu bar taken from that height cut off the pad's last row.
TEST_F(MorpherHosting, AtTheFirstRunSizeEveryPartOfThePageIsInside)
{
    ModPop::EditorsListMenu("Morpher");
    ASSERT_EQ(EditX().surface().size(), QSize(1154, 746));
    const QRect inside = page().rect();
    EXPECT_EQ(inside.height(), 634);
    const GenFiltersGrid& exclusions = *page().GFT().PPGrid();
    const std::vector<std::pair<const char*, QRect>> parts = {
        { "pad", page().PadC().geometry() },
        { "list A", page().PrGA().geometry() },
        { "list B", page().PrGB().geometry() },
        { "exclusion list", QRect(exclusions.mapTo(&page(), QPoint(0, 0)), exclusions.size()) },
    };
    for (const auto& [name, place] : parts)
        EXPECT_TRUE(inside.contains(place)) << name << " at " << place.y() << " + " << place.height();
}

// With no output (no MIDI system gave the editor a client, or no instrument
// is chosen) the page still sets itself up whole: the starting preset's step
// becomes the edit buffer at its slider position, the pad takes its preset,
// and nothing is sent or reported as failed. Nor is the edit buffer asked for.
TEST_F(MorpherHosting, WithNoOutputTheFirstShowingSetsThePageUpWholeAndSendsNothing)
{
    // The second as a start-up whose client failed leaves the back end.
    const std::vector<std::pair<const char*, bool>> worlds = { { "no destination", false }, { "no client", true } };
    for (const auto& [name, withoutClient] : worlds) {
        SCOPED_TRACE(name);
        MIDI_OSX_Module::currentDest = kNoMidiObject;
        if (withoutClient) {
            MIDI_OSX_Module::client = kNoMidiObject;
            MIDI_OSX_Module::outport = kNoMidiObject;
        }
        page().PadC().Set_Preset(0);
        Declaration_Module::EVL_EDIT.CopyFrom(slot(0, 0));
        ErrorLineCapture errors;
        clearSent();
        EditX().menuItem(u"OptionsMorpher")->trigger();

        EXPECT_EQ(errors.text(), "");
        EXPECT_TRUE(world->packets().empty());
        EXPECT_EQ(Display_Type, kMorpherPage);
        EXPECT_EQ(page().geometry(), QRect(Edit_Left(), Edit_Top(), Edit_Width(), Edit_Height()));
        EXPECT_TRUE(page().Loaded);
        EXPECT_TRUE(page().engine()->Pref_Loaded);
        EXPECT_EQ(page().SCR().Value, 41);
        EXPECT_EQ(page().SlidTag, 41);
        EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), imageOf(*MorpherModule::Morphers[41]));
        EXPECT_EQ(page().PadC().PadPC().Cur_Pad, 1);

        On_line_module::ON_LINE = true;
        EditX().TimerPrgReq().fire();
        EXPECT_EQ(errors.text(), "");
        EXPECT_TRUE(world->packets().empty());
        EXPECT_FALSE(On_line_module::ON_LINE);

        OrganizeEdit(kVoicePage);
        page().Loaded = false;
    }
}

// Shown in the window, the list scrolled sideways to bring a clicked name's
// wide cell into view, and the numbers went out of sight. The view does that
// a double-click interval after the press (its delayed auto-scroll), which
// the test asks for at once; a sideways wheel must not move it either.
TEST_F(MorpherHosting, AClickOnANameInTheExclusionListKeepsTheNumbersInView)
{
    ModPop::EditorsListMenu("Morpher");
    GenFiltersGrid& grid = *page().GFT().PPGrid();
    ASSERT_TRUE(grid.isVisible());
    // The list lays itself out once the event loop has run, as it has by the
    // time a user clicks.
    QApplication::processEvents();
    const auto numbersInView = [&grid] {
        EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(grid.visualRect(grid.model()->index(grid.currentIndex().row(), 0)).left(), 0);
    };
    for (const int column : { 2, 0, 1 }) {
        SCOPED_TRACE(column);
        const QModelIndex cell = grid.model()->index(4, column);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
        ASSERT_EQ(grid.currentIndex(), cell);
        grid.scrollTo(cell);
        numbersInView();
    }

    const QPointF at = grid.visualRect(grid.currentIndex()).center();
    QWheelEvent sideways(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(-120, 0), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &sideways);
    numbersInView();
}

TEST_F(MorpherHosting, AResizeLaysOutTheShownPage)
{
    ModPop::EditorsListMenu("Morpher");
    EditX().resize(EditX().width(), EditX().height() + 100);
    ResizeAll();
    EXPECT_EQ(page().geometry(), QRect(Edit_Left(), Edit_Top(), Edit_Width(), Edit_Height()));
    EXPECT_EQ(page().PrGB().height(), Edit_Height() - 281);
    EXPECT_EQ(page().GFT().height(), Edit_Height());
}

} // namespace
