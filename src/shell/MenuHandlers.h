#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The menu commands of a window by item name, letter case ignored: one
// handler per name (the four bank families count once and get the chosen
// item's index), each with the test of whether its command can run in this
// editor. A handler returns whether the platform should count the choice as
// handled; the last answer of each is kept.
//
// Commands whose work lives in another folder are registered there, at
// start-up, in registered(): one table shared by the menu bars of every
// window. It serves each name a window leaves to it (addWaiting) and each
// name the window has no handler for; a window's own handler wins over it.
class MenuHandlers {
public:
    using Handler = std::function<bool(std::int64_t index)>;
    // True while the command has something to act on; no test: always.
    using Availability = std::function<bool()>;
    // Runs a registered command on behalf of the window and answers for it.
    using Frame = std::function<bool(const std::function<bool()>& run)>;

    // The commands registered by the folders that own them.
    static MenuHandlers& registered();

    // A second handler under a name replaces the first.
    void add(QStringView name, Handler handler, Availability available = {});
    // A name whose command comes from registered(): while nothing is
    // registered under it the item is unavailable and a choice runs nothing;
    // once it is, the item is available when the registered command is and,
    // if given, `alsoAvailable` says so.
    void addWaiting(QStringView name, Availability alsoAvailable = {});

    // What every registered command runs inside, for this window (its block
    // while the splash shows); none: the command runs as it is.
    void setFrame(Frame frame) { frame_ = std::move(frame); }

    // Whether the window has a handler of its own (waiting or not).
    bool has(QStringView name) const;
    // False for a name without a handler here or in registered().
    bool isAvailable(QStringView name) const;
    // Runs the name's handler; none without one.
    std::optional<bool> invoke(QStringView name, std::int64_t index = 0);
    // What the name's handler returned last; none before its first run.
    std::optional<bool> lastResult(QStringView name) const;
    // The names of the window, its own and waiting, lower-cased, in order.
    std::vector<QString> names() const;
    // Those of them that wait for registered(), lower-cased, in order.
    std::vector<QString> waitingNames() const;

private:
    struct Entry {
        Handler handler;
        Availability available;
        bool waiting = false;
        std::optional<bool> lastResult;
    };
    static QString key(QStringView name);
    // Whether registered() runs the name for this window.
    bool servedByRegistered(QStringView name) const;

    std::map<QString, Entry> entries_;
    Frame frame_;
};
