/*
 * Implements the recording surface. The constructor installs this object in
 * EditorSurfaceLink::slot and keeps what install returned, and the destructor puts that value
 * back, so nested instances restore correctly only when destroyed in reverse order. Each drawing
 * request is formatted into one text line and handed to record, which appends it to lines and then
 * runs onRequest. linesStartingWith filters those lines for assertions.
 */
#include "RecordingEditorSurface.h"

#include <string>

RecordingEditorSurface::RecordingEditorSurface()
    : previous_(EditorSurfaceLink::slot.install(this))
{
}

RecordingEditorSurface::~RecordingEditorSurface()
{
    EditorSurfaceLink::slot.install(previous_);
}

std::vector<std::string> RecordingEditorSurface::linesStartingWith(const std::string& prefix) const
{
    std::vector<std::string> result;
    for (const std::string& line : lines) {
        // rfind with a start position of 0 can only match at position 0, so this is a prefix test.
        // An empty prefix matches every line.
        if (line.rfind(prefix, 0) == 0) {
            result.push_back(line);
        }
    }
    return result;
}

void RecordingEditorSurface::record(std::string line)
{
    // The line is stored before onRequest runs, so when a test throws from onRequest, the request
    // that failed is still in lines.
    lines.push_back(line);
    if (onRequest) {
        onRequest(line);
    }
}

bool RecordingEditorSurface::isPanelVisible(std::int64_t panel)
{
    // A panel is visible only if it belongs to the voice page or the top frame and the test has
    // not listed it in hidden.
    return (isVoicePanel(panel) || isTopFramePanel(panel)) && hidden.count(panel) == 0;
}

void RecordingEditorSurface::refreshPanel(std::int64_t panel)
{
    record("refresh " + std::to_string(panel));
}

void RecordingEditorSurface::showPanelValue(std::int64_t panel, std::int64_t index, std::int64_t value)
{
    record("panel " + std::to_string(panel) + " " + std::to_string(index) + "=" + std::to_string(value));
}

void RecordingEditorSurface::showParameterValue(std::int64_t index, std::int64_t value)
{
    record("control " + std::to_string(index) + "=" + std::to_string(value));
}

void RecordingEditorSurface::moveEnvelopePoint(std::int64_t graph, std::int64_t stage, std::int64_t value)
{
    record("envelope " + std::to_string(graph) + " stage " + std::to_string(stage) + "=" + std::to_string(value));
}

void RecordingEditorSurface::reloadEnvelope(std::int64_t graph)
{
    record("reload envelope " + std::to_string(graph));
}

void RecordingEditorSurface::showProgram(
    const std::string& name, const std::string& category, const std::string& location)
{
    record("program " + name + "|" + category + "|" + location);
}

void RecordingEditorSurface::drawSequencerSwitch()
{
    record("sequencer switch");
}

void RecordingEditorSurface::updateSequencer(const TZ_program&)
{
    record("sequencer");
}

void RecordingEditorSurface::updateSequencerStep(const TZ_program&, std::int64_t step)
{
    record("step " + std::to_string(step));
}

void RecordingEditorSurface::updateSequencerSlew(const TZ_program&, std::int64_t step)
{
    record("slew " + std::to_string(step));
}

void RecordingEditorSurface::displaySequenceLength(const TZ_program&)
{
    record("sequence length");
}
