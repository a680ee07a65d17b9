// The phantom banks window as a user opens it in the running editor: the
// collection of a first start, shown through the main window's File menu,
// once the panel has filled the window, in each of its two views.
#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"
#include "phantom/PhanSnd.h"
#include "phantom/Phantom_control.h"
#include "widgets/ZubBut.h"

#include <QAction>
#include <QTest>

namespace {

class PhantomWindowRender : public MainWindowRender {
protected:
    PhanSndWindow& openWindow()
    {
        EditXWindow& window = startEditor();
        passSplash(window);
        window.menuItem(u"FilePhantomBanks")->trigger();
        EXPECT_TRUE(PhanSndWindow::exists());
        PhanSndWindow& phantom = PhanSnd();
        shown(phantom);
        passTime(PhanSndWindow::kFillMs);
        return phantom;
    }
};

TEST_F(PhantomWindowRender, ThePhantomViewLooksAsStored)
{
    PhanSndWindow& window = openWindow();
    EXPECT_TRUE(RenderComparison::matchesStored(shown(window), QStringLiteral("phantom-window-phantom-view")));
}

TEST_F(PhantomWindowRender, TheFactoryViewLooksAsStored)
{
    PhanSndWindow& window = openWindow();
    QTest::mouseClick(&window.PCON().But_Factory(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    EXPECT_TRUE(RenderComparison::matchesStored(shown(window), QStringLiteral("phantom-window-factory-view")));
}

} // namespace
