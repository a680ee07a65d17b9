// The program clipboard and the drag list, and what delivers their programs.
#include "library/core/Library_Class.h"

#include "library/core/BankNames.h"
#include "model/Declaration_Module.h"
#include "model/ProgramImageLayout.h"
#include "model/ProgramPlaceTexts.h"
#include "platform/core/ErrorReport.h"

#include <algorithm>
#include <cctype>

namespace {

// The highest slot index that isSlot accepts; paste and drop ranges are also clamped to it, so
// slots 0 to 98 are usable in each bank.
constexpr std::int64_t kHighestSlot = 98;
constexpr std::int64_t kBankCount = 10;

// True for a slot of the instrument; any other is reported as not done.
bool isSlot(std::int64_t bank, std::int64_t slot, const char* notDone)
{
    // Both indexes must lie inside their ranges, so bank 10 or slot 99 is refused and reported
    // with the caller's text as the failure.
    if (bank >= 0 && bank < kBankCount && slot >= 0 && slot <= kHighestSlot) {
        return true;
    }
    ErrorReport::failed(notDone,
        "bank " + std::to_string(bank) + ", program " + std::to_string(slot) + " is not a slot of the instrument");
    return false;
}

// A name can be read only when the image exists and reaches past the end of the name field, which
// keeps trimName inside the data.
bool hasName(const TZ_program& program)
{
    return program.Data && program.Data->size() >= ProgramImageLayout::kNameOffset + ProgramImageLayout::kNameLength;
}

// The trimmed name; empty for a program too short to have one.
std::string trimmedName(const TZ_program& program)
{
    return hasName(program) ? program.trimName() : std::string();
}

std::string slotName(std::int64_t bank, std::int64_t slot)
{
    // Only reached after isSlot has accepted bank and slot; an empty entry gives an empty name
    // rather than a failure.
    const auto& program = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(slot)];
    return program ? trimmedName(*program) : std::string();
}

// A new entry holding its own copy of the image.
void append(std::vector<TZ_program>& list, const TZ_program& program)
{
    // Only the image is taken into the new entry; every other member of the entry starts at its
    // default.
    TZ_program entry;
    entry.Data = program.Data;
    list.push_back(std::move(entry));
}

