#pragma once

#include "model/MissingObjectError.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// A call point through which a lower folder reaches code above it. Each hook
// is a global declared where it is called, with its name, with who connects
// it and with what a call does while nothing is connected; every hook lists
// itself in one registry (HookRegistry), which the start-up test walks.
namespace Hooks {

// Who connects a hook.
enum class SetBy {
    // Start-up, once, for the whole run.
    StartUp,
    // The main window while it exists (start-up makes it).
    MainWindow,
    // A window or page that may come and go, or only a test: nothing
    // guarantees a connection, and the default serves meanwhile.
    WhilePresent,
};

// Start-up connects the hook, and a call while it is unset is a wiring
// fault: it raises MissingObjectError naming the hook instead of being
// skipped, so nothing (a send, a write) is dropped silently.
struct MustBeSet { };
inline constexpr MustBeSet mustBeSet {};

inline constexpr SetBy setAtStartUp = SetBy::StartUp;
inline constexpr SetBy setByMainWindow = SetBy::MainWindow;
inline constexpr SetBy setWhilePresent = SetBy::WhilePresent;

// The default of a hook that does nothing while unset: a call returns
// nothing, or a value-initialised answer (false, 0, empty, null).
struct DoNothing { };
inline constexpr DoNothing doNothing {};

} // namespace Hooks

// What the registry knows of every hook, whatever its signature.
class HookBase {
public:
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;

    const char* name() const { return name_; }
    bool mustBeSet() const { return mustBeSet_; }
    Hooks::SetBy setBy() const { return setBy_; }
    bool isSet() const { return connected_; }
    explicit operator bool() const { return connected_; }

    // Disconnects whatever is connected; calls get the default again.
    void clear();

    // Raises as a call would when a hook that must be set is unset; for a
    // check before anything changes.
    void require() const
    {
        if (mustBeSet_ && !connected_)
            raiseUnset();
    }

protected:
    HookBase(const char* name, bool mustBeSet, Hooks::SetBy setBy);
    ~HookBase();

    // Notes a new connection (or none) and returns its number.
    std::uint64_t connected(bool set);
    [[noreturn]] void raiseUnset() const;

private:
    friend class HookConnection;
    virtual void drop() = 0;

    const char* name_;
    bool mustBeSet_;
    Hooks::SetBy setBy_;
    bool connected_ = false;
    std::uint64_t generation_ = 0;
};

// A connection made by something that goes away before the run ends (a
// window): when it goes, the hook is cleared unless something else has been
// connected since.
class [[nodiscard]] HookConnection {
public:
    HookConnection() = default;
    HookConnection(HookBase& hook, std::uint64_t generation)
        : hook_(&hook)
        , generation_(generation)
    {
    }
    HookConnection(HookConnection&& other) noexcept { *this = std::move(other); }
    HookConnection& operator=(HookConnection&& other) noexcept;
    HookConnection(const HookConnection&) = delete;
    HookConnection& operator=(const HookConnection&) = delete;
    ~HookConnection() { disconnect(); }

    void disconnect();

private:
    HookBase* hook_ = nullptr;
    std::uint64_t generation_ = 0;
};

template <typename Signature> class Hook;

template <typename R, typename... Args> class Hook<R(Args...)> final : public HookBase {
public:
    using Function = std::function<R(Args...)>;

    Hook(const char* name, Hooks::MustBeSet)
        : HookBase(name, true, Hooks::SetBy::StartUp)
    {
    }
    Hook(const char* name, Hooks::SetBy setBy, Hooks::DoNothing)
        : HookBase(name, false, setBy)
    {
    }
    // `whileUnset` is what a call does while nothing is connected.
    Hook(const char* name, Hooks::SetBy setBy, Function whileUnset)
        : HookBase(name, false, setBy)
        , whileUnset_(std::move(whileUnset))
    {
    }
    ~Hook() = default;

    // Connects `function` for good (an empty one disconnects).
    void set(Function function)
    {
        function_ = std::move(function);
        connected(static_cast<bool>(function_));
    }
    Hook& operator=(Function function)
    {
        set(std::move(function));
        return *this;
    }
    Hook& operator=(std::nullptr_t)
    {
        clear();
        return *this;
    }

    // What is connected now (empty when nothing is), for a caller that puts
    // something in front of it.
    Function current() const { return function_; }

    // Connects `function` until the returned connection goes.
    HookConnection connect(Function function)
    {
        function_ = std::move(function);
        return HookConnection(*this, connected(static_cast<bool>(function_)));
    }

    R operator()(Args... args) const
    {
        if (function_) {
            // A copy runs: what it calls may connect something else, or end
            // the window that connected it.
            const Function function = function_;
            return function(std::forward<Args>(args)...);
        }
        if (whileUnset_)
            return whileUnset_(std::forward<Args>(args)...);
        if (mustBeSet())
            raiseUnset();
        if constexpr (!std::is_void_v<R>)
            return R {};
    }

private:
    void drop() override { function_ = nullptr; }

    Function function_;
    Function whileUnset_;
};

// Every hook of the program, in the order they came into being.
namespace HookRegistry {

std::vector<const HookBase*> all();

} // namespace HookRegistry
