#pragma once

#include "model/SequencerPageControls.h"
#include "sequencer/SqS_FlagRow.h"

// The tie row: whether each note step continues the note before it. Step 0
// has nothing before it and is never toggled; a change redraws the note
// chain from its root.
class SqS_CapTie_control : public SqS_FlagRowOf<SequencerControls::TieRow> {
public:
    using SqS_FlagRowOf::SqS_FlagRowOf;

    void Set_TieValue(std::int64_t step, std::int64_t value, bool send, bool redraw) override;
    void Set_AllTieValues(bool send) override;
    void Set_TieCaption(std::int64_t step, bool redraw);

protected:
    std::int64_t storedFlag(const TZ_program& program, std::int64_t step) const override;
    void storeFlag(TZ_program& program, std::int64_t step, std::int64_t value) override;
    void sendFlag(TZ_program& program, std::int64_t step, std::int64_t value) override;
    void recordUndo(const TZ_program& program, std::int64_t step) override;
    std::int64_t firstToggledStep() const override { return 1; }
};
