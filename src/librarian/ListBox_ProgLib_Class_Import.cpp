// Files taken into the library: the Load and Import dialogs, library files
// dropped on the list, and SysEx files loaded into the library from the main
// window. The recognisers decide what a file holds; this side reads the file,
// asks, tells, and has the librarian show what came in.
#include "librarian/ListBox_ProgLib_Class.h"

#include "app/shared/DOZ_FileTypes.h"
#include "editor/MOKBox.h"
#include "librarian/P_BANK.h"
#include "library/core/LibraryImport.h"
#include "library/core/Library_Class.h"
#include "model/EditorFlags.h"
#include "model/MissingObjectError.h"
#include "platform/Prompts.h"
#include "sysex/FileProblemReport.h"
#include "sysex/File_Manager.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/WholeFileRead.h"
#include "sysex/formats/FileSizeLimits.h"

#include <optional>

namespace {

using LibraryImport::Order;
using LibraryImport::Taken;

// Shorter texts hold no programs: the dialogs stop below the first, drops
// below the second (one program image).
constexpr std::size_t kShortestChosenText = 1000;
constexpr std::size_t kShortestDroppedText = 1024;

constexpr const char* kLoadTitle = "Load Vovaze AS-1 Programs";

int askSort(const std::string& question)
{
    ZZZZZ::MOKBox(question, true, true, true);
    return static_cast<int>(Declaration_Module::OKSelect);
}

void nothingFound()
{
    prompts().message(QString::fromLatin1(RUD_FileL_Module::kNoProgramsFound));
}

const FileType& fileType(const FileType* type)
{
    if (type == nullptr)
        throw MissingObjectError("the document file types have not been created");
    return *type;
}

// The open dialog of both routes; none when the user cancelled or the file
// was not read (File_Load_As has said why).
std::optional<std::string> chosenText(const FileTypeFilter& filter)
{
    std::optional<std::string> text
        = File_Manager::File_Load_As(kLoadTitle, filter, {}, FileSizeLimits::kLargestCollectionFile);
    if (File_Manager::FILEMAN_FileName.empty())
        return std::nullopt;
    return text;
}

// A library file renames categories as well: the bank's texts follow.
// Whatever the file held that was not taken is named once the library shows
// what was.
bool conclude(Taken taken, const LibraryImport::NotTaken& notTaken)
{
    switch (taken) {
    case Taken::Nothing:
        nothingFound();
        return false;
    case Taken::Cancelled:
        return false;
    case Taken::LibraryFile:
        if (P_BANKExists()) {
            P_BANK().DISPLAY_CATS();
            P_BANK().DISPLAY_BANK();
        }
        break;
    case Taken::SingleProgram:
    case Taken::Collection:
        if (P_BANKExists())
            P_BANK().DISPLAY_CATS();
        break;
    }
    const std::string leftOut = LibraryImport::describe(notTaken);
    if (!leftOut.empty())
        prompts().message(QString::fromStdString(leftOut));
    return true;
}

bool importText(std::string_view text, Order order)
{
    Library_Class* library = NewLibrary_Module::PLIB.get();
    if (library == nullptr)
        throw MissingObjectError("the program library has not been created");
    LibraryImport::NotTaken notTaken;
    const Taken taken = LibraryImport::Import_Data(*library, text, order, askSort, &notTaken);
    return conclude(taken, notTaken);
}

} // namespace

void ListBox_ProgLib_Class::Load_LibraryPrg_As()
{
    const std::optional<std::string> text = chosenText(fileType(DOZ_FileTypes::TRZ_Library()));
    if (!text)
        return;
    if (text->size() < kShortestChosenText) {
        nothingFound();
        return;
    }
    importText(*text, Order::CollectionFirst);
}

void ListBox_ProgLib_Class::Load_LibraryPrg_Import_As()
{
    const FileTypeFilter filter = fileType(DOZ_FileTypes::TRZ_ProgramBank())
        + fileType(DOZ_FileTypes::TRZ_SingleProgram()) + fileType(DOZ_FileTypes::TRZ_Library())
        + fileType(DOZ_FileTypes::RawSysex());
    const std::optional<std::string> text = chosenText(filter);
    if (!text)
        return;
    if (text->size() < kShortestChosenText) {
        nothingFound();
        return;
    }
    Import_Data(*text);
}

void ListBox_ProgLib_Class::Drop_File_toLib(const std::string& path, const std::string&, std::int64_t)
{
    if (path.empty())
        return;
    const WholeFileRead::Outcome read = WholeFileRead::read(path, FileSizeLimits::kLargestCollectionFile);
    if (!read.bytes) {
        FileProblemReport::notRead(path, read);
        return;
    }
    if (read.bytes->size() < kShortestDroppedText) {
        nothingFound();
        return;
    }
    Import_Data(*read.bytes);
}

bool ListBox_ProgLib_Class::Import_Data(std::string_view text)
{
    return importText(text, Order::SingleFirst);
}
