#pragma once

#include "FakeTickClock.h"
#include "GeneratorPagesTestFixture.h"

#include <QPoint>
#include <cstdint>
#include <utility>
#include <vector>

class PatchMakerWindow;
class QWidget;

// The generator fixture with what the patch maker adds: the knob film for its
// value controls, the editor showing the edit buffer, the wheel stepping by
// one and knobs dragged vertically, and the window's timer on a fake clock.
class PatchMakerTest : public GeneratorPagesTest {
protected:
    using Nrpn = std::pair<int, int>;

    PatchMakerTest();
    ~PatchMakerTest() override;

    // The window, made and opened.
    static PatchMakerWindow& window();
    // Moves the fake clock on and fires the timers due by then.
    void passTime(int milliseconds);

    // The NRPN changes (number, value) sent after the last complete SysEx
    // message, or since the last clear when there is none.
    std::vector<Nrpn> nrpnsAfterLastDump() const;

    static void rightPress(QWidget& widget, QPoint at);
    static void drag(QWidget& widget, QPoint to);
    // One notch; positive steps down.
    static bool wheel(QWidget& widget, QPoint at, int notches);

    FakeTickClock clock;
};
