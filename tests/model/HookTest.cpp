#include "model/Hook.h"
#include "model/InstrumentLink.h"
#include "model/MissingObjectError.h"
#include "model/TZ_program.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The message of the MissingObjectError the call raises; empty when it
// raises none.
std::string missingHookMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const MissingObjectError& error) {
        return error.what();
    }
    return {};
}

bool registered(const HookBase& hook)
{
    const std::vector<const HookBase*> all = HookRegistry::all();
    return std::find(all.begin(), all.end(), &hook) != all.end();
}

int twice(int a)
{
    return 2 * a;
}

TEST(Hook, AConnectedHookIsCalledWithTheArgumentsAndItsAnswerReturned)
{
    Hook<int(int, int)> hook { "test::hook", Hooks::mustBeSet };
    hook = [](int a, int b) { return a * 10 + b; };
    EXPECT_TRUE(hook.isSet());
    EXPECT_EQ(hook(4, 2), 42);
}

TEST(Hook, AnUnsetHookDoesWhatItsDeclarationSays)
{
    Hook<int(int)> required { "test::required", Hooks::mustBeSet };
    Hook<int(int)> nothing { "test::nothing", Hooks::setAtStartUp, Hooks::doNothing };
    Hook<int(int)> named { "test::named", Hooks::setWhilePresent, &twice };
    Hook<void()> silent { "test::silent", Hooks::setByMainWindow, Hooks::doNothing };

    EXPECT_NE(missingHookMessage([&] { required(1); }).find("test::required"), std::string::npos);
    EXPECT_THROW(required.require(), MissingObjectError);
    EXPECT_EQ(nothing(5), 0);
    EXPECT_EQ(named(5), 10);
    EXPECT_NO_THROW(silent());

    // Cleared, each is as it was before it was ever set.
    required = [](int a) { return a; };
    named = [](int a) { return a; };
    EXPECT_EQ(named(5), 5);
    required = nullptr;
    named.clear();
    EXPECT_FALSE(required.isSet());
    EXPECT_THROW(required.require(), MissingObjectError);
    EXPECT_EQ(named(5), 10);
}

TEST(Hook, EveryUnconnectedInstrumentLinkRaisesNamingItsHook)
{
    const TZ_program program;
    const struct {
        const char* hook;
        std::function<void()> call;
    } cases[] = {
        { "InstrumentLink::sendNrpn", [] { InstrumentLink::SendNrpn(5, 1); } },
        { "InstrumentLink::sendEditProgram", [&] { InstrumentLink::SendEditProgram(program, false); } },
        { "InstrumentLink::formatProgramWrite", [&] { InstrumentLink::FormatProgramWrite(program, 0, 0); } },
        { "InstrumentLink::sendParamChange", [] { InstrumentLink::SendParamChange(0, 7, 0, 5, 1, true); } },
    };
    for (const auto& c : cases)
        EXPECT_NE(missingHookMessage(c.call).find(c.hook), std::string::npos)
            << c.hook << ": " << missingHookMessage(c.call);
}

TEST(Hook, AConnectionClearsItsHookWhenItGoesUnlessAnotherWasConnectedSince)
{
    Hook<int()> hook { "test::connected", Hooks::setWhilePresent, Hooks::doNothing };
    {
        HookConnection first = hook.connect([] { return 1; });
        EXPECT_EQ(hook(), 1);
    }
    EXPECT_FALSE(hook.isSet());

    HookConnection first = hook.connect([] { return 1; });
    HookConnection second = hook.connect([] { return 2; });
    first.disconnect();
    EXPECT_EQ(hook(), 2);

    // A moved connection is the one that clears.
    HookConnection moved = std::move(second);
    second.disconnect();
    EXPECT_EQ(hook(), 2);
    moved.disconnect();
    EXPECT_FALSE(hook.isSet());
}

TEST(Hook, AHookThatEndsItsOwnConnectionWhileItRunsFinishesTheCall)
{
    Hook<int(int)> hook { "test::self-ending", Hooks::setWhilePresent, Hooks::doNothing };
    HookConnection connection;
    std::string kept = "still here";
    connection = hook.connect([&connection, kept](int a) {
        connection.disconnect();
        return static_cast<int>(kept.size()) + a;
    });
    EXPECT_EQ(hook(1), 11);
    EXPECT_FALSE(hook.isSet());
}

TEST(Hook, TheRegistryListsAHookWhileItExists)
{
    HookConnection outlived;
    const HookBase* seen = nullptr;
    {
        Hook<void()> local { "test::local", Hooks::setWhilePresent, Hooks::doNothing };
        seen = &local;
        EXPECT_TRUE(registered(local));
        EXPECT_STREQ(local.name(), "test::local");
        EXPECT_EQ(local.setBy(), Hooks::SetBy::WhilePresent);
        EXPECT_FALSE(local.mustBeSet());
        outlived = local.connect([] {});
    }
    const std::vector<const HookBase*> all = HookRegistry::all();
    EXPECT_EQ(std::find(all.begin(), all.end(), seen), all.end());
    // The connection of a hook that is gone touches nothing when it goes.
    outlived.disconnect();
}

} // namespace
