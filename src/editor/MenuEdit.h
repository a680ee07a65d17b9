#pragma once

#include "editor/MenuTable.h"

#include <QMenuBar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <vector>

class QAction;

// The main window's menu bar: the nine menus of MenuTable, built once and
// never changed but for the captions of Undo and Redo and the enabled state
// of items. Every menu, submenu, separator and item is an action named after
// its row, found by name (letter case ignored) and, in the four families, by
// name and index.
class MenuEdit : public QMenuBar {
    Q_OBJECT

public:
    struct Item {
        QAction* action = nullptr;
        QString name;
        std::int64_t index = MenuTable::kNoIndex;
        MenuTable::Kind kind = MenuTable::Kind::Item;
    };

    explicit MenuEdit(QWidget* parent = nullptr);

    // Every entry of the bar in table order, menus and submenus included.
    const std::vector<Item>& items() const { return items_; }

    // The entry of that name that belongs to no family; null for an unknown
    // name or a family name.
    QAction* item(QStringView name) const;
    // The family's item with that index; null for an index outside 0..9 or a
    // name that is no family.
    QAction* item(QStringView name, std::int64_t index) const;

    // Runs when an item is chosen, by mouse, keyboard or shortcut, with its
    // name and index (0 outside the families).
    std::function<void(const QString& name, std::int64_t index)> chosen;

    // Enables each item whose command can run, as the test tells, and
    // disables the rest; menus and submenus stay enabled.
    void enableItems(const std::function<bool(const QString& name)>& canRun);

    // Runs before any of its menus opens, so a menu shows the state of this
    // moment.
    std::function<void()> aboutToShowMenu;

private:
    void addEntry(QAction* action, const MenuTable::Row& row);

    std::vector<Item> items_;
};
