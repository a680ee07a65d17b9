// The main window and the librarian on a 1366 x 768 screen. Made for larger
// screens, each is taller than this one once the window manager adds its
// title bar; the user must still reach every control: the lowest one of
// each page of the main window and of the librarian is brought into view the
// way the window lets a user do it, and must then stand whole inside the
// window and on the screen, with the window and its title bar whole on the
// screen, and take a click at its middle.
#include "MainWindowRenderFixture.h"

#include "base/Preferences_Module.h"
#include "base/WindowState.h"
#include "editor/EditXWindow.h"
#include "librarian/CatBox_Class.h"
#include "librarian/P_BANK.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

// A window manager's title bar and frame, which stand above and below the
// window's own rectangle.
constexpr int kTitleBar = 30;

struct Lowest {
    QWidget* control = nullptr;
    // As much of the control as the panel ever shows, in panel coordinates.
    QRect shown;
};

bool hasVisibleChild(const QWidget& widget)
{
    const auto children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(), [](const QWidget* child) { return child->isVisible(); });
}

// The visible control of the panel that reaches lowest.
Lowest lowestControl(QWidget& panel)
{
    Lowest lowest;
    for (QWidget* child : panel.findChildren<QWidget*>()) {
        if (!child->isVisible() || hasVisibleChild(*child))
            continue;
        const QRect shown = QRect(child->mapTo(&panel, QPoint(0, 0)), child->size()).intersected(panel.rect());
        if (shown.isEmpty())
            continue;
        if (!lowest.control || shown.bottom() > lowest.shown.bottom())
            lowest = { child, shown };
    }
    return lowest;
}

// Where the window scrolls its content, the panel is scrolled as far as
// the control needs.
void scrollTo(QWidget& panel, const QRect& shown)
{
    for (QWidget* up = panel.parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        if (!area || !area->widget())
            continue;
        const QPoint centre = panel.mapTo(area->widget(), shown.center());
        area->ensureVisible(centre.x(), centre.y(), shown.width() / 2 + 1, shown.height() / 2 + 1);
        return;
    }
}

// The part of a rectangle of the panel that the window shows, in window
// coordinates: every widget between them clips it.
QRect seenInWindow(QWidget& panel, const QRect& shown, QWidget& window)
{
    QRect seen(panel.mapTo(&window, shown.topLeft()), shown.size());
    for (QWidget* up = &panel; up && up != &window; up = up->parentWidget())
        seen &= QRect(up->mapTo(&window, QPoint(0, 0)), up->size());
    return seen;
}

// Takes the presses and releases a control receives, so that a click proves
// it is reached without running what the control does.
class ClickCatcher : public QObject {
public:
    explicit ClickCatcher(QWidget& control)
        : control_(control)
    {
        control_.installEventFilter(this);
    }
    ~ClickCatcher() override { control_.removeEventFilter(this); }
    ClickCatcher(const ClickCatcher&) = delete;
    ClickCatcher& operator=(const ClickCatcher&) = delete;

    bool pressed() const { return pressed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed_ = true;
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    QWidget& control_;
    bool pressed_ = false;
};

// The offscreen platform has no window manager; a real one moves a window
// down until its title bar is on the screen, and the window's foot with it.
void placeAsAWindowManagerDoes(QWidget& window)
{
    const int lowestTop = QGuiApplication::primaryScreen()->availableGeometry().top() + kTitleBar;
    if (window.geometry().top() < lowestTop)
        window.setGeometry(window.geometry().translated(0, lowestTop - window.geometry().top()));
}

void expectWholeOnScreen(const QWidget& window)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect place = window.geometry();
    EXPECT_GE(place.top() - kTitleBar, area.top()) << "the title bar runs off the screen's top";
    EXPECT_LE(place.bottom(), area.bottom())
        << "the window runs off the screen's bottom: " << place.height() << " px high";
    EXPECT_GE(place.left(), area.left());
    EXPECT_LE(place.right(), area.right());
}

