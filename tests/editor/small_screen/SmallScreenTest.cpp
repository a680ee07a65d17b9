// The main window and the librarian on a 1366 x 768 screen. Made for larger
// screens, each is taller than this one once the window manager adds its
// title bar; the user must still reach every control: the lowest one of
// each page of the main window and of the librarian is brought into view the
// way the window lets a user do it, and must then stand whole inside the
// window, with the window and its title bar whole on the screen.
#include "MainWindowRenderFixture.h"

#include "app/shared/Preferences_Module.h"
#include "app/shared/WindowState.h"
#include "editor/EditXWindow.h"
#include "librarian/CatBox_Class.h"
#include "librarian/P_BANK.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>
#include <cstdint>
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

void expectLowestControlReached(QWidget& window, QWidget& panel, const std::string& what)
{
    SCOPED_TRACE(what);
    const Lowest lowest = lowestControl(panel);
    ASSERT_NE(lowest.control, nullptr) << "no control shown";
    scrollTo(panel, lowest.shown);
    const QRect wanted(panel.mapTo(&window, lowest.shown.topLeft()), lowest.shown.size());
    EXPECT_EQ(seenInWindow(panel, lowest.shown, window), wanted)
        << "the lowest control (" << lowest.control->metaObject()->className() << " \""
        << lowest.control->objectName().toStdString() << "\", bottom " << wanted.bottom()
        << " in the window) is cut by the window's edge";
}

struct SavedRectangle {
    const char* name;
    std::int64_t width;
    std::int64_t height;
};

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
    expectLowestControlReached(librarian, librarian, "librarian");
    // The category column's last box, under the bank list's last rows.
    const QRect lastBox(librarian.CatBox(25)->geometry());
    EXPECT_TRUE(librarian.rect().contains(lastBox)) << lastBox.bottom() << " below " << librarian.height();
}

} // namespace
