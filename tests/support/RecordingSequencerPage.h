/*
 * Declares the page and one small recorder per control type; each recorder overrides the methods
 * listed for its control and points back to the page, whose record collects the lines.
 */
#pragma once

#include "model/SequencerPageControls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The sequencer page's controls as a log: every call becomes one line, in
// order, named by the control: "grid PAINT_NOTE 47 1", "lane Set_Value 47 90
// 0 0", "ruler upDateLen", "velocities PaintMe", "slews reDraw", "ties
// Set_AllTieValues 0", "scroller SetPosition 23", "group Par_SetValue_SeqLen
// 95 23 0". Booleans are written 0 and 1.
class RecordingSequencerPage : public SequencerPageControls {
public:
    RecordingSequencerPage();
    RecordingSequencerPage(const RecordingSequencerPage&) = delete;
    RecordingSequencerPage& operator=(const RecordingSequencerPage&) = delete;

    // Every recorded line in call order; a test may read or clear it directly.
    std::vector<std::string> lines;
    // Runs with each line as it is recorded.
    std::function<void(const std::string&)> onLine;

    // The lines that start with the prefix, in order.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const;
    // Appends the line to lines, then passes it to onLine when one is set; a test may also call it
    // to put its own lines among the recorded ones.
    void record(std::string line);

    // Each accessor returns the page's own member control: the same pointer on every call, valid
    // for as long as the page lives.
    SequencerControls::NoteGrid* SqS_Surf() override;
    SequencerControls::StepRuler* SHC() override;
    SequencerControls::VelocityLane* SqS_Vel() override;
    SequencerControls::VelocityRow* SqS_CapV() override;
    SequencerControls::SlewRow* SqS_CapS() override;
    SequencerControls::TieRow* SqS_CapT() override;
    SequencerControls::LengthScroller* ScrLen() override;
    SequencerControls::LengthGroup* GroupSeq() override;

private:
    struct Grid : SequencerControls::NoteGrid {
        // Set by the page's constructor; the recorder writes through it on every call.
        RecordingSequencerPage* page;
        void PAINT_NOTE(std::int64_t step, bool flag) override;
    };
    struct Ruler : SequencerControls::StepRuler {
        RecordingSequencerPage* page;
        void upDateLen() override;
    };
    struct Lane : SequencerControls::VelocityLane {
        RecordingSequencerPage* page;
        // Arguments are logged in declaration order, the two flags as 0 or 1.
        void Set_Value(std::int64_t step, std::int64_t value, bool send, bool redraw) override;
        void PaintMe() override;
        void upDateLen() override;
        void reDraw() override;
    };
    struct Velocities : SequencerControls::VelocityRow {
        RecordingSequencerPage* page;
        void PaintMe() override;
        void upDateLen() override;
    };
    struct Slews : SequencerControls::SlewRow {
        RecordingSequencerPage* page;
        void Set_SlewValue(std::int64_t step, std::int64_t value, bool send, bool redraw) override;
        void Set_AllSlewValues(bool send) override;
        void upDateLen() override;
        void reDraw() override;
    };
    struct Ties : SequencerControls::TieRow {
        RecordingSequencerPage* page;
        void Set_TieValue(std::int64_t step, std::int64_t value, bool send, bool redraw) override;
        // Logs only the send flag, for example "ties Set_AllTieValues 1".
        void Set_AllTieValues(bool send) override;
        void upDateLen() override;
        void reDraw() override;
    };
    struct Scroller : SequencerControls::LengthScroller {
        RecordingSequencerPage* page;
        void SetPosition(std::int64_t position) override;
    };
    struct Group : SequencerControls::LengthGroup {
        RecordingSequencerPage* page;
        void Par_SetValue_SeqLen(std::int64_t index, std::int64_t value, bool send) override;
    };

    // Held by value, so each control lives exactly as long as the page and its address does not
    // change.
    Grid grid_;
    Ruler ruler_;
    Lane lane_;
    Velocities velocities_;
    Slews slews_;
    Ties ties_;
    Scroller scroller_;
    Group group_;
};
