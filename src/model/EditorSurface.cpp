/*
 * Gives EditorSurface its base behaviour, in which no panel reports visible and every drawing call
 * returns at once. It also defines the slot that answers with such an object until one is
 * installed, and the two static panel-number tests.
 */
#include "model/EditorSurface.h"

#include <algorithm>

namespace {

// Panels of the voice page beyond the refreshed ones: the key-zone panel and
// the sequencer steps' panel, which have no members to refresh.
constexpr std::int64_t kKeyZonePanel = 21;
constexpr std::int64_t kSequencerStepPanel = 22;

} // namespace

// The null object is built on first use from EditorSurface itself, so any call made before
// start-up installs a surface reaches these no-ops.
Slot<EditorSurface> EditorSurface::slot { "EditorSurface::slot", Hooks::setAtStartUp,
    Slots::nullObject<EditorSurface> };

bool EditorSurface::isPanelVisible(std::int64_t)
{
    return false;
}
void EditorSurface::refreshPanel(std::int64_t) { }
void EditorSurface::showPanelValue(std::int64_t, std::int64_t, std::int64_t) { }
void EditorSurface::showParameterValue(std::int64_t, std::int64_t) { }
void EditorSurface::moveEnvelopePoint(std::int64_t, std::int64_t, std::int64_t) { }
void EditorSurface::reloadEnvelope(std::int64_t) { }
void EditorSurface::showProgram(const std::string&, const std::string&, const std::string&) { }
void EditorSurface::drawSequencerSwitch() { }
void EditorSurface::updateSequencer(const TZ_program&) { }
void EditorSurface::updateSequencerStep(const TZ_program&, std::int64_t) { }
void EditorSurface::updateSequencerSlew(const TZ_program&, std::int64_t) { }
void EditorSurface::displaySequenceLength(const TZ_program&) { }

bool EditorSurface::isVoicePanel(std::int64_t panel)
{
    // Panels 21 and 22 count as voice panels even though they are not in kVoicePanels.
    return std::find(kVoicePanels.begin(), kVoicePanels.end(), panel) != kVoicePanels.end() || panel == kKeyZonePanel
        || panel == kSequencerStepPanel;
}

bool EditorSurface::isTopFramePanel(std::int64_t panel)
{
    return std::find(kTopFramePanels.begin(), kTopFramePanels.end(), panel) != kTopFramePanels.end();
}
