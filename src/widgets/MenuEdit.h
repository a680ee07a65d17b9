#pragma once

#include "shell/MenuHandlers.h"
#include "widgets/ArtPalette.h"
#include "widgets/MenuTable.h"

#include <QMenuBar>
#include <QRgb>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <vector>

class QAction;

// A window's menu bar, built once from rows in MenuTable's form (the main
// window's: the nine menus of MenuTable) and never changed but for captions
// and the enabled state of items. Every menu, submenu, separator and item is
// an action named after its row, found by name (letter case ignored) and, in
// the four families, by name and index.
class MenuEdit : public QMenuBar {
    Q_OBJECT

public:
    struct Item {
        QAction* action = nullptr;
        QString name;
        std::int64_t index = MenuTable::kNoIndex;
        MenuTable::Kind kind = MenuTable::Kind::Item;
    };

    // The editor's menu-bar colours: light captions on a dark ground.
    static constexpr QRgb kEditorText = ArtPalette::kMenuBarText;
    static constexpr QRgb kEditorGround = ArtPalette::kWindowGround;

    // The main window's bar, from MenuTable::rows().
    explicit MenuEdit(QWidget* parent = nullptr);
    // The bar of a window with a menu bar of its own, from its rows.
    MenuEdit(const std::vector<MenuTable::Row>& rows, QWidget* parent);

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

    // Enables the items the handlers can run now (MenuHandlers::isAvailable).
    void enableItems(const MenuHandlers& handlers);

    // Runs before any of its menus opens, so a menu shows the state of this
    // moment.
    std::function<void()> aboutToShowMenu;

    // Connects the bar to a window's handlers: a chosen item runs its
    // handler inside the handler guard, and every menu that opens first
    // enables the items whose command can run, so that commands registered
    // since show up. The handlers must live as long as the bar.
    void serve(MenuHandlers& handlers);

    // Gives the bar of a window of its own the editor's colours on a ground
    // the bar fills itself, so its captions read the same over any window's
    // palette. The menus that open are windows of their own and keep the
    // desktop's colours.
    void useEditorColours(QRgb ground = kEditorGround);

private:
    void addEntry(QAction* action, const MenuTable::Row& row);

    std::vector<Item> items_;
};
