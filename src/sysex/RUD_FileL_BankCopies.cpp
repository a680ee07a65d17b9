// The editor's bank copies in the preferences folder.
#include "model/Bank_Module.h"
#include "sysex/RUD_FileL_Module.h"

#include "model/BankCopyFileNames.h"
#include "model/Declaration_Module.h"
#include "model/DefaultProgram.h"
#include "platform/Folder_Module.h"
#include "platform/PreferencesFolder.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/OwnStores.h"
#include "sysex/FileHooks.h"
#include "sysex/ReentryGuard.h"
#include "sysex/SysexHooks.h"
#include "sysex/formats/DefaultBanks.h"
#include "sysex/formats/DefaultBanksLayout.h"
#include "sysex/formats/FiveBankContainer.h"
#include "sysex/formats/FiveBankLayout.h"
#include "sysex/formats/SysexLayout.h"
#include "sysex/formats/TaggedContainer.h"

#include <QFileInfo>

#include <memory>

namespace RUD_FileL_Module {

namespace {

using FiveBankLayout::kBanks;
using FiveBankLayout::kImageLength;
using FiveBankLayout::kPrograms;
using FiveBankLayout::kProgramsPerBank;
using Image = TZ_program::Image;

struct BankCopy {
    std::string fileName;
    std::int64_t firstBank;
    // Set when a damaged copy could not be read or kept aside: it must not
    // be overwritten, or the user's only chance to rescue it is gone.
    bool* heldBack;
};

bool userCopyHeldBack = false;
bool factoryCopyHeldBack = false;

// Start-up removes what a killed save of a copy left behind.
[[maybe_unused]] const bool joinedOwnStores = OwnStores::join(Declaration_Module::Data_User_File_Name())
    && OwnStores::join(Declaration_Module::Data_Factory_File_Name());

BankCopy userCopy()
{
    return { Declaration_Module::Data_User_File_Name(), FiveBankLayout::kFirstUserBank, &userCopyHeldBack };
}

BankCopy factoryCopy()
{
    return { Declaration_Module::Data_Factory_File_Name(), FiveBankLayout::kFirstFactoryBank, &factoryCopyHeldBack };
}

void redrawBank(std::int64_t bank)
{
    Bank_Module::updateProgramBanks(bank);
}

// Puts new programs with the images into the slots from (firstBank, 0) on,
// all at once, then redraws the banks.
void commitBanks(std::int64_t firstBank, std::size_t banks, const std::vector<Image>& images)
{
    std::vector<std::shared_ptr<TZ_program>> programs;
    programs.reserve(images.size());
    for (const Image& image : images) {
        auto program = std::make_shared<TZ_program>();
        program->SetData(image);
        programs.push_back(std::move(program));
    }
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const auto bank = static_cast<std::size_t>(firstBank) + k / kProgramsPerBank;
        Declaration_Module::QVM_PROG[bank][k % kProgramsPerBank] = std::move(programs[k]);
    }
    for (std::size_t b = 0; b < banks; ++b) {
        redrawBank(firstBank + static_cast<std::int64_t>(b));
    }
}

// The images of five banks of the store, copied, in bank then program order;
// a slot without a program gives none.
std::vector<std::optional<Image>> imagesOfBanks(std::int64_t firstBank)
{
    std::vector<std::optional<Image>> images;
    images.reserve(kPrograms);
    for (std::size_t k = 0; k < kPrograms; ++k) {
        const auto bank = static_cast<std::size_t>(firstBank) + k / kProgramsPerBank;
        const auto& program = Declaration_Module::QVM_PROG[bank][k % kProgramsPerBank];
        images.push_back(program ? program->Data : std::nullopt);
        FileHooks::yieldToEventLoop();
    }
    return images;
}

std::string formatBanks(std::int64_t firstBank, bool framed)
{
    const std::vector<std::optional<Image>> images = imagesOfBanks(firstBank);
    std::vector<const Image*> pointers;
    pointers.reserve(images.size());
    for (const auto& image : images) {
        pointers.push_back(image ? &*image : nullptr);
    }
    std::vector<std::size_t> repaired;
    const Image& replacement = DefaultProgram::image();
    std::string data = framed ? FiveBankContainer::container(pointers, replacement, &repaired)
                              : FiveBankContainer::payload(pointers, replacement, &repaired);
    for (const std::size_t k : repaired) {
        ErrorReport::failed("the default program is stored in bank "
                + std::to_string(firstBank + static_cast<std::int64_t>(k / kProgramsPerBank)) + ", program "
                + std::to_string(k % kProgramsPerBank),
            "it holds no whole program");
    }
    return data;
}

enum class Kept { Aside, NotAside, NoFile, Unreadable };

void tellDamaged(const BankCopy& copy, Kept kept, const QString& reason)
{
    const QString name = QString::fromStdString(copy.fileName);
    const QString damaged
        = QStringLiteral("The bank copy \"%1\" is damaged, and no bank could be read from it. ").arg(name);
    switch (kept) {
    case Kept::Aside:
        prompts().message(damaged
            + QStringLiteral("It was kept as %1, and the default banks were loaded.")
                  .arg(PreferencesFolder::keptAsidePlace(name)));
        return;
    case Kept::NotAside:
        prompts().message(damaged
            + QStringLiteral("It could not be kept aside (%1), so it will not be replaced when the editor quits; the "
                             "default banks were loaded.")
                  .arg(reason));
        return;
    case Kept::NoFile:
        prompts().message(
            QStringLiteral("The bank copy \"%1\" could not be read. The default banks were loaded.").arg(name));
        return;
    case Kept::Unreadable:
        prompts().message(QStringLiteral("The bank copy \"%1\" could not be read (%2). The default banks were loaded; "
                                         "the copy will not be replaced when the editor quits.")
                              .arg(name, reason));
        return;
    }
}

// Keeps the damaged copy aside, or holds back one that cannot be read, and
// tells the user, before anything may replace it.
void keepDamaged(const BankCopy& copy)
{
    const QString name = QString::fromStdString(copy.fileName);
    const QString path = PreferencesFolder::filePath(name);
    if (!QFileInfo::exists(path)) {
        *copy.heldBack = false;
        tellDamaged(copy, Kept::NoFile, {});
        return;
    }
    if (const std::optional<QString> reason = WholeFile::whyUnreadable(path)) {
        *copy.heldBack = true;
        tellDamaged(copy, Kept::Unreadable, *reason);
        return;
    }
    const FileWriteResult keptAside = PreferencesFolder::keepAsideAsBad(name);
    *copy.heldBack = !keptAside;
    tellDamaged(copy, keptAside ? Kept::Aside : Kept::NotAside, keptAside.error);
}

// content: the copy's whole content; none when the copy exists but cannot
// be read.
void preLoad(const BankCopy& copy, std::optional<std::string_view> content)
{
    ReentryGuard guard(ReentryGuard::Operation::BankCopyLoad);
    if (!guard) {
        return;
    }
    std::optional<std::string> payload;
    if (content) {
        payload = FiveBankContainer::wholePayload(*content);
    }
    std::vector<Image> read;
    // The default banks are used where they are kept, not copied.
    const std::vector<Image>* images = &read;
    if (payload) {
        read = TaggedContainer::splitImages(*payload);
        *copy.heldBack = false;
    } else {
        // A missing or empty copy is a first run; anything else was a copy
        // that no longer reads, and it is kept before it can be replaced.
        if (!content || !content->empty()) {
            keepDamaged(copy);
        }
        images = &DefaultBanks::images();
    }
    FileHooks::yieldToEventLoop();
    commitBanks(copy.firstBank, kBanks, *images);
}

// True when any slot of the five banks holds a program: banks that were never
// filled this run (the bank page never read the copies) must not replace a
// copy with default programs.
bool anyProgramIn(std::int64_t firstBank)
{
    for (std::size_t k = 0; k < kPrograms; ++k) {
        const auto bank = static_cast<std::size_t>(firstBank) + k / kProgramsPerBank;
        if (Declaration_Module::QVM_PROG[bank][k % kProgramsPerBank]) {
            return true;
        }
    }
    return false;
}

FileWriteResult preSave(const BankCopy& copy, std::string (*format)())
{
    if (*copy.heldBack) {
        return FileWriteResult::failure(QStringLiteral(
            "The copy could not be read at start and could not be kept aside, so it was left as it is."));
    }
    if (!anyProgramIn(copy.firstBank)) {
        return FileWriteResult::failure(
            QStringLiteral("The banks were not read this run, so the copy was left as it is."));
    }
    const std::string data = format();
    if (data.empty()) {
        return FileWriteResult::failure(QStringLiteral("The banks could not be formatted."));
    }
    return PreferencesFolder::save(
        QString::fromStdString(copy.fileName), QByteArray(data.data(), static_cast<qsizetype>(data.size())));
}

// The default banks resource lies in resources/ beside the editor; it is
// read once, on first need, unless start-up installed it already.
void ensureDefaultBanks()
{
    if (DefaultBanks::installed()) {
        return;
    }
    const QString path = Folder_Module::app_App_Path() + QStringLiteral("resources/")
        + QLatin1String(DefaultBanksLayout::kResourceName);
    if (!QFileInfo(path).isFile()) {
        DefaultBanks::install(std::nullopt);
        return;
    }
    // Read straight into the text the default banks keep: no copy of half a
    // megabyte is made on the way.
    std::string content;
    if (const std::unique_ptr<ByteSource> source = WholeFile::openSource(path)) {
        content.resize(static_cast<std::size_t>(source->size()));
        const std::optional<std::string_view> read = source->read(0, content.size(), content.data());
        if (!read) {
            content.clear();
        } else if (read->data() != content.data()) {
            content.assign(*read);
        }
    }
    DefaultBanks::install(std::move(content));
}

} // namespace

