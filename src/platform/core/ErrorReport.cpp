#include "platform/core/ErrorReport.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace ErrorReport {

namespace {

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

Sink& installed()
{
    static Sink sink;
    return sink;
}

// One write per line, so lines from two threads never interleave mid-line.
void toStandardError(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

std::string line(std::string_view what, std::string_view why)
{
    std::string text;
    text.reserve(kPrefix.size() + what.size() + why.size() + 3);
    text.append(kPrefix).append(what).append(": ").append(why).append("\n");
    return text;
}

} // namespace

void failed(std::string_view what, std::string_view why) noexcept
{
    try {
        const std::string text = line(what, why);
        std::lock_guard lock(sinkMutex());
        if (installed()) {
            installed()(text);
        } else {
            toStandardError(text);
        }
    } catch (...) {
        // Out of memory or a failing test sink: the line is lost, the caller
        // goes on.
    }
}

Sink installSink(Sink replacement)
{
    std::lock_guard lock(sinkMutex());
    return std::exchange(installed(), std::move(replacement));
}

} // namespace ErrorReport
