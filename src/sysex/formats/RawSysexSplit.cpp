#include "sysex/formats/RawSysexSplit.h"

#include "sysex/formats/SysexLayout.h"

namespace RawSysexSplit {

std::vector<std::string> split(std::string_view content)
{
    constexpr char kStart = static_cast<char>(SysexLayout::kSysexStart);
    constexpr char kEnd = static_cast<char>(SysexLayout::kSysexEnd);
    std::vector<std::string> messages;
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
        messages.emplace_back(content.substr(first, last - first + 1));
        pos = last + 1;
    }
    return messages;
}

} // namespace RawSysexSplit
