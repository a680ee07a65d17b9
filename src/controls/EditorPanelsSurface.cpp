#include "controls/EditorPanelsSurface.h"

#include "controls/EditACon.h"
#include "controls/EnvClass.h"
#include "controls/Group_Class.h"
#include "controls/OLEDClass.h"
#include "controls/TopFrame.h"
#include "model/ProgramImageCheck.h"
#include "model/TZ_program.h"

#include <QString>

void EditorPanelsSurface::attachTopFrame(TopFrame* frame)
{
    frame_ = frame;
    for (const std::int64_t number : EditorSurface::kTopFramePanels) {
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
    return found == panels_.end() ? nullptr : found->second.data();
}

TopFrame* EditorPanelsSurface::topFrame() const
{
    return frame_.data();
}

void EditorPanelsSurface::attachVoicePage(EditACon* page)
{
    voicePage_ = page;
    for (const std::int64_t number : EditorSurface::kVoicePanels) {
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
    if (EnvClass* target = voicePage_->EnvA(graph)) {
        target->SetValue(stage, value);
    }
}

void EditorPanelsSurface::reloadEnvelope(std::int64_t graph)
{
    if (!voicePage_) {
        return;
    }
    if (graph == EditACon::kAmplifierGroup) {
        voicePage_->SetEnvelopesVCA();
    } else if (graph == EditACon::kFilterGroup) {
        voicePage_->SetEnvelopesFLT();
    }
}

bool EditorPanelsSurface::isPanelVisible(std::int64_t number)
{
    const Group_Class* shown = panel(number);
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
            if (byte < ProgramImageCheck::kLowestNameByte || byte > ProgramImageCheck::kHighestNameByte) {
                c = '?';
            }
        }
        frame_->OLED()->setLCD(QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size())),
            QString::fromLatin1(category.data(), static_cast<qsizetype>(category.size())),
            QString::fromLatin1(location.data(), static_cast<qsizetype>(location.size())));
    }
}

void EditorPanelsSurface::drawSequencerSwitch()
{
    if (Group_Class* playSwitch = panel(Group_Class::kSequencerGroup)) {
        playSwitch->seq_draw_onoff(0, true);
    }
}

void EditorPanelsSurface::displaySequenceLength(const TZ_program& program)
{
    Group_Class* length = panel(kSequenceLengthPanel);
    if (!length) {
        return;
    }
    const TZ_program::Image& image = program.image();
    length->Par_SetValue_SeqLen(kSequenceLengthByte, image.at(static_cast<std::size_t>(kSequenceLengthByte)), false);
}
