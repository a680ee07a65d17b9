#include "app/MainSettingsFile.h"

#include "base/SettingsText.h"
#include "midi/EditorChannel.h"
#include "midi/MIDI_Module.h"
#include "model/Key_Piano_Module.h"
#include "platform/SettingsFiles.h"
#include "platform/core/OwnStores.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace {

// Start-up removes what a killed save of the main settings file left behind.
[[maybe_unused]] const bool joinedOwnStores = OwnStores::join(MainSettingsFile::kFileName);

} // namespace

// Only the kept lines are overwritten. For example, a 40-line file replaces buffer entries 0 to 39
// and leaves the rest as they were.
void MainSettingsFile::apply(const QByteArray& content)
{
    const std::vector<std::string> lines = SettingsText::splitLines(content);
    const std::size_t kept = std::min(lines.size(), kBufferLines);
    std::copy_n(lines.begin(), kept, Declarations::ssA.begin());

    // A line past the file's end gives no value, so the variable keeps what it held.
    auto number = [&](std::size_t line) -> std::optional<std::int64_t> {
        if (line >= lines.size())
            return std::nullopt;
        return SettingsText::leadingNumber(lines[line]);
    };
    if (const auto in = number(kInNumberLine))
        MIDI_Module::MIDI_IN_NUMBER = *in;
    if (const auto out = number(kOutNumberLine))
        MIDI_Module::MIDI_OUT_NUMBER = *out;
    if (const auto kbd = number(kKbdNumberLine))
        MIDI_Module::MIDI_KBD_NUMBER = *kbd;
    // A channel of 16 or -1 is ignored, and so is a velocity of 128.
    if (const auto channel = number(kChannelLine); channel && *channel >= kLowestChannel && *channel <= kHighestChannel)
        Key_Piano_Module::MIDI_CH = *channel;
    if (const auto velocity = number(kVelocityLine); velocity && *velocity >= 0 && *velocity <= kHighestVelocity)
        Key_Piano_Module::MIDIVolume = *velocity;
}

std::optional<std::size_t> MainSettingsFile::unreadableLine(const QByteArray& content)
{
    const std::vector<std::string> lines = SettingsText::splitLines(content);
    for (const std::size_t line : { kInNumberLine, kOutNumberLine, kKbdNumberLine, kChannelLine, kVelocityLine }) {
        if (line < lines.size() && !SettingsText::readsAsNumber(lines[line]))
            return line;
    }
    return std::nullopt;
}

QByteArray MainSettingsFile::compose()
{
    std::vector<std::string> lines(kLineCount);
    std::copy_n(Declarations::ssA.begin(), kKeptLines, lines.begin());
    lines[kInNumberLine] = std::to_string(MIDI_Module::MIDI_IN_NUMBER);
    lines[kOutNumberLine] = std::to_string(MIDI_Module::MIDI_OUT_NUMBER);
    lines[kKbdNumberLine] = std::to_string(MIDI_Module::MIDI_KBD_NUMBER);
    lines[kChannelLine] = std::to_string(Key_Piano_Module::MIDI_CH);
    lines[kVelocityLine] = std::to_string(Key_Piano_Module::MIDIVolume);
    return SettingsText::joinLines(lines);
}

namespace Declaration_Module {

std::string INI_File_Name()
{
    return MainSettingsFile::kFileName;
}

FileWriteResult ReadWriteIni(std::string_view mode)
{
    const QString name = QString::fromStdString(INI_File_Name());
    try {
        if (mode == "R") {
            if (const std::optional<QByteArray> content = SettingsFiles::read(name)) {
                // The damage is reported, but apply still runs, so the value lines that do read
                // still take effect.
                if (const std::optional<std::size_t> line = MainSettingsFile::unreadableLine(*content))
                    SettingsFiles::reportDamaged(name, SettingsFiles::noNumberOn(*line));
                MainSettingsFile::apply(*content);
            }
            return FileWriteResult::success();
        }
        if (mode == "W")
            return SettingsFiles::save(name, MainSettingsFile::compose());
    } catch (const std::exception& e) {
        // An exception from either mode becomes a failure result whose message is decoded with the
        // local 8-bit codec.
        return FileWriteResult::failure(QString::fromLocal8Bit(e.what()));
    }
    return FileWriteResult::success();
}

} // namespace Declaration_Module
