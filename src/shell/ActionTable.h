#pragma once

#include <functional>
#include <map>
#include <utility>

// Actions by code or name that the folders owning them register at start-up
// for a router whose own table has nothing under that key. A second action
// under a key replaces the first.
template <typename Key> class ActionTable {
public:
    using Action = std::function<void()>;

    void add(Key key, Action action) { actions_[std::move(key)] = std::move(action); }

    bool has(const Key& key) const
    {
        const auto found = actions_.find(key);
        return found != actions_.end() && found->second;
    }

    // Runs the key's action; false, with nothing done, when none is
    // registered.
    bool run(const Key& key) const
    {
        if (!has(key))
            return false;
        // A copy, so an action that registers again runs to its end.
        const Action action = actions_.at(key);
        action();
        return true;
    }

    void clear() { actions_.clear(); }

private:
    std::map<Key, Action> actions_;
};
