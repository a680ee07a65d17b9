#pragma once

#include "templates/TemplateGridCont.h"

// The list of the arpeggiator template window.
class ArpGridCont : public TemplateGridCont {
public:
    explicit ArpGridCont(QWidget* parent = nullptr)
        : TemplateGridCont(Family::Arpeggiator, parent)
    {
    }
};
