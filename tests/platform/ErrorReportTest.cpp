/*
 * Tests ErrorReport::failed, which writes one prefixed line of the form subject, colon, reason,
 * either to standard error or to an installed sink. ErrorLineCapture installs a sink for its
 * lifetime and puts the previous one back, so captures nest. The tests also show that a throwing
 * sink does not reach the caller and that lines written from several threads arrive whole and in
 * order for each thread.
 */
#include "platform/core/ErrorReport.h"

#include "ErrorLineCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

TEST(ErrorReport, WritesOnePrefixedLineToStandardErrorUnlessASinkIsInstalled)
{
    testing::internal::CaptureStderr();
    ErrorReport::failed("\"a.qvm5_bank\" could not be read", "Permission denied");
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(), "as1-editor: \"a.qvm5_bank\" could not be read: Permission denied\n");

    testing::internal::CaptureStderr();
    {
        ErrorLineCapture outer;
        ErrorReport::failed("outer", "first");
        {
            ErrorLineCapture inner;
            ErrorReport::failed("inner", "second");
            // While inner lives, only inner gets lines, so outer never sees "second".
            EXPECT_EQ(inner.lines(), std::vector<std::string> { "as1-editor: inner: second\n" });
        }
        ErrorReport::failed("outer", "third");
        EXPECT_EQ(outer.text(), "as1-editor: outer: first\nas1-editor: outer: third\n");
    }
    ErrorReport::failed("after", "restored");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "as1-editor: after: restored\n");
}

TEST(ErrorReport, AFailingSinkDoesNotReachTheCaller)
{
    const ErrorReport::Sink previous
        = ErrorReport::installSink([](std::string_view) { throw std::runtime_error("sink broken"); });
    EXPECT_NO_THROW(ErrorReport::failed("handler failed", "index out of range"));
    ErrorReport::installSink(previous);
}

TEST(ErrorReport, LinesFromSeveralThreadsArriveWhole)
{
    constexpr int kThreads = 4;
    constexpr int kLines = 500;
    ErrorLineCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int k = 0; k < kLines; ++k)
                ErrorReport::failed("thread " + std::to_string(t), "line " + std::to_string(k));
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    ASSERT_EQ(capture.lines().size(), static_cast<std::size_t>(kThreads * kLines));
    std::vector<int> next(kThreads, 0);
    for (const std::string& line : capture.lines()) {
        // Position 19 is the first character after the prefix and "thread ", and one digit is
        // enough for thread numbers 0 to 3.
        const int t = line.at(19) - '0';
        ASSERT_EQ(line, "as1-editor: thread " + std::to_string(t) + ": line " + std::to_string(next.at(t)) + "\n");
        // Each thread's lines must come in that thread's own order, 0 to 499, however the threads
        // interleave.
        ++next.at(t);
    }
}