// The control, scrolled into view where the window scrolls, stands whole in
// the window and on the screen and takes a click at its middle.
void expectReached(QWidget& window, QWidget& panel, const Lowest& control)
{
    scrollTo(panel, control.shown);
    const QRect wanted(panel.mapTo(&window, control.shown.topLeft()), control.shown.size());
    const std::string name = std::string(control.control->metaObject()->className()) + " \""
        + control.control->objectName().toStdString() + "\"";
    EXPECT_EQ(seenInWindow(panel, control.shown, window), wanted)
        << "the control (" << name << ", bottom " << wanted.bottom() << " in the window) is cut by the window's edge";
    const QRect onScreen(window.mapToGlobal(wanted.topLeft()), wanted.size());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(onScreen))
        << "the control (" << name << ") runs off the screen: bottom " << onScreen.bottom();
    ClickCatcher catcher(*control.control);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, wanted.center());
    EXPECT_TRUE(catcher.pressed()) << "a click at the middle of the control (" << name << ") misses it";
}

void expectLowestControlReached(QWidget& window, QWidget& panel, const std::string& what)
{
    SCOPED_TRACE(what);
    const Lowest lowest = lowestControl(panel);
    ASSERT_NE(lowest.control, nullptr) << "no control shown";
    expectReached(window, panel, lowest);
}

struct SavedRectangle {
    const char* name;
    std::int64_t width;
    std::int64_t height;
};

void PrintTo(const SavedRectangle& saved, std::ostream* out)
{
    *out << saved.name;
}

class SmallScreen : public MainWindowRender, public ::testing::WithParamInterface<SavedRectangle> { };

TEST_P(SmallScreen, EveryPageOfTheMainWindowCanBeScrolledToItsLowestControl)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
    Preferences_Module::ED_WIN_W = GetParam().width;
    Preferences_Module::ED_WIN_H = GetParam().height;
    // Leaving the global page asks nothing.
    Declaration_Module::GlbNoShow = 1;
    EditXWindow& window = startEditorAndWaitForTheMenus();
    expectWholeOnScreen(window);
    placeAsAWindowManagerDoes(window);

    const struct {
        const char16_t* command;
        std::int64_t page;
    } pages[]
        = { { u"ParametersOscillators", EditXWindow::kVoice }, { u"ParametersSequencer", EditXWindow::kSequencer },
              { u"ParametersProgramBanks", EditXWindow::kBanks }, { u"mueMainSet", EditXWindow::kGlobal },
              { u"OptionsMorpher", EditXWindow::kMorpher }, { u"OptionsProgramGenetics", EditXWindow::kGenetics } };
    for (const auto& page : pages) {
        choose(window, page.command);
        QWidget* panel = window.page(page.page);
        ASSERT_NE(panel, nullptr);
        shown(window);
        ASSERT_TRUE(panel->isVisible());
        expectLowestControlReached(window, *panel, QString::fromUtf16(page.command).toStdString());
    }
    expectWholeOnScreen(window);
}

INSTANTIATE_TEST_SUITE_P(SavedOrNot, SmallScreen,
    ::testing::Values(SavedRectangle { "NoneSaved", 0, 0 },
        // Kept from a larger screen: too wide and too tall for this one.
        SavedRectangle { "FromALargerScreen", 1600, 1000 },
        // Low enough for the saved size to be used, too high for a title bar.
        SavedRectangle { "JustLowEnough", 1200, 745 }),
    [](const auto& info) { return std::string(info.param.name); });

using SmallScreenLibrarian = MainWindowRender;

TEST_F(SmallScreenLibrarian, TheLibrariansLowestControlIsWithinTheWindow)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    choose(window, u"FileVov208BankManagerLibrarian");
    ASSERT_TRUE(P_BANKExists());
    P_BANKWindow& librarian = P_BANK();
    shown(librarian);
    expectWholeOnScreen(librarian);
    placeAsAWindowManagerDoes(librarian);
    expectLowestControlReached(librarian, librarian, "librarian");
    // The category column keeps its height, whatever the window's: its last
    // box is the lowest control that does not follow the window.
    SCOPED_TRACE("the last category box");
    CatBox_Class& lastBox = *librarian.CatBox(P_BANKWindow::kShownCategoryBoxes - 1);
    expectReached(librarian, librarian, { &lastBox, lastBox.geometry() });
}

} // namespace
