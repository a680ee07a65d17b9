/*
 * Checks that an exception thrown inside HandlerGuard::run makes that call return false and writes
 * one stderr line naming the handler and the message, while the next guarded handler still runs.
 */
#include "platform/HandlerGuard.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(HandlerGuard, AnExceptionEndsOnlyItsHandlerAndIsReportedInOneLine)
{
    testing::internal::CaptureStderr();
    int after = 0;
    const bool ok = HandlerGuard::run("TimerPrgReq_Action", [] { throw std::runtime_error("index out of range"); });
    const bool next = HandlerGuard::run("next", [&] { after = 1; });
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(ok);
    EXPECT_TRUE(next);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(err, "as1-editor: TimerPrgReq_Action failed: index out of range\n");
}
