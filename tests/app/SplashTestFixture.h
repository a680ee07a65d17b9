#pragma once

#include "FakeTickClock.h"
#include "ShellTestFixture.h"
#include "SynthOnMidiWorld.h"
#include "app/EditorStartup.h"
#include "app/IntroCon.h"
#include "app/RealStartupSteps.h"
#include "editor/EditXWindow.h"
#include "shell/OneShotTimer.h"

#include <QImage>
#include <cstdint>
#include <vector>

// The editor started on the real road at time 0 of a fake clock, with an
// open MIDI output whose record shows the edit-buffer requests. The window's
// and the panel's timers run only when the test passes time.
class SplashTest : public ShellTest {
protected:
    SplashTest() { OneShotTimer::driveByHand(true); }

    ~SplashTest() override
    {
        EditXWindow::discard();
        OneShotTimer::driveByHand(false);
    }

    EditXWindow& start()
    {
        EditXWindow& window = EditorStartup::startEditor(steps);
        SynthOnMidiWorld::openOutput(*world);
        world->clearRecord();
        return window;
    }

    static IntroCon& panel() { return *dynamic_cast<IntroCon*>(EditX().Intro_Panel()); }

    // Moves the fake clock in 1 ms steps, firing the timers that fall due.
    void passTime(std::int64_t milliseconds)
    {
        for (std::int64_t i = 0; i < milliseconds; ++i) {
            clock.advance(1);
            OneShotTimer::fireDue();
        }
    }

    std::size_t requestsSent() const
    {
        static const std::vector<std::uint8_t> request { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x06,
            0xF7 };
        const std::vector<std::uint8_t> sent = world->sentBytes();
        std::size_t count = 0;
        for (std::size_t at = 0; at + request.size() <= sent.size(); ++at)
            count += std::equal(request.begin(), request.end(), sent.begin() + static_cast<std::ptrdiff_t>(at)) ? 1 : 0;
        return count;
    }

    static bool isParked(const IntroCon& intro)
    {
        return intro.isHidden() && intro.geometry() == QRect(-10000, -1000, 10, 10);
    }

    FakeTickClock clock { 0 };
    RealStartupSteps steps { QStringLiteral(AS1_RESOURCE_DIR) };
};
