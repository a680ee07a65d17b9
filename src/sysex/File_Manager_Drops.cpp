// Files dropped from the desktop on the voice page, the bank lists and the
// librarian's bank list.
#include "model/Bank_Module.h"
#include "sysex/File_Manager.h"

#include "base/DOZ_FileTypes.h"
#include "model/Declaration_Module.h"
#include "model/MissingObjectError.h"
#include "platform/Prompts.h"
#include "platform/WholeFileRead.h"
#include "sysex/FileHooks.h"
#include "sysex/FileProblemReport.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/ReentryGuard.h"
#include "sysex/SysexHooks.h"
#include "sysex/SysexRefusal.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexLayout.h"

#include <QFileInfo>
#include <QString>
#include <memory>
#include <vector>

namespace File_Manager {

namespace {

using SysexLayout::kProgramsPerBank;

// None stands for any kind text that names no target; Drop_File then declines the file without a
// message.
enum class DropKind { Program, Bank, AllBanks, None };

// Exact comparison with the three kind constants, letter case included, so "progedit" gives None.
DropKind dropKind(const std::string& kind)
{
    if (kind == kDropOnVoicePage) {
        return DropKind::Program;
    }
    if (kind == kDropOnLibrarianBank) {
        return DropKind::Bank;
    }
    if (kind == kDropOnBankLists) {
        return DropKind::AllBanks;
    }
    return DropKind::None;
}

// Program and bank drops use the dialog filters, so a ".syx" file passes both; the all-banks
// target uses the all-data file type and throws when the file types have not been created yet.
bool acceptedByExtension(DropKind kind, const std::string& path)
{
    const QString name = QString::fromStdString(path);
    switch (kind) {
    case DropKind::Program:
        return programFiles().accepts(name);
    case DropKind::Bank:
        return bankFiles().accepts(name);
    case DropKind::AllBanks: {
        const FileType* allData = DOZ_FileTypes::TRZ_AllData();
        if (!allData) {
            throw MissingObjectError("the document file types have not been created");
        }
        return allData->accepts(name);
    }
    case DropKind::None:
        break;
    }
    return false;
}

// Program drops stop at 1184 bytes, the longest program file length; bank and all-banks drops
// share the 1 MiB limit.
std::int64_t largestDrop(DropKind kind)
{
    return kind == DropKind::Program ? kLargestProgramDrop : kLargestBankDrop;
}

// Reason text for a bank file with no program messages and for an all-banks file that
// Load_Synth_All does not take.
constexpr const char* kNoPrograms = "it holds no programs of this instrument";

// Only these two lengths carry a program to unpack; a message of any other length leaves its slot
// unchanged.
bool isBankMessage(const std::string& message)
{
    return message.size() == SysexLayout::kCutProgramDumpLength || message.size() == SysexLayout::kProgramDumpLength;
}

// Replaces the slots of the bank in file order; a message that carries no
// program leaves its own slot as it was, so nothing after it moves. True
// when the bank was replaced.
bool dropBank(const std::string& path, const std::string& content, std::int64_t bank)
{
    // When the guard does not admit this operation, the drop is declined with no message; the
    // yields below let other events run while a drop is under way.
    ReentryGuard guard(ReentryGuard::Operation::BankFileDrop);
    if (!guard) {
        return false;
    }
    // Bank must lie in 0..kBankCount-1; any other value is reported and nothing is read from the
    // content.
    if (bank < 0 || bank >= SysexLayout::kBankCount) {
        SysexRefusal::report("bank file dropped on bank " + std::to_string(bank) + ", not a bank of the instrument");
        return false;
    }
    // SortSysexFile returns the number of messages found and fills RUD_FileL_Module::SysexCol,
    // which is read below only after the count has been checked.
    const std::int64_t found = RUD_FileL_Module::SortSysexFile(content);
    if (found == 0) {
        FileProblemReport::refused(path, kNoPrograms);
        return false;
    }
    // For example, a file with 98 program messages shows "Program Bank not complete!" and the bank
    // stays as it was.
    if (found != kProgramsPerBank) {
        prompts().message(QString::fromLatin1(RUD_FileL_Module::kBankNotComplete));
        return false;
    }
    // A copy is taken, so later changes to the shared collection while the loop yields cannot
    // alter these messages.
    const std::vector<std::string> messages = *RUD_FileL_Module::SysexCol;
    // Everything is unpacked before the bank changes, so the bank is never
    // left half replaced.
    std::vector<std::shared_ptr<TZ_program>> programs(messages.size());
    // Message i maps to slot i; programs[i] stays null for messages that carry no program.
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (isBankMessage(messages[i])) {
            const std::string image = RUD_Zip::UnPackData(messages[i]);
            auto program = std::make_shared<TZ_program>();
            program->SetData(TZ_program::Image(image.begin(), image.end()));
            programs[i] = std::move(program);
        }
        // Runs once per message, whether or not that message was unpacked.
        FileHooks::yieldToEventLoop();
    }
    // The bank index was range-checked above, so the row lookup stays inside QVM_PROG.
    Declaration_Module::BankRow& row = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)];
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (programs[i]) {
            row[i] = std::move(programs[i]);
        }
    }
    // Runs only after every slot has been written, so the bank views are refreshed from the
    // finished bank.
    Bank_Module::updateProgramBanks(bank);
    return true;
}

