// Page 3 in the main window: the roads that show it, its settings file at
// page changes and at quit, and the layout while it is shown.
#include "GeneratorPagesTestFixture.h"

#include "app/RealQuitSaves.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "editor/ModPop.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/GeneratorEngineLink.h"
#include "generators/engine/controls/GenFiltersGrid.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "generators/windows/MorpherCont.h"
#include "generators/windows/MorpherPageSetup.h"
#include "shell/PageRegistry.h"
#include "widgets/LedCheckClass.h"
#include "widgets/ZubGridCont.h"

#include <QAction>
#include <QFile>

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
    const QuitSaves::Outcome outcome = saves.writeMorpherSettings();
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.fileName, QString::fromLatin1(kFile));
    EXPECT_EQ(onDisk()[6], 1);
}

TEST_F(MorpherHosting, NothingIsWrittenBeforeTheSettingsWereLoadedAndAFailedSaveIsReported)
{
    RealQuitSaves saves;
    const QuitSaves::Outcome untouched = saves.writeMorpherSettings();
    EXPECT_TRUE(untouched.result);
    EXPECT_TRUE(untouched.fileName.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath(QString::fromLatin1(kFile))));

    ModPop::EditorsListMenu("Morpher");
    GeneratorEngineLink::saveFile = [](const std::string&, const std::vector<std::uint8_t>&) {
        return GeneratorEngineLink::WriteResult { false, "disk full" };
    };
    prompts.expectMessage(QStringLiteral("\"soundMorph.prfn\" could not be saved: disk full"));
    OrganizeEdit(kVoicePage);
    EXPECT_EQ(Display_Type, kVoicePage);
    const QuitSaves::Outcome atQuit = saves.writeMorpherSettings();
    EXPECT_FALSE(atQuit.result);
    EXPECT_EQ(atQuit.result.error, "disk full");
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
