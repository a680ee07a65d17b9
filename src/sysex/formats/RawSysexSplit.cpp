/*
 * Scans raw bytes for F0...F7 runs. forEachMessage hands each run to a callback as a view, and
 * split copies each run into its own string.
 */
#include "sysex/formats/RawSysexSplit.h"

#include "sysex/formats/SysexLayout.h"

namespace RawSysexSplit {

void forEachMessage(std::string_view content, const std::function<void(std::string_view message)>& take)
{
    constexpr char kStart = static_cast<char>(SysexLayout::kSysexStart);
    constexpr char kEnd = static_cast<char>(SysexLayout::kSysexEnd);
    std::size_t pos = 0;
    while (pos < content.size()) {
        const std::size_t first = content.find(kStart, pos);
        if (first == std::string_view::npos) {
            break;
        }
        const std::size_t last = content.find(kEnd, first + 1);
        if (last == std::string_view::npos) {
            break;
        }
        take(content.substr(first, last - first + 1));
        // Scanning resumes after the F7, so an F0 inside the message just handed over never starts
        // another message.
        pos = last + 1;
    }
}

std::vector<std::string> split(std::string_view content)
{
    std::vector<std::string> messages;
    forEachMessage(content, [&messages](std::string_view message) { messages.emplace_back(message); });
    return messages;
}

} // namespace RawSysexSplit
