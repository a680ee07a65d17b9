#pragma once

#include "platform/core/ByteSink.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the file readers and writers hand on to subsystems above them. Each
// subsystem installs its own operation at start-up. Every hook here is
// optional: until one exists there is nothing to hand on to, and the reader
// or writer says so on standard error and goes on without it.
namespace FileCallPoints {

// The library import of the librarian: adds the programs of a SysEx file's
// content to the library, or tells the user that none were found.
inline std::function<void(std::string_view content)> importSysexToLibrary;

// The file manager's save dialog for a library file: offers the save under
// the title with the suggested name and writes the content, piece by piece,
// as the chosen file; true when written.
inline std::function<bool(const ContentWriter& content, const std::string& title, const std::string& suggestedName)>
    saveLibraryFileAs;

// The file manager's open dialog for a library file: the whole chosen file,
// empty when the user cancelled or the file is empty.
inline std::function<std::string(const std::string& title)> loadLibraryFileAs;

// Lets the event loop run between the programs of a long load or save.
// Optional: nothing sets it until the program library's long loads and saves
// exist, and the loops run straight through meanwhile.
inline std::function<void()> yieldToEventLoop;

} // namespace FileCallPoints

namespace FileCallPoints {

// Yields when the application has set the hook.
inline void yieldNow()
{
    if (yieldToEventLoop) {
        yieldToEventLoop();
    }
}

} // namespace FileCallPoints
