#pragma once

#include "EditorWindowTest.h"
#include "widgets/MenuEdit.h"

#include <QAction>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// The main window with plain panels in every page slot, past its splash,
// the MIDI record cleared, the five user banks and the factory banks loaded
// from their defaults and the file types made, so file commands have data
// and dialogs.
class MenuWindowTest : public EditorWindowTest {
protected:
    MenuWindowTest();

    MenuEdit& bar() const;
    // An entry by name, failing the test when there is none.
    QAction& item(const QString& name) const;
    QAction& item(const QString& name, std::int64_t index) const;

    // The captions of every entry, in table order.
    QStringList captions() const;

    // Replaces every registered command by one that only counts its runs,
    // available everywhere, so that a test sees which item a key or a click
    // reached.
    void countCommands();
    std::map<QString, int> runs;

    // Registers the command of an item as the folder that owns it does: it
    // runs `work` and counts as handled.
    static void registerCommand(const QString& name, std::function<void()> work);

    // Makes the window the active one, as the user's window in front.
    void activate();

    EditXWindow* window = nullptr;
};
