#pragma once

#include "platform/FileWriteResult.h"

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The MIDI settings file "zubdsipas.ini": the three port positions, the three
// port names and four MIDI options, one value a line. Read once when the MIDI
// back end starts and written once when it stops, always whole. It lives in
// the editor's preferences folder.
class MidiSettingsFile {
public:
    static constexpr const char* kFileName = "zubdsipas.ini";

    // Line numbers, from 0.
    static constexpr int kInNumberLine = 0;
    static constexpr int kOutNumberLine = 1;
    static constexpr int kKbdNumberLine = 2;
    static constexpr int kInNameLine = 3;
    static constexpr int kKbdNameLine = 4;
    static constexpr int kOutNameLine = 5;
    static constexpr int kClockOnLine = 6;
    static constexpr int kRealTmCntLine = 7;
    static constexpr int kVsysexOnLine = 8;
    static constexpr int kXpOnLine = 9;
    static constexpr int kLineCount = 10;

    static constexpr std::string_view kOn = "on";
    static constexpr std::string_view kOff = "off";

    // Sets the MIDI globals from the file; a missing file or line leaves what
    // the values hold. Never fails. A file that could not be read is not
    // written over; a damaged one is kept aside and reported.
    static void read();
    // Writes the file from the MIDI globals, atomically.
    static FileWriteResult write();

    // The same on the file's content, for the two above.
    static void apply(const QByteArray& content);
    static QByteArray compose();

    // The first port-number line that holds something other than a number;
    // none when every one the file has reads.
    static std::optional<int> unreadableLine(const QByteArray& content);

    // The number a line begins with, truncated toward zero; 0 when none. Read
    // as every settings file reads its numbers.
    static std::int64_t leadingNumber(std::string_view line);
};

// The names the rest of the editor calls the MIDI settings file by.
namespace Declaration_Module {

std::string MIDI_File_Name();

// "R" reads the file into the globals, "W" writes them into it, any other
// mode does nothing. The result tells whether a write succeeded.
FileWriteResult ReadWriteMIDI(std::string_view mode);

} // namespace Declaration_Module
