#include "TestEnvironment.h"
#include "platform/widgets/PixelFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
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

// The machine's own fonts, style and scaling never reach a picture: only the
// fonts the scripts install, whatever else the machine has, and a family that
// is not there falls back to the one the controls draw with.
TEST(TestEnvironment, StyleScalingAndFontsAreTheTestsOwn)
{
    EXPECT_EQ(QApplication::style()->name(), QString(TestEnvironment::kStyle).toLower());
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);

    // Qt lists its three generic families beside the fonts.
    QStringList families = QFontDatabase::families();
    families.sort();
    EXPECT_EQ(
        families.join(", ").toStdString(), "DejaVu Sans, DejaVu Sans Mono, DejaVu Serif, Monospace, Sans Serif, Serif");
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("System"))).family(), TestEnvironment::kFontFamily);
    EXPECT_EQ(PixelFont::systemFamily(), TestEnvironment::kFontFamily);
}
