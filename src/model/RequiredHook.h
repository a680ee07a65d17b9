#pragma once

#include "model/MissingObjectError.h"

#include <string>
#include <utility>

// A hook that start-up must connect before anything calls it: an unset one
// is a wiring fault of start-up, never a state to carry on from, so it is
// reported by name instead of being skipped or failing as an empty call.
namespace RequiredHook {

// The hook itself; raises MissingObjectError naming it when it is unset.
template <typename Hook> const Hook& connected(const Hook& hook, const char* name)
{
    if (!hook) {
        throw MissingObjectError(std::string("the required hook ") + name + " was not connected at start-up");
    }
    return hook;
}

// Calls the hook with the arguments; raises as connected() does when unset.
template <typename Hook, typename... Args> decltype(auto) call(const Hook& hook, const char* name, Args&&... args)
{
    return connected(hook, name)(std::forward<Args>(args)...);
}

} // namespace RequiredHook
