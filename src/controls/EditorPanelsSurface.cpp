/*
 * Routes the program's display requests to whichever top frame, group panels, voice page and
 * sequencer page are attached, and does nothing for any that is absent. Panels are kept by number
 * as guarded pointers, filled by attachPanel directly or in bulk by attachTopFrame and
 * attachVoicePage. Sequencer updates go to SequencerRefresh with sequencerShare_, which looks up
 * each control on the attached page at every call and falls back to panel 99 for the length.
 */
#include "controls/EditorPanelsSurface.h"

#include "controls/EditACon.h"
#include "controls/EnvClass.h"
#include "controls/Group_Class.h"
#include "controls/OLEDClass.h"
#include "controls/TopFrame.h"
#include "model/ProgramImageCheck.h"
#include "model/SequencerRefresh.h"
#include "model/TZ_program.h"

#include <QString>

void EditorPanelsSurface::attachTopFrame(TopFrame* frame)
{
    frame_ = frame;
    for (const std::int64_t number : EditorSurfaceLink::kTopFramePanels) {
        // A null frame detaches every top-frame panel number, since attachPanel erases on null.
        attachPanel(number, frame ? frame->ParGroupA(number) : nullptr);
    }
}

void EditorPanelsSurface::attachPanel(std::int64_t number, Group_Class* panel)
{
    if (panel) {
        panels_[number] = panel;
    } else {
        panels_.erase(number);
    }
}

Group_Class* EditorPanelsSurface::panel(std::int64_t number) const
{
    const auto found = panels_.find(number);
    // The QPointer reads null once the panel is deleted, even while its map entry stays.
    return found == panels_.end() ? nullptr : found->second.data();
}

TopFrame* EditorPanelsSurface::topFrame() const
{
    return frame_.data();
}

void EditorPanelsSurface::attachVoicePage(EditACon* page)
{
    voicePage_ = page;
    for (const std::int64_t number : EditorSurfaceLink::kVoicePanels) {
        attachPanel(number, page ? page->ParGroupA(number) : nullptr);
    }
}

EditACon* EditorPanelsSurface::voicePage() const
{
    return voicePage_.data();
}

void EditorPanelsSurface::moveEnvelopePoint(std::int64_t graph, std::int64_t stage, std::int64_t value)
{
    if (!voicePage_) {
        return;
    }
    // EnvA may give null for a graph number; then nothing moves.
    if (EnvClass* target = voicePage_->EnvA(graph)) {
        target->SetValue(stage, value);
    }
}

void EditorPanelsSurface::reloadEnvelope(std::int64_t graph)
{
    if (!voicePage_) {
        return;
    }
    // Any other graph number reloads nothing.
    if (graph == EditACon::kAmplifierGroup) {
        voicePage_->SetEnvelopesVCA();
    } else if (graph == EditACon::kFilterGroup) {
        voicePage_->SetEnvelopesFLT();
    }
}

bool EditorPanelsSurface::isPanelVisible(std::int64_t number)
{
    const Group_Class* shown = panel(number);
    // Reads the panel's own flag, set by ShowMe and HideMe, not the widget's visibility.
    return shown && shown->IsVisible;
}

void EditorPanelsSurface::refreshPanel(std::int64_t number)
{
    if (Group_Class* target = panel(number)) {
        target->ParamS_SetValueS();
    }
}

void EditorPanelsSurface::showPanelValue(std::int64_t number, std::int64_t index, std::int64_t value)
{
    if (Group_Class* target = panel(number)) {
        target->Par_SetValue(index, value, false);
    }
}

void EditorPanelsSurface::showProgram(const std::string& name, const std::string& category, const std::string& location)
{
    if (frame_) {
        // A dump from the instrument is kept byte for byte; its name is shown
        // in printable ASCII only, as a name typed by the user is stored.
        std::string shown = name;
        for (char& c : shown) {
            const auto byte = static_cast<std::uint8_t>(c);
            // Each byte outside the ProgramImageCheck bounds is replaced in place, so the shown
            // name keeps its length.
            if (byte < ProgramImageCheck::kLowestNameByte || byte > ProgramImageCheck::kHighestNameByte) {
                c = '?';
            }
        }
        // Each text is decoded with its explicit length, so a zero byte inside it does not cut it
        // short.
        frame_->OLED()->setLCD(QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size())),
            QString::fromLatin1(category.data(), static_cast<qsizetype>(category.size())),
            QString::fromLatin1(location.data(), static_cast<qsizetype>(location.size())));
    }
}

