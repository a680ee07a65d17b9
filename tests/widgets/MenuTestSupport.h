#pragma once

#include "ScriptedPrompts.h"
#include "shell/TestSeams.h"

#include <QPoint>

#include <vector>

// ScriptedPrompts that also keeps every menu tree handed to it, so that tests
// can read the submenus the flat record leaves out.
class TreeRecordingPrompts : public ScriptedPrompts {
public:
    std::vector<std::vector<PopUpMenuEntry>> trees;

    int popUpMenuTree(const std::vector<PopUpMenuEntry>& entries, QPoint screenPosition) override
    {
        trees.push_back(entries);
        return ScriptedPrompts::popUpMenuTree(entries, screenPosition);
    }
};

// Puts the mouse pointer at a fixed place for as long as it lives.
class PlacedMouse {
public:
    explicit PlacedMouse(QPoint position)
        : previous_(TestSeams::screenCursor.current())
    {
        TestSeams::screenCursor = [position] { return position; };
    }
    ~PlacedMouse() { TestSeams::screenCursor = previous_; }
    PlacedMouse(const PlacedMouse&) = delete;
    PlacedMouse& operator=(const PlacedMouse&) = delete;

private:
    std::function<QPoint()> previous_;
};
