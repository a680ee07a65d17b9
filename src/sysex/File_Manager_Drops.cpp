// Files dropped from the desktop on the voice page, the bank lists and the
// librarian's bank list.
#include "sysex/File_Manager.h"

#include "app/shared/DOZ_FileTypes.h"
#include "model/Declaration_Module.h"
#include "model/MissingObjectError.h"
#include "platform/Prompts.h"
#include "sysex/FileCallPoints.h"
#include "sysex/FileProblemReport.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/SysexCallPoints.h"
#include "sysex/SysexRefusal.h"
#include "sysex/WholeFileRead.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexLayout.h"

#include <QString>
#include <memory>
#include <vector>

namespace File_Manager {

namespace {

using SysexLayout::kProgramsPerBank;

enum class DropKind { Program, Bank, AllBanks, None };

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

std::int64_t largestDrop(DropKind kind)
{
    return kind == DropKind::Program ? kLargestProgramDrop : kLargestBankDrop;
}

bool isBankMessage(const std::string& message)
{
    return message.size() == SysexLayout::kCutProgramDumpLength || message.size() == SysexLayout::kProgramDumpLength;
}

// Replaces the slots of the bank in file order; a message that carries no
// program leaves its own slot as it was, so nothing after it moves.
void dropBank(const std::string& content, std::int64_t bank)
{
    if (bank < 0 || bank >= SysexLayout::kBankCount) {
        SysexRefusal::report("bank file dropped on bank " + std::to_string(bank) + ", not a bank of the instrument");
        return;
    }
    const std::int64_t found = RUD_FileL_Module::SortSysexFile(content);
    if (found == 0) {
        return;
    }
    if (found != kProgramsPerBank) {
        prompts().message(QString::fromLatin1(RUD_FileL_Module::kBankNotComplete));
        return;
    }
    const std::vector<std::string> messages = *RUD_FileL_Module::SysexCol;
    // Everything is unpacked before the bank changes, so the bank is never
    // left half replaced.
    std::vector<std::shared_ptr<TZ_program>> programs(messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (isBankMessage(messages[i])) {
            const std::string image = RUD_Zip::UnPackData(messages[i]);
            auto program = std::make_shared<TZ_program>();
            program->SetData(TZ_program::Image(image.begin(), image.end()));
            programs[i] = std::move(program);
        }
        FileCallPoints::yieldNow();
    }
    Declaration_Module::BankRow& row = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)];
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (programs[i]) {
            row[i] = std::move(programs[i]);
        }
    }
    if (SysexCallPoints::updateProgramBanks) {
        SysexCallPoints::updateProgramBanks(bank);
    }
}

} // namespace

void Drop_File(const std::string& path, const std::string& kind, std::int64_t bank)
{
    const DropKind drop = dropKind(kind);
    if (path.empty() || drop == DropKind::None || !acceptedByExtension(drop, path)) {
        return;
    }
    const std::optional<std::int64_t> size = WholeFileRead::regularFileSize(path);
    if (!size || *size < static_cast<std::int64_t>(kShortestDrop) || *size > largestDrop(drop)) {
        return;
    }
    const WholeFileRead::Outcome read = WholeFileRead::read(path);
    if (!read.bytes) {
        FileProblemReport::unreadable(path, read.error);
        return;
    }
    const std::string& content = *read.bytes;
    if (content.size() < kShortestDrop) {
        return;
    }
    switch (drop) {
    case DropKind::Program:
        if (isProgramFileLength(content.size())) {
            RUD_FileL_Module::Load_Program_Single_File(content);
        }
        break;
    case DropKind::Bank:
        dropBank(content, bank);
        break;
    case DropKind::AllBanks:
        RUD_FileL_Module::FILEMANFileName = path;
        RUD_FileL_Module::Load_Synth_All(content);
        break;
    case DropKind::None:
        break;
    }
}

} // namespace File_Manager
