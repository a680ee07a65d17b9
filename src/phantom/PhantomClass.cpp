// The collection's banks, its store and the panel's lists.
#include "phantom/PhantomClass.h"

#include "base/FileH.h"
#include "model/DefaultProgram.h"
#include "platform/PreferencesFolder.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"
#include "platform/core/OwnStores.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace {

// Start-up removes what a killed save of the phantom bank store left behind.
[[maybe_unused]] const bool joinedOwnStores = OwnStores::join(PhantomStore::kStoreName);

using PhantomStore::kBankLength;

// The store's file name, used both for its path in the preferences folder and in the messages
// about it.
QString storeName()
{
    return QString::fromLatin1(PhantomStore::kStoreName);
}

} // namespace

PhantomClass::PhantomClass()
{
    const QString path = Path_PhantomData();
    // A store that parses becomes the collection and construction ends; the lists are attached
    // later by populate.
    if (PreLoad_PHANTOM(path))
        return;
    // A missing or empty store is a first run; anything else was the user's
    // collection and is rescued before the quit can replace it.
    const QFileInfo store(path);
    // A present file of 0 bytes counts as a first run and is neither kept aside nor reported.
    if (store.exists() && store.size() > 0)
        keepRefusedStore();
    // Every path that does not load the store ends here, so the collection always starts with at
    // least one bank: uCount goes from -1 to 0.
    EXE_AddInitializedBank();
}

PhantomClass::~PhantomClass()
{
    // The model's callback captures this, so it is cleared in case the model outlives the
    // collection.
    if (LIST_BANK)
        LIST_BANK->selectionChanged = nullptr;
    PhantomLink::slot.clearIf(this);
}

QString PhantomClass::Path_PhantomData()
{
    return PreferencesFolder::filePath(storeName());
}

bool PhantomClass::PreLoad_PHANTOM(const QString& path)
{
    const QByteArray content = FileH::Load_Binary_File(path);
    std::optional<PhantomStore::Collection> read
        = PhantomStore::parse(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    if (!read)
        return false;
    // uCount is the last index, not the count: 3 banks read give 2, and 0 banks give -1.
    uCount = static_cast<std::int64_t>(read->banks.size()) - 1;
    DATA = std::move(read->banks);
    BANK_NAME = std::move(read->names);
    return true;
}

FileWriteResult PhantomClass::PreSave_PHANTOM(const QString& path) const
{
    // An empty collection leaves the file as it was instead of writing an empty store.
    if (uCount < 0)
        return FileWriteResult::success();
    const std::string content = PhantomStore::format(DATA, BANK_NAME);
    // An empty formatted result is taken to mean that some bank is not whole, and nothing is
    // written.
    if (content.empty())
        return FileWriteResult::failure(QStringLiteral("A bank of the collection is not complete."));
    // About ten megabytes for a full collection: written from where it was
    // formatted, not from a copy.
    return WholeFile::write(path, QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size())));
}

FileWriteResult PhantomClass::saveStore() const
{
    // Checked first, so the quit never overwrites a store that was neither readable nor kept
    // aside.
    if (storeHeldBack_) {
        return FileWriteResult::failure(QStringLiteral(
            "The store could not be read at start and could not be kept aside, so it was left as it is."));
    }
    if (uCount < 0)
        return FileWriteResult::success();
    const FileWriteResult folder = PreferencesFolder::ensureExists();
    if (!folder)
        return folder;
    return PreSave_PHANTOM(Path_PhantomData());
}

void PhantomClass::keepRefusedStore()
{
    const QString name = storeName();
    // A store that cannot be read at all stays where it is and is held back; only a readable but
    // refused store is moved aside.
    if (const std::optional<QString> reason = WholeFile::whyUnreadable(Path_PhantomData())) {
        storeHeldBack_ = true;
        prompts().message(QStringLiteral("The phantom bank store \"%1\" could not be read (%2). A bank of initial "
                                         "programs was made; the store will not be replaced when the editor quits.")
                              .arg(name, *reason));
        return;
    }
    const FileWriteResult kept = PreferencesFolder::keepAsideAsBad(name);
    // A failed move holds the store back, so the quit will not replace it.
    storeHeldBack_ = !kept;
    const QString damaged
        = QStringLiteral("The phantom bank store \"%1\" is damaged, and no bank could be read from it. ").arg(name);
    if (kept) {
        prompts().message(damaged
            + QStringLiteral("It was kept as %1, and a bank of initial programs was made.")
                  .arg(PreferencesFolder::keptAsidePlace(name)));
        return;
    }
    prompts().message(damaged
        + QStringLiteral("It could not be kept aside (%1), so it will not be replaced when the editor quits; a bank of "
                         "initial programs was made.")
              .arg(kept.error));
}

void PhantomClass::add_Bank(const PhantomStore::Bank& image, const std::string& name)
{
    // A bank of the wrong length is dropped with no message.
    if (image.size() != kBankLength)
        return;
    // The collection is full at uCount == kLastBank, i.e. kMaxBanks banks.
    if (uCount >= kLastBank) {
        prompts().message(QString::fromLatin1(kFull));
        return;
    }
    std::string kept = PhantomStore::withoutControlCharacters(name);
    // The fallback is the number the new bank will show: with 4 banks (uCount 3), the name "A"
    // becomes "5".
    if (kept.size() < 3)
        kept = std::to_string(uCount + 2);
    ++uCount;
    // Both vectors are resized to uCount + 1, keeping DATA and BANK_NAME the same length as the
    // rows.
    DATA.resize(static_cast<std::size_t>(uCount) + 1);
    BANK_NAME.resize(DATA.size());
    DATA.back() = image;
    BANK_NAME.back() = std::move(kept);

    if (!listsAttached())
        return;
    // Row numbers are 1-based with a dot, matching populate: the fifth bank shows "5.".
    LIST_BANK->addRow({ std::to_string(LIST_BANK->rowCount() + 1) + ".", BANK_NAME.back() });
    // The change handler shows the new bank before the first program is
    // selected.
    LIST_BANK->select(LIST_BANK->rowCount() - 1);
    // Select_Bank has already loaded the new bank's working programs through the change handler,
    // so row 0 shows its first program.
    LIST_PROG->select(0);
    // Brings phan_BANK and phan_PROG back in line with what the lists now select.
    assert_BP();
}

