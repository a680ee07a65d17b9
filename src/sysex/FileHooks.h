#pragma once

#include "model/Hook.h"
#include "platform/core/ByteSink.h"

#include <string>
#include <string_view>

// What the file readers and writers hand on to subsystems above them, which
// connect them at start-up. Until then (in tests of this folder) a reader or
// writer says so on standard error and goes on without it.
namespace FileHooks {

void noLibraryImport(std::string_view content);
bool noLibraryFileSave(const ContentWriter& content, const std::string& title, const std::string& suggestedName);
std::string noLibraryFileLoad(const std::string& title);

// The library import of the librarian: adds the programs of a SysEx file's
// content to the library, or tells the user that none were found.
inline Hook<void(std::string_view content)> importSysexToLibrary { "FileHooks::importSysexToLibrary",
    Hooks::setAtStartUp, &noLibraryImport };

// The file manager's save dialog for a library file: offers the save under
// the title with the suggested name and writes the content, piece by piece,
// as the chosen file; true when written.
inline Hook<bool(const ContentWriter& content, const std::string& title, const std::string& suggestedName)>
    saveLibraryFileAs { "FileHooks::saveLibraryFileAs", Hooks::setAtStartUp, &noLibraryFileSave };

// The file manager's open dialog for a library file: the whole chosen file,
// empty when the user cancelled or the file is empty.
inline Hook<std::string(const std::string& title)> loadLibraryFileAs { "FileHooks::loadLibraryFileAs",
    Hooks::setAtStartUp, &noLibraryFileLoad };

// Lets timers and MIDI input run between the programs of a long load or
// save; unset, the loops run straight through.
inline Hook<void()> yieldToEventLoop { "FileHooks::yieldToEventLoop", Hooks::setAtStartUp, Hooks::doNothing };

} // namespace FileHooks
