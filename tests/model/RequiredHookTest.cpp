/*
 * Checks that RequiredHook::call passes its arguments to a connected std::function and returns its
 * answer. It also checks that each InstrumentLink entry point with no hook connected raises
 * MissingObjectError, with a message naming that hook.
 */
#include "model/RequiredHook.h"
#include "model/InstrumentLink.h"
#include "model/MissingObjectError.h"
#include "model/TZ_program.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The message of the MissingObjectError the call raises; empty when it
// raises none.
std::string missingHookMessage(const std::function<void()>& call)
{
    // Exceptions of other types pass through uncaught.
    try {
        call();
    } catch (const MissingObjectError& error) {
        return error.what();
    }
    return {};
}

TEST(RequiredHook, AConnectedHookIsCalledWithTheArgumentsAndItsAnswerReturned)
{
    std::function<int(int, int)> hook = [](int a, int b) { return a * 10 + b; };
    // 4 * 10 + 2 gives 42 only if the arguments arrive in order.
    EXPECT_EQ(RequiredHook::call(hook, "hook", 4, 2), 42);
}

TEST(RequiredHook, EveryUnconnectedInstrumentLinkRaisesNamingItsHook)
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
    // A call that raises nothing yields an empty message, where find gives npos, so the check
    // fails. The failure text runs the call again to show the message.
    for (const auto& c : cases)
        EXPECT_NE(missingHookMessage(c.call).find(c.hook), std::string::npos)
            << c.hook << ": " << missingHookMessage(c.call);
}

} // namespace
