#include "platform/HandlerGuard.h"

#include "platform/core/ErrorReport.h"

#include <string>

namespace HandlerGuard {

void report(const char* where, const char* what) noexcept
{
    try {
        ErrorReport::failed(std::string(where ? where : "handler") + " failed", what ? what : "");
    } catch (...) {
        // No memory left for the line; the handler still ends quietly.
    }
}

} // namespace HandlerGuard
