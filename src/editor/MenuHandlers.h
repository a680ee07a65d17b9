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
class MenuHandlers {
public:
    using Handler = std::function<bool(std::int64_t index)>;
    // True while the command has something to act on; no test: always.
    using Availability = std::function<bool()>;

    // A second handler under a name replaces the first.
    void add(QStringView name, Handler handler, Availability available = {});

    bool has(QStringView name) const;
    // False for a name without a handler.
    bool isAvailable(QStringView name) const;
    // Runs the name's handler; none without one.
    std::optional<bool> invoke(QStringView name, std::int64_t index = 0);
    // What the name's handler returned last; none before its first run.
    std::optional<bool> lastResult(QStringView name) const;
    // The registered names, lower-cased, in order.
    std::vector<QString> names() const;

private:
    struct Entry {
        Handler handler;
        Availability available;
        std::optional<bool> lastResult;
    };
    static QString key(QStringView name);

    std::map<QString, Entry> entries_;
};
