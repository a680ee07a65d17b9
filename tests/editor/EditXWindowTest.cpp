#include "editor/EditXWindow.h"
#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "app/shared/Migration_Module.h"
#include "app/shared/Preferences_Module.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString kQuestion = "Are you sure you want to exit?";

class EditXTest : public ::testing::Test {
protected:
    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
};

TEST_F(EditXTest, TheAccessorCreatesOpensAndShowsOneWindow)
{
    EXPECT_FALSE(EditXWindow::exists());
    EditXWindow& window = EditX();
    EXPECT_TRUE(EditXWindow::exists());
    EXPECT_EQ(&EditX(), &window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Vovaze AS-1 Editor");
    EXPECT_EQ(window.minimumSize(), QSize(380, 64));
    EXPECT_EQ(window.maximumSize(), QSize(3000, 1050));
    // No saved rectangle: the first-run width on this 1600-pixel screen, and
    // the height it was made with.
    EXPECT_EQ(window.size(), QSize(1154, 746));

    EditXWindow::discard();
    EXPECT_FALSE(EditXWindow::exists());
    EXPECT_NE(&EditX(), nullptr);
    EXPECT_TRUE(EditXWindow::exists());
}

TEST_F(EditXTest, ItPlacesItselfFromTheSavedRectangleWhenItOpens)
{
    Preferences_Module::ED_WIN_L = 5;
    Preferences_Module::ED_WIN_T = 5;
    Preferences_Module::ED_WIN_W = 1200;
    Preferences_Module::ED_WIN_H = 800;
    EXPECT_EQ(EditX().geometry(), QRect(200, 100, 1200, 800));
}

TEST_F(EditXTest, ItIsFilledWithItsBackgroundColour)
{
    const QImage picture = EditX().grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(0x20, 0x21, 0x24));
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(0x20, 0x21, 0x24));
}

TEST_F(EditXTest, ACloseAsksFirstAndAConfirmedCloseKeepsTheRectangle)
{
    EditXWindow& window = EditX();
    window.setGeometry(30, 40, 1000, 600);

    prompts.expectYesNo(false, kQuestion);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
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

} // namespace
