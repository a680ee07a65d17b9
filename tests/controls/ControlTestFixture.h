#pragma once

#include "ScriptedPrompts.h"
#include "controls/ZubVirCont.h"
#include "platform/midi/MidiWorld.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One NRPN change as the instrument receives it.
using Nrpn = std::pair<int, int>;

// The parameter controls on the real road of an edit: the controls
// connected, the shared backgrounds and the knob film strip made as start-up
// makes them, the parameter table built from the definitions, the edit
// buffer initialised, and an in-memory MIDI world with the output open whose
// record shows every NRPN sent. Prompts are scripted: a value menu a test
// does not expect fails it.
class ControlTest : public ::testing::Test {
public:
    ControlTest();
    ~ControlTest() override;

    static ZubVirCont& control(std::int64_t index);
    // Every NRPN sent so far, in order.
    std::vector<Nrpn> sentNrpns() const;
    void clearSent();
    // The edit buffer's byte.
    static int stored(std::int64_t index);

    // A clear copy of a control's face.
    static QImage face(const ZubVirCont& control) { return control.ImageX.copy(); }
    // The positions where two pictures of one size differ.
    static std::vector<QPoint> differingPixels(const QImage& a, const QImage& b);
    // Whether every pixel of `area` is the same in both pictures.
    static bool sameIn(const QImage& a, const QImage& b, const QRect& area);

    MidiWorld* world = nullptr;
    std::unique_ptr<ScriptedPrompts> prompts;
    // The Edit menu's undo texts, in order.
    std::vector<std::string> undoCaptions;
};
