/*
 * Forwards a drawn button's command to whichever router the hook currently holds.
 */
#include "widgets/CommandRoute.h"

namespace CommandRoute {

void send(std::int64_t controlIndex, std::int64_t command, std::int64_t first, std::int64_t second)
{
    router(controlIndex, command, first, second);
}

} // namespace CommandRoute
