#include "TestEnvironment.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

// Drawn output is compared across machines only if the screen and the font
// are the ones the harness promises.
TEST(TestEnvironment, OffscreenScreenAndFontAreFixed)
{
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->geometry().size(), QSize(TestEnvironment::kScreenWidth, TestEnvironment::kScreenHeight));

    const QFontInfo info(QApplication::font());
    EXPECT_EQ(info.family(), TestEnvironment::kFontFamily);
    EXPECT_EQ(info.pixelSize(), TestEnvironment::kFontPixelSize);
}
