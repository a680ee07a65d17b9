#pragma once

#include "FakeTickClock.h"
#include "PerformanceTestFixture.h"
#include "ScriptedPrompts.h"

#include <QPoint>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class PadControl;

// The X-Y pad on the real road of a knob turn: the parameter controls
// connected and defined as start-up makes them, the edit buffer initialised,
// the generator engine's menu going to scripted prompts, the macOS back end
// in use (so "Timed reset" starts off) and the timers driven by hand on a
// fake clock. The pad sits in a shown host and has opened.
class PadTest : public PerformanceTest {
public:
    // One NRPN as the instrument receives it: (byte's number, value).
    using Nrpn = std::pair<int, int>;

protected:
    PadTest();
    ~PadTest() override;

    // Every NRPN sent since the last clear, in order; fails the test when
    // anything else was sent.
    std::vector<Nrpn> sentNrpns() const;
    static int stored(std::int64_t byte);

    void pressPad(QPoint at);
    void dragPad(QPoint at);
    // A wheel turn over a child of the pad, one notch up (-1) or down (1),
    // or sideways only (0).
    static void wheel(QWidget& widget, int notches, bool sideways = false);
    void click(QWidget& widget);

    FakeTickClock clock { 0 };
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<QWidget> host;
    PadControl* pad = nullptr;
};
