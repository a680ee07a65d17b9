#pragma once

#include "model/MissingObjectError.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// The seams through which a lower folder reaches code above it, of two
// kinds: a hook (Hook) is a call that a higher folder connects, a slot (Slot)
// holds an object of an interface that a higher folder installs. Each is a
// global declared where it is used, with its name, with who connects it and
// with what it answers while nothing is connected; both kinds list
// themselves in one registry (HookRegistry), which the start-up test walks.
namespace Hooks {

// The kind of a seam in the registry.
enum class Kind {
    // A Hook: a call.
    Call,
    // A Slot: an installed object.
    Slot,
};

// Who connects a hook or fills a slot.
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

// What the registry knows of every hook and slot, whatever its type.
class HookBase {
public:
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;

    const char* name() const { return name_; }
    Hooks::Kind kind() const { return kind_; }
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
    HookBase(const char* name, Hooks::Kind kind, bool mustBeSet, Hooks::SetBy setBy);
    // Trivial, so that a slot, which never goes, is never destroyed either;
    // a hook leaves the registry itself when it goes.
    ~HookBase() = default;
    void leaveRegistry();

    // Notes a new connection (or none) and returns its number.
    std::uint64_t connected(bool set);
    [[noreturn]] void raiseUnset() const;

private:
    friend class HookConnection;
    virtual void drop() = 0;

    const char* name_;
    Hooks::Kind kind_;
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
        : HookBase(name, Hooks::Kind::Call, true, Hooks::SetBy::StartUp)
    {
    }
    Hook(const char* name, Hooks::SetBy setBy, Hooks::DoNothing)
        : HookBase(name, Hooks::Kind::Call, false, setBy)
    {
    }
    // `whileUnset` is what a call does while nothing is connected.
    Hook(const char* name, Hooks::SetBy setBy, Function whileUnset)
        : HookBase(name, Hooks::Kind::Call, false, setBy)
        , whileUnset_(std::move(whileUnset))
    {
    }
    ~Hook() { leaveRegistry(); }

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

namespace Slots {

// A slot whose current() gives a reference: the installed object or, while
// none is, the slot's null object (or a MissingObjectError).
struct NeverNull { };

// A slot whose current() gives a pointer: nullptr while nothing is
// installed.
struct EmptyIsNull { };
inline constexpr EmptyIsNull emptyIsNull {};

// While nothing is installed the slot answers with one object of class
// `Null` (the interface itself or a class derived from it), made on first
// use so that it serves before main() too.
template <typename Null> struct NullObject {
};
template <typename Null> inline constexpr NullObject<Null> nullObject {};

// While nothing is installed current() raises MissingObjectError with
// `missing` as its message.
struct RaiseWhenEmpty {
    const char* missing;
};
constexpr RaiseWhenEmpty raiseWhenEmpty(const char* missing)
{
    return RaiseWhenEmpty { missing };
}

} // namespace Slots

// The object of an interface that a higher folder installs for a lower one
// to reach (the installer keeps ownership). Declared as a static member of
// the interface and defined beside the null object it answers with while
// empty: `Slot<PhantomLink>` answers a reference, `Slot<ReceiveWindowLink,
// Slots::EmptyIsNull>` a pointer.
//
// A slot is a global for the whole run: it is never destroyed (and never
// leaves the registry), nor is its null object, so that objects held in
// globals can still take themselves out while the program ends.
template <typename Interface, typename Empty = Slots::NeverNull> class Slot final : public HookBase {
    static constexpr bool kNullable = std::is_same_v<Empty, Slots::EmptyIsNull>;
    static_assert(kNullable || std::is_same_v<Empty, Slots::NeverNull>, "a slot is NeverNull or EmptyIsNull");

public:
    template <typename Null>
    Slot(const char* name, Hooks::SetBy setBy, Slots::NullObject<Null>) requires(!kNullable)
        : HookBase(name, Hooks::Kind::Slot, false, setBy)
        , whileEmpty_([]() -> Interface& {
            alignas(Null) static unsigned char storage[sizeof(Null)];
            static Null* const none = new (storage) Null();
            return *none;
        })
    {
        static_assert(std::is_base_of_v<Interface, Null>, "the null object implements the interface");
    }
    Slot(const char* name, Hooks::SetBy setBy, Slots::RaiseWhenEmpty raise) requires(!kNullable)
        : HookBase(name, Hooks::Kind::Slot, false, setBy)
        , missing_(raise.missing)
    {
    }
    Slot(const char* name, Hooks::SetBy setBy, Slots::EmptyIsNull) requires(kNullable)
        : HookBase(name, Hooks::Kind::Slot, false, setBy)
    {
    }

    // The installed object, or what the slot answers while empty.
    std::conditional_t<kNullable, Interface*, Interface&> current() const
    {
        if constexpr (kNullable) {
            return installed_;
        } else {
            if (installed_ != nullptr)
                return *installed_;
            if (whileEmpty_ != nullptr)
                return whileEmpty_();
            throw MissingObjectError(missing_);
        }
    }

    // Installs `object` (nullptr: none) and returns the one it replaces, for
    // an installer that puts that one back when it goes.
    Interface* install(Interface* object)
    {
        Interface* previous = std::exchange(installed_, object);
        connected(object != nullptr);
        return previous;
    }

    // Empties the slot when `object` is the one installed, so that an object
    // going away never leaves the slot aimed at it and never removes another.
    void clearIf(const Interface* object)
    {
        if (object != nullptr && installed_ == object)
            clear();
    }

private:
    void drop() override { installed_ = nullptr; }

    Interface* installed_ = nullptr;
    Interface& (*whileEmpty_)() = nullptr;
    const char* missing_ = nullptr;
};

// Every hook and slot of the program, in the order they came into being.
namespace HookRegistry {

std::vector<const HookBase*> all();

} // namespace HookRegistry
