#pragma once

#include <functional>
#include <utility>

// Drawn controls tell their owner what happened through named events
// (Changed, Clicked, OpenMe, PopMenu ...): std::function members that the
// owner sets. An event nobody set does nothing; one that answers a boolean
// then counts as false.
namespace OwnerEvent {

template <class... Args, class... Given> void raise(const std::function<void(Args...)>& event, Given&&... args)
{
    if (event)
        event(std::forward<Given>(args)...);
}

template <class... Args, class... Given> bool ask(const std::function<bool(Args...)>& event, Given&&... args)
{
    return event ? event(std::forward<Given>(args)...) : false;
}

} // namespace OwnerEvent
