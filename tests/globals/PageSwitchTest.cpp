// Page 6 in the main window: reached from the menu, the page bar and the
// named command, asking for the globals each time it shows, and the notice
// when it is left.
#include "GlobalsTestFixture.h"

#include "base/WindowState.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "editor/ModuleNewCommands.h"
#include "globals/GlbWarning.h"
#include "globals/Glob_Con.h"
#include "model/Declaration_Module.h"
#include "platform/widgets/CheckBoxNoticeDialog.h"
#include "shell/ModPop.h"
#include "shell/OneShotTimer.h"
#include "shell/PageRegistry.h"
#include "widgets/CommandRoute.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace DI1_FunctionsModule;

// The exact bytes one showing of the page must send; each road compares the whole record with it.
constexpr const char* kGlobalRequest = "F0 00 40 05 00 00 01 08 10 0E F7";

class PageSwitchTest : public GlobalsTest {
protected:
    PageSwitchTest()
    {
        // Switched off again in the destructor, so the setting ends with this test.
        OneShotTimer::driveByHand(true);
        Declaration_Module::EVL_EDIT.INITIALIZE();
        // A bare widget stands as the banks page, so OrganizeEdit(kBanksPage) has a panel to show;
        // PageRegistry::clear in the destructor removes it.
        PageRegistry::add(kBanksPage, { .panel = [] { return new QWidget; } });
        EditXWindow& window = EditX();
        window.ON_Intro = false;
        // Cleared after the window is made, so sentHex holds only what each test itself causes.
        clearSent();
    }
    ~PageSwitchTest() override
    {
        // Discarded so no main window carries into the next test.
        EditXWindow::discard();
        PageRegistry::clear();
        OneShotTimer::driveByHand(false);
    }
    static Glob_Con& globals() { return *dynamic_cast<Glob_Con*>(EditX().GlbC()); }
};

// A notice that looks at the main window at the moment it shows.
class WatchingPrompts : public ScriptedPrompts {
public:
    bool noticeWithCheckBox(const CheckBoxNotice& notice) override
    {
        // Records the page state at the moment the notice opens. The second test expects "global
        // at -12100 hidden, voice hidden": the global page is already parked and hidden while the
        // voice page is not yet shown.
        seen.push_back(std::string("global at ") + std::to_string(EditX().GlbC()->y())
            + (EditX().GlbC()->isVisible() ? " shown" : " hidden") + ", voice "
            + (EditX().EdP()->isVisible() ? "shown" : "hidden"));
        // Then answers from the script, so expectations and the unexpected-notice check still
        // apply.
        return ScriptedPrompts::noticeWithCheckBox(notice);
    }
    std::vector<std::string> seen;
};

TEST_F(PageSwitchTest, MenuPageBarAndNamedCommandEachShowThePageAndAskForTheGlobalsOnce)
{
    ASSERT_NE(dynamic_cast<Glob_Con*>(EditX().GlbC()), nullptr);
    QAction* item = EditX().menuItem(u"mueMainSet");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));

    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        { "menu", [item] { item->trigger(); } },
        { "page bar", [] { ModuleNew::SendCommandMessage(0, ModuleNew::kGlobalCommand, 0, 0); } },
        { "named command", [] { ModPop::EditorsListMenu("Global"); } },
    };
    // Set so that leaving the global page at the next loop turn shows no notice, which as an
    // unscripted prompt would fail the test.
    Declaration_Module::GlbNoShow = 1;
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        // Each road starts from the voice page with a cleared record, so it must both switch pages
        // and send the request on its own.
        OrganizeEdit(kVoicePage);
        clearSent();
        road();
        EXPECT_EQ(Display_Type, kGlobalSettingsPage);
        EXPECT_TRUE(globals().isVisible());
        EXPECT_EQ(globals().geometry(), QRect(Edit_Left(), Edit_Top(), Edit_Width(), Edit_Height()));
        EXPECT_EQ(sentHex(), kGlobalRequest);
    }
}

TEST_F(PageSwitchTest, LeavingThePageShowsTheNoticeOnceAfterParkingItAndBeforeTheNextPageShows)
{
    WatchingPrompts watching;
    OrganizeEdit(kGlobalSettingsPage);
    watching.expectCheckBoxNotice(false, QLatin1String(GlbWarning::kText));
    OrganizeEdit(kVoicePage);
    EXPECT_EQ(watching.seen, std::vector<std::string> { "global at -12100 hidden, voice hidden" });
    ASSERT_EQ(watching.shown().size(), 1u);
    EXPECT_EQ(watching.shown()[0].title, "Global Settings");
    EXPECT_EQ(watching.shown()[0].items, QStringList { QStringLiteral("Don't show this again ") });
    EXPECT_TRUE(EditX().EdP()->isVisible());

    // Between two other pages: never.
    OrganizeEdit(kBanksPage);
    OrganizeEdit(kVoicePage);
    // Still one entry: leaving the banks page for the voice page shows no notice.
    EXPECT_EQ(watching.seen.size(), 1u);

    // Again while the box was never ticked; the tick keeps it away for the
    // rest of the run.
    OrganizeEdit(kGlobalSettingsPage);
    // This time the box is ticked, which sets GlbNoShow to 1.
    watching.expectCheckBoxNotice(true);
    OrganizeEdit(kBanksPage);
    EXPECT_EQ(Declaration_Module::GlbNoShow, 1);
    OrganizeEdit(kGlobalSettingsPage);
    OrganizeEdit(kVoicePage);
    // Two entries, from the two answered notices; the leave after the tick adds none.
    EXPECT_EQ(watching.seen.size(), 2u);
}

TEST_F(PageSwitchTest, RealNoticeCountsATickThatWasClearedAgain)
{
    CheckBoxNoticeDialog notice(GlbWarning::notice());
    EXPECT_EQ(notice.windowTitle(), "Global Settings");
    EXPECT_EQ(notice.size(), QSize(362, 115));
    // Equal minimum and maximum sizes fix the dialog at 362 by 115.
    EXPECT_EQ(notice.minimumSize(), notice.maximumSize());
    EXPECT_EQ(notice.StaticText1->geometry(), QRect(20, 14, 333, 67));
    EXPECT_EQ(notice.StaticText1->text(),
        "Please use GLOBAL button  on the unit to apply the changes by entering and exiting the Global mode.\n");
    EXPECT_EQ(notice.CheckBox1->geometry(), QRect(27, 81, 161, 20));
    EXPECT_EQ(notice.CheckBox1->text(), "Don't show this again ");
    EXPECT_FALSE(notice.CheckBox1->isChecked());
    EXPECT_EQ(notice.PushButton1->geometry(), QRect(262, 80, 80, 22));
    EXPECT_EQ(notice.PushButton1->text(), "OK");
    EXPECT_TRUE(notice.PushButton1->isDefault());

    notice.show();
    EXPECT_FALSE(notice.everTicked());
    notice.CheckBox1->click();
    // Ticked and then cleared again: the box ends unticked, yet everTicked reports the tick once
    // OK is pressed.
    notice.CheckBox1->click();
    EXPECT_FALSE(notice.CheckBox1->isChecked());
    notice.PushButton1->click();
    EXPECT_TRUE(notice.everTicked());
    EXPECT_EQ(notice.result(), QDialog::Accepted);
    EXPECT_FALSE(notice.isVisible());
}

} // namespace