std::string FormatUserBanks()
{
    return formatBanks(FiveBankLayout::kFirstUserBank, false);
}

std::string FormatFactory()
{
    return formatBanks(FiveBankLayout::kFirstFactoryBank, false);
}

std::string Save_Synth_All_Banks()
{
    return formatBanks(FiveBankLayout::kFirstUserBank, true);
}

std::string Save_Synth_Factory_Banks()
{
    return formatBanks(FiveBankLayout::kFirstFactoryBank, true);
}

void Load_Synth_Bank_Data(std::int64_t bank, std::string_view data)
{
    if (bank < 0 || bank >= SysexLayout::kBankCount) {
        ErrorReport::failed("nothing was loaded", "bank " + std::to_string(bank) + " is not a bank of the instrument");
        return;
    }
    const Image& replacement = DefaultProgram::image();
    std::vector<Image> images;
    images.reserve(kProgramsPerBank);
    for (std::size_t p = 0; p < kProgramsPerBank; ++p) {
        const std::size_t at = p * kImageLength;
        if (at < data.size() && data.size() - at >= kImageLength) {
            const auto* first = reinterpret_cast<const std::uint8_t*>(data.data() + at);
            images.emplace_back(first, first + kImageLength);
        } else {
            images.push_back(replacement);
        }
    }
    commitBanks(bank, 1, images);
}

