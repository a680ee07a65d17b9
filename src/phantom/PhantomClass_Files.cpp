// Banks in from files, from the editor's banks and from the genetics page;
// collection files; the programs shown out as a bank file or a dump.
#include "phantom/PhantomClass.h"

#include "base/DOZ_FileTypes.h"
#include "base/FileH.h"
#include "library/core/BankNames.h"
#include "model/Declaration_Module.h"
#include "model/DefaultProgram.h"
#include "model/GeneratorArrays.h"
#include "model/ProgramPlaceTexts.h"
#include "model/SynthName.h"
#include "platform/Prompts.h"
#include "sysex/File_Manager.h"
#include "sysex/RUD_Format.h"
#include "sysex/formats/RUD_Zip.h"
#include "transfer/core/BankClass.h"
#include "transfer/core/Transmit_Support.h"

#include <QFileInfo>

namespace {

using PhantomStore::kBankLength;
using PhantomStore::kImageLength;

// Each program takes one packed message of this many bytes in a bank file, and bankOfFile cuts the
// file at multiples of it.
constexpr std::size_t kMessageLength = 1184;
constexpr std::size_t kBankFileLength = kMessageLength * PhantomStore::kProgramsPerBank; // 117,216
// Offspring are grouped this many to a new bank, and the rest of each bank is filled with default
// programs.
constexpr std::size_t kOffspringPerBank = 16;
// The load, export and dump menus accept only bank numbers 0 to 9 and return silently for any
// other.
constexpr std::int64_t kInstrumentBanks = 10;
// The store layout names every bank; a collection file past the limit is
// refused unread.
constexpr std::size_t kLargestCollectionFile = PhantomStore::kMaxBanks * (kBankLength + 1024);

// A program counts only when it has data of exactly one image length, so a missing, short or long
// image is refused by every caller.
bool whole(const TZ_program& program)
{
    return program.Data && program.Data->size() == kImageLength;
}

// Images are appended in order, so with whole images slot k starts at byte k × kImageLength of the
// bank.
void append(PhantomStore::Bank& bank, const std::vector<std::uint8_t>& image)
{
    bank.insert(bank.end(), image.begin(), image.end());
}

} // namespace

// Only two file sizes are accepted. A file of exactly one bank length is taken raw. A file of the
// bank-file length is cut into 1184-byte messages, so message 2 starts at byte 2368, and each is
// unpacked. Each unpacked message must be exactly one image long. Any other size, or any one
// message that unpacks to the wrong length, refuses the whole file, so no partial bank is
// returned.
std::optional<PhantomStore::Bank> PhantomClass::bankOfFile(std::string_view content)
{
    if (content.size() == kBankLength)
        return PhantomStore::Bank(content.begin(), content.end());
    if (content.size() != kBankFileLength)
        return std::nullopt;
    PhantomStore::Bank bank;
    bank.reserve(kBankLength);
    for (std::size_t k = 0; k < PhantomStore::kProgramsPerBank; ++k) {
        const std::string image = RUD_Zip::UnPackData(content.substr(k * kMessageLength, kMessageLength));
        if (image.size() != kImageLength)
            return std::nullopt;
        bank.insert(bank.end(), image.begin(), image.end());
    }
    return bank;
}

// Banks are added only while uCount plus the new count stays at or below kLastBank. Otherwise the
// kFull message is shown and false is returned, so callers add nothing. A group of banks is
// therefore added whole or not at all.
bool PhantomClass::roomFor(std::size_t banks)
{
    if (static_cast<std::int64_t>(banks) + uCount <= kLastBank)
        return true;
    prompts().message(QString::fromLatin1(kFull));
    return false;
}

// Returns false when the page is inactive, the dialog is cancelled or the write fails. A failed
// write also shows the file name and the error. After a successful write the result is uCount >=
// 0, so a collection with no banks reports false.
bool PhantomClass::File_Save_Set()
{
    if (!ACTIVE)
        return false;
    const std::optional<Migration_Module::FileItem> chosen
        = FileH::Dialog_Save(QStringLiteral("Save Program Banks Collection"), *DOZ_FileTypes::BankCollection(), {});
    if (!chosen)
        return false;
    const QString path = Migration_Module::GetFolderPath(chosen);
    const FileWriteResult written = PreSave_PHANTOM(path);
    if (!written) {
        prompts().message(
            QStringLiteral("\"%1\" could not be saved: %2").arg(QFileInfo(path).fileName(), written.error));
        return false;
    }
    return uCount >= 0;
}

void PhantomClass::menu_FileLoadBankCollectionFile()
{
    if (!ACTIVE)
        return;
    const std::optional<Migration_Module::FileItem> chosen
        = FileH::Dialog_Load(QStringLiteral("Load Program Banks Collection"), *DOZ_FileTypes::BankCollection(), {});
    // A file past the largest collection size is dropped without reading or a message, and the
    // list is repopulated only when PreLoad_PHANTOM succeeds.
    if (!chosen || chosen->size() > static_cast<qint64>(kLargestCollectionFile))
        return;
    if (PreLoad_PHANTOM(Migration_Module::GetFolderPath(chosen)))
        populate(nullptr, nullptr);
}

