/*
 * Checks Hook and Slot, the named connection points that the model calls out through. When a Hook
 * is unset, it either throws a MissingObjectError naming itself, returns a default value through
 * doNothing, or calls a fallback function, as its declaration says. A HookConnection clears its
 * hook when it goes, unless another callable was connected since. A Slot holds a pointer to an
 * installed object. When empty, it hands out a shared null object, throws a given message or
 * returns nullptr. HookRegistry lists hooks and slots for as long as they exist.
 */
#include "model/Hook.h"
#include "model/InstrumentHooks.h"
#include "model/MissingObjectError.h"
#include "model/TZ_program.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace {

// The message of the MissingObjectError the call raises; empty when it
// raises none.
std::string missingHookMessage(const std::function<void()>& call)
{
    // Only MissingObjectError is caught; any other exception passes on to the test.
    try {
        call();
    } catch (const MissingObjectError& error) {
        return error.what();
    }
    return {};
}

// Compares addresses, so it asks whether this very object is listed, not one with the same name.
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
    // mustBeSet gives no fallback, so the hook answers only once a callable is assigned.
    Hook<int(int, int)> hook { "test::hook", Hooks::mustBeSet };
    hook = [](int a, int b) { return a * 10 + b; };
    EXPECT_TRUE(hook.isSet());
    // 4 * 10 + 2 = 42, which shows both arguments arrive, in order.
    EXPECT_EQ(hook(4, 2), 42);
}

TEST(Hook, AnUnsetHookDoesWhatItsDeclarationSays)
{
    Hook<int(int)> required { "test::required", Hooks::mustBeSet };
    // Hooks::doNothing makes an int hook answer 0. A function-pointer fallback gets the arguments,
    // so named(5) is twice(5) = 10.
    Hook<int(int)> nothing { "test::nothing", Hooks::setAtStartUp, Hooks::doNothing };
    Hook<int(int)> named { "test::named", Hooks::setWhilePresent, &twice };
    Hook<void()> silent { "test::silent", Hooks::setByMainWindow, Hooks::doNothing };

    // The error text must contain the hook's name.
    EXPECT_NE(missingHookMessage([&] { required(1); }).find("test::required"), std::string::npos);
    EXPECT_THROW(required.require(), MissingObjectError);
    EXPECT_EQ(nothing(5), 0);
    EXPECT_EQ(named(5), 10);
    EXPECT_NO_THROW(silent());

    // Cleared, each is as it was before it was ever set.
    required = [](int a) { return a; };
    named = [](int a) { return a; };
    EXPECT_EQ(named(5), 5);
    // Assigning nullptr clears the hook as clear() does. The cleared named hook falls back to
    // twice again and gives 10.
    required = nullptr;
    named.clear();
    EXPECT_FALSE(required.isSet());
    EXPECT_THROW(required.require(), MissingObjectError);
    EXPECT_EQ(named(5), 10);
}

TEST(Hook, EveryUnconnectedInstrumentHookRaisesNamingIt)
{
    const TZ_program program;
    const struct {
        const char* hook;
        std::function<void()> call;
    } cases[] = {
        { "InstrumentHooks::sendNrpn", [] { InstrumentHooks::sendNrpn(5, 1); } },
        { "InstrumentHooks::sendEditProgram", [&] { InstrumentHooks::sendEditProgram(program, false); } },
        { "InstrumentHooks::formatProgramWrite", [&] { InstrumentHooks::formatProgramWrite(program, 0, 0); } },
        { "InstrumentHooks::sendParamChange", [] { InstrumentHooks::sendParamChange(0, 7, 0, 5, 1, true); } },
    };
    // The streamed message calls missingHookMessage a second time, only to print what was raised
    // when the check fails.
    for (const auto& c : cases)
        EXPECT_NE(missingHookMessage(c.call).find(c.hook), std::string::npos)
            << c.hook << ": " << missingHookMessage(c.call);
}

TEST(Hook, AConnectionClearsItsHookWhenItGoesUnlessAnotherWasConnectedSince)
{
    Hook<int()> hook { "test::connected", Hooks::setWhilePresent, Hooks::doNothing };
    {
        // The connection ends with this scope and clears the hook.
        HookConnection first = hook.connect([] { return 1; });
        EXPECT_EQ(hook(), 1);
    }
    EXPECT_FALSE(hook.isSet());

    HookConnection first = hook.connect([] { return 1; });
    HookConnection second = hook.connect([] { return 2; });
    // Since second replaced first, first's disconnect leaves the hook answering 2.
    first.disconnect();
    EXPECT_EQ(hook(), 2);

    // A moved connection is the one that clears.
    HookConnection moved = std::move(second);
    // The moved-from connection no longer owns the hook, so its disconnect does nothing.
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
    // The callable ends its own connection during the call. Its captured copy of kept must still
    // be readable afterwards, so the call returns 10 characters plus 1 = 11.
    connection = hook.connect([&connection, kept](int a) {
        connection.disconnect();
        return static_cast<int>(kept.size()) + a;
    });
    EXPECT_EQ(hook(1), 11);
    EXPECT_FALSE(hook.isSet());
}

