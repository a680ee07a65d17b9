/*
 * Checks the registries through which other folders attach actions to window codes
 * (ModPop::AccessPRO), command codes (ModuleNew::SendCommandMessage) and names
 * (ModPop::EditorsListMenu). Each fixture starts with plain panels, the window open on the banks
 * page and an empty MIDI record, and outcome() captures the shared state a command could touch.
 * The first test runs every call once with nothing registered and then twice with a counting
 * action registered. The second registers counting actions under built-in codes and names and
 * checks that the built-in behaviour runs instead.
 */
#include "EditorWindowTest.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/ModuleNewCommands.h"
#include "model/PageInFront.h"
#include "shell/ModPop.h"
#include "sysex/QSnapShots.h"

namespace {

using namespace DI1_FunctionsModule;

class RegisteredCommands : public EditorWindowTest {
protected:
    // Order matters: panels are hosted before the window opens, the banks page is put in front,
    // and the record is cleared last so set-up messages never count against a test.
    RegisteredCommands()
    {
        hostPlainPanels();
        openWindow();
        OrganizeEdit(kBanksPage);
        world->clearRecord();
    }

    // What a command could change besides its own action.
    std::tuple<std::int64_t, std::size_t, std::int64_t, std::size_t> outcome() const
    {
        // The tuple is compared whole with ==, so a change in page, message count, snapshot count
        // or prompt count fails the comparison.
        return { Display_Type, sentMessages().size(), QSnapShots::SnapPrgCount, prompts.shown().size() };
    }
};

// Each window code, command code and name that a higher folder fills:
// without a registration nothing happens and nothing is claimed; with one,
// its action runs once per call.
TEST_F(RegisteredCommands, CodesAndNamesRunTheirRegisteredActionOnceAndNothingWithout)
{
    struct Case {
        const char* what;
        std::function<void(std::function<void()>)> add;
        std::function<void()> call;
    };
    // Builds an add function for Case; the code is captured by value, so each case registers its
    // own action under its own window code.
    const auto window = [](std::int64_t code) {
        return [code](std::function<void()> action) { ModPop::windowOpeners.add(code, std::move(action)); };
    };
    const auto named = [](const char* name) {
        return [name](std::function<void()> action) { ModPop::namedCommandActions.add(name, std::move(action)); };
    };
    // The cases show the routing a registration relies on: command code 508 reaches the window
    // opener for 508, command code 200 the named action "Piano" and 104 "Write", while 5030
    // reaches only ModuleNew::commandActions.
    const std::vector<Case> cases = {
        { "window 501", window(501), [] { ModPop::AccessPRO(501, 0, 0); } },
        { "window 506", window(506), [] { ModPop::AccessPRO(506, 0, 0); } },
        { "window 508", window(508), [] { ModPop::AccessPRO(508, 0, 0); } },
        { "button 508", window(508), [] { ModuleNew::SendCommandMessage(0, 508, 0, 0); } },
        { "button 200", named("Piano"), [] { ModuleNew::SendCommandMessage(0, 200, 0, 0); } },
        { "button 104", named("Write"), [] { ModuleNew::SendCommandMessage(0, 104, 0, 0); } },
        { "button 5030", [](std::function<void()> action) { ModuleNew::commandActions.add(5030, std::move(action)); },
            [] { ModuleNew::SendCommandMessage(0, 5030, 0, 0); } },
        { "name Write", named("Write"), [] { ModPop::EditorsListMenu("Write"); } },
        { "name Piano", named("Piano"), [] { ModPop::EditorsListMenu("Piano"); } },
        { "name Load All", named("Load All"), [] { ModPop::EditorsListMenu("Load All"); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three registries are emptied for each case, so an earlier case's counting action
        // cannot answer this one.
        ModPop::windowOpeners.clear();
        ModPop::namedCommandActions.clear();
        ModuleNew::commandActions.clear();
        const auto before = outcome();
        ::testing::internal::CaptureStderr();
        // Unregistered, the call must print nothing to standard error and leave outcome() as it
        // was.
        c.call();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(outcome(), before);

        int runs = 0;
        // After this registration each call must run the action exactly once, so runs goes to 1
        // and then 2.
        c.add([&runs] { ++runs; });
        c.call();
        EXPECT_EQ(runs, 1);
        c.call();
        EXPECT_EQ(runs, 2);
        // Even when registered, the action is the only effect: outcome() still equals the state
        // from before the first call.
        EXPECT_EQ(outcome(), before);
    }
}

TEST_F(RegisteredCommands, BuiltInCodesAndNamesKeepTheirOwnActions)
{
    int runs = 0;
    const auto count = [&runs] { ++runs; };
    // Counting actions are put under built-in window codes, command codes and names; runs must
    // stay 0, which shows the built-in action takes precedence over any registration.
    for (std::int64_t code : { ModPop::kGeneticsPage, ModPop::kMorpherPage, ModPop::kAddSnapshot })
        ModPop::windowOpeners.add(code, count);
    for (std::int64_t code : { ModuleNew::kBanksCommand, ModuleNew::kSequencerCommand, ModuleNew::kFirstArrangement })
        ModuleNew::commandActions.add(code, count);
    for (const char* name : { "Seq", "Global", "Snap" })
        ModPop::namedCommandActions.add(name, count);
    // Command codes 501 and 506 stay window codes only.
    ModPop::windowOpeners.add(ModPop::kLibrarianWindow, count);
    ModPop::windowOpeners.add(ModPop::kSnapshotsWindow, count);

    // Read before any call: kAddSnapshot through AccessPRO and the name "Snap" each add one
    // snapshot, hence the expected +2.
    const std::int64_t snapshots = QSnapShots::SnapPrgCount;
    ModPop::AccessPRO(ModPop::kMorpherPage, 0, 0);
    EXPECT_EQ(Display_Type, kMorpherPage);
    ModPop::AccessPRO(ModPop::kGeneticsPage, 0, 0);
    EXPECT_EQ(Display_Type, kGeneticsPage);
    ModPop::AccessPRO(ModPop::kAddSnapshot, 0, 0);
    ModPop::EditorsListMenu("Snap");
    EXPECT_EQ(QSnapShots::SnapPrgCount, snapshots + 2);
    ModPop::EditorsListMenu("Seq");
    EXPECT_EQ(Display_Type, kSequencerPage);
    ModPop::EditorsListMenu("Global");
    EXPECT_EQ(Display_Type, kGlobalSettingsPage);
    ModuleNew::SendCommandMessage(0, ModuleNew::kBanksCommand, 0, 0);
    EXPECT_EQ(Display_Type, kBanksPage);
    ModuleNew::SendCommandMessage(0, ModuleNew::kSequencerCommand, 0, 0);
    EXPECT_EQ(Display_Type, kSequencerPage);
    ModuleNew::SendCommandMessage(0, ModuleNew::kFirstArrangement, 0, 0);
    EXPECT_EQ(Display_Type, kVoicePage);
    // These two window codes, sent as command codes, must not reach the openers registered above.
    ModuleNew::SendCommandMessage(0, ModPop::kLibrarianWindow, 0, 0);
    ModuleNew::SendCommandMessage(0, ModPop::kSnapshotsWindow, 0, 0);
    EXPECT_EQ(runs, 0);
}

} // namespace
