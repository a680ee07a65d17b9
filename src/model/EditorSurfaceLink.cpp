/*
 * Gives EditorSurfaceLink its do-nothing behaviour: isPanelVisible answers false and each drawing
 * call returns at once, so a model driven before start-up installs a window draws nothing. It also
 * defines the slot and the panel-number tests.
 */
#include "model/EditorSurfaceLink.h"

#include <algorithm>

namespace {

// Panels of the voice page beyond the refreshed ones: the key-zone panel and
// the sequencer steps' panel, which have no members to refresh.
constexpr std::int64_t kKeyZonePanel = 21;
constexpr std::int64_t kSequencerStepPanel = 22;

} // namespace

// Until start-up installs a surface, current() returns a default-constructed EditorSurfaceLink
// made on first use.
Slot<EditorSurfaceLink> EditorSurfaceLink::slot { "EditorSurfaceLink::slot", Hooks::setAtStartUp,
    Slots::nullObject<EditorSurfaceLink> };

bool EditorSurfaceLink::isPanelVisible(std::int64_t)
{
    return false;
}
void EditorSurfaceLink::refreshPanel(std::int64_t) { }
void EditorSurfaceLink::showPanelValue(std::int64_t, std::int64_t, std::int64_t) { }
void EditorSurfaceLink::showParameterValue(std::int64_t, std::int64_t) { }
void EditorSurfaceLink::moveEnvelopePoint(std::int64_t, std::int64_t, std::int64_t) { }
void EditorSurfaceLink::reloadEnvelope(std::int64_t) { }
void EditorSurfaceLink::showProgram(const std::string&, const std::string&, const std::string&) { }
void EditorSurfaceLink::drawSequencerSwitch() { }
void EditorSurfaceLink::updateSequencer(const TZ_program&) { }
void EditorSurfaceLink::updateSequencerStep(const TZ_program&, std::int64_t) { }
void EditorSurfaceLink::updateSequencerSlew(const TZ_program&, std::int64_t) { }
void EditorSurfaceLink::displaySequenceLength(const TZ_program&) { }

bool EditorSurfaceLink::isVoicePanel(std::int64_t panel)
{
    // For example, 16 is in kVoicePanels and 21 is added here, so both are true; 15 is only in
    // kTopFramePanels, so it is false.
    return std::find(kVoicePanels.begin(), kVoicePanels.end(), panel) != kVoicePanels.end() || panel == kKeyZonePanel
        || panel == kSequencerStepPanel;
}

bool EditorSurfaceLink::isTopFramePanel(std::int64_t panel)
{
    return std::find(kTopFramePanels.begin(), kTopFramePanels.end(), panel) != kTopFramePanels.end();
}
