#pragma once

#include "model/EditorSurfaceLink.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

// An editor surface that writes down every request as one line of text, in
// order, so a test reads exactly what the model asked the screen to do.
//
// Lines: "refresh <panel>", "panel <panel> <index>=<value>",
// "control <index>=<value>", "envelope <graph> stage <stage>=<value>",
// "reload envelope <graph>", "program <name>|<category>|<location>",
// "sequencer switch", "sequencer", "step <step>", "slew <step>",
// "sequence length".
class RecordingEditorSurface : public EditorSurfaceLink {
public:
    RecordingEditorSurface();
    ~RecordingEditorSurface() override;
    RecordingEditorSurface(const RecordingEditorSurface&) = delete;
    RecordingEditorSurface& operator=(const RecordingEditorSurface&) = delete;

    // Every panel of the voice page and the top frame, unless hidden here.
    std::set<std::int64_t> hidden;
    // Runs with each line as it is recorded (a test may throw from it).
    std::function<void(const std::string&)> onRequest;

    std::vector<std::string> lines;
    // The lines that start with the prefix, in order.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const;

    bool isPanelVisible(std::int64_t panel) override;
    void refreshPanel(std::int64_t panel) override;
    void showPanelValue(std::int64_t panel, std::int64_t index, std::int64_t value) override;
    void showParameterValue(std::int64_t index, std::int64_t value) override;
    void moveEnvelopePoint(std::int64_t graph, std::int64_t stage, std::int64_t value) override;
    void reloadEnvelope(std::int64_t graph) override;
    void showProgram(const std::string& name, const std::string& category, const std::string& location) override;
    void drawSequencerSwitch() override;
    void updateSequencer(const TZ_program& program) override;
    void updateSequencerStep(const TZ_program& program, std::int64_t step) override;
    void updateSequencerSlew(const TZ_program& program, std::int64_t step) override;
    void displaySequenceLength(const TZ_program& program) override;

private:
    void record(std::string line);

    EditorSurfaceLink* previous_;
};
