/*
 * Starts the editor, checks its main window, then closes the window and quits the loop.
 */
#include "app/EditorStartup.h"

#include <QMainWindow>
#include <QTimer>
#include <QApplication>
#include <gtest/gtest.h>

TEST(EditorStartup, ShowsTheMainWindowAndQuitsCleanly)
{
    auto window = EditorStartup::startEditor();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Vovaze AS-1 Editor");
    EXPECT_TRUE(window->isVisible());

    // The timer fires only once exec runs, so closing and quitting happen inside the event loop.
    QTimer::singleShot(0, [&] { window->close(); QApplication::quit(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}