void PhantomClass::menu_LoadBankFromFromFile()
{
    if (!ACTIVE)
        return;
    const std::optional<Migration_Module::FileItem> chosen
        = FileH::Dialog_Load(QStringLiteral("Load %1 Program Banks").arg(QLatin1String(NewLibrary_Module::SYNTH_NAME)),
            *DOZ_FileTypes::VovazeASBanks(), {});
    if (!chosen)
        return;
    // The size is checked before the file is read, so a file of any other length is never loaded.
    const auto size = static_cast<std::size_t>(chosen->size());
    if (size != kBankLength && size != kBankFileLength)
        return;
    const QByteArray bytes = FileH::Load_Binary_File(Migration_Module::GetFolderPath(chosen));
    const std::optional<PhantomStore::Bank> bank
        = bankOfFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Room is checked only after the file has parsed, so a bad file never raises the
    // full-collection message. The new bank takes the file's name.
    if (!bank || !roomFor(1))
        return;
    add_Bank(*bank, chosen->fileName().toStdString());
}

// Copies every program of the editor's bank from QVM_PROG. One missing or incomplete program
// abandons the load without a message, before room is checked.
void PhantomClass::menu_LoadFromProgramBank(std::int64_t bank)
{
    if (!ACTIVE || bank < 0 || bank >= kInstrumentBanks)
        return;
    PhantomStore::Bank image;
    image.reserve(kBankLength);
    for (std::int64_t p = 0; p < kPrograms; ++p) {
        const auto& held = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(p)];
        if (!held || !whole(*held))
            return;
        append(image, *held->Data);
    }
    if (!roomFor(1))
        return;
    add_Bank(image, std::string(NewLibrary_Module::SYNTH_NAME) + " Bank " + Vozavor_DI1_Module::FormatBank(bank));
}

// Gathers the whole top offspring and skips any missing or incomplete one, so later kids move up.
void PhantomClass::menu_LoadFromGeneticsTopOffSpring()
{
    if (!ACTIVE)
        return;
    std::vector<std::vector<std::uint8_t>> offspring;
    for (std::int64_t k = 0; k < Declaration_Module::TopKidsCount; ++k) {
        const auto& kid = Declaration_Module::TopKids[static_cast<std::size_t>(k)];
        if (kid && whole(*kid))
            offspring.push_back(*kid->Data);
    }
    // The group count rounds up and is at least 1. No kids gives one bank of defaults, 16 kids
    // give one bank, and 17 give two banks, the second holding kid 17 followed by defaults.
    const std::size_t groups = offspring.empty() ? 1 : (offspring.size() + kOffspringPerBank - 1) / kOffspringPerBank;
    if (!roomFor(groups))
        return;
    for (std::size_t g = 0; g < groups; ++g) {
        PhantomStore::Bank bank;
        bank.reserve(kBankLength);
        for (std::size_t k = g * kOffspringPerBank; k < std::min(offspring.size(), (g + 1) * kOffspringPerBank); ++k)
            append(bank, offspring[k]);
        // Pads with default programs until another image would pass the bank length.
        while (bank.size() + kImageLength <= kBankLength)
            append(bank, DefaultProgram::image());
        add_Bank(bank, "Top Offspring " + std::to_string(g + 1));
    }
}

// With the page active and phan_BANK inside 0..uCount, the name is that collection bank's name
// with the instrument bank's short name in parentheses. In the factory view the name comes from
// Bank_Name_Buttons with factoryShown_ offset by 5. Otherwise the name is the synth name and the
// short bank name.
std::string PhantomClass::exportName(std::int64_t bank) const
{
    const std::string shortName = NewLibrary_Module::Bank_Name_Short(bank);
    if (ACTIVE && uCount >= 0 && phan_BANK >= 0 && phan_BANK <= uCount)
        return BANK_NAME[static_cast<std::size_t>(phan_BANK)] + " (" + shortName + ")";
    if (!ACTIVE && factoryShown_ >= 0)
        return "Factory Bank " + NewLibrary_Module::Bank_Name_Buttons(5 + factoryShown_);
    return std::string(NewLibrary_Module::SYNTH_NAME) + " Bank " + shortName;
}

// With reset, or when no queue exists, Q_BANK_SYX starts empty. Otherwise the existing queue is
// used again. Each program is formatted with the bank and its own slot index.
bool PhantomClass::Format_PhProgram_Bank(std::int64_t bank, bool reset)
{
    if (reset || !RUD_Format::Q_BANK_SYX)
        RUD_Format::Q_BANK_SYX.emplace();
    // Every image is checked first: the formatter skips a refused one, which
    // would shift the messages after it.
    for (const TZ_program& program : working_) {
        if (!whole(program))
            return false;
    }
    // Only the first kPrograms slots are formatted, after every slot of working_ has passed the
    // check.
    for (std::int64_t k = 0; k < kPrograms; ++k)
        RUD_Format::Format_Program_Set(working_[static_cast<std::size_t>(k)], bank, k);
    return true;
}

// The export always resets the queue, so messages from an earlier format are not joined in.
void PhantomClass::menu_ExportBank(std::int64_t bank)
{
    if (bank < 0 || bank >= kInstrumentBanks)
        return;
    if (!Format_PhProgram_Bank(bank, true)) {
        prompts().message(QStringLiteral("Program Bank not complete!"));
        return;
    }
    std::string data;
    data.reserve(kBankFileLength);
    // The file is the queued messages joined end to end with nothing between them.
    for (const std::string& message : *RUD_Format::Q_BANK_SYX)
        data += message;
    File_Manager::File_Save_As(data, "Save " + std::string(NewLibrary_Module::SYNTH_NAME) + " Program Bank",
        *DOZ_FileTypes::RawSysex() + *DOZ_FileTypes::TRZ_ProgramBank(), exportName(bank));
}

void PhantomClass::menu_MIDIDumpBanktoBank(std::int64_t bank)
{
    if (bank < 0 || bank >= kInstrumentBanks)
        return;
    // Only the bank range is checked here. The send itself is left to the object returned by
    // placeNew for that bank.
    Transmit_Support::placeNew(bank).Write_Bank_Phantom(bank, false);
}
