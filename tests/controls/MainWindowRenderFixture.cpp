#include "MainWindowRenderFixture.h"

#include "RenderComparison.h"
#include "SynthOnMidiWorld.h"
#include "app/EditorStartup.h"
#include "editor/EditXWindow.h"
#include "shell/OneShotTimer.h"

MainWindowRender::MainWindowRender()
    : world(SynthOnMidiWorld::install())
{
    OneShotTimer::driveByHand(true);
}

MainWindowRender::~MainWindowRender()
{
    EditXWindow::discard();
    OneShotTimer::driveByHand(false);
}

EditXWindow& MainWindowRender::startEditor()
{
    return EditorStartup::startEditor(steps);
}

void MainWindowRender::passSplash(EditXWindow& window, const std::function<void()>& eachStep)
{
    // The splash closes after a few seconds; a bound keeps a splash that
    // never closes from hanging the test.
    constexpr std::int64_t kLongestSplashMs = 20000;
    for (std::int64_t waited = 0; window.ON_Intro && waited < kLongestSplashMs; ++waited)
        passTime(1, eachStep);
    ASSERT_FALSE(window.ON_Intro) << "the splash never closed";
}

void MainWindowRender::passTime(std::int64_t milliseconds, const std::function<void()>& eachStep)
{
    for (std::int64_t step = 0; step < milliseconds; ++step) {
        clock.advance(1);
        OneShotTimer::fireDue();
        if (eachStep)
            eachStep();
    }
}

QImage MainWindowRender::shown(QWidget& window)
{
    return RenderComparison::shownPicture(window);
}
