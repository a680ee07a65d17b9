#pragma once

#include "generators/engine/controls/GroupPrgClass.h"

#include <functional>

// A source selector of the patch maker: the selector itself, which also tells
// its owner when the pointer enters and leaves it, for the hover texts.
class PatchMakerSelector : public GroupPrgClass {
public:
    using GroupPrgClass::GroupPrgClass;

    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

protected:
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
};
