// The all-banks file, the all-banks SysEx file, raw SysEx data and
// single-program files.
#include "sysex/RUD_FileL_Module.h"

#include "model/Declaration_Module.h"
#include "model/ProgramImageCheck.h"
#include "platform/Prompts.h"
#include "platform/core/ErrorReport.h"
#include "sysex/BankLoaderLink.h"
#include "sysex/FileHooks.h"
#include "sysex/ReentryGuard.h"
#include "sysex/ZZZZZ.h"
#include "sysex/formats/AllBanksSysexFile.h"
#include "sysex/formats/AllBanksSysexLayout.h"
#include "sysex/formats/FiveBankContainer.h"
#include "sysex/formats/RawSysexSplit.h"
#include "sysex/formats/SingleProgramFile.h"
#include "sysex/formats/SysexLayout.h"

#include <algorithm>

namespace RUD_FileL_Module {

namespace {

using Image = TZ_program::Image;

// A message is taken as a program by its length alone: either the cut or the full program-dump
// length.
bool isProgramMessage(const std::string& message)
{
    return message.size() == SysexLayout::kCutProgramDumpLength || message.size() == SysexLayout::kProgramDumpLength;
}

} // namespace

bool Load_Synth_All(std::string_view content)
{
    // Content that is not a whole five-bank container returns false without showing anything.
    const std::optional<std::string> payload = FiveBankContainer::wholePayload(content);
    if (!payload) {
        return false;
    }
    // The Bank Loader receives the payload and the name of the file being loaded.
    BankLoaderLink::slot.current().Load_BanksToBanks(*payload, FILEMANFileName, -1);
    return true;
}

std::string SaveAllBanksasSysexFile()
{
    using AllBanksSysexLayout::kMessages;
    using AllBanksSysexLayout::kProgramsPerBank;
    // A second all-banks SysEx save started from the event loop returns an empty string, and so no
    // file is written.
    ReentryGuard guard(ReentryGuard::Operation::AllBanksSysexSave);
    if (!guard) {
        return {};
    }
    std::vector<std::optional<Image>> images;
    images.reserve(kMessages);
    for (std::size_t m = 0; m < kMessages; ++m) {
        // Message m maps to bank m / kProgramsPerBank and slot m % kProgramsPerBank; with 99
        // programs per bank, m = 100 is bank 1, slot 1.
        const auto& program = Declaration_Module::QVM_PROG[m / kProgramsPerBank][m % kProgramsPerBank];
        images.push_back(program ? program->Data : std::nullopt);
        FileHooks::yieldToEventLoop();
    }
    // The pointers point into images, which is not changed after this point, so they stay valid
    // through build.
    std::vector<const Image*> pointers;
    pointers.reserve(images.size());
    for (const auto& image : images) {
        pointers.push_back(image ? &*image : nullptr);
    }
    std::string file = AllBanksSysexFile::build(pointers);
    // An empty result from build stands for an incomplete bank; the user is told and the empty
    // string is returned.
    if (file.empty()) {
        prompts().message(QString::fromLatin1(kBankNotComplete));
    }
    return file;
}

std::int64_t SortSysexFile(std::string_view content)
{
    // Each call replaces the previous split.
    SysexCol = RawSysexSplit::split(content);
    return static_cast<std::int64_t>(SysexCol->size());
}

bool LoadSysexFileToBanks(std::string_view content)
{
    const std::int64_t found = SortSysexFile(content);
    // found == 0 is tested first, so none_of only runs on a non-empty split. A split with messages
    // but none of program length fails the same way.
    if (found == 0 || std::none_of(SysexCol->begin(), SysexCol->end(), isProgramMessage)) {
        prompts().message(QString::fromLatin1(kNoProgramsFound));
        return false;
    }
    BankLoaderLink::slot.current().Load_SysexToBanks(FILEMANFileName, -1);
    return true;
}

void LoadSysexFileToLibrary(std::string_view content)
{
    FileHooks::importSysexToLibrary(content);
}

bool Load_Program_Single_File(std::string_view content)
{
    const std::optional<Image> image = SingleProgramFile::imageOf(content);
    // The content must yield an image and pass the program check; otherwise nothing is changed or
    // sent.
    if (!image || !ProgramImageCheck::isInstrumentProgram(*image)) {
        return false;
    }
    TZ_program program;
    program.SetData(*image);
    ZZZZZ::Send_Edit_Program(program, true);
    return true;
}

} // namespace RUD_FileL_Module