// An interface and two implementations, for the slots below.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual int greet() = 0;
};

class Silent : public Greeter {
public:
    int greet() override { return 0; }
};

class Counting : public Greeter {
public:
    explicit Counting(int answer)
        : answer_(answer)
    {
    }
    int greet() override { return answer_; }

private:
    int answer_;
};

// Slots are globals for the whole run, as in the program.
Slot<Greeter> silent { "test::silent", Hooks::setAtStartUp, Slots::nullObject<Silent> };
Slot<Greeter> raising { "test::raising", Hooks::setByMainWindow, Slots::raiseWhenEmpty("no greeter here") };
Slot<Greeter, Slots::EmptyIsNull> nullable { "test::nullable", Hooks::setWhilePresent, Slots::emptyIsNull };
// A separate slot, so the installer test does not depend on what the other slot test left
// installed.
Slot<Greeter> installers { "test::installers", Hooks::setWhilePresent, Slots::nullObject<Silent> };

// Never destroyed, so that what goes at exit can still take itself out.
static_assert(std::is_trivially_destructible_v<Slot<Greeter>>);
static_assert(std::is_trivially_destructible_v<Slot<Greeter, Slots::EmptyIsNull>>);

TEST(Slot, AnEmptySlotAnswersAsItsDeclarationSays)
{
    EXPECT_EQ(silent.current().greet(), 0);
    EXPECT_EQ(&silent.current(), &silent.current()) << "one null object serves every call";
    EXPECT_EQ(missingHookMessage([&] { raising.current(); }), "no greeter here");
    EXPECT_EQ(nullable.current(), nullptr);

    Counting one { 1 };
    // Each declared kind reports kind Slot, is not mustBeSet, and is in the registry.
    for (HookBase* slot : std::initializer_list<HookBase*> { &silent, &raising, &nullable }) {
        EXPECT_FALSE(slot->isSet()) << slot->name();
        EXPECT_EQ(slot->kind(), Hooks::Kind::Slot);
        EXPECT_FALSE(slot->mustBeSet());
        EXPECT_TRUE(registered(*slot)) << slot->name();
    }
    silent.install(&one);
    raising.install(&one);
    nullable.install(&one);
    EXPECT_EQ(silent.current().greet(), 1);
    EXPECT_EQ(raising.current().greet(), 1);
    EXPECT_EQ(nullable.current(), &one);
    EXPECT_TRUE(nullable.isSet());

    // Cleared, each is as it was before anything was installed.
    silent.clear();
    raising.clearIf(&one);
    nullable.install(nullptr);
    EXPECT_EQ(silent.current().greet(), 0);
    EXPECT_FALSE(silent.isSet());
    EXPECT_EQ(nullable.current(), nullptr);
    EXPECT_FALSE(nullable.isSet());
    EXPECT_THROW(raising.current(), MissingObjectError);
}

TEST(Slot, AnInstallerPutsBackWhatItReplacedAndClearIfRemovesOnlyItsOwnObject)
{
    Slot<Greeter>& slot = installers;
    Counting first { 1 };
    Counting second { 2 };

    // install returns what it replaced: nullptr on an empty slot, and first when second goes in.
    // Installing that back returns second, so an installer can undo its own change.
    EXPECT_EQ(slot.install(&first), nullptr);
    Greeter* replaced = slot.install(&second);
    EXPECT_EQ(replaced, &first);
    EXPECT_EQ(slot.install(replaced), &second);
    EXPECT_EQ(slot.current().greet(), 1);

    slot.clearIf(&second);
    EXPECT_EQ(slot.current().greet(), 1) << "another object's going leaves the slot alone";
    // clearIf(nullptr) matches nothing while first is installed.
    slot.clearIf(nullptr);
    EXPECT_TRUE(slot.isSet());
    slot.clearIf(&first);
    EXPECT_FALSE(slot.isSet());
    // Emptied, the slot answers from its Silent null object again.
    EXPECT_EQ(slot.current().greet(), 0);
}

TEST(Hook, TheRegistryListsAHookWhileItExists)
{
    HookConnection outlived;
    const HookBase* seen = nullptr;
    {
        Hook<void()> local { "test::local", Hooks::setWhilePresent, Hooks::doNothing };
        // The address is kept to search the registry for it after local is destroyed.
        seen = &local;
        EXPECT_TRUE(registered(local));
        EXPECT_STREQ(local.name(), "test::local");
        EXPECT_EQ(local.setBy(), Hooks::SetBy::WhilePresent);
        EXPECT_EQ(local.kind(), Hooks::Kind::Call);
        EXPECT_FALSE(local.mustBeSet());
        // This connection outlives its hook.
        outlived = local.connect([] {});
    }
    const std::vector<const HookBase*> all = HookRegistry::all();
    EXPECT_EQ(std::find(all.begin(), all.end(), seen), all.end());
    // The connection of a hook that is gone touches nothing when it goes.
    outlived.disconnect();
}

} // namespace
