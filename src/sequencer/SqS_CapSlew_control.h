#pragma once

#include "model/SequencerPageControls.h"
#include "sequencer/SqS_FlagRow.h"

// The slew row: each note step's slew switch.
class SqS_CapSlew_control : public SqS_FlagRowOf<SequencerControls::SlewRow> {
public:
    using SqS_FlagRowOf::SqS_FlagRowOf;

    void Set_SlewValue(std::int64_t step, std::int64_t value, bool send, bool redraw) override;
    void Set_AllSlewValues(bool send) override;
    void Set_SlewCaption(std::int64_t step, bool redraw);

protected:
    // The slew byte as stored: one above 1 can only have been received; it
    // shows "ON" but is refused by the setter.
    std::int64_t storedFlag(const TZ_program& program, std::int64_t step) const override;
    void storeFlag(TZ_program& program, std::int64_t step, std::int64_t value) override;
    void sendFlag(TZ_program& program, std::int64_t step, std::int64_t value) override;
    void recordUndo(const TZ_program& program, std::int64_t step) override;
};