void PhantomClass::EXE_AddInitializedBank()
{
    TZ_program initial;
    initial.INITIALIZE();
    PhantomStore::Bank bank;
    bank.reserve(kBankLength);
    // 99 copies of one initialised program image, which together make the bank length that
    // add_Bank requires.
    for (std::int64_t p = 0; p < kPrograms; ++p)
        bank.insert(bank.end(), initial.Data->begin(), initial.Data->end());
    add_Bank(bank, kInitialBankName);
}

TZ_program::Image PhantomClass::get_prgData(std::int64_t bank, std::int64_t program) const
{
    // at() checks the bank index; the program index must lie in 0..98, e.g. program 2 starts at
    // byte 2048.
    const PhantomStore::Bank& data = DATA.at(static_cast<std::size_t>(bank));
    const auto first
        = data.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(program) * PhantomStore::kImageLength);
    return TZ_program::Image(first, first + static_cast<std::ptrdiff_t>(PhantomStore::kImageLength));
}

void PhantomClass::set_prgData(std::int64_t bank, std::int64_t program, const TZ_program::Image& image)
{
    PhantomStore::Bank& data = DATA.at(static_cast<std::size_t>(bank));
    const std::size_t at = static_cast<std::size_t>(program) * PhantomStore::kImageLength;
    // A short image, or a slot that would run past the bank's end, leaves the bank unchanged.
    if (image.size() < PhantomStore::kImageLength || at + PhantomStore::kImageLength > data.size())
        return;
    std::copy(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(PhantomStore::kImageLength),
        data.begin() + static_cast<std::ptrdiff_t>(at));
}

void PhantomClass::attachBankList(std::shared_ptr<PhantomListModel> bankList)
{
    // The old model's callback is cleared, so it no longer drives this collection.
    if (LIST_BANK)
        LIST_BANK->selectionChanged = nullptr;
    LIST_BANK = std::move(bankList);
    // From here on, every selection change on the bank model reloads the working programs through
    // Select_Bank.
    LIST_BANK->selectionChanged = [this] { Select_Bank(); };
}

void PhantomClass::populate(std::shared_ptr<PhantomListModel> bankList, std::shared_ptr<PhantomListModel> programList)
{
    // Passing the model already attached does not re-attach it, and nullptr keeps the current one.
    if (bankList && bankList != LIST_BANK)
        attachBankList(std::move(bankList));
    if (programList)
        LIST_PROG = std::move(programList);
    if (!listsAttached())
        return;

    LIST_BANK->clear();
    for (std::int64_t k = 0; k <= uCount; ++k)
        LIST_BANK->addRow({ std::to_string(k + 1) + ".", BANK_NAME[static_cast<std::size_t>(k)] });
    // phan_BANK still holds the previous choice. After removing bank 2 of 3 it equals the row
    // count, so the selection is cleared and the program list is emptied.
    if (phan_BANK < LIST_BANK->rowCount()) {
        LIST_BANK->select(phan_BANK);
    } else {
        LIST_BANK->select(-1);
        LIST_PROG->clear();
    }
    // The program row chosen before is restored when it still exists.
    if (phan_PROG < LIST_PROG->rowCount())
        LIST_PROG->select(phan_PROG);
    assert_BP();
    // With nothing selected, the first bank is chosen when there is one; in the example above,
    // assert_BP has set phan_BANK to -1, so row 0 is selected.
    if (phan_BANK < 0 && LIST_BANK->rowCount() > 0)
        LIST_BANK->select(0);
}

void PhantomClass::Select_Bank()
{
    if (!listsAttached() || LIST_BANK->rowCount() == 0)
        return;
    phan_BANK = LIST_BANK->selectedIndex();
    // Out-of-range selections and incomplete banks leave the working programs as they were.
    if (phan_BANK < 0 || phan_BANK > uCount || DATA[static_cast<std::size_t>(phan_BANK)].size() != kBankLength)
        return;
    for (std::int64_t p = 0; p < kPrograms; ++p)
        working_[static_cast<std::size_t>(p)].SetData(get_prgData(phan_BANK, p));
    showProgramsFromWorking();
    // The same program row stays selected when switching banks.
    LIST_PROG->select(phan_PROG);
    assert_BP();
}

bool PhantomClass::assert_BP()
{
    // The selection is always read from the lists and never kept separately; a missing list gives
    // -1.
    phan_BANK = LIST_BANK ? LIST_BANK->selectedIndex() : -1;
    phan_PROG = LIST_PROG ? LIST_PROG->selectedIndex() : -1;
    return phan_BANK >= 0 && phan_PROG >= 0;
}

std::vector<std::int64_t> PhantomClass::get_Selected()
{
    if (!assert_BP())
        return {};
    return LIST_PROG->selectedRows();
}

std::string PhantomClass::FormatPhan(std::int64_t slot)
{
    // Slots are shown 1-based: slot 0 is "1".
    return std::to_string(slot + 1);
}
