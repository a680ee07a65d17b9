#include "app/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

void runSomeTurns()
{
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
}

// A window that has a handle but is never put on screen, as one started
// minimized: the call waits no longer than its latest time, and runs once.
TEST(AfterFirstPaint, AWindowNeverOnScreenHoldsTheCallBackOnlyUntilItsLatestTime)
{
    for (const auto latest : { 0ms, 60000ms }) {
        QWidget window;
        window.winId();
        ASSERT_NE(window.windowHandle(), nullptr);
        ASSERT_FALSE(window.windowHandle()->isExposed());
        int calls = 0;
        AfterFirstPaint::arm(
            window, "test call", [&calls] { ++calls; }, latest);
        runSomeTurns();
        EXPECT_EQ(calls, latest == 0ms ? 1 : 0) << latest.count() << " ms";
    }
}

} // namespace
