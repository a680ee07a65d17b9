/*
 * Runs the file dialogs for programs, banks and library files and turns their choices into reads
 * and writes. Every dialog clears FILEMAN_FileName first and sets it only when the user picks a
 * file, so after a cancel it is empty; problems are later reported under that path. Loads read the
 * whole file within a size limit. Bank files are split into messages, checked to be a whole bank,
 * unpacked and handed to the Bank Loader. Bank saves check every slot, format the bank and write
 * it through File_Save_As.
 */
#include "sysex/File_Manager.h"

#include "base/DOZ_FileTypes.h"
#include "base/FileNameCleaning.h"
#include "base/Migration_Module.h"
#include "model/Declaration_Module.h"
#include "model/MissingObjectError.h"
#include "platform/Prompts.h"
#include "platform/WholeFileRead.h"
#include "sysex/BankLoaderLink.h"
#include "sysex/FileHooks.h"
#include "sysex/FileProblemReport.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/RUD_Format.h"
#include "sysex/ReentryGuard.h"
#include "sysex/SysexRefusal.h"
#include "sysex/formats/FileSizeLimits.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexLayout.h"

#include <QByteArray>
#include <algorithm>

namespace File_Manager {

namespace {

using SysexLayout::kImageLength;
using SysexLayout::kProgramsPerBank;

constexpr std::size_t kBankImagesLength = kProgramsPerBank * kImageLength; // 101,376

// Turns a missing file type into an exception, so that a filter is only ever built from types that
// exist.
const FileType& fileType(const FileType* type)
{
    if (!type) {
        throw MissingObjectError("the document file types have not been created");
    }
    return *type;
}

std::string nativePath(const QString& chosen)
{
    return Migration_Module::GetFolderPath(Migration_Module::FileItem(chosen)).toStdString();
}

// A bank message is a program dump in either of its two lengths, cut or full.
bool isBankMessage(const std::string& message)
{
    return message.size() == SysexLayout::kCutProgramDumpLength || message.size() == SysexLayout::kProgramDumpLength;
}

// Tells the user that the bank is not complete and returns false, so callers can return its result
// directly.
bool bankNotComplete()
{
    prompts().message(QString::fromLatin1(RUD_FileL_Module::kBankNotComplete));
    return false;
}

} // namespace

bool isProgramFileLength(std::size_t length)
{
    return std::find(kProgramFileLengths.begin(), kProgramFileLengths.end(), length) != kProgramFileLengths.end();
}

FileTypeFilter programFiles()
{
    // Each filter offers its own document type plus raw SysEx; either one throws while the file
    // types have not been made.
    return fileType(DOZ_FileTypes::TRZ_SingleProgram()) + fileType(DOZ_FileTypes::RawSysex());
}

FileTypeFilter bankFiles()
{
    return fileType(DOZ_FileTypes::TRZ_ProgramBank()) + fileType(DOZ_FileTypes::RawSysex());
}

std::optional<std::string> File_Choose_As(
    const std::string& title, const FileTypeFilter& filter, const std::string& suggestedName)
{
    FILEMAN_FileName.clear();
    const std::optional<QString> chosen = prompts().openFile(
        { QString::fromStdString(title), filter.text(), QString::fromStdString(suggestedName), {} });
    if (!chosen) {
        return std::nullopt;
    }
    FILEMAN_FileName = nativePath(*chosen);
    return FILEMAN_FileName;
}

std::optional<std::string> File_Load_As(
    const std::string& title, const FileTypeFilter& filter, const std::string& suggestedName, std::int64_t largest)
{
    // A cancel gives an empty string, not none. None means the file was chosen but could not be
    // read, and that has already been reported.
    if (!File_Choose_As(title, filter, suggestedName)) {
        return std::string();
    }
    WholeFileRead::Outcome outcome = WholeFileRead::read(FILEMAN_FileName, largest);
    if (!outcome.bytes) {
        FileProblemReport::notRead(FILEMAN_FileName, outcome);
    }
    return std::move(outcome.bytes);
}

bool File_Save_As(
    std::string_view bytes, const std::string& title, const FileTypeFilter& filter, const std::string& suggestedName)
{
    // Writes the bytes to the sink in one piece; the lambda holds only a view, which is used
    // before this call returns.
    return File_Save_As([bytes](const ByteSink& sink) { return sink(bytes); }, title, filter, suggestedName);
}

bool File_Save_As(const ContentWriter& content, const std::string& title, const FileTypeFilter& filter,
    const std::string& suggestedName)
{
    FILEMAN_FileName.clear();
    // The dialog adds the filter's extension to a name typed without one, so
    // the file shows in the open dialog of its type.
    const std::optional<QString> chosen = prompts().saveFile({ QString::fromStdString(title), filter.text(),
        Additions_Module::checkFileName(QString::fromStdString(suggestedName)), {} });
    if (!chosen) {
        return false;
    }
    FILEMAN_FileName = nativePath(*chosen);
    // A failed write is reported under the chosen path and counts as not saved.
    const FileWriteResult written = Migration_Module::Save_File(QString::fromStdString(FILEMAN_FileName), content);
    if (!written) {
        FileProblemReport::notSaved(FILEMAN_FileName, written.error.toStdString());
        return false;
    }
    return true;
}

bool Save_Single_Program_As(std::string_view bytes, const std::string& suggestedName)
{
    return File_Save_As(bytes, kSaveProgramTitle, programFiles(), suggestedName);
}

bool Load_RAM_Program_As()
{
    const std::optional<std::string> bytes
        = File_Load_As(kLoadProgramTitle, programFiles(), {}, FileSizeLimits::kLargestProgramFile);
    // A cancelled, unread or too short file, or one of a length no program file has, returns false
    // with no message of its own.
    if (!bytes || bytes->size() < kShortestDialogLoad || !isProgramFileLength(bytes->size())) {
        return false;
    }
    // A file of a program length that does not load as a program is reported as refused.
    if (!RUD_FileL_Module::Load_Program_Single_File(*bytes)) {
        FileProblemReport::refused(FILEMAN_FileName, RUD_FileL_Module::kNotAProgram);
        return false;
    }
    return true;
}

bool Load_Single_Bank_As(std::int64_t bank, const std::string& /*notRead*/)
{
    // A bank load started while another is in progress returns false at once; the event loop runs
    // during the load, so a second request can arrive.
    ReentryGuard guard(ReentryGuard::Operation::BankFileLoad);
    if (!guard) {
        return false;
    }
    const std::optional<std::string> bytes
        = File_Load_As(kLoadBankTitle, bankFiles(), {}, FileSizeLimits::kLargestBankFile);
    if (!bytes || bytes->size() < kShortestDialogLoad) {
        return false;
    }
    // SortSysexFile splits the file into messages, leaving them in SysexCol, and returns how many
    // it found; finding none ends the load without a further message.
    const std::int64_t found = RUD_FileL_Module::SortSysexFile(*bytes);
    if (found == 0) {
        return false;
    }
    // Only whole banks go on: the Bank Loader places images by position, so
    // a missing program would shift every program after it by one slot.
    if (found != kProgramsPerBank) {
        return bankNotComplete();
    }
    // Copied before the loop, whose yields let the event loop run meanwhile.
    const std::vector<std::string> messages = *RUD_FileL_Module::SysexCol;
    if (!std::all_of(messages.begin(), messages.end(), isBankMessage)) {
        return bankNotComplete();
    }
    std::string images;
    images.reserve(kBankImagesLength);
    for (const std::string& message : messages) {
        // The images are joined in message order, which is the slot order the Bank Loader places
        // them by.
        images += RUD_Zip::UnPackData(message);
        FileHooks::yieldToEventLoop();
    }
    BankLoaderLink::slot.current().Load_BanksToBanks(images, FILEMAN_FileName, bank);
    return true;
}

bool Save_Single_Bank_As(std::int64_t bank, const std::string& suggestedName)
{
    ReentryGuard guard(ReentryGuard::Operation::BankFileSave);
    if (!guard) {
        return false;
    }
    // Refuses a bank number outside the instrument's banks before it indexes QVM_PROG.
    if (bank < 0 || bank >= SysexLayout::kBankCount) {
        SysexRefusal::report("bank file of bank " + std::to_string(bank) + ", not a bank of the instrument");
        return false;
    }
    const Declaration_Module::BankRow& row = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)];
    for (int number = 0; number < kProgramsPerBank; ++number) {
        const auto& program = row[static_cast<std::size_t>(number)];
        // Every slot must hold a program whose image is exactly kImageLength bytes; the first slot
        // that does not stops the save before any dialog opens.
        if (!program || !program->Data || program->Data->size() != kImageLength) {
            return bankNotComplete();
        }
        FileHooks::yieldToEventLoop();
    }
    RUD_Format::Format_Program_Bank(Declaration_Module::QVM_PROG, bank, true);
    // Copied before the loop, whose yields let the event loop run meanwhile.
    const std::vector<std::string> messages = *RUD_Format::Q_BANK_SYX;
    std::string file;
    for (const std::string& message : messages) {
        file += message;
        FileHooks::yieldToEventLoop();
    }
    // The event loop ran between the slots: a slot changed meanwhile is
    // caught here rather than written in part.
    if (file.size() != kProgramsPerBank * SysexLayout::kProgramDumpLength) {
        return bankNotComplete();
    }
    // The save dialog opens only now, with the whole file already built and checked.
    return File_Save_As(file, kSaveBankTitle, bankFiles(), suggestedName);
}

} // namespace File_Manager
