/*
 * Builds a menu bar from table rows in one pass and records every entry it adds, so actions can
 * later be found by name and index and items enabled by a test. While building, it tracks the
 * current menu, submenu and nested submenu, and each row attaches to the latest container of its
 * level. serve connects chosen items and menu openings to a window's handlers.
 */
#include "widgets/MenuEdit.h"

#include "platform/HandlerGuard.h"

#include <QAction>
#include <QMenu>
#include <QPalette>

namespace {

// Maps the table's role to Qt's menu role, which lets the platform move About, Preferences and
// Quit into its application menu.
QAction::MenuRole menuRole(MenuTable::Role role)
{
    switch (role) {
    case MenuTable::Role::About:
        return QAction::AboutRole;
    case MenuTable::Role::Preferences:
        return QAction::PreferencesRole;
    case MenuTable::Role::Quit:
        return QAction::QuitRole;
    case MenuTable::Role::Plain:
        break;
    }
    // Never guessed from the caption: "Preferences" and "About" are placed by
    // their rows only.
    return QAction::NoRole;
}

} // namespace

MenuEdit::MenuEdit(QWidget* parent)
    : MenuEdit(MenuTable::rows(), parent)
{
}

MenuEdit::MenuEdit(const std::vector<MenuTable::Row>& rows, QWidget* parent)
    : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MenuEdit"));
    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
    QMenu* nested = nullptr;
    for (const MenuTable::Row& row : rows) {
        const QString caption = QString::fromStdString(row.caption);
        // Rows at Bar or Menu level go to the current top-level menu. A row must follow a
        // container of its own level, because owner is null until one exists.
        QMenu* owner = menu;
        if (row.level == MenuTable::Level::Submenu)
            owner = submenu;
        else if (row.level == MenuTable::Level::Nested)
            owner = nested;
        switch (row.kind) {
        case MenuTable::Kind::Menu:
            menu = addMenu(caption);
            menu->setObjectName(QString::fromStdString(row.name));
            // aboutToShowMenu is read each time a menu opens, so serve can set it after the bar is
            // built.
            connect(menu, &QMenu::aboutToShow, this, [this] {
                if (aboutToShowMenu)
                    aboutToShowMenu();
            });
            addEntry(menu->menuAction(), row);
            break;
        case MenuTable::Kind::Submenu: {
            // A submenu row at submenu level opens a submenu inside it.
            QMenu* added = row.level == MenuTable::Level::Submenu ? submenu->addMenu(caption) : menu->addMenu(caption);
            (row.level == MenuTable::Level::Submenu ? nested : submenu) = added;
            added->setObjectName(QString::fromStdString(row.name));
            addEntry(added->menuAction(), row);
            break;
        }
        case MenuTable::Kind::Separator:
            addEntry(owner->addSeparator(), row);
            break;
        case MenuTable::Kind::Item: {
            QAction* action = owner->addAction(caption);
            action->setShortcut(MenuTable::keySequence(row.shortcut));
            action->setMenuRole(menuRole(row.role));
            const QString name = QString::fromStdString(row.name);
            // Items outside a family report index 0 to chosen. items_ still keeps kNoIndex for
            // them, so lookup by name alone finds them.
            const std::int64_t index = row.index == MenuTable::kNoIndex ? 0 : row.index;
            connect(action, &QAction::triggered, this, [this, name, index] {
                if (chosen)
                    chosen(name, index);
            });
            addEntry(action, row);
            break;
        }
        }
    }
}

void MenuEdit::addEntry(QAction* action, const MenuTable::Row& row)
{
    action->setObjectName(QString::fromStdString(row.name));
    // Menus, submenus and separators are recorded too, so items() lists every entry in table
    // order.
    items_.push_back({ action, QString::fromStdString(row.name), row.index, row.kind });
}

QAction* MenuEdit::item(QStringView name) const
{
    for (const Item& entry : items_) {
        // Only entries without an index match here, so a family name alone never returns one of
        // its items. The first match in table order wins.
        if (entry.index == MenuTable::kNoIndex && name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry.action;
    }
    return nullptr;
}

QAction* MenuEdit::item(QStringView name, std::int64_t index) const
{
    if (index < 0 || index >= MenuTable::kFamilySize)
        return nullptr;
    for (const Item& entry : items_) {
        if (entry.index == index && name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry.action;
    }
    return nullptr;
}

void MenuEdit::enableItems(const std::function<bool(const QString& name)>& canRun)
{
    for (const Item& entry : items_) {
        if (entry.kind == MenuTable::Kind::Item)
            entry.action->setEnabled(canRun(entry.name));
    }
}

void MenuEdit::enableItems(const MenuHandlers& handlers)
{
    enableItems([&handlers](const QString& name) { return handlers.isAvailable(name); });
}

void MenuEdit::useEditorColours(QRgb ground)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(ground));
    colours.setColor(QPalette::Button, QColor::fromRgb(ground));
    // Window and Button get the ground, and all three text roles get the light text colour, on
    // this bar's palette only.
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        colours.setColor(role, QColor::fromRgb(kEditorText));
    setPalette(colours);
    // Auto-fill makes the bar paint its Window colour behind itself.
    setAutoFillBackground(true);
}

void MenuEdit::serve(MenuHandlers& handlers)
{
    // Both lambdas hold handlers by reference. Calling serve again replaces any earlier chosen and
    // aboutToShowMenu.
    chosen = [&handlers](const QString& name, std::int64_t index) {
        HandlerGuard::run("menu command", [&] { handlers.invoke(name, index); });
    };
    aboutToShowMenu = [this, &handlers] { enableItems(handlers); };
}
