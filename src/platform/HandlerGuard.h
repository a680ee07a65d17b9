#pragma once

#include <exception>
#include <utility>

namespace HandlerGuard {

// Writes the one line that reports a failed handler to standard error.
void report(const char* where, const char* what) noexcept;

// Runs one slot, timer action or event handler. An exception ends only this
// handler: it is reported in one line and the event loop goes on.
// Returns true when the handler finished without an exception.
template <class F> bool run(const char* where, F&& handler) noexcept
{
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const std::exception& e) {
        report(where, e.what());
    } catch (...) {
        report(where, "unknown exception");
    }
    return false;
}

} // namespace HandlerGuard
