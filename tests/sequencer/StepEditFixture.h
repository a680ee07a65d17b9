#pragma once

#include "RecordingSequencerPage.h"
#include "controls/EditorPanelsSurface.h"
#include "platform/midi/MidiWorld.h"

#include <QObject>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The step members on the real parameter-change service: an in-memory MIDI
// world with the output open on MIDI channel 4, the parameter table built,
// the edit buffer initialised and linked to the instrument, the main
// window's editor surface installed with a recording sequencer page
// attached. The page's lines and the messages sent land in one log, a run
// of packets as "sent <bytes>".
class StepEditTest : public ::testing::Test {
public:
    using Bytes = std::vector<std::uint8_t>;

    StepEditTest();
    ~StepEditTest() override;

    // The bytes sent since the last clear, as hex text ("B3 63 02 ...").
    std::string sentText() const;
    void clear();
    static std::uint8_t& at(std::size_t index);
    // The edit buffer with every step byte, the length and the sequencer
    // undo stack set as the test says: all zero unless set.
    static void emptySequence(std::uint8_t lastStep);
    static void tie(std::int64_t first, std::int64_t last);

    MidiWorld* world = nullptr;
    QObject pageOwner;
    RecordingSequencerPage page;
    EditorPanelsSurface surface;
    std::vector<std::string> log;

private:
    EditorSurfaceLink* previous_ = nullptr;
};
