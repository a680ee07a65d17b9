/*
 * Reads and writes the preferences file's fixed line layout. apply copies lines into the
 * Pref_Module and Preferences_Module values, unreadableLine checks the number lines beforehand,
 * and compose writes the same values back in the same layout.
 */
#include "base/PreferencesFile.h"

#include "base/Pref_Module.h"
#include "base/Preferences_Module.h"
#include "base/SettingsText.h"
#include "platform/core/OwnStores.h"

#include <string>
#include <vector>

namespace {

// Start-up removes what a killed save of the preferences file left behind.
[[maybe_unused]] const bool joinedOwnStores = OwnStores::join(PreferencesFile::kFileName);

} // namespace

void PreferencesFile::apply(const QByteArray& content)
{
    const std::vector<std::string> lines = SettingsText::splitLines(content);
    // Only a line the file has is read, so a missing line keeps the current value.
    auto readNumber = [&](std::size_t line, std::int64_t& value) {
        if (line < lines.size())
            value = SettingsText::leadingNumber(lines[line]);
    };
    // Colour lines are copied as text and are not checked.
    for (std::size_t slot = 0; slot < kColorLines; ++slot) {
        if (kFirstColorLine + slot < lines.size())
            Pref_Module::PrefColor[slot] = lines[kFirstColorLine + slot];
    }
    for (std::size_t entry = 0; entry < Pref_Module::kPrefControlEntries; ++entry)
        readNumber(kFirstControlLine + entry, Pref_Module::Pref_Control[entry]);
    readNumber(kWindowLeftLine, Preferences_Module::ED_WIN_L);
    readNumber(kWindowTopLine, Preferences_Module::ED_WIN_T);
    readNumber(kWindowWidthLine, Preferences_Module::ED_WIN_W);
    readNumber(kWindowHeightLine, Preferences_Module::ED_WIN_H);
}

std::optional<std::size_t> PreferencesFile::unreadableLine(const QByteArray& content)
{
    const std::vector<std::string> lines = SettingsText::splitLines(content);
    // A line the file lacks counts as readable, since apply leaves its value alone.
    const auto holdsNumber
        = [&](std::size_t line) { return line >= lines.size() || SettingsText::readsAsNumber(lines[line]); };
    for (std::size_t entry = 0; entry < Pref_Module::kPrefControlEntries; ++entry) {
        if (!holdsNumber(kFirstControlLine + entry))
            return kFirstControlLine + entry;
    }
    for (std::size_t line = kWindowLeftLine; line <= kWindowHeightLine; ++line) {
        if (!holdsNumber(line))
            return line;
    }
    return std::nullopt;
}

QByteArray PreferencesFile::compose()
{
    std::vector<std::string> lines;
    lines.reserve(kLineCount);
    for (std::size_t slot = 0; slot < kColorLines; ++slot)
        lines.push_back(Pref_Module::PrefColor[slot]);
    for (std::int64_t entry : Pref_Module::Pref_Control)
        lines.push_back(std::to_string(entry));
    while (lines.size() < kWindowLeftLine)
        lines.emplace_back();
    lines.push_back(std::to_string(Preferences_Module::ED_WIN_L));
    lines.push_back(std::to_string(Preferences_Module::ED_WIN_T));
    lines.push_back(std::to_string(Preferences_Module::ED_WIN_W));
    lines.push_back(std::to_string(Preferences_Module::ED_WIN_H));
    // joinLines ends every line with a newline, so the text splits back into the same 34 lines.
    return SettingsText::joinLines(lines);
}
