#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"

// What a user sees first: the window as start-up leaves it, the initial
// program on the voice page, every group with its captions and LEDs.
TEST_F(MainWindowRender, TheWindowAtStartUpLooksAsStored)
{
    EditXWindow& window = startEditor();
    EXPECT_TRUE(RenderComparison::matchesStored(shown(window), QStringLiteral("main-window-at-start-up")));
}
