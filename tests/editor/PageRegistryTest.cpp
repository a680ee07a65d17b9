/*
 * Tests PageRegistry, where the banks and sequencer folders register their page panels with shown,
 * hidden and quit steps. A parameterised fixture runs the two registrations in four orders,
 * registering the second one either before or after the window is opened. Every order must give
 * the same hosting, menu enablement and step log. The other tests check that quitting runs the
 * quit step of the page in front before the quit question. They also check that an entry without a
 * panel, or with a page number outside the table, is not hosted.
 */
#include "shell/PageRegistry.h"
#include "EditorWindowTest.h"
#include "RegisteredPages.h"
#include "base/Migration_Module.h"
#include "editor/DI1_FunctionsModule.h"
#include "model/PageInFront.h"
#include "shell/ModPop.h"

#include <QAction>

namespace {

using namespace DI1_FunctionsModule;

// Which folder registers first, and whether the second registers only once
// the window exists.
struct Order {
    const char* name;
    bool banksFirst;
    bool secondAfterTheWindow;
};

class PageRegistrations : public EditorWindowTest, public ::testing::WithParamInterface<Order> {
protected:
    EditXWindow& registerAndOpen()
    {
        const Order order = GetParam();
        // Both registration functions append their step log lines to the same steps vector.
        const auto first = order.banksFirst ? &BanksFolderPages::registerPages : &SequencerFolderPages::registerPages;
        const auto second = order.banksFirst ? &SequencerFolderPages::registerPages : &BanksFolderPages::registerPages;
        first(steps);
        if (!order.secondAfterTheWindow)
            second(steps);
        EditXWindow& window = openWindow();
        // Registering after the window exists must still host the pages, which the shared checks
        // below confirm.
        if (order.secondAfterTheWindow)
            second(steps);
        return window;
    }

    std::vector<std::string> steps;
};

TEST_P(PageRegistrations, BothFoldersPagesAreHostedEnabledAndSwitchedWithTheirSteps)
{
    EditXWindow& window = registerAndOpen();
    for (std::int64_t page : { kBanksPage, kSequencerPage, kGlobalSettingsPage })
        EXPECT_NE(window.page(page), nullptr) << page;
    // The morpher page was never registered, so it has no page and its menu item stays disabled.
    EXPECT_EQ(window.page(kMorpherPage), nullptr);
    for (const char16_t* name :
        { u"FileProgramBanks", u"ParametersProgramBanks", u"ParametersSequencer", u"mueMainSet" })
        EXPECT_TRUE(window.menuItem(name)->isEnabled()) << QString::fromUtf16(name).toStdString();
    EXPECT_FALSE(window.menuItem(u"OptionsMorpher")->isEnabled());

    // The window opened on its own voice page, which has no steps.
    ASSERT_EQ(Display_Type, kVoicePage);
    EXPECT_TRUE(steps.empty());
    // In this sequence the second global request is for the page already in front and logs
    // nothing. The other switches each log a hide of the old page and then a show of the new one,
    // which gives the seven entries below.
    for (std::int64_t page : { kBanksPage, kSequencerPage, kGlobalSettingsPage, kGlobalSettingsPage, kBanksPage })
        OrganizeEdit(page);
    EXPECT_EQ(steps,
        (std::vector<std::string> { "shown 1", "hidden 1", "shown 5", "hidden 5", "shown 6", "hidden 6", "shown 1" }));
    EXPECT_TRUE(window.PRBK()->isVisible());
    EXPECT_TRUE(window.SeqE()->isHidden());
    EXPECT_TRUE(window.GlbC()->isHidden());

    // The named commands reach the pages too.
    steps.clear();
    // From the banks page, "Seq" hides banks and shows the sequencer, then "Global" hides the
    // sequencer and shows global settings.
    ModPop::EditorsListMenu("Seq");
    ModPop::EditorsListMenu("Global");
    EXPECT_EQ(steps, (std::vector<std::string> { "hidden 1", "shown 5", "hidden 5", "shown 6" }));
}

INSTANTIATE_TEST_SUITE_P(InEitherOrder, PageRegistrations,
    ::testing::Values(Order { "BanksThenSequencer", true, false }, Order { "SequencerThenBanks", false, false },
        Order { "BanksThenSequencerOnceTheWindowExists", true, true },
        Order { "SequencerThenBanksOnceTheWindowExists", false, true }),
    [](const ::testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

using PageSteps = EditorWindowTest;

TEST_F(PageSteps, QuitRunsTheQuitStepOfThePageInFrontOnceBeforeTheQuestion)
{
    std::vector<std::string> steps;
    BanksFolderPages::registerPages(steps);
    SequencerFolderPages::registerPages(steps);
    EditXWindow& window = openWindow();
    window.ON_Intro = false;

    // The voice page in front has no quit step: only the question, as
    // without registered pages.
    prompts.expectYesNo(false, Migration_Module::kQuitQuestion);
    window.menuHandlers().invoke(u"FileQuit");
    EXPECT_TRUE(prompts.allShown());
    EXPECT_TRUE(steps.empty());

    OrganizeEdit(kSequencerPage);
    steps.clear();
    // Starts at a value no real question count here reaches, so an unrun quit step shows up as a
    // mismatch.
    std::size_t questionsBeforeTheStep = 99;
    // Copies the registered entry, adds a quit step and registers it again under the same number.
    PageRegistry::Page sequencer = *PageRegistry::find(kSequencerPage);
    sequencer.quit = [&] {
        steps.push_back("quit 5");
        questionsBeforeTheStep = prompts.shown().size();
    };
    PageRegistry::add(kSequencerPage, sequencer);
    // Registered again while the window exists: the new panel replaces the
    // old one, which the switch must find in front again.
    OrganizeEdit(kBanksPage);
    OrganizeEdit(kSequencerPage);
    steps.clear();

    const std::size_t asked = prompts.shown().size();
    prompts.expectYesNo(false, Migration_Module::kQuitQuestion);
    window.menuHandlers().invoke(u"FileQuit");
    EXPECT_TRUE(prompts.allShown());
    EXPECT_EQ(steps, std::vector<std::string> { "quit 5" });
    // An equal count means the quit step ran before the question was shown. The size check after
    // it shows only one question was asked.
    EXPECT_EQ(questionsBeforeTheStep, asked);
    EXPECT_EQ(prompts.shown().size(), asked + 1);
    // Answering no to the question keeps the window open.
    EXPECT_TRUE(window.isVisible());
}

TEST_F(PageSteps, APageWithoutPanelOrOutsideTheTableIsNotHosted)
{
    PageRegistry::add(kMorpherPage, {});
    // A panel factory returning null counts the same as no panel.
    PageRegistry::add(kGeneticsPage, { .panel = [] { return static_cast<QWidget*>(nullptr); } });
    PageRegistry::add(7, { .panel = [] { return new QWidget; } });
    PageRegistry::add(0, { .panel = [] { return new QWidget; } });
    EditXWindow& window = openWindow();
    EXPECT_EQ(window.page(kMorpherPage), nullptr);
    EXPECT_EQ(window.page(kGeneticsPage), nullptr);
    // Numbers outside the table are not stored at all.
    EXPECT_EQ(PageRegistry::find(7), nullptr);
    EXPECT_EQ(PageRegistry::find(0), nullptr);
    OrganizeEdit(kMorpherPage);
    // A switch to the page that was not hosted leaves the voice page in front.
    EXPECT_EQ(Display_Type, kVoicePage);
}

} // namespace
