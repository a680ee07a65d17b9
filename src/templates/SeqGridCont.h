#pragma once

#include "templates/TemplateGridCont.h"

// The list of the sequencer template window.
class SeqGridCont : public TemplateGridCont {
public:
    explicit SeqGridCont(QWidget* parent = nullptr)
        : TemplateGridCont(Family::Sequencer, parent)
    {
    }
};