void EditorPanelsSurface::drawSequencerSwitch()
{
    if (Group_Class* playSwitch = panel(Group_Class::kSequencerGroup)) {
        // Draws the play lamp from the current sequencer state and repaints the panel at once.
        playSwitch->seq_draw_onoff(0, true);
    }
}

void EditorPanelsSurface::attachSequencerPage(QObject* owner, SequencerPageControls* controls)
{
    // Owner and controls are kept only as a pair: if either is null both are cleared.
    sequencerOwner_ = controls ? owner : nullptr;
    sequencerControls_ = owner ? controls : nullptr;
}

SequencerPageControls* EditorPanelsSurface::sequencerPage() const
{
    // Once the owner page is deleted this gives null, though sequencerControls_ still holds the
    // old address.
    return sequencerOwner_ ? sequencerControls_ : nullptr;
}

void EditorPanelsSurface::displaySequenceLength(const TZ_program& program)
{
    // SequencerRefresh reaches the controls through the share, so each call sees whichever page is
    // attached at that moment.
    SequencerRefresh::displaySequenceLength(program, sequencerShare_);
}

void EditorPanelsSurface::updateSequencer(const TZ_program& program)
{
    SequencerRefresh::updateSequencer(program, sequencerShare_);
}

void EditorPanelsSurface::updateSequencerStep(const TZ_program& program, std::int64_t step)
{
    SequencerRefresh::updateStep(program, sequencerShare_, step);
}

void EditorPanelsSurface::updateSequencerSlew(const TZ_program& program, std::int64_t step)
{
    SequencerRefresh::updateSlew(program, sequencerShare_, step);
}

SequencerControls::NoteGrid* EditorPanelsSurface::SequencerShare::SqS_Surf()
{
    return fromPage(&SequencerPageControls::SqS_Surf);
}

SequencerControls::StepRuler* EditorPanelsSurface::SequencerShare::SHC()
{
    return fromPage(&SequencerPageControls::SHC);
}

SequencerControls::VelocityLane* EditorPanelsSurface::SequencerShare::SqS_Vel()
{
    return fromPage(&SequencerPageControls::SqS_Vel);
}

SequencerControls::VelocityRow* EditorPanelsSurface::SequencerShare::SqS_CapV()
{
    return fromPage(&SequencerPageControls::SqS_CapV);
}

SequencerControls::SlewRow* EditorPanelsSurface::SequencerShare::SqS_CapS()
{
    return fromPage(&SequencerPageControls::SqS_CapS);
}

SequencerControls::TieRow* EditorPanelsSurface::SequencerShare::SqS_CapT()
{
    return fromPage(&SequencerPageControls::SqS_CapT);
}

SequencerControls::LengthScroller* EditorPanelsSurface::SequencerShare::ScrLen()
{
    return fromPage(&SequencerPageControls::ScrLen);
}

SequencerControls::LengthGroup* EditorPanelsSurface::SequencerShare::GroupSeq()
{
    if (SequencerControls::LengthGroup* own = fromPage(&SequencerPageControls::GroupSeq)) {
        return own;
    }
    // The fallback is offered only while panel 99 is attached; otherwise null tells the caller
    // there is no length group.
    return surface_.panel(kSequenceLengthPanel) ? &panelLength_ : nullptr;
}

void EditorPanelsSurface::SequencerShare::PanelLength::Par_SetValue_SeqLen(
    std::int64_t index, std::int64_t value, bool send)
{
    // Looked up on every call, so a detached or deleted panel 99 simply drops the value.
    if (Group_Class* length = surface_.panel(kSequenceLengthPanel)) {
        length->Par_SetValue_SeqLen(index, value, send);
    }
}
