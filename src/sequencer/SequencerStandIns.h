#pragma once

#include "model/SequencerPageControls.h"
#include "platform/DrawnCanvas.h"

#include <array>
#include <cstdint>
#include <functional>

// Plain stand-ins for the lower half of the sequencer page (velocity lane,
// velocity row, slew and tie rows, draw-mode box) until their drawn
// controls come: they keep the operations and events the page and the
// program's refresh use, store and send through the program's step members,
// and draw a simple column strip that follows the grid's first step.
class SequencerStripStandIn : public DrawnCanvas {
public:
    static constexpr int kColumnWidth = 30;

    explicit SequencerStripStandIn(QWidget* parent = nullptr);

    std::int64_t pLeft = 0;

    void SetPosition(std::int64_t left);
    std::int64_t Max_HOR() const;

protected:
    void Event_Paint(QPainter& g) override;
    // The text of a step's cell; empty for none.
    virtual QString cellText(std::int64_t step) const = 0;
    // The height of a step's bar, 0..height; 0 for none.
    virtual int barHeight(std::int64_t step) const;
};

class SequencerVelocityLaneStandIn : public SequencerStripStandIn, public SequencerControls::VelocityLane {
public:
    using SequencerStripStandIn::SequencerStripStandIn;

    // Raised for every velocity set, before it is stored.
    std::function<void(std::int64_t step, std::int64_t velocity)> ValueChanged;

    void Set_Value(std::int64_t step, std::int64_t value, bool send, bool redraw) override;
    void PaintMe() override;
    void upDateLen() override;
    void reDraw() override;

protected:
    QString cellText(std::int64_t) const override { return {}; }
    int barHeight(std::int64_t step) const override;
};

class SequencerVelocityRowStandIn : public SequencerStripStandIn, public SequencerControls::VelocityRow {
public:
    using SequencerStripStandIn::SequencerStripStandIn;

    // The velocity a rest toggle gives back, one per step.
    std::array<std::int64_t, 64> TAG {};
    // A click on a note, moved to its first step.
    std::function<void(std::int64_t step)> ValueChanged;

    void set_VelCaption(std::int64_t step, bool redraw);
    void PaintMe() override;
    void upDateLen() override;

protected:
    QString cellText(std::int64_t step) const override;
    bool Event_MouseDown(int x, int y) override;
};

class SequencerSlewRowStandIn : public SequencerStripStandIn, public SequencerControls::SlewRow {
public:
    using SequencerStripStandIn::SequencerStripStandIn;

    void Set_SlewValue(std::int64_t step, std::int64_t value, bool send, bool redraw) override;
    void Set_AllSlewValues(bool send) override;
    void upDateLen() override;
    void reDraw() override;

protected:
    QString cellText(std::int64_t step) const override;
};

class SequencerTieRowStandIn : public SequencerStripStandIn, public SequencerControls::TieRow {
public:
    using SequencerStripStandIn::SequencerStripStandIn;

    void Set_TieValue(std::int64_t step, std::int64_t value, bool send, bool redraw) override;
    void Set_AllTieValues(bool send) override;
    void upDateLen() override;
    void reDraw() override;

protected:
    QString cellText(std::int64_t step) const override;
};

// The draw-mode box: shows the mode and nothing else.
class SequencerModeStandIn : public DrawnCanvas {
public:
    explicit SequencerModeStandIn(QWidget* parent = nullptr);

    std::int64_t Draw_Mode = 1;

protected:
    void Event_Paint(QPainter& g) override;
};