bool sameTag(std::string_view tag, std::string_view known)
{
    // The four-iterator std::equal also compares lengths, so "obj_program" matches "Obj_Program"
    // but a prefix or a longer tag does not; the unsigned char cast keeps tolower defined for
    // bytes above 127.
    return std::equal(tag.begin(), tag.end(), known.begin(), known.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

void Library_Class::copy_Add_Programs(const std::vector<TZ_program>& programs, bool clear)
{
    // Without clear, the programs go after whatever the clipboard already holds.
    if (clear) {
        COPY.clear();
    }
    for (const TZ_program& program : programs) {
        append(COPY, program);
    }
}

void Library_Class::copy_Add_ProgramsFromLib(const std::vector<std::int64_t>& records, std::int64_t c, bool clear)
{
    getCatSize(c); // refuses a category without a block before the clipboard changes
    if (clear) {
        COPY.clear();
    }
    // Each record number is read from category c in the order given, with no check here that it
    // lies inside the category.
    for (const std::int64_t k : records) {
        TZ_program entry;
        entry.Data = getItem(k, c);
        COPY.push_back(std::move(entry));
    }
}

void Library_Class::copy_Add_OneProgram(const TZ_program& program, bool clear)
{
    if (clear) {
        COPY.clear();
    }
    append(COPY, program);
}

void Library_Class::copy_Add_EditProgram()
{
    // actionsFor reports the given text when no actions are installed; the copy itself is left to
    // the actions.
    if (LibraryActionsLink* actions = actionsFor("the edit buffer was not copied")) {
        actions->requestEditBufferToClipboard();
    }
}

void Library_Class::copy_Add_ProgramsFromPstLoader(std::int64_t bank, const std::vector<std::int64_t>& selectedRows)
{
    LibraryActionsLink* actions = actionsFor("nothing was copied from the Bank Loader");
    if (actions == nullptr) {
        return;
    }
    // The clipboard is emptied first, and the loop stops at the first row that gives no program or
    // a program that fails OK(), so only the rows before it stay copied.
    COPY.clear();
    for (const std::int64_t row : selectedRows) {
        std::optional<TZ_program> program = actions->loaderProgram(bank, row);
        if (!program || !program->OK()) {
            return;
        }
        append(COPY, *program);
    }
}

void Library_Class::copy_Add_ProgramsFromSnap(const std::vector<std::int64_t>& selectedRows)
{
    LibraryActionsLink* actions = actionsFor("nothing was copied from the snapshots");
    if (actions == nullptr) {
        return;
    }
    // Unlike the Bank Loader copy, a row with no snapshot is skipped and the later rows are still
    // copied.
    COPY.clear();
    for (const std::int64_t row : selectedRows) {
        if (const std::optional<TZ_program> program = actions->snapshot(row)) {
            append(COPY, *program);
        }
    }
}

void Library_Class::copy_PasteToSnaps()
{
    if (COPY.empty()) {
        return;
    }
    if (LibraryActionsLink* actions = actionsFor("nothing was added to the snapshots")) {
        for (const TZ_program& program : COPY) {
            actions->addSnapshot(program);
        }
    }
}

void Library_Class::copy_PasteToBank(std::int64_t bank, std::int64_t program)
{
    // A negative program returns silently, before isSlot can report it; other out-of-range slots
    // are reported.
    if (program < 0 || COPY.empty()) {
        return;
    }
    if (!isSlot(bank, program, "nothing was pasted")) {
        return;
    }
    LibraryActionsLink* actions = actionsFor("nothing was pasted");
    if (actions == nullptr) {
        return;
    }
    // The range ends at slot 98: with program 95 and a clipboard count of 6, last is min(100, 98)
    // = 98, so only four slots are offered.
    const std::int64_t last = std::min(program + COPY_COUNT() - 1, kHighestSlot);
    std::string title;
    std::string question;
    // A single slot names its current program; a range shows only its two ends.
    if (last == program) {
        title = "Write/Replace Program: ";
        question = NewLibrary_Module::Format_BankProg(bank, program) + " " + slotName(bank, program) + " in the Bank?";
    } else {
        title = "Write/Replace Programs: ";
        question = NewLibrary_Module::Format_BankProg(bank, program) + "  . . . "
            + NewLibrary_Module::Format_BankProg(bank, last) + " in the Bank?";
    }
    actions->pasteToProgramBank(bank, program, last, title, question);
    // The bank is refreshed after the paste request, whatever the user answered.
    actions->updateProgramBanks(bank);
}

void Library_Class::copy_PasteToEdit()
{
    if (COPY.empty()) {
        return;
    }
    if (LibraryActionsLink* actions = actionsFor("the clipboard was not sent")) {
        // Only the first clipboard entry goes to the edit buffer.
        actions->sendEditProgram(COPY.front());
    }
}

std::string Library_Class::Copy_RangeString(bool longText) const
{
    if (COPY.empty()) {
        return {};
    }
    const std::string first = trimmedName(COPY.front());
    // For example, two entries "A" and "B" give "A and B", while three or more give the first
    // name, " ... " and the last name.
    if (!longText || COPY.size() == 1) {
        return first;
    }
    const std::string joint = COPY.size() == 2 ? " and " : " ... ";
    return first + joint + trimmedName(COPY.back());
}

void Library_Class::drag_Add_Programs(const std::vector<TZ_program>& programs, bool clear)
{
    if (clear) {
        DRAG.clear();
    }
    for (const TZ_program& program : programs) {
        append(DRAG, program);
    }
}

void Library_Class::drag_Add_Program(const TZ_program& program, bool clear)
{
    if (clear) {
        DRAG.clear();
    }
    append(DRAG, program);
}

void Library_Class::drag_ToLib(std::int64_t c)
{
    // A negative c files each program under its own category, so no block check is needed.
    if (c >= 0) {
        getCatSize(c); // refuses a category without a block before anything is filed
    }
    for (TZ_program& program : DRAG) {
        // A program that fails OK() is reported and skipped, and the rest are still filed.
        if (!program.OK()) {
            ErrorReport::failed("a dragged program was not filed", "it holds no whole program");
            continue;
        }
        std::int64_t category = c;
        if (c >= 0) {
            // The chosen category is written into the dragged image itself, so the stored record
            // carries it.
            program.SetCat(c);
        } else {
            category = program.Cat();
        }
        AddItem(*program.Data, category);
    }
    // The drag list is emptied even when some programs were skipped.
    DRAG.clear();
}

void Library_Class::drag_ToTopOffsptring()
{
    LibraryActionsLink* actions = actionsFor("nothing was added to the top offspring");
    if (actions == nullptr) {
        return;
    }
    for (TZ_program& program : DRAG) {
        if (program.OK()) {
            // Unlike drag_ToLib, programs that fail OK() are dropped without a report.
            actions->addToTopOffspring(program);
        }
    }
    DRAG.clear();
}

void Library_Class::drag_ToBankProgram(std::string_view tag, std::int64_t bank, std::int64_t program)
{
    // Drops with any other tag are ignored, and the drag list is left as it is.
    if (!sameTag(tag, "Obj_Program") && !sameTag(tag, "Obj_Library")) {
        return;
    }
    if (DRAG.empty()) {
        return;
    }
    if (!isSlot(bank, program, "nothing was dropped")) {
        return;
    }
    LibraryActionsLink* actions = actionsFor("nothing was dropped");
    if (actions == nullptr) {
        return;
    }
    using Vozavor_DI1_Module::FormatPrg;
    std::string question = "Replace: " + FormatPrg(bank, program) + " " + slotName(bank, program);
    if (DRAG.size() > 1) {
        // The same clamping as the clipboard paste: the question names the last slot that will
        // really be written.
        const std::int64_t last = std::min(program + DRAG_COUNT() - 1, kHighestSlot);
        question += "...  ..." + FormatPrg(bank, last) + " " + slotName(bank, last);
    }
    if (!actions->askYesNo(question + "?")) {
        return;
    }
    // Writing stops at slot 98: program 97 with three entries writes 97 and 98, and the third
    // entry is dropped when the list is cleared.
    for (std::int64_t i = 0; i < DRAG_COUNT() && program + i <= kHighestSlot; ++i) {
        actions->sendWriteProgram(DRAG[static_cast<std::size_t>(i)], bank, program + i);
    }
    DRAG.clear();
}

std::int64_t Library_Class::pop_Category()
{
    LibraryActionsLink* actions = actionsFor("no category was offered");
    if (actions == nullptr) {
        return -1;
    }
    const std::int64_t chosen = actions->popUpCategories();
    // A choice outside the named categories counts as no choice, the same as having no actions.
    return chosen >= 0 && chosen < kNamedCount ? chosen : -1;
}
