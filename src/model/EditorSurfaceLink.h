#pragma once

#include "model/Hook.h"

#include <array>
#include <cstdint>
#include <string>

class TZ_program;

// The screen as the program model sees it: the voice page's group panels and
// envelope graphs, the top frame's panels and program display, and the
// sequencer page. The model only stores values and says what changed; the
// panels behind this interface draw. Every refresh goes from the program to
// the screen, and nothing here sends MIDI.
//
// This base class is an editor with nothing on screen: no panel is visible
// and every drawing request is a no-op. The windows derive from it and take
// over their share; start-up installs the result.
class EditorSurfaceLink {
public:
    // Envelope graphs of the voice page, numbered by their group.
    static constexpr std::int64_t kAmplifierEnvelope = 3;
    static constexpr std::int64_t kFilterEnvelope = 12;
    // Panel numbers in the order a whole-program display refreshes them: the
    // voice page's, then the top frame's.
    static constexpr std::array<std::int64_t, 15> kVoicePanels = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16 };
    static constexpr std::array<std::int64_t, 4> kTopFramePanels = { 17, 18, 19, 15 };

    virtual ~EditorSurfaceLink() = default;

    // Whether panel n exists and is shown; false for any number without a
    // panel.
    virtual bool isPanelVisible(std::int64_t panel);
    // Every member control of the panel shows the edit buffer's byte with its
    // value text, then the panel repaints.
    virtual void refreshPanel(std::int64_t panel);
    // The control of descriptor index, which already holds value, repaints
    // its rectangle inside panel n.
    virtual void showPanelValue(std::int64_t panel, std::int64_t index, std::int64_t value);
    // The control of descriptor index, which already holds value and its
    // text, repaints itself (controls of kind -1 hold data only).
    virtual void showParameterValue(std::int64_t index, std::int64_t value);

    // One point of an envelope graph moves: stage 0 attack, 1 decay,
    // 2 sustain, 3 release.
    virtual void moveEnvelopePoint(std::int64_t graph, std::int64_t stage, std::int64_t value);
    // An envelope graph reloads all its points from the edit buffer.
    virtual void reloadEnvelope(std::int64_t graph);

    // The program display shows a name (it trims the blanks itself), a
    // category text and a location text.
    virtual void showProgram(const std::string& name, const std::string& category, const std::string& location);
    // The top frame's sequencer switch shows the current on/off state.
    virtual void drawSequencerSwitch();

    // The sequencer page redraws from the program given: all of it, one
    // note (with its ties), one slew cell, or the sequence length.
    virtual void updateSequencer(const TZ_program& program);
    virtual void updateSequencerStep(const TZ_program& program, std::int64_t step);
    virtual void updateSequencerSlew(const TZ_program& program, std::int64_t step);
    virtual void displaySequenceLength(const TZ_program& program);

    // The surface in use: the one installed last, or an editor with nothing
    // on screen.
    static Slot<EditorSurfaceLink> slot;

    // True for the panel numbers the voice page has.
    static bool isVoicePanel(std::int64_t panel);
    // True for the panel numbers the top frame has.
    static bool isTopFramePanel(std::int64_t panel);
};
