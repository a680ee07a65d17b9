/*
 * Builds the shared fixture for the menu tests. The constructor prepares the file types and bank
 * data, hosts plain panels, opens the window, clears its intro flag and clears the recorded
 * traffic. The lookups throw std::logic_error when the bar or an item is missing, so a test fails
 * with a message instead of dereferencing null. countCommands and registerCommand swap command
 * handlers so a test can see what ran.
 */
#include "MenuWindowTest.h"

#include "base/DOZ_FileTypes.h"
#include "sysex/RUD_FileL_Module.h"

#include <QApplication>
#include <QTest>

MenuWindowTest::MenuWindowTest()
{
    DOZ_FileTypes::_Initialize();
    RUD_FileL_Module::Load_Bank_Copies();
    hostPlainPanels();
    window = &openWindow();
    window->ON_Intro = false;
    // Cleared after the window opens, so later checks see only what the test itself causes.
    world->clearRecord();
}

MenuEdit& MenuWindowTest::bar() const
{
    MenuEdit* menu = window->menuEdit();
    if (!menu)
        throw std::logic_error("the window has no menu bar");
    return *menu;
}

QAction& MenuWindowTest::item(const QString& name) const
{
    QAction* found = window->menuItem(name);
    if (!found)
        throw std::logic_error("no menu item " + name.toStdString());
    return *found;
}

QAction& MenuWindowTest::item(const QString& name, std::int64_t index) const
{
    QAction* found = window->menuItem(name, index);
    if (!found)
        throw std::logic_error("no menu item " + name.toStdString() + " " + std::to_string(index));
    return *found;
}

QStringList MenuWindowTest::captions() const
{
    QStringList texts;
    for (const MenuEdit::Item& entry : bar().items())
        texts.append(entry.action->text());
    return texts;
}

void MenuWindowTest::countCommands()
{
    MenuHandlers& handlers = window->menuHandlers();
    for (const QString& name : handlers.names()) {
        handlers.add(name, [this, name](std::int64_t index) {
            ++runs[name + " " + QString::number(index)];
            return true;
        });
    }
    // Refreshes the items so their state follows the replaced handlers.
    window->refreshMenuItems();
}

void MenuWindowTest::registerCommand(const QString& name, std::function<void()> work)
{
    MenuHandlers::registered().add(name, [work = std::move(work)](std::int64_t) {
        work();
        return true;
    });
}

void MenuWindowTest::activate()
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // Throws when the window is not active within the wait's timeout.
    if (!QTest::qWaitForWindowActive(window))
        throw std::logic_error("the main window did not become active");
}
