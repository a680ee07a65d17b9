/*
 * Keeps the preset list as five parallel vectors indexed together and Cur_Pad as the current
 * index, with Factory() filling in the ten built-in assignments at construction. Getters and
 * setters act on the current preset through current() and bounds-checked at(). A pad record is 100
 * bytes: a zero-padded name in the first 60, then each slot's row as two high-byte-first bytes at
 * its offset. Pad_Collect writes one, and readRecord parses one for Pad_Apply, Pad_Add and
 * Pad_Restore. Slot rows map to program bytes through the owned generator list.
 */
#include "performance/PadPresetClass.h"

#include "generators/engine/GeneratParClass.h"
#include "model/MenuEntry.h"
#include "widgets/MenuPopUp.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

constexpr std::int64_t kNone = PadPresetClass::kNoParameter;

struct FactoryPreset {
    const char* name;
    std::int64_t xa, xb, ya, yb;
};

// Rows of the generator list. The double blank of "Low Pass  / High Pass" is
// the preset's name as the instrument's users know it.
constexpr std::array<FactoryPreset, 10> kFactory { {
    { "Osc 1 Shaping", 5, 5, 6, 6 },
    { "Osc 1-2 Shaping", 5, 6, 25, 10 },
    { "Oscillator Mix", 11, 12, 13, kNone },
    { "LP Cutoff / Resonance", 30, 31, 34, kNone },
    { "HP Cutoff / Resonance", 25, 26, 29, kNone },
    { "Low Pass  / High Pass", 30, 31, 25, 26 },
    { "Osc1 Lev + Filter Att", 11, 21, kNone, kNone },
    { "FX Mix", 35, 38, 36, 39 },
    { "FX Parameters", 40, 42, 41, 43 },
    { "Arp", 78, kNone, kNone, 77 },
} };

constexpr std::uint8_t kByteMask = 0xFF;

// Example: row 300 is written as 1, 44. kNone is written as 0xFF, 0xFF, which reads back above
// kHighestRecordRow and so again as kNone.
void writeSlot(PadPresetClass::Record& record, std::size_t offset, std::int64_t row)
{
    if (row == kNone) {
        record[offset] = kByteMask;
        record[offset + 1] = kByteMask;
        return;
    }
    record[offset] = static_cast<std::uint8_t>((row / 256) & kByteMask);
    record[offset + 1] = static_cast<std::uint8_t>((row % 256) & kByteMask);
}

std::int64_t readSlot(const PadPresetClass::Record& record, std::size_t offset)
{
    // High byte first: 1, 44 reads as 300. Any value above kHighestRecordRow, including an empty
    // slot's two 0xFF bytes, becomes kNone.
    const std::int64_t row = record[offset] * 256 + record[offset + 1];
    return row > PadPresetClass::kHighestRecordRow ? kNone : row;
}

// The "0000" pattern: at least four digits, a minus sign taking the place of
// the first for negative rows.
std::string fourDigits(std::int64_t value)
{
    // Examples: 7 gives "0007", -7 gives "-007" and 12345 gives "12345".
    const bool negative = value < 0;
    const std::string digits = std::to_string(negative ? -value : value);
    const std::size_t width = negative ? 3 : 4;
    // Appended in order: a text put in front of a temporary string has no
    // bound the compiler can see.
    std::string text(negative ? 1 : 0, '-');
    text.append(digits.size() < width ? width - digits.size() : 0, '0');
    text += digits;
    return text;
}

std::string fitted(std::string_view text, std::size_t width)
{
    // Cuts the text to width or pads it with blanks, so "FX" at width 4 becomes "FX" followed by
    // two blanks.
    std::string result(text.substr(0, width));
    result.resize(width, ' ');
    return result;
}

} // namespace

PadPresetClass::PadPresetClass()
    : gpc_(std::make_unique<GeneratParClass>())
{
    Factory();
}

PadPresetClass::~PadPresetClass() = default;

