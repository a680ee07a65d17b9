#pragma once

#include "templates/TemplateGridCont.h"

// The list of the filter template window.
class FltGridCont : public TemplateGridCont {
public:
    explicit FltGridCont(QWidget* parent = nullptr)
        : TemplateGridCont(Family::Filter, parent)
    {
    }
};