void PreLoad_Factory(std::string_view content)
{
    ensureDefaultBanks();
    preLoad(factoryCopy(), content);
}

void PreLoad_App(std::string_view content)
{
    ensureDefaultBanks();
    preLoad(userCopy(), content);
}

void Load_Bank_Copies()
{
    ensureDefaultBanks();
    for (const BankCopy& copy : { factoryCopy(), userCopy() }) {
        const std::optional<QByteArray> content
            = WholeFile::tryRead(PreferencesFolder::filePath(QString::fromStdString(copy.fileName)));
        if (content) {
            preLoad(copy, std::string_view(content->constData(), static_cast<std::size_t>(content->size())));
        } else {
            preLoad(copy, std::nullopt);
        }
    }
}

FileWriteResult PreSave_App()
{
    ReentryGuard guard(ReentryGuard::Operation::BankCopySave);
    if (!guard) {
        return FileWriteResult::failure(QStringLiteral("A save of the bank copies is already running."));
    }
    return preSave(userCopy(), &Save_Synth_All_Banks);
}

FileWriteResult PreSave_Factory()
{
    ReentryGuard guard(ReentryGuard::Operation::BankCopySave);
    if (!guard) {
        return FileWriteResult::failure(QStringLiteral("A save of the bank copies is already running."));
    }
    return preSave(factoryCopy(), &Save_Synth_Factory_Banks);
}

} // namespace RUD_FileL_Module
