#pragma once

#include "platform/FileWriteResult.h"

#include <QByteArray>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The main settings file "kolvantr.ini": the three port positions, the
// editor's MIDI channel and the note velocity, one value a line. Read once at
// start-up, written once at quit, always whole.
class MainSettingsFile {
public:
    static constexpr const char* kFileName = "kolvantr.ini";

    // Lines, from 0. Lines 0 and 1 hold text the editor keeps but does not
    // read; the lines between the values are empty.
    static constexpr std::size_t kKeptLines = 2;
    static constexpr std::size_t kInNumberLine = 2;
    static constexpr std::size_t kOutNumberLine = 3;
    static constexpr std::size_t kKbdNumberLine = 4;
    static constexpr std::size_t kChannelLine = 29;
    static constexpr std::size_t kVelocityLine = 32;
    static constexpr std::size_t kLineCount = 49;

    // The line buffer's size; later lines of a longer file are not kept.
    static constexpr std::size_t kBufferLines = 101;

    // Channels the editor sends on, counted from 0.
    static constexpr std::int64_t kLowestChannel = 0;
    static constexpr std::int64_t kHighestChannel = 15;
    // A velocity outside the note range keeps the start-up value.
    static constexpr std::int64_t kHighestVelocity = 127;

    // Keeps the file's first lines in the line buffer and sets the values from
    // their lines. A line the file does not have leaves its value as it is; a
    // line that holds no number reads 0; a channel outside 0..15 keeps the
    // current channel.
    static void apply(const QByteArray& content);

    // The file's content from the values: exactly kLineCount lines, the kept
    // lines first.
    static QByteArray compose();

    // The first value line (from 0) that holds something other than a
    // number; none when every value line the file has reads.
    static std::optional<std::size_t> unreadableLine(const QByteArray& content);
};

namespace Declarations {

// The main settings file's line buffer: reading stores the file's lines here
// and writing copies lines 0 and 1 back into the file.
inline std::array<std::string, MainSettingsFile::kBufferLines> ssA;

} // namespace Declarations

namespace Declaration_Module {

// "kolvantr.ini".
std::string INI_File_Name();

// "R" reads the main settings file into the values, "W" writes them into it
// atomically, any other mode does nothing. Reading never fails: a missing,
// unreadable or damaged file leaves every value as it was; one that could not
// be read is then not written over. The result tells whether a write
// succeeded.
FileWriteResult ReadWriteIni(std::string_view mode);

} // namespace Declaration_Module
