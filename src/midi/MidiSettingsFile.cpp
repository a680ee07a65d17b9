/*
 * Moves the MIDI globals to and from the ten-line settings file, one value per line, at the fixed
 * line numbers from the header. read loads the file through SettingsFiles, reports the first
 * port-number line that is not a number, and then applies the content anyway; apply sets only the
 * globals whose line is present. write composes all ten lines from the globals, with port names
 * flattened to one line and flags written as on or off, then saves them through SettingsFiles.
 * ReadWriteMIDI picks between the two by mode.
 */
#include "midi/MidiSettingsFile.h"

#include "base/SettingsText.h"
#include "midi/MIDI_Module.h"
#include "model/Declarations.h"
#include "platform/SettingsFiles.h"
#include "platform/core/OwnStores.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Start-up removes what a killed save of the MIDI settings file left behind.
[[maybe_unused]] const bool joinedOwnStores = OwnStores::join(MidiSettingsFile::kFileName);

// Whole-line comparison that ignores case: "ON" matches "on", but "on " with a trailing space does
// not.
bool sameWord(std::string_view line, std::string_view word)
{
    return line.size() == word.size() && std::equal(line.begin(), line.end(), word.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Port names are one line each: a line ending inside a name would shift
// every line after it.
std::string oneLine(const std::string& name)
{
    std::string result;
    // Drops every CR and LF, so a name holding "Port\r\nA" is written as "PortA" and still fills
    // exactly one line.
    std::copy_if(name.begin(), name.end(), std::back_inserter(result), [](char c) { return c != '\r' && c != '\n'; });
    return result;
}

std::string_view flag(bool on)
{
    return on ? MidiSettingsFile::kOn : MidiSettingsFile::kOff;
}

} // namespace

std::int64_t MidiSettingsFile::leadingNumber(std::string_view line)
{
    return SettingsText::leadingNumber(line);
}

void MidiSettingsFile::apply(const QByteArray& content)
{
    using namespace MIDI_Module;
    // Lines split at any break, so a file with CRLF endings reads the same as one with LF endings.
    const std::vector<std::string> lines = SettingsText::splitLines(content, SettingsText::LineEnds::AnyBreak);
    // Lines past the end of a short file fail this check, and the global for that line keeps its
    // value.
    const auto has = [&](int line) { return static_cast<std::size_t>(line) < lines.size(); };
    const auto at = [&](int line) -> const std::string& { return lines[static_cast<std::size_t>(line)]; };

    if (has(kInNumberLine))
        MIDI_IN_NUMBER = leadingNumber(at(kInNumberLine));
    if (has(kOutNumberLine))
        MIDI_OUT_NUMBER = leadingNumber(at(kOutNumberLine));
    if (has(kKbdNumberLine))
        MIDI_KBD_NUMBER = leadingNumber(at(kKbdNumberLine));
    if (has(kInNameLine))
        MIDI_IN_STRING = at(kInNameLine);
    if (has(kKbdNameLine))
        MIDI_KBD_STRING = at(kKbdNameLine);
    if (has(kOutNameLine))
        MIDI_OUT_STRING = at(kOutNameLine);
    // The four flags read differently, as files written earlier expect: the
    // first can only be switched on, the second is on unless "off".
    if (has(kClockOnLine) && sameWord(at(kClockOnLine), kOn))
        ClockOn = true;
    // Any text other than "off" in any case turns this on; "yes" gives true, and "OFF" gives
    // false.
    if (has(kRealTmCntLine))
        RealTmCnt = !sameWord(at(kRealTmCntLine), kOff);
    // This line and the XP line are set both ways: "On" gives true, and anything else gives false,
    // which can switch a flag off.
    if (has(kVsysexOnLine))
        VsysexOn = sameWord(at(kVsysexOnLine), kOn);
    if (has(kXpOnLine))
        Declarations::XP_ON = sameWord(at(kXpOnLine), kOn);
}

// Writes all ten values in the order apply reads them, with every line, the last included, ending
// in '\n'.
QByteArray MidiSettingsFile::compose()
{
    using namespace MIDI_Module;
    std::string text;
    const auto line = [&](std::string_view value) {
        text.append(value);
        text += '\n';
    };
    line(std::to_string(MIDI_IN_NUMBER));
    line(std::to_string(MIDI_OUT_NUMBER));
    line(std::to_string(MIDI_KBD_NUMBER));
    line(oneLine(MIDI_IN_STRING));
    line(oneLine(MIDI_KBD_STRING));
    line(oneLine(MIDI_OUT_STRING));
    line(flag(ClockOn));
    line(flag(RealTmCnt));
    line(flag(VsysexOn));
    line(flag(Declarations::XP_ON));
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<int> MidiSettingsFile::unreadableLine(const QByteArray& content)
{
    const std::vector<std::string> lines = SettingsText::splitLines(content, SettingsText::LineEnds::AnyBreak);
    // Only the three port-number lines are checked, and in that order, so the first bad one is
    // reported; names and flags may hold any text.
    for (const int line : { kInNumberLine, kOutNumberLine, kKbdNumberLine }) {
        if (static_cast<std::size_t>(line) < lines.size()
            && !SettingsText::readsAsNumber(lines[static_cast<std::size_t>(line)]))
            return line;
    }
    return std::nullopt;
}

void MidiSettingsFile::read()
{
    const QString name = QString::fromLatin1(kFileName);
    const std::optional<QByteArray> content = SettingsFiles::read(name);
    // A file that cannot be read leaves every global as it was.
    if (!content)
        return;
    // The report does not stop the read: apply still runs, and the bad line reads through
    // leadingNumber, giving 0 when it holds no number.
    if (const std::optional<int> line = unreadableLine(*content))
        SettingsFiles::reportDamaged(name, SettingsFiles::noNumberOn(static_cast<std::size_t>(*line)));
    apply(*content);
}

FileWriteResult MidiSettingsFile::write()
{
    return SettingsFiles::save(QString::fromLatin1(kFileName), compose());
}

namespace Declaration_Module {

std::string MIDI_File_Name()
{
    return MidiSettingsFile::kFileName;
}

FileWriteResult ReadWriteMIDI(std::string_view mode)
{
    // The match is exact and case-sensitive, so "r" falls through to the success answer below
    // without reading anything.
    if (mode == "R") {
        MidiSettingsFile::read();
        return FileWriteResult::success();
    }
    if (mode == "W")
        return MidiSettingsFile::write();
    return FileWriteResult::success();
}

} // namespace Declaration_Module
