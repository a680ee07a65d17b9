#pragma once

#include "sequencer/SqS_StepStrip.h"

#include <cstdint>

class TZ_program;

// A one-line row of step flags under the note grid (slew or tie): "ON" or
// "-" in every step that holds a note, a separator on every step within the
// length. A click on a note's step toggles its flag: the old value goes onto
// the sequencer undo stack, the new one into the edit buffer and, at once,
// to the instrument.
class SqS_FlagRow : public SqS_StepStrip {
public:
    using SqS_StepStrip::SqS_StepStrip;

protected:
    // Sets one step's flag. A step outside 0..63 or a value other than 0 and
    // 1 is ignored; with send, a value equal to the stored one does nothing
    // at all, and a new one is stored and sent.
    void setFlag(std::int64_t step, std::int64_t value, bool send, bool redraw);
    // setFlag with every step's stored value, then one repaint.
    void setAllFlags(bool send);

    // The flag as stored, which the row compares and shows ("ON" above 0).
    virtual std::int64_t storedFlag(const TZ_program& program, std::int64_t step) const = 0;
    virtual void storeFlag(TZ_program& program, std::int64_t step, std::int64_t value) = 0;
    virtual void sendFlag(TZ_program& program, std::int64_t step, std::int64_t value) = 0;
    virtual void recordUndo(const TZ_program& program, std::int64_t step) = 0;
    // The first step a click may toggle.
    virtual std::int64_t firstToggledStep() const { return 0; }

    void paintColumn(QPainter& g, std::int64_t step, int height) override;
    bool Event_MouseDown(int x, int y) override;
};

// A flag row that serves the page as its row interface `Row` (the slew or
// the tie row): both interfaces ask for the same length and redraw calls.
template <class Row> class SqS_FlagRowOf : public SqS_FlagRow, public Row {
public:
    using SqS_FlagRow::SqS_FlagRow;

    void upDateLen() override { repaintForLength(); }
    void reDraw() override { SqS_FlagRow::reDraw(false); }
};
