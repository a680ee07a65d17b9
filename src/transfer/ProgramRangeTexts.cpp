/*
 * Turns list selections into numbers and slot ranges into text. Get_ProgramRange walks the rows
 * through the ListRows callbacks and, for each selected row, yields either its index or a whole
 * number parsed from one cell. String_ProgramRange clamps both ends into the bank store's range,
 * then joins their place texts and program names with text chosen from how the two slots relate.
 */
#include "transfer/ProgramRangeTexts.h"

#include "model/Declaration_Module.h"
#include "model/ProgramImageLayout.h"
#include "model/ProgramPlaceTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace PROG_Lib_Module {

namespace {

constexpr std::int64_t kHighestBank = 9;
constexpr std::int64_t kHighestProgram = 98;

// The leading decimal number of the text, cut toward zero; 0 when there is
// none or it is out of range.
std::int64_t truncatedNumber(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod skips leading white space and reads the longest number it can. "7.8 x" gives 7.8 with
    // end after the 8, and "abc" leaves end at begin.
    const double value = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(value)) {
        return 0;
    }
    const double cut = std::trunc(value);
    // The upper test uses >= because the int64 maximum, as a double, rounds up to 2^63, which does
    // not fit.
    if (cut < static_cast<double>(std::numeric_limits<std::int64_t>::min())
        || cut >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) {
        return 0;
    }
    return static_cast<std::int64_t>(cut);
}

// The 20 name bytes of the slot's program; empty without one.
std::string slotName(std::int64_t bank, std::int64_t program)
{
    const auto& slot = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    // The image must reach past the whole name field before the name is read. A shorter or missing
    // image gives an empty name.
    if (!slot || !slot->Data
        || slot->Data->size() < ProgramImageLayout::kNameOffset + ProgramImageLayout::kNameLength) {
        return {};
    }
    return slot->Name();
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    // Tabs and spaces are cut at both ends: "  A1 pad \t" becomes "A1 pad".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string slotText(std::int64_t bank, std::int64_t program)
{
    // With an empty name the text ends in the two spaces, which the callers trim away where
    // needed.
    return Vozavor_DI1_Module::FormatPrg(bank, program) + "  " + slotName(bank, program);
}

} // namespace

std::vector<std::int64_t> Get_ProgramRange(const ListRows& list, std::int64_t column)
{
    std::vector<std::int64_t> result;
    // Without a selection callback nothing counts as selected.
    if (list.rowCount <= 0 || !list.selected) {
        return result;
    }
    for (std::int64_t row = 0; row < list.rowCount; ++row) {
        if (!list.selected(row)) {
            continue;
        }
        if (column < 0) {
            result.push_back(row);
        } else {
            // Without a cell callback each selected row gives 0, so the result still has one entry
            // per selected row.
            result.push_back(list.cell ? truncatedNumber(list.cell(row, column)) : 0);
        }
    }
    return result;
}

std::string String_ProgramRange(std::int64_t bank1, std::int64_t program1, std::int64_t bank2, std::int64_t program2)
{
    // Clamping comes first because slotName indexes QVM_PROG directly with these values.
    bank1 = std::clamp<std::int64_t>(bank1, 0, kHighestBank);
    bank2 = std::clamp<std::int64_t>(bank2, 0, kHighestBank);
    program1 = std::clamp<std::int64_t>(program1, 0, kHighestProgram);
    program2 = std::clamp<std::int64_t>(program2, 0, kHighestProgram);
    const std::string first = slotText(bank1, program1);
    if (bank1 == bank2 && program1 == program2) {
        return first;
    }
    const std::string second = trimmed(slotText(bank2, program2));
    // Neighbours are judged by program number alone: (0, 4) to (0, 5) reads "first and second",
    // while (0, 4) to (0, 7) reads "first... to second".
    if (program2 == program1 + 1) {
        return trimmed(first) + " and " + second;
    }
    return trimmed(first) + "... to " + second;
}

} // namespace PROG_Lib_Module
