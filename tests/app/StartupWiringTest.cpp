/*
 * Checks how start-up steps are ordered and run. Each Step holds a name, the names it must come
 * after, an action, a guard flag and a stage. StartupWiring::order returns pointers to the steps
 * in run order. Steps with no declared order follow the table, or reverse it when asked.
 * StartupWiring::run calls the actions: a guarded failure writes one line to stderr and the start
 * goes on, while an unguarded failure leaves run. Wiring faults throw std::logic_error with a
 * message that names the steps concerned.
 */
#include "app/StartupWiring.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using StartupWiring::Step;

// Turns the pointers that order returns into names, so a test can compare the whole sequence at
// once. Steps with no declared order keep table order unless the caller asks otherwise.
std::vector<std::string> namesInOrder(
    const std::vector<Step>& steps, StartupWiring::FreeRows free = StartupWiring::FreeRows::TableOrder)
{
    std::vector<std::string> names;
    for (const Step* step : StartupWiring::order(steps, free))
        names.push_back(step->name);
    return names;
}

// Gives the std::logic_error message, or "no failure" when order returns, so a wiring that is
// wrongly accepted shows up as a mismatched string. Only std::logic_error is caught; any other
// exception fails the test.
std::string failureOf(const std::vector<Step>& steps)
{
    try {
        StartupWiring::order(steps);
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no failure";
}

TEST(StartupWiring, EachStepRunsAfterTheStepsItNamesAndOtherwiseInTableOrder)
{
    std::vector<std::string> ran;
    // Each action appends its step's name to ran, so ran records the order in which run called the
    // actions. The name is a string literal, so capturing the pointer stays valid.
    const auto step = [&ran](const char* name, std::vector<std::string> after) {
        return Step { name, std::move(after), [&ran, name] { ran.push_back(name); } };
    };
    // The main window is first in the table but waits for pages and settings. It runs as soon as
    // both have run, which puts it ahead of menus even though menus never waits.
    const std::vector<Step> steps = {
        step("main window", { "pages", "settings" }),
        step("settings", {}),
        step("pages", { "settings" }),
        step("menus", {}),
    };
    StartupWiring::run(steps);
    EXPECT_EQ(ran, (std::vector<std::string> { "settings", "pages", "main window", "menus" }));
}

TEST(StartupWiring, ReversedFreeRowsTurnEveryUndeclaredOrderAroundAndKeepTheDeclaredOnes)
{
    const std::vector<Step> steps = {
        { "settings", {}, {} },
        { "pages", { "settings" }, {} },
        { "menus", {}, {} },
        { "main window", { "pages" }, {} },
        { "splash", {}, {} },
    };
    using StartupWiring::FreeRows;
    EXPECT_EQ(namesInOrder(steps, FreeRows::TableOrder),
        (std::vector<std::string> { "settings", "pages", "menus", "main window", "splash" }));
    // Reversed turns only the free rows around: splash, menus, settings. Pages still follows
    // settings, and the main window still follows pages.
    EXPECT_EQ(namesInOrder(steps, FreeRows::Reversed),
        (std::vector<std::string> { "splash", "menus", "settings", "pages", "main window" }));
}

TEST(StartupWiring, AGuardedStepThatFailsWritesOneLineAndTheNextStepsRunAnOtherFailureEndsTheStart)
{
    std::vector<std::string> ran;
    const auto failing = [&ran](const char* name) {
        return [&ran, name] {
            ran.push_back(name);
            throw std::runtime_error(std::string("broken ") + name);
        };
    };
    const auto step = [&ran](const char* name) { return [&ran, name] { ran.push_back(name); }; };
    // The fourth field marks a guarded step, and the fifth names its stage. Settings fails while
    // guarded, so the start goes on. Pages waits for menus, so menus runs first. The main window
    // fails unguarded and ends the start, so splash never runs.
    const std::vector<Step> steps = {
        { "settings", {}, failing("settings"), true, "open" },
        { "pages", { "menus" }, step("pages"), true, "open" },
        { "menus", {}, step("menus"), false, "" },
        { "main window", {}, failing("main window"), false, "" },
        { "splash", {}, step("splash"), false, "" },
    };

    ::testing::internal::CaptureStderr();
    // The unguarded failure leaves run as the std::runtime_error the action threw.
    EXPECT_THROW(StartupWiring::run(steps), std::runtime_error);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ran, (std::vector<std::string> { "settings", "menus", "pages", "main window" }));
    // Exactly one line reaches stderr, and it comes from the guarded settings failure. The
    // unguarded failure writes nothing there.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("start-up step \"settings\""), std::string::npos) << errors;
    EXPECT_NE(errors.find("broken settings"), std::string::npos) << errors;

    // A stage runs alone: only its steps, in the order of the whole table.
    ran.clear();
    ::testing::internal::CaptureStderr();
    // Pages waits for menus in the table, yet menus is outside the "open" stage and is not run.
    // Settings fails again, but it is guarded, so this call returns without throwing.
    StartupWiring::run(steps, std::vector<std::string> { "open" });
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ran, (std::vector<std::string> { "settings", "pages" }));
}

TEST(StartupWiring, AWiringFaultStopsTheStartAndNamesTheStepsConcerned)
{
    // Each case pairs a wiring with the exact message expected. The what field only labels a
    // failing case.
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::string failure;
    } cases[] = {
        { "a step that is not in the table", { { "main window", { "pages" }, {} } },
            "start-up step \"main window\" comes after \"pages\", which is no step" },
        { "a name used twice", { { "pages", {}, {} }, { "pages", {}, {} } },
            "start-up step \"pages\" is in the table twice" },
        { "two steps waiting for each other, and one waiting for them",
            { { "menus", { "main window" }, {} }, { "main window", { "pages" }, {} },
                { "pages", { "main window" }, {} } },
            "start-up steps wait for each other in a circle: \"main window\" after \"pages\" after \"main window\"" },
        { "a step waiting for itself", { { "pages", { "pages" }, {} } },
            "start-up steps wait for each other in a circle: \"pages\" after \"pages\"" },
    };
    // In the circle case, menus waits on the circle but is not part of it, so the message names
    // only the main window and pages.
    for (const auto& c : cases)
        EXPECT_EQ(failureOf(c.steps), c.failure) << c.what;
}

} // namespace
