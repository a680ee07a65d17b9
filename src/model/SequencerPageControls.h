#pragma once

#include <cstdint>

// The named controls of the sequencer page as the program model drives them
// when it redraws steps. The page hands them to the editor surface; each
// accessor answers nullptr for a control the page does not have (yet), and
// the model then skips that control.
//
// Setters take (step, value, send, redraw): with send false nothing goes to
// the instrument, with redraw false the control paints into its picture and
// leaves the screen for a later reDraw. upDateLen repaints a control only
// when the length differs from the one it last drew.
namespace SequencerControls {

// SqS_Surf: repaints the step's column whatever the flag.
class NoteGrid {
public:
    virtual ~NoteGrid() = default;
    virtual void PAINT_NOTE(std::int64_t step, bool flag) = 0;
};
// SHC.
class StepRuler {
public:
    virtual ~StepRuler() = default;
    virtual void upDateLen() = 0;
};
// SqS_Vel.
class VelocityLane {
public:
    virtual ~VelocityLane() = default;
    virtual void Set_Value(std::int64_t step, std::int64_t value, bool send, bool redraw) = 0;
    virtual void PaintMe() = 0;
    virtual void upDateLen() = 0;
    virtual void reDraw() = 0;
};
// SqS_CapV: PaintMe repaints every cell from the edit buffer.
class VelocityRow {
public:
    virtual ~VelocityRow() = default;
    virtual void PaintMe() = 0;
    virtual void upDateLen() = 0;
};
// SqS_CapS.
class SlewRow {
public:
    virtual ~SlewRow() = default;
    virtual void Set_SlewValue(std::int64_t step, std::int64_t value, bool send, bool redraw) = 0;
    virtual void Set_AllSlewValues(bool send) = 0;
    virtual void upDateLen() = 0;
    virtual void reDraw() = 0;
};
// SqS_CapT.
class TieRow {
public:
    virtual ~TieRow() = default;
    virtual void Set_TieValue(std::int64_t step, std::int64_t value, bool send, bool redraw) = 0;
    virtual void Set_AllTieValues(bool send) = 0;
    virtual void upDateLen() = 0;
    virtual void reDraw() = 0;
};
// ScrLen: a position it did not stand at raises its change event, and
// the page's handler sends the length and redraws the page once more.
class LengthScroller {
public:
    virtual ~LengthScroller() = default;
    virtual void SetPosition(std::int64_t position) = 0;
};
// GroupSeq, member 99: shows a value in the length's control.
class LengthGroup {
public:
    virtual ~LengthGroup() = default;
    virtual void Par_SetValue_SeqLen(std::int64_t index, std::int64_t value, bool send) = 0;
};

} // namespace SequencerControls

// The page: one accessor per control.
class SequencerPageControls {
public:
    virtual ~SequencerPageControls() = default;

    virtual SequencerControls::NoteGrid* SqS_Surf() = 0;
    virtual SequencerControls::StepRuler* SHC() = 0;
    virtual SequencerControls::VelocityLane* SqS_Vel() = 0;
    virtual SequencerControls::VelocityRow* SqS_CapV() = 0;
    virtual SequencerControls::SlewRow* SqS_CapS() = 0;
    virtual SequencerControls::TieRow* SqS_CapT() = 0;
    virtual SequencerControls::LengthScroller* ScrLen() = 0;
    virtual SequencerControls::LengthGroup* GroupSeq() = 0;
};
