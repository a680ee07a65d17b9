/*
 * Handles the text of settings files. leadingNumber reads the integer that starts a line,
 * readsAsNumber says whether a line starts like one, and splitLines and joinLines convert between
 * a file's bytes and its lines, each ending in "\n".
 */
#include "app/shared/SettingsText.h"

#include <limits>

namespace SettingsText {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Skips spaces and tabs, takes one optional sign, then reads digits and stops at the first other
// character. For example, "  -12.7x" gives -12, and a line with no digits gives 0.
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
        // Saturates: once another digit would pass 2^63, the magnitude is pinned at 2^63. For
        // example, "-9223372036854775808" still comes out exact, and twenty nines give the int64
        // maximum.
        if (magnitude > (kLargest + 1 - digit) / 10) {
            magnitude = kLargest + 1;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    // A magnitude up to kLargest negates safely; 2^63 cannot be cast, so it maps straight to the
    // minimum.
    if (negative)
        return magnitude > kLargest ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    return magnitude > kLargest ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(magnitude);
}

bool readsAsNumber(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    // An empty or blank line counts as a number; leadingNumber reads it as 0.
    if (i == line.size())
        return true;
    if (line[i] == '-' || line[i] == '+')
        ++i;
    // A lone sign, or any other first character, is not a number.
    return i < line.size() && isDigit(line[i]);
}

std::vector<std::string> splitLines(const QByteArray& content)
{
    std::vector<std::string> lines;
    std::string_view rest(content.constData(), static_cast<std::size_t>(content.size()));
    while (true) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Only a "\r" right before a "\n" is dropped; a last line with no "\n" keeps any trailing
        // "\r".
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
        // A final "\n" adds no empty line, so "a\nb\n" gives two lines, while empty content gives
        // one empty line.
        if (rest.empty())
            break;
    }
    return lines;
}

QByteArray joinLines(const std::vector<std::string>& lines)
{
    QByteArray content;
    for (const std::string& line : lines) {
        content.append(line.data(), static_cast<qsizetype>(line.size()));
        // Every line gets a "\n", so joining split content adds a final newline where one was
        // missing and turns "\r\n" into "\n".
        content.append('\n');
    }
    return content;
}

} // namespace SettingsText
