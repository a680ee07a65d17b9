#include "MainWindowRenderFixture.h"

#include "RenderComparison.h"
#include "SynthOnMidiWorld.h"
#include "app/EditorStartup.h"
#include "editor/EditXWindow.h"
#include "shell/OneShotTimer.h"

MainWindowRender::MainWindowRender()
{
    OneShotTimer::driveByHand(true);
    SynthOnMidiWorld::install();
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

QImage MainWindowRender::shown(EditXWindow& window)
{
    return RenderComparison::shownPicture(window);
}
