/*
 * Fills the file hooks and the pending-action hook: the file manager's dialogs restricted to
 * library files, and the event-loop yield. Each lambda asks for the library file type only when it
 * is called, so connect() may run before the file types exist.
 */
#include "sysex/FileFrontEndSetup.h"

#include "base/DOZ_FileTypes.h"
#include "model/MissingObjectError.h"
#include "shell/EventLoopYield.h"
#include "sysex/FileHooks.h"
#include "sysex/File_Manager.h"
#include "sysex/PendingEditBufferActions.h"
#include "sysex/SysexHooks.h"
#include "sysex/formats/FileSizeLimits.h"

namespace FileFrontEndSetup {

namespace {

FileTypeFilter libraryFiles()
{
    // Throws instead of returning a filter when the file types have not been made.
    const FileType* library = DOZ_FileTypes::TRZ_Library();
    if (!library) {
        throw MissingObjectError("the document file types have not been created");
    }
    return *library;
}

} // namespace

void connect()
{
    FileHooks::saveLibraryFileAs
        = [](const ContentWriter& content, const std::string& title, const std::string& suggestedName) {
              return File_Manager::File_Save_As(content, title, libraryFiles(), suggestedName);
          };
    FileHooks::loadLibraryFileAs = [](const std::string& title) {
        // A cancel and a failed read both come back as an empty string; a failed read has already
        // been reported by File_Load_As.
        return File_Manager::File_Load_As(title, libraryFiles(), {}, FileSizeLimits::kLargestCollectionFile)
            .value_or(std::string());
    };
    SysexHooks::runPendingEditBufferActions = &PendingEditBufferActions::runRaised;
    // Timers and MIDI input run between the programs of a long load or save.
    FileHooks::yieldToEventLoop = &EventLoopYield::run;
}

} // namespace FileFrontEndSetup
