#include "EditorWindowTest.h"
#include "base/Migration_Module.h"
#include "base/Preferences_Module.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/HeaderCont.h"
#include "model/PageInFront.h"
#include "shell/NotePlayerHooks.h"

#include "model/Declaration_Module.h"

#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>

namespace {

const QString kQuestion = "Are you sure you want to exit?";
const QColor kBackground(0x20, 0x21, 0x24);

using EditX_Window = EditorWindowTest;

TEST_F(EditX_Window, TheAccessorCreatesOpensAndShowsOneWindow)
{
    EXPECT_FALSE(EditXWindow::exists());
    EditXWindow& window = EditX();
    EXPECT_TRUE(EditXWindow::exists());
    EXPECT_EQ(&EditX(), &window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Vovaze AS-1 PatchDesk");
    EXPECT_EQ(window.minimumSize(), QSize(380, 64));
    EXPECT_EQ(window.maximumSize(), QSize(3000, 1050));
    // No saved rectangle: the first-run width on this 1600-pixel screen, and
    // the height it was made with. The content area is the window below its
    // menu bar, and it has the height the pages are laid out for: the
    // window is taller by the bar.
    ASSERT_NE(window.menuWidget(), nullptr);
    const int bar = window.menuWidget()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(window.size(), QSize(1154, 746 + bar));
    EXPECT_EQ(window.menuWidget()->geometry(), QRect(0, 0, 1154, bar));
    QWidget& content = window.surface();
    EXPECT_EQ(QRect(content.mapTo(&window, QPoint(0, 0)), content.size()), QRect(0, bar, 1154, 746));

    EXPECT_TRUE(window.ON_Intro);
    EXPECT_FALSE(window.ON_About);
    EXPECT_FALSE(window.TimerPrgReq().isActive());
    EXPECT_FALSE(window.TimerED().isActive());
    // The splash timer is the open sequence's last step.
    EXPECT_EQ(window.TimerIntr().dueAt(), 200);

    EditXWindow::discard();
    EXPECT_FALSE(EditXWindow::exists());
    EXPECT_NE(&EditX(), nullptr);
    EXPECT_TRUE(EditXWindow::exists());
}

TEST_F(EditX_Window, ItPlacesItselfFromTheSavedRectangleWhenItOpens)
{
    Preferences_Module::ED_WIN_L = 5;
    Preferences_Module::ED_WIN_T = 5;
    Preferences_Module::ED_WIN_W = 1200;
    Preferences_Module::ED_WIN_H = 800;
    EXPECT_EQ(EditX().geometry(), QRect(200, 100, 1200, 800));
}

TEST_F(EditX_Window, ItIsFilledWithItsBackgroundAndTheHeaderStripIsNeverSeen)
{
    EditXWindow& window = EditX();
    HeaderCont& header = window.HeaderC();
    EXPECT_EQ(header.geometry(), QRect(261, -93, 90, 58));
    EXPECT_TRUE(header.isVisible());
    EXPECT_EQ(header.grab().toImage().pixelColor(45, 29), QColor(0x80, 0x00, 0x80));

    const QImage picture = window.grab().toImage();
    ASSERT_EQ(picture.size(), window.size());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_NE(picture.pixelColor(x, y), QColor(0x80, 0x00, 0x80)) << x << ", " << y;
        }
    }
}

TEST_F(EditX_Window, AGrabAtItsPlacedSizeShowsTheTopStripVoicePageAndSidePanels)
{
    EditXWindow& window = EditX();
    Declaration_Module::EVL_EDIT.Display_Sound();
    const QImage picture = window.grab().toImage();
    ASSERT_EQ(picture.size(), window.size());

    // The top strip (22..1132 wide, 112 high) is drawn, not background.
    int drawn = 0;
    for (int y = 0; y < 112; y += 4) {
        for (int x = 22; x < 1132; x += 4)
            drawn += picture.pixelColor(x, y) != kBackground ? 1 : 0;
    }
    EXPECT_GT(drawn, 28 * 277 / 2);
    // And so is the voice page below it.
    int page = 0;
    for (int y = 112; y < 746; y += 4) {
        for (int x = 22; x < 1132; x += 4)
            page += picture.pixelColor(x, y) != kBackground ? 1 : 0;
    }
    EXPECT_GT(page, 159 * 277 / 2);
    // So are both side panels.
    EXPECT_NE(picture.pixelColor(10, 400), kBackground);
    EXPECT_NE(picture.pixelColor(1144, 400), kBackground);
}

