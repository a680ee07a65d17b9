#include "widgets/CommandRoute.h"

#include <utility>

namespace CommandRoute {

namespace {
Router& installed()
{
    static Router router;
    return router;
}
} // namespace

Router install(Router router)
{
    return std::exchange(installed(), std::move(router));
}

void send(std::int64_t controlIndex, std::int64_t command, std::int64_t first, std::int64_t second)
{
    // A copy, so that a router may install another while it runs.
    const Router router = installed();
    if (router)
        router(controlIndex, command, first, second);
}

} // namespace CommandRoute
