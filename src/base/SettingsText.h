#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text form of the settings and preferences files: one value a line,
// numbers in decimal. Reading is lenient, because the
// files are plain text a user may have edited: a line that does not hold a
// number reads 0, and nothing read here ever fails.
namespace SettingsText {

// The number the line begins with (after any blanks), truncated toward zero;
// 0 when it begins with none. "5.9" gives 5, "-2.25" gives -2, "q7" gives 0.
// A number too large for 64 bits gives the nearest 64-bit value.
std::int64_t leadingNumber(std::string_view line);

// True when the line begins with a number (after any blanks) or is blank;
// false when it holds something else, which leadingNumber reads as 0.
bool readsAsNumber(std::string_view line);

// How the lines of a file end; the last line needs no ending either way.
enum class LineEnds {
    // "\n" or "\r\n"; any other carriage return is text. An empty file is
    // one empty line, as a line-by-line reader sees it. The main settings
    // and preferences files.
    Newline,
    // "\r\n", "\n" or a lone "\r", whichever system wrote the file; an empty
    // file has no lines, so it sets nothing, as a missing one. The MIDI
    // settings file.
    AnyBreak,
};

// The lines of a file, from line 0.
std::vector<std::string> splitLines(const QByteArray& content, LineEnds ends = LineEnds::Newline);

// Each line followed by "\n".
QByteArray joinLines(const std::vector<std::string>& lines);

} // namespace SettingsText
