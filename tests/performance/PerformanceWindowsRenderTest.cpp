#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"
#include "performance/GrandPiano_Class.h"
#include "performance/MousePadWindow.h"
#include "performance/PadControl.h"
#include "performance/VPianoWindow.h"

#include <QEvent>
#include <QLabel>
#include <QTest>

namespace {

using PerformanceWindowsRender = MainWindowRender;

// The cross moved off the centre and held there, as a user plays the pad.
TEST_F(PerformanceWindowsRender, TheXYPadInUseLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    choose(window, u"OptionsXYPad");
    QWidget* shownPad = theOtherShownWindow();
    ASSERT_EQ(shownPad, &MousePad());
    QWidget& pad = MousePad().PadC().P_A_D();
    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(60, 110));
    QTest::mouseMove(&pad, QPoint(48, 126));
    EXPECT_TRUE(RenderComparison::matchesStored(shown(MousePad()), QStringLiteral("x-y-pad")));
}

// A key held down: it is drawn pressed and the window names the note.
TEST_F(PerformanceWindowsRender, TheVirtualPianoWithAKeyHeldLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    choose(window, u"OptionsVPiano");
    QWidget* shownPiano = theOtherShownWindow();
    ASSERT_EQ(shownPiano, &VPiano());
    // The E of the second octave from the left, a white key, low on it.
    const int key = 12 + 4;
    QTest::mousePress(&VPiano().GrandP(), Qt::LeftButton, {},
        QPoint(126 * (key / 12) + GrandPiano_Class::kOffsets[key % 12] + 1, 80));
    EXPECT_TRUE(RenderComparison::matchesStored(shown(VPiano()), QStringLiteral("virtual-piano")));
}

// A window manager that does not activate new windows: the window never
// learns that it became active.
class NoActivation : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowActivate;
    }
};

// Before any click, the labels already name the channel and the velocity.
TEST_F(PerformanceWindowsRender, TheVirtualPianoFirstShownNamesItsChannelAndVelocity)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    NoActivation noActivation;
    choose(window, u"OptionsVPiano");
    VPiano().installEventFilter(&noActivation);
    const QImage picture = shown(VPiano());
    EXPECT_EQ(VPiano().MIDIbox().text(), "Chn. 1");
    EXPECT_EQ(VPiano().LabVol().text(), "Vel.100");
    EXPECT_TRUE(RenderComparison::matchesStored(picture, QStringLiteral("virtual-piano-first-shown")));
}

} // namespace