// For example, 1 gives "it is 1 byte" and 7 gives "it is 7 bytes".
std::string bytesText(std::int64_t size)
{
    return "it is " + std::to_string(size) + (size == 1 ? " byte" : " bytes");
}

// Why the file is not taken by the target, from what the file system says
// of it alone; empty when it may be read.
std::string refusalBeforeReading(DropKind kind, const std::string& path)
{
    // A folder is named as such before any size check can report it another way.
    if (QFileInfo(QString::fromStdString(path)).isDir()) {
        return "it is a folder";
    }
    // The limit depends on the target, so a 2000-byte program file is refused here while a
    // 2000-byte bank file passes.
    const std::string refused = WholeFileRead::refusal(path, largestDrop(kind));
    if (!refused.empty()) {
        return refused;
    }
    // No size means there is no regular file at the path.
    const std::optional<std::int64_t> size = WholeFileRead::regularFileSize(path);
    if (!size) {
        return "it does not exist";
    }
    if (*size == 0) {
        return "it is empty";
    }
    // For example, a 9-byte file is refused as "it is 9 bytes, too short for a file of this kind".
    if (*size < static_cast<std::int64_t>(kShortestDrop)) {
        return bytesText(*size) + ", too short for a file of this kind";
    }
    // Only program drops are checked against the fixed length list; a 1100-byte program file is
    // refused here.
    if (kind == DropKind::Program && !isProgramFileLength(static_cast<std::size_t>(*size))) {
        return bytesText(*size) + ", not the length of a program file";
    }
    return {};
}

} // namespace

// Steps, in order: the target kind and extension, the file-system checks, the read, the checks
// repeated on the bytes read, then the target's loader. Each refusal after the extension step
// reports the path and the reason.
bool Drop_File(const std::string& path, const std::string& kind, std::int64_t bank)
{
    const DropKind drop = dropKind(kind);
    // Targets only offer files of their own extensions; anything else never
    // was this target's to refuse.
    if (path.empty() || drop == DropKind::None || !acceptedByExtension(drop, path)) {
        return false;
    }
    const std::string refused = refusalBeforeReading(drop, path);
    if (!refused.empty()) {
        FileProblemReport::refused(path, refused);
        return false;
    }
    // The same limit as in the checks above, so the read cannot take more than was allowed.
    const WholeFileRead::Outcome read = WholeFileRead::read(path, largestDrop(drop));
    if (!read.bytes) {
        FileProblemReport::notRead(path, read);
        return false;
    }
    // Checked again on what was read: the file may have changed meanwhile.
    const std::string& content = *read.bytes;
    // Computed for every kind, but it only decides the outcome for program drops.
    const bool programLength = isProgramFileLength(content.size());
    if (content.size() < kShortestDrop || (drop == DropKind::Program && !programLength)) {
        FileProblemReport::refused(
            path, bytesText(static_cast<std::int64_t>(content.size())) + ", which changed while it was read");
        return false;
    }
    switch (drop) {
    case DropKind::Program:
        // A program-length file whose content does not load is refused with
        // RUD_FileL_Module::kNotAProgram.
        if (!RUD_FileL_Module::Load_Program_Single_File(content)) {
            FileProblemReport::refused(path, RUD_FileL_Module::kNotAProgram);
            return false;
        }
        return true;
    case DropKind::Bank:
        return dropBank(path, content, bank);
    case DropKind::AllBanks:
        // The dropped path is put into FILEMANFileName before Load_Synth_All runs, in the same way
        // a dialog open leaves the chosen path there.
        RUD_FileL_Module::FILEMANFileName = path;
        if (!RUD_FileL_Module::Load_Synth_All(content)) {
            FileProblemReport::refused(path, kNoPrograms);
            return false;
        }
        return true;
    case DropKind::None:
        break;
    }
    return false;
}

} // namespace File_Manager
