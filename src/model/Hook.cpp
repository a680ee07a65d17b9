/*
 * Keeps the registry of every hook and slot and numbers their connections. Each connect, install
 * or clear bumps a hook's generation, and a HookConnection clears its hook only while its recorded
 * generation is still current.
 */
#include "model/Hook.h"

#include <algorithm>
#include <string>

namespace {

// Never destroyed: windows held in globals go after the hooks at exit, and
// their connections ask here whether their hook is still there.
std::vector<const HookBase*>& hooks()
{
    static auto* registered = new std::vector<const HookBase*>;
    return *registered;
}

bool registered(const HookBase* hook)
{
    const std::vector<const HookBase*>& all = hooks();
    return std::find(all.begin(), all.end(), hook) != all.end();
}

} // namespace

HookBase::HookBase(const char* name, Hooks::Kind kind, bool mustBeSet, Hooks::SetBy setBy)
    : name_(name)
    , kind_(kind)
    , mustBeSet_(mustBeSet)
    , setBy_(setBy)
{
    hooks().push_back(this);
}

void HookBase::leaveRegistry()
{
    std::vector<const HookBase*>& all = hooks();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void HookBase::clear()
{
    drop();
    connected(false);
}

std::uint64_t HookBase::connected(bool set)
{
    connected_ = set;
    // Example: connect returns 1 and a later set returns 2; when the first connection goes, 1 no
    // longer matches, so the newer function stays.
    return ++generation_;
}

void HookBase::raiseUnset() const
{
    throw MissingObjectError(std::string("the required hook ") + name_ + " was not connected at start-up");
}

HookConnection& HookConnection::operator=(HookConnection&& other) noexcept
{
    if (this != &other) {
        // The connection held before is released first, which may clear its own hook.
        disconnect();
        hook_ = std::exchange(other.hook_, nullptr);
        generation_ = other.generation_;
    }
    return *this;
}

void HookConnection::disconnect()
{
    HookBase* hook = std::exchange(hook_, nullptr);
    // The registry check skips a hook that has already been destroyed and left the registry.
    if (hook && registered(hook) && hook->generation_ == generation_)
        hook->clear();
}

namespace HookRegistry {

std::vector<const HookBase*> all()
{
    return hooks();
}

} // namespace HookRegistry