void PadPresetClass::AddPreset(
    const std::string& name, std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb)
{
    PST_Name.push_back(name);
    PST_XA.push_back(xa);
    PST_XB.push_back(xb);
    PST_YA.push_back(ya);
    PST_YB.push_back(yb);
}

std::int64_t PadPresetClass::Size() const
{
    // An empty list gives -1.
    return static_cast<std::int64_t>(PST_Name.size()) - 1;
}

void PadPresetClass::Factory()
{
    for (const FactoryPreset& preset : kFactory)
        AddPreset(preset.name, preset.xa, preset.xb, preset.ya, preset.yb);
    // With the ten factory presets this is 9, so any index from 10 on is an added preset.
    PST_Factory_Size = Size();
}

std::int64_t PadPresetClass::Select_Preset(std::int64_t x, std::int64_t y)
{
    MenuEntry root = MenuEntry::submenu({});
    for (std::int64_t i = 0; i <= Size(); ++i) {
        // Each item's tag is its index, so the menu's answer is the preset index itself.
        root.entries.push_back(MenuEntry::item(PST_Name[static_cast<std::size_t>(i)], i));
        root.entries.back().checked = i == Cur_Pad;
    }
    Declaration_Module::BaseMenu = std::move(root);
    // Screen coordinates are held to the int range before they become a QPoint.
    const auto screen = [](std::int64_t v) {
        return static_cast<int>(
            std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    const std::int64_t tag = MenuPopUp::show(*Declaration_Module::BaseMenu, QPoint(screen(x), screen(y)));
    // Every negative answer becomes kMenuDismissed.
    return tag < 0 ? kMenuDismissed : tag;
}

void PadPresetClass::PST_Clear()
{
    PST_Name.clear();
    PST_XA.clear();
    PST_XB.clear();
    PST_YA.clear();
    PST_YB.clear();
}

std::string PadPresetClass::CollectXYPresets() const
{
    std::string text;
    // The loop starts after the factory presets, so with none added it does not run.
    for (std::int64_t i = PST_Factory_Size + 1; i <= Size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Each entry is a 100-character name plus four 4-character rows, 116 characters in all,
        // then padded to 300.
        const std::string entry = fitted(PST_Name[at], kListNameWidth) + fourDigits(PST_XA[at]) + fourDigits(PST_XB[at])
            + fourDigits(PST_YA[at]) + fourDigits(PST_YB[at]);
        text += fitted(entry, kListEntryWidth);
    }
    return text;
}

PadPresetClass::Record PadPresetClass::Pad_Collect() const
{
    // Zero-filled, so a short name ends in zeros and the bytes between slot fields stay 0.
    Record record(kRecordLength, 0);
    const std::string& name = PST_Name.at(current());
    // A name longer than kNameLength is cut to its first 60 bytes.
    std::copy_n(name.begin(), std::min(name.size(), kNameLength), record.begin());
    writeSlot(record, kXAOffset, PST_XA.at(current()));
    writeSlot(record, kYAOffset, PST_YA.at(current()));
    writeSlot(record, kXBOffset, PST_XB.at(current()));
    writeSlot(record, kYBOffset, PST_YB.at(current()));
    return record;
}

bool PadPresetClass::readRecord(const Record& record, Preset& preset)
{
    if (record.size() < kRecordLength)
        return false;
    // Searches the 60 name bytes backwards from byte 59 for the last non-zero one, so "Arp"
    // followed by zeros gives length 3, and an all-zero field gives an empty name.
    const auto nameEnd = std::find_if(
        record.rend() - static_cast<std::ptrdiff_t>(kNameLength), record.rend(), [](std::uint8_t b) { return b != 0; });
    // Zero bytes before the last non-zero one belong to the name.
    const auto length = static_cast<std::size_t>(std::distance(nameEnd, record.rend()));
    preset.name.assign(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(length));
    preset.xa = readSlot(record, kXAOffset);
    preset.ya = readSlot(record, kYAOffset);
    preset.xb = readSlot(record, kXBOffset);
    preset.yb = readSlot(record, kYBOffset);
    return true;
}

void PadPresetClass::Pad_Apply(const Record& record, std::int64_t index)
{
    Preset preset;
    // An index outside 0..Size() or a short record leaves the list untouched.
    if (!validIndex(index) || !readRecord(record, preset))
        return;
    const auto at = static_cast<std::size_t>(index);
    PST_Name[at] = preset.name;
    PST_XA[at] = preset.xa;
    PST_XB[at] = preset.xb;
    PST_YA[at] = preset.ya;
    PST_YB[at] = preset.yb;
}

void PadPresetClass::Pad_Add(const Record& record)
{
    Preset preset;
    if (!readRecord(record, preset))
        return;
    AddPreset(preset.name, preset.xa, preset.xb, preset.ya, preset.yb);
    // The appended preset becomes current.
    Cur_Pad = Size();
}

std::int64_t PadPresetClass::Pad_Restore(const Record& record)
{
    Preset preset;
    if (!readRecord(record, preset))
        return kMenuDismissed;
    // Each run saves only its current preset, and starts again from the
    // factory ones: appending the record at every start would list a preset
    // twice, under one name, beside the one it was saved from.
    const auto named = std::find(PST_Name.begin(), PST_Name.end(), preset.name);
    // The first preset with an equal name is replaced, compared byte for byte after readRecord
    // trimmed the trailing zeros.
    if (named == PST_Name.end()) {
        Pad_Add(record);
        // readRecord has already passed, so Pad_Add appends the preset and Cur_Pad is now the new
        // last index.
        return Cur_Pad;
    }
    const auto index = static_cast<std::int64_t>(std::distance(PST_Name.begin(), named));
    Pad_Apply(record, index);
    Cur_Pad = index;
    return index;
}

std::int64_t PadPresetClass::byteOfRow(std::int64_t row) const
{
    // Negative rows pass through unchanged, so kNoParameter stays -1 and send skips it.
    if (row < 0)
        return row;
    if (row > gpc_->GenPar_Count)
        return kNone;
    // Rows up to GenPar_Count inclusive index into GenPar_Inx.
    return gpc_->GenPar_Inx[static_cast<std::size_t>(row)];
}

std::int64_t PadPresetClass::Par_Pad_XA() const
{
    return byteOfRow(get_Pad_XA());
}

std::int64_t PadPresetClass::Par_Pad_XB() const
{
    return byteOfRow(get_Pad_XB());
}

std::int64_t PadPresetClass::Par_Pad_YA() const
{
    return byteOfRow(get_Pad_YA());
}

std::int64_t PadPresetClass::Par_Pad_YB() const
{
    return byteOfRow(get_Pad_YB());
}

std::string PadPresetClass::get_Pad_Name() const
{
    // at() throws std::out_of_range when Cur_Pad lies outside the list, for example after
    // PST_Clear.
    return PST_Name.at(current());
}

std::int64_t PadPresetClass::get_Pad_XA() const
{
    return PST_XA.at(current());
}

std::int64_t PadPresetClass::get_Pad_XB() const
{
    return PST_XB.at(current());
}

std::int64_t PadPresetClass::get_Pad_YA() const
{
    return PST_YA.at(current());
}

std::int64_t PadPresetClass::get_Pad_YB() const
{
    return PST_YB.at(current());
}

void PadPresetClass::set_Pad_XA(std::int64_t row)
{
    PST_XA.at(current()) = row;
}

void PadPresetClass::set_Pad_XB(std::int64_t row)
{
    PST_XB.at(current()) = row;
}

void PadPresetClass::set_Pad_YA(std::int64_t row)
{
    PST_YA.at(current()) = row;
}

void PadPresetClass::set_Pad_YB(std::int64_t row)
{
    PST_YB.at(current()) = row;
}

void PadPresetClass::set_CurPad(std::int64_t index)
{
    if (validIndex(index))
        Cur_Pad = index;
}

bool PadPresetClass::validIndex(std::int64_t index) const
{
    return index >= 0 && index <= Size();
}
