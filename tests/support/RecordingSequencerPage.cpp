/*
 * Turns every call on the sequencer page's controls into one text line. Each control object holds
 * a pointer back to the page, and its overrides build the control's name, the method and the
 * arguments into a line and pass it to record, which stores it and notifies. The page's accessors
 * hand out its own member controls, so code under test reaches only these recorders.
 */
#include "RecordingSequencerPage.h"

namespace {

// Writes each value after a space, so {47, 1} gives " 47 1" and an empty list gives an empty
// string; booleans arrive as 0 or 1 through the conversion to int64.
std::string args(std::initializer_list<std::int64_t> values)
{
    std::string text;
    for (const std::int64_t v : values)
        text += ' ' + std::to_string(v);
    return text;
}

} // namespace

RecordingSequencerPage::RecordingSequencerPage()
{
    // Each control records through this page, so these pointers must be set before any accessor's
    // result is used; copying is deleted, which keeps them pointing at this page.
    grid_.page = ruler_.page = lane_.page = velocities_.page = slews_.page = ties_.page = scroller_.page = group_.page
        = this;
}

std::vector<std::string> RecordingSequencerPage::linesStartingWith(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        // rfind starting at position 0 can only match at the start, so this is a prefix test; an
        // empty prefix matches every line.
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    }
    return found;
}

void RecordingSequencerPage::record(std::string line)
{
    // The line is stored before onLine runs, so the callback already finds it in lines.
    lines.push_back(line);
    if (onLine)
        onLine(line);
}

SequencerControls::NoteGrid* RecordingSequencerPage::SqS_Surf()
{
    return &grid_;
}
SequencerControls::StepRuler* RecordingSequencerPage::SHC()
{
    return &ruler_;
}
SequencerControls::VelocityLane* RecordingSequencerPage::SqS_Vel()
{
    return &lane_;
}
SequencerControls::VelocityRow* RecordingSequencerPage::SqS_CapV()
{
    return &velocities_;
}
SequencerControls::SlewRow* RecordingSequencerPage::SqS_CapS()
{
    return &slews_;
}
SequencerControls::TieRow* RecordingSequencerPage::SqS_CapT()
{
    return &ties_;
}
SequencerControls::LengthScroller* RecordingSequencerPage::ScrLen()
{
    return &scroller_;
}
SequencerControls::LengthGroup* RecordingSequencerPage::GroupSeq()
{
    return &group_;
}

void RecordingSequencerPage::Grid::PAINT_NOTE(std::int64_t step, bool flag)
{
    // For example PAINT_NOTE(47, true) records "grid PAINT_NOTE 47 1".
    page->record("grid PAINT_NOTE" + args({ step, flag }));
}
void RecordingSequencerPage::Ruler::upDateLen()
{
    page->record("ruler upDateLen");
}
void RecordingSequencerPage::Lane::Set_Value(std::int64_t step, std::int64_t value, bool send, bool redraw)
{
    page->record("lane Set_Value" + args({ step, value, send, redraw }));
}
void RecordingSequencerPage::Lane::PaintMe()
{
    page->record("lane PaintMe");
}
void RecordingSequencerPage::Lane::upDateLen()
{
    page->record("lane upDateLen");
}
void RecordingSequencerPage::Lane::reDraw()
{
    page->record("lane reDraw");
}
void RecordingSequencerPage::Velocities::PaintMe()
{
    page->record("velocities PaintMe");
}
void RecordingSequencerPage::Velocities::upDateLen()
{
    page->record("velocities upDateLen");
}
void RecordingSequencerPage::Slews::Set_SlewValue(std::int64_t step, std::int64_t value, bool send, bool redraw)
{
    page->record("slews Set_SlewValue" + args({ step, value, send, redraw }));
}
void RecordingSequencerPage::Slews::Set_AllSlewValues(bool send)
{
    page->record("slews Set_AllSlewValues" + args({ send }));
}
void RecordingSequencerPage::Slews::upDateLen()
{
    page->record("slews upDateLen");
}
void RecordingSequencerPage::Slews::reDraw()
{
    page->record("slews reDraw");
}
void RecordingSequencerPage::Ties::Set_TieValue(std::int64_t step, std::int64_t value, bool send, bool redraw)
{
    page->record("ties Set_TieValue" + args({ step, value, send, redraw }));
}
void RecordingSequencerPage::Ties::Set_AllTieValues(bool send)
{
    page->record("ties Set_AllTieValues" + args({ send }));
}
void RecordingSequencerPage::Ties::upDateLen()
{
    page->record("ties upDateLen");
}
void RecordingSequencerPage::Ties::reDraw()
{
    page->record("ties reDraw");
}
void RecordingSequencerPage::Scroller::SetPosition(std::int64_t position)
{
    page->record("scroller SetPosition" + args({ position }));
}
void RecordingSequencerPage::Group::Par_SetValue_SeqLen(std::int64_t index, std::int64_t value, bool send)
{
    page->record("group Par_SetValue_SeqLen" + args({ index, value, send }));
}
