/*
 * Checks the hook registry against the real start-up sequence. Every hook must be unset before
 * start-up, and every hook not marked WhilePresent must be set after it. Hooks owned by a window
 * must come unset when that window is deleted. Hooks set by start-up must outlive the main window,
 * while those set by the main window must not. Each command a menu handler waits for, in both the
 * main window and the librarian, must be registered once start-up has run.
 */
#include "ShellTestFixture.h"
#include "app/EditorStartup.h"
#include "app/RealStartupSteps.h"
#include "editor/EditXWindow.h"
#include "librarian/P_BANK.h"
#include "model/Hook.h"
#include "shell/MenuHandlers.h"
#include "undo/SNAPWindow.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

class StartupHooks : public ShellTest {
protected:
    RealStartupSteps realSteps { QStringLiteral(AS1_RESOURCE_DIR) };
};

// Collects names into a set, so a name used by two hooks appears once and the set comes out
// smaller than the hook list.
std::set<std::string> namesOf(const std::vector<const HookBase*>& hooks)
{
    std::set<std::string> names;
    for (const HookBase* hook : hooks)
        names.insert(hook->name());
    return names;
}

TEST_F(StartupHooks, EveryHookOfStartUpAndOfTheMainWindowIsConnectedOnceStartUpHasRun)
{
    const std::vector<const HookBase*> hooks = HookRegistry::all();
    // The registry holds every hook and slot of the editor, each under a name
    // of its own; a few of each kind stand for the rest.
    const std::set<std::string> names = namesOf(hooks);
    // Equal sizes hold only when no two hooks share a name.
    EXPECT_EQ(names.size(), hooks.size());
    for (const char* name : { "InstrumentHooks::sendNrpn", "ProgramPickTargets::patchMakerSource",
             "SysexHooks::mainDump", "FileHooks::yieldToEventLoop", "PanelHooks::mainWindowSize",
             "CommandRoute::router", "QSnapShots::rowAdded", "TestSeams::modalRun" })
        EXPECT_EQ(names.count(name), 1U) << name;
    // Each of these named slots must exist and be registered with kind Slot, not as an ordinary
    // hook.
    for (const char* name :
        { "PhantomLink::slot", "EditorSurfaceLink::slot", "ReceiveWindowLink::slot", "MidiLampsLink::slot",
            "BankLoaderLink::slot", "Library_Class::actionsSlot", "Migration_Module::quitSavesSlot" }) {
        const auto slot = std::find_if(
            hooks.begin(), hooks.end(), [name](const HookBase* hook) { return std::string(hook->name()) == name; });
        ASSERT_NE(slot, hooks.end()) << name;
        EXPECT_EQ((*slot)->kind(), Hooks::Kind::Slot) << name;
    }
    // A hook already set here would pass the later check even if start-up never connected it.
    for (const HookBase* hook : hooks)
        ASSERT_FALSE(hook->isSet()) << hook->name() << " is set before start-up: this test would not see it missing";

    EditorStartup::startEditor(realSteps);

    for (const HookBase* hook : HookRegistry::all()) {
        // WhilePresent hooks are connected only while their window exists, so start-up alone need
        // not set them.
        if (hook->setBy() != Hooks::SetBy::WhilePresent)
            EXPECT_TRUE(hook->isSet()) << "start-up did not connect " << hook->name();
    }
}

TEST_F(StartupHooks, WindowsTakeTheirHooksAlongWhenTheyGo)
{
    EditorStartup::startEditor(realSteps);
    SNAPWindow::showSnapshots();
    // Looks a hook up by name; a name absent from the registry is itself a failure and counts as
    // not connected.
    const auto connected = [](const char* name) {
        for (const HookBase* hook : HookRegistry::all()) {
            if (std::string(hook->name()) == name)
                return hook->isSet();
        }
        ADD_FAILURE() << "no hook " << name;
        return false;
    };
    EXPECT_TRUE(connected("QSnapShots::rowAdded"));
    EXPECT_TRUE(connected("QSnapShots::SnapList"));

    // Deleting the snapshot window must unset both of its hooks, though the main window is still
    // there.
    delete &SNAP();
    EXPECT_FALSE(connected("QSnapShots::rowAdded"));
    EXPECT_FALSE(connected("QSnapShots::SnapList"));

    // After the main window goes, MainWindow hooks must be unset, while StartUp hooks stay
    // connected.
    EditXWindow::discard();
    for (const HookBase* hook : HookRegistry::all()) {
        if (hook->setBy() == Hooks::SetBy::MainWindow)
            EXPECT_FALSE(hook->isSet()) << hook->name() << " still reaches a main window that is gone";
        if (hook->setBy() == Hooks::SetBy::StartUp)
            EXPECT_TRUE(hook->isSet()) << hook->name() << " went with the main window";
    }
}

// A window leaves a command to the folder that owns it; after start-up each
// such folder has registered it, in the main window and in the librarian.
TEST_F(StartupHooks, EveryCommandAWindowWaitsForIsRegisteredOnceStartUpHasRun)
{
    EditXWindow& window = EditorStartup::startEditor(realSteps);
    for (MenuHandlers* handlers : { &window.menuHandlers(), &P_BANK().menuHandlers() }) {
        // A non-empty waiting list keeps the inner loop from passing with nothing checked.
        EXPECT_FALSE(handlers->waitingNames().empty());
        for (const QString& name : handlers->waitingNames())
            EXPECT_TRUE(MenuHandlers::registered().has(name)) << "nothing registered " << name.toStdString();
    }
}

} // namespace
