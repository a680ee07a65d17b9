// Files taken into the library: the Load and Import dialogs, library files
// dropped on the list, and SysEx files loaded into the library from the main
// window. The recognisers decide what a file holds; this side reads the file,
// asks, tells, and has the librarian show what came in.
#include "librarian/ListBox_ProgLib_Class.h"

#include "base/DOZ_FileTypes.h"
#include "librarian/P_BANK.h"
#include "library/core/LibraryImport.h"
#include "library/core/Library_Class.h"
#include "model/EditorFlags.h"
#include "model/MissingObjectError.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"
#include "platform/WholeFileRead.h"
#include "sysex/FileProblemReport.h"
#include "sysex/File_Manager.h"
#include "sysex/MOKBox.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/formats/FileSizeLimits.h"

#include <memory>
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

// The open dialog of both routes; none when the user cancelled.
std::optional<std::string> chosenPath(const FileTypeFilter& filter)
{
    std::optional<std::string> path = File_Manager::File_Choose_As(kLoadTitle, filter, {});
    if (!path || path->empty())
        return std::nullopt;
    return path;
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

Library_Class& theLibrary()
{
    Library_Class* library = NewLibrary_Module::PLIB.get();
    if (library == nullptr)
        throw MissingObjectError("the program library has not been created");
    return *library;
}

bool importText(std::string_view text, Order order)
{
    LibraryImport::NotTaken notTaken;
    const Taken taken = LibraryImport::Import_Data(theLibrary(), text, order, askSort, &notTaken);
    return conclude(taken, notTaken);
}

// A library file of any size the editor writes, whole or cut off, is read
// piece by piece straight into the library, so it never stands in memory
// twice; anything else is read whole, within the bound of the other kinds,
// for the other recognisers. Shorter files than `shortest` hold no programs.
bool importFile(const std::string& path, Order order, std::size_t shortest)
{
    if (std::string refused = WholeFileRead::refusal(path, FileSizeLimits::kLargestLibraryFile); !refused.empty()) {
        FileProblemReport::refused(path, refused);
        return false;
    }
    if (const std::unique_ptr<ByteSource> source = WholeFile::openSource(QString::fromStdString(path))) {
        if (source->size() < shortest) {
            nothingFound();
            return false;
        }
        LibraryImport::NotTaken notTaken;
        if (LibraryImport::Import_LibraryFile(theLibrary(), *source, &notTaken))
            return conclude(Taken::LibraryFile, notTaken);
    }
    const WholeFileRead::Outcome read = WholeFileRead::read(path, FileSizeLimits::kLargestCollectionFile);
    if (!read.bytes) {
        FileProblemReport::notRead(path, read);
        return false;
    }
    if (read.bytes->size() < shortest) {
        nothingFound();
        return false;
    }
    LibraryImport::NotTaken notTaken;
    const Taken taken = LibraryImport::Import_NonLibrary(theLibrary(), *read.bytes, order, askSort, &notTaken);
    return conclude(taken, notTaken);
}

} // namespace

void ListBox_ProgLib_Class::Load_LibraryPrg_As()
{
    if (const std::optional<std::string> path = chosenPath(fileType(DOZ_FileTypes::TRZ_Library())))
        importFile(*path, Order::CollectionFirst, kShortestChosenText);
}

void ListBox_ProgLib_Class::Load_LibraryPrg_Import_As()
{
    const FileTypeFilter filter = fileType(DOZ_FileTypes::TRZ_ProgramBank())
        + fileType(DOZ_FileTypes::TRZ_SingleProgram()) + fileType(DOZ_FileTypes::TRZ_Library())
        + fileType(DOZ_FileTypes::RawSysex());
    if (const std::optional<std::string> path = chosenPath(filter))
        importFile(*path, Order::SingleFirst, kShortestChosenText);
}

void ListBox_ProgLib_Class::Drop_File_toLib(const std::string& path, const std::string&, std::int64_t)
{
    if (path.empty())
        return;
    importFile(path, Order::SingleFirst, kShortestDroppedText);
}

bool ListBox_ProgLib_Class::Import_Data(std::string_view text)
{
    return importText(text, Order::SingleFirst);
}
