/*
 * Parses and writes the one-value-a-line text of the settings files. splitLines cuts content into
 * lines, leadingNumber and readsAsNumber inspect one line without ever failing, and joinLines
 * writes lines back so that splitLines with Newline ends returns them unchanged.
 */
#include "base/SettingsText.h"

#include <algorithm>
#include <limits>

namespace SettingsText {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::int64_t leadingNumber(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) {
        negative = line[i] == '-';
        ++i;
    }
    // The fraction is dropped, which truncates toward zero on either side.
    constexpr std::uint64_t kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t magnitude = 0;
    for (; i < line.size() && isDigit(line[i]); ++i) {
        const auto digit = static_cast<std::uint64_t>(line[i] - '0');
        // The bound is 2^63 rather than the largest int64, so "-9223372036854775808" still reaches
        // the smallest value; any longer run of digits saturates at 2^63.
        if (magnitude > (kLargest + 1 - digit) / 10) {
            magnitude = kLargest + 1;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (negative)
        return magnitude > kLargest ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    return magnitude > kLargest ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(magnitude);
}

bool readsAsNumber(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    // A blank line reads as 0 and so counts as a number.
    if (i == line.size())
        return true;
    if (line[i] == '-' || line[i] == '+')
        ++i;
    // A sign with no digit after it, such as "-" or "+x", is not a number.
    return i < line.size() && isDigit(line[i]);
}

std::vector<std::string> splitLines(const QByteArray& content, LineEnds ends)
{
    std::vector<std::string> lines;
    const std::string_view text(content.constData(), static_cast<std::size_t>(content.size()));
    // With Newline ends the do-while below still runs once on empty text, giving one empty line.
    if (text.empty() && ends == LineEnds::AnyBreak)
        return lines;
    const char* const breaks = ends == LineEnds::AnyBreak ? "\r\n" : "\n";
    // Each line is copied once, so the work grows with the file's size,
    // however long its lines.
    std::size_t start = 0;
    do {
        // When no break is left, find_first_of gives npos, which min turns into the end of the
        // text.
        const std::size_t end = std::min(text.find_first_of(breaks, start), text.size());
        std::string_view line = text.substr(start, end - start);
        std::size_t next = end + 1;
        // A carriage return just before a newline is part of the line end.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++next;
        else if (end < text.size() && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A final break ends the loop with start equal to the size, so "a\n" gives one line, not
        // two.
        lines.emplace_back(line);
        start = next;
    } while (start < text.size());
    return lines;
}

QByteArray joinLines(const std::vector<std::string>& lines)
{
    QByteArray content;
    for (const std::string& line : lines) {
        content.append(line.data(), static_cast<qsizetype>(line.size()));
        content.append('\n');
    }
    return content;
}

} // namespace SettingsText
