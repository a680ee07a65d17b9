#pragma once

#include <QByteArray>
#include <cstddef>
#include <optional>

// The layout of the preferences file "di1asrf.ini": 34 lines of plain text,
// one value a line. It carries the colour slots and the control preferences
// of Pref_Module and the main window's rectangle of Preferences_Module.
class PreferencesFile {
public:
    static constexpr const char* kFileName = "di1asrf.ini";

    // Lines, from 0.
    static constexpr std::size_t kFirstColorLine = 0; // colour slots 0..5
    static constexpr std::size_t kColorLines = 6;
    static constexpr std::size_t kFirstControlLine = 6; // Pref_Control 0..20
    static constexpr std::size_t kFirstUnusedLine = 27; // 27..29 are empty
    static constexpr std::size_t kWindowLeftLine = 30;
    static constexpr std::size_t kWindowTopLine = 31;
    static constexpr std::size_t kWindowWidthLine = 32;
    static constexpr std::size_t kWindowHeightLine = 33;
    static constexpr std::size_t kLineCount = 34;

    // Sets the values from the file's content. A line the file does not have
    // leaves its value as it is, so a short or empty file keeps the start-up
    // defaults (the wheel keeps working) and a first-run window rectangle of
    // zeros; a line that holds no number reads 0. Lines after the last one
    // used are ignored.
    static void apply(const QByteArray& content);

    // The file's content from the values: exactly kLineCount lines.
    static QByteArray compose();

    // The first number line (from 0) that holds something other than a
    // number; none when every one the file has reads.
    static std::optional<std::size_t> unreadableLine(const QByteArray& content);
};