TEST_F(EditX_Window, EscLeavesFullScreenAndShowsTheMenuBarButIsNeverHandled)
{
    EditXWindow& window = EditX();
    QMenuBar* bar = window.menuBar();
    const QString esc(QChar(27));

    window.showFullScreen();
    bar->hide();
    ASSERT_TRUE(window.isFullScreen());
    EXPECT_FALSE(window.Event_KeyDown(esc));
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(bar->isVisibleTo(&window));

    // Outside full screen Esc changes nothing but leaves the bar visible.
    bar->hide();
    EXPECT_FALSE(window.Event_KeyDown(esc));
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(bar->isVisibleTo(&window));

    // By the keyboard too.
    window.showFullScreen();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isFullScreen());
}

TEST_F(EditX_Window, KeysGoToTheNotePlayerWhichDecidesWhetherTheyAreHandled)
{
    EditXWindow& window = EditX();
    std::vector<std::string> played;
    NotePlayerHooks::playNoteOn = [&](const std::string& key) {
        played.push_back(key);
        return key == "a";
    };

    struct Case {
        QString key;
        bool handled;
    };
    const std::vector<Case> cases = {
        { "a", true }, { "x", false }, { QString(QChar(1)), false }, // code 1: neither played nor handled
        { QString(), false }, // arrows and modifiers have no text
        { QString(QChar(27)), false }, // Esc belongs to the window
    };
    for (const Case& c : cases)
        EXPECT_EQ(window.Event_KeyDown(c.key), c.handled) << c.key.toStdString();
    EXPECT_EQ(played, (std::vector<std::string> { "a", "x" }));

    // Typed keys take the same road; an arrow plays nothing.
    QTest::keyClick(&window, Qt::Key_A);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(played, (std::vector<std::string> { "a", "x", "a" }));

    NotePlayerHooks::playNoteOn = nullptr;
    EXPECT_FALSE(window.Event_KeyDown("a"));
}

TEST_F(EditX_Window, ACloseAsksOnceAndAConfirmedCloseKeepsTheRectangle)
{
    EditXWindow& window = EditX();
    window.setGeometry(30, 40, 1000, 600);

    prompts.expectYesNo(false, kQuestion);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_EQ(Preferences_Module::ED_WIN_W, 0);

    prompts.expectYesNo(true, kQuestion);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_EQ(Preferences_Module::ED_WIN_L, 30);
    EXPECT_EQ(Preferences_Module::ED_WIN_T, 40);
    EXPECT_EQ(Preferences_Module::ED_WIN_W, 1000);
    EXPECT_EQ(Preferences_Module::ED_WIN_H, 600);

    // Confirmed once: a later close passes without a question.
    window.show();
    EXPECT_TRUE(window.close());
}

TEST_F(EditX_Window, TheOpenSequenceLaysOutShowsTheVoicePageAndArmsTheSplashLast)
{
    std::vector<std::string> events;
    PageRegistry::Page voice;
    voice.panel = [] { return new QWidget; };
    voice.arrange = [&](std::int64_t index) {
        events.push_back("arrange " + std::to_string(index) + " title " + EditX().windowTitle().toStdString()
            + " width " + std::to_string(EditX().width()) + " in front "
            + std::to_string(DI1_FunctionsModule::Display_Type) + " splash "
            + (EditX().TimerIntr().isActive() ? "armed" : "off"));
        DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kVoicePage);
    };
    PageRegistry::add(EditXWindow::kVoice, voice);
    EditXWindow& window = EditX();

    // The first layout finds the voice page visible and arranges it; that
    // arrangement's request is the first page switch, which shows the voice
    // page and arranges it again; the open sequence's own request then finds
    // the voice page in front.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "arrange 0 title Vovaze AS-1 PatchDesk width 1154 in front 0 splash off");
    EXPECT_EQ(events[1], "arrange 0 title Vovaze AS-1 PatchDesk width 1154 in front 2 splash off");
    EXPECT_EQ(DI1_FunctionsModule::Display_Type, DI1_FunctionsModule::kVoicePage);
    EXPECT_TRUE(window.EdP()->isVisible());
    EXPECT_TRUE(window.TimerIntr().isActive());
}

} // namespace
