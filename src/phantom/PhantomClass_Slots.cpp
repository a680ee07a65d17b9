// The slots of the bank shown: renaming, categories, copies, initial
// programs, the instrument's current program, drops and the factory view.
#include "phantom/PhantomClass.h"

#include "library/core/Library_Class.h"
#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/DefaultProgram.h"
#include "model/ProgramImageLayout.h"
#include "platform/Prompts.h"
#include "platform/core/ErrorReport.h"
#include "sysex/LibraryClipboardLink.h"
#include "sysex/formats/DefaultBanks.h"
#include "sysex/formats/FiveBankLayout.h"
#include "widgets/ProgramDragData.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace {

using PhantomStore::kImageLength;

bool whole(const TZ_program& program)
{
    return program.Data && program.Data->size() == kImageLength;
}

// These give an empty string for an incomplete program, so list rows and prompts never read a
// short image.
std::string nameOf(const TZ_program& program)
{
    return whole(program) ? program.Name() : std::string();
}

std::string trimmedNameOf(const TZ_program& program)
{
    return whole(program) ? program.trimName() : std::string();
}

std::string categoryOf(TZ_program& program)
{
    return whole(program) ? program.Category() : std::string();
}

// Strips whitespace at both ends, passing each byte to isspace as unsigned char. For example, "
// A12  Pad " becomes "A12  Pad", and an all-blank text gives an empty string because first is not
// before last.
std::string trimmed(const std::string& text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// The match ignores case but needs the same length, so "bank" matches "BANK" and does not match
// "bank2".
bool sameTag(const std::string& tag, const char* known)
{
    const std::string other(known);
    return tag.size() == other.size()
        && std::equal(tag.begin(), tag.end(), other.begin(),
            [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

// at() throws for a slot outside working_, unlike the unchecked indexing used elsewhere in this
// file.
TZ_program& PhantomClass::working(std::int64_t slot)
{
    return working_.at(static_cast<std::size_t>(slot));
}

// Null for an invalid slot or for a slot without data. The data's length is not checked here.
const TZ_program* PhantomClass::PHAN_P(std::int64_t index) const
{
    if (!validSlot(index))
        return nullptr;
    const TZ_program& program = working_[static_cast<std::size_t>(index)];
    return program.Data ? &program : nullptr;
}

// The index is unchecked, so callers pass only 0 to kPrograms-1.
PhantomListModel::Row PhantomClass::programRow(std::int64_t slot)
{
    TZ_program& program = working_[static_cast<std::size_t>(slot)];
    // The last cell carries no text: the list draws a send button there.
    return { FormatPhan(slot), nameOf(program), categoryOf(program), std::string() };
}

void PhantomClass::showProgramsFromWorking()
{
    LIST_PROG->clear();
    for (std::int64_t p = 0; p < kPrograms; ++p)
        LIST_PROG->addRow(programRow(p));
}

// Refreshes the name and category cells. The image is written back into stored bank phan_BANK only
// when the slot is whole and phan_BANK is not past uCount. An incomplete slot changes the cells
// alone.
void PhantomClass::Update_Row(std::int64_t row)
{
    // The factory view's programs belong to no bank of the collection.
    if (!ACTIVE || !validSlot(row) || !assert_BP())
        return;
    TZ_program& slot = working_[static_cast<std::size_t>(row)];
    LIST_PROG->setCell(row, 1, nameOf(slot));
    LIST_PROG->setCell(row, 2, categoryOf(slot));
    if (whole(slot) && phan_BANK <= uCount)
        set_prgData(phan_BANK, row, *slot.Data);
}

// When the page is inactive or the slot is invalid, the program is not stored at all.
void PhantomClass::Update_Row(std::int64_t row, const TZ_program& program)
{
    if (!ACTIVE || !validSlot(row))
        return;
    working_[static_cast<std::size_t>(row)] = program;
    Update_Row(row);
}

// The name is taken from the list cell. It reaches the stored bank only while the page is active
// and a bank is selected, so a rename in the factory view stays in working_.
void PhantomClass::EXE_renamePhantomRow(std::int64_t row)
{
    if (!validSlot(row) || !LIST_PROG)
        return;
    TZ_program& slot = working_[static_cast<std::size_t>(row)];
    if (!whole(slot))
        return;
    slot.SetNameA(LIST_PROG->cell(row, 1));
    if (ACTIVE && LIST_BANK && LIST_BANK->selectedIndex() >= 0)
        Update_Row(row);
}

void PhantomClass::EXE_ChangeCategory()
{
    if (!ACTIVE || !assert_BP() || !NewLibrary_Module::PLIB)
        return;
    if (!whole(working_[static_cast<std::size_t>(phan_PROG)]))
        return;
    // A negative category means the choice was cancelled, and the slot is left as it was.
    const std::int64_t category = NewLibrary_Module::PLIB->pop_Category();
    if (category < 0)
        return;
    working_[static_cast<std::size_t>(phan_PROG)].SetCat(category);
    Update_Row(phan_PROG);
    LIST_PROG->select(phan_PROG);
    assert_BP();
}

void PhantomClass::EXE_CopyFromPhantom()
{
    if (!assert_BP())
        return;
    // The first whole selected program is copied with first set to true and later ones with false.
    // A skipped incomplete slot does not use up the true.
    bool first = true;
    for (const std::int64_t row : LIST_PROG->selectedRows()) {
        const TZ_program& slot = working_[static_cast<std::size_t>(row)];
        if (!whole(slot))
            continue;
        LibraryClipboardLink::slot.current().copy_Add_OneProgram(slot, first);
        first = false;
    }
}

void PhantomClass::EXE_InitializePhantom()
{
    if (!ACTIVE || !assert_BP())
        return;
    // With phan_PROG 10 and rows 10, 12 and 14 selected, next ends at 13, so rows 10 to 12 are
    // selected afterwards.
    std::int64_t next = phan_PROG;
    for (const std::int64_t row : LIST_PROG->selectedRows()) {
        working_[static_cast<std::size_t>(row)].INITIALIZE();
        Update_Row(row);
        ++next;
    }
    // A run as long as the rows initialised, from the first of them: a
    // contiguous selection comes back as it was.
    LIST_PROG->select(phan_PROG);
    for (std::int64_t row = phan_PROG + 1; row < next; ++row)
        LIST_PROG->setSelected(row, true);
    assert_BP();
}

// Both ends are clamped into the bank. Equal ends give one part, adjacent ends are joined by " and
// ", and any wider range is joined by "... to ". Paired parts are trimmed because an empty name
// leaves trailing blanks after the slot number.
std::string PhantomClass::String_PhantomRange(std::int64_t first, std::int64_t last) const
{
    const auto part = [this](std::int64_t slot) {
        slot = std::clamp<std::int64_t>(slot, 0, kPrograms - 1);
        return FormatPhan(slot) + "  " + trimmedNameOf(working_[static_cast<std::size_t>(slot)]);
    };
    const std::int64_t a = std::clamp<std::int64_t>(first, 0, kPrograms - 1);
    const std::int64_t b = std::clamp<std::int64_t>(last, 0, kPrograms - 1);
    if (a == b)
        return part(a);
    const std::string separator = b == a + 1 ? " and " : "... to ";
    return trimmed(part(a)) + separator + trimmed(part(b));
}

// Any exception is reported through ErrorReport and turned into false, so it never leaves this
// call.
bool PhantomClass::EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask)
{
    try {
        return writeCurrentProgram(name, category, ask);
    } catch (const std::exception& e) {
        ErrorReport::failed("the current program was not added to the phantom banks", e.what());
    } catch (...) {
        ErrorReport::failed("the current program was not added to the phantom banks", "unknown failure");
    }
    return false;
}

bool PhantomClass::writeCurrentProgram(const std::string& name, std::int64_t category, bool ask)
{
    if (!ACTIVE)
        return false;
    // The destination is the row selected now, when the reply has arrived:
    // the user may have moved on since the request.
    const bool selected = assert_BP();
    if (!LIST_BANK || LIST_BANK->rowCount() == 0) {
        if (ask)
            prompts().message(QString::fromLatin1(kNoBanks));
        return false;
    }
    if (!selected) {
        if (ask)
            prompts().message(QString::fromLatin1(kSelectProgramDestination));
        return false;
    }
    const std::int64_t slot = phan_PROG;
    const std::int64_t bank = phan_BANK;
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    // The stored bank must exist and have its full length, and the edit buffer must hold a whole
    // image, or the call returns false without a message.
    if (bank > uCount || DATA[static_cast<std::size_t>(bank)].size() != PhantomStore::kBankLength || !whole(edit))
        return false;

    if (ask) {
        TZ_program fresh;
        fresh.INITIALIZE();
        const std::string current = trimmedNameOf(working_[static_cast<std::size_t>(slot)]);
        // Confirmation is asked only when the slot's name differs from an initialised program's
        // name, so a freshly initialised slot is replaced without asking. Any answer other than
        // kOk stops the write.
        if (trimmedNameOf(fresh) != current) {
            ThreeButtonQuestion question;
            question.text = QString::fromStdString("Replace " + current + "?");
            question.captions = { QStringLiteral("&Cancel"), QStringLiteral("&Yes"), QStringLiteral("&No") };
            question.shown = { true, true, true };
            if (prompts().askThreeButtons(question) != ThreeButtonQuestion::kOk)
                return false;
        }
    }

    // The instrument's own name bytes, not user text: they are not mapped.
    using ProgramImageLayout::kNameLength;
    using ProgramImageLayout::kNameOffset;
    // The name is cut or padded with spaces to exactly kNameLength bytes. It is written into
    // EVL_EDIT itself, so the edit buffer keeps the new name and category too.
    const std::string padded = (name + std::string(kNameLength, ' ')).substr(0, kNameLength);
    std::copy(padded.begin(), padded.end(), edit.Data->begin() + static_cast<std::ptrdiff_t>(kNameOffset));
    edit.SetCat(category);
    working_[static_cast<std::size_t>(slot)].SetData(*edit.Data);
    Update_Row(slot);
    LIST_PROG->select(phan_PROG);
    assert_BP();
    return true;
}

void PhantomClass::EXE_drag_ToPhantom(const std::string& tag)
{
    if (!ACTIVE)
        return;
    if (!assert_BP()) {
        prompts().message(QString::fromLatin1(kSelectDestination));
        return;
    }
    Library_Class* library = NewLibrary_Module::PLIB.get();
    if (library == nullptr)
        return;
    // A bank-tag drag adds just the recorded source program from QVM_PROG to the library's drag
    // list. Program and library tags use the drag list as it stands, and any other tag does
    // nothing.
    if (sameTag(tag, ProgramDragData::kBankTag)) {
        // Without a recorded source the drag list may be left from an
        // earlier drag, so nothing is written.
        const std::int64_t bank = Bank_Module::Exch_Bn_A;
        const std::int64_t program = Bank_Module::Exch_Pr_A;
        if (bank < 0 || program < 0 || bank >= static_cast<std::int64_t>(Declaration_Module::kBankStoreBanks)
            || program >= kPrograms)
            return;
        const auto& held
            = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
        if (!held || !held->Data)
            return;
        library->drag_Add_Program(*held, true);
    } else if (!sameTag(tag, ProgramDragData::kProgramTag) && !sameTag(tag, ProgramDragData::kLibraryTag)) {
        return;
    }
    const std::int64_t count = library->DRAG_COUNT();
    if (count == 0)
        return;

    const std::int64_t first = phan_PROG;
    // The last slot named in the question is clamped to the end of the bank. With first at 2 and 3
    // programs dragged, slots 2 to 4 are named.
    const std::int64_t last = std::min(first + count - 1, kPrograms - 1);
    const auto slotText = [this](std::int64_t slot) {
        return FormatPhan(slot) + " " + trimmedNameOf(working_[static_cast<std::size_t>(slot)]);
    };
    std::string question = "Replace: " + slotText(first);
    if (count > 1)
        question += "...  ..." + slotText(last);
    if (!prompts().askYesNo(QString::fromStdString(question + "?")))
        return;
    // Entries that would pass the end of the bank are dropped. The drag list is cleared
    // afterwards, even when some entries were skipped.
    for (std::int64_t i = 0; i < count && first + i < kPrograms; ++i) {
        const TZ_program& entry = library->DRAG[static_cast<std::size_t>(i)];
        // A damaged entry leaves its slot as it was.
        if (!whole(entry))
            continue;
        working_[static_cast<std::size_t>(first + i)].SetData(*entry.Data);
        Update_Row(first + i);
    }
    library->drag_Clear();
}

void PhantomClass::EXE_drag_ToPhantom(const QMimeData* data, bool startedInThisProcess)
{
    const QString tag = ProgramDragData::tagOf(data, startedInThisProcess);
    if (tag.isEmpty())
        return;
    EXE_drag_ToPhantom(tag.toStdString());
}

void PhantomClass::Change_FactoryList(std::int64_t factoryBank)
{
    // The call is ignored while received data is being applied, and for a bank number outside
    // FiveBankLayout's range.
    if (Declarations::applyingReceivedData() || factoryBank < 0
        || factoryBank >= static_cast<std::int64_t>(FiveBankLayout::kBanks))
        return;
    factoryShown_ = factoryBank;
    const std::vector<std::vector<std::uint8_t>>& images = DefaultBanks::images();
    for (std::int64_t k = 0; k < kPrograms; ++k) {
        // Factory program k of bank b is taken from image b × kPrograms + k, and a missing image
        // gives the default program. The factory view never writes to the collection's stored
        // banks.
        const auto index = static_cast<std::size_t>(factoryBank * kPrograms + k);
        working_[static_cast<std::size_t>(k)].SetData(index < images.size() ? images[index] : DefaultProgram::image());
    }
    if (!LIST_PROG)
        return;
    showProgramsFromWorking();
    LIST_PROG->select(0);
    assert_BP();
}
