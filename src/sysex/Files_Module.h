#pragma once

#include <cstdint>
#include <optional>
#include <string>

class FileType;

// The file front end by type code: the all-banks data file, raw SysEx data,
// the three template files and the main-settings type. One call shows the
// open or save dialog of the code's file type, reads or writes the whole
// file and hands the bytes to, or takes them from, the format routines.
//
// Codes: 5 main settings (a dialog with nothing behind it), 6 all-banks data,
// 12 sequencer templates, 15 raw SysEx, 16 arpeggiator templates, 17 filter
// templates. No other code has a file type.
namespace Files_Module {

inline constexpr std::int64_t kOpen = 1;
inline constexpr std::int64_t kSave = 2;

// Destinations of a raw SysEx load.
inline constexpr std::int64_t kToBanks = 98;
inline constexpr std::int64_t kToLibrary = 99;

// Files shorter than this are handed to no loader.
inline constexpr std::size_t kShortestLoadedFile = 10;

// Before an open dialog it becomes empty; after a confirmed open it holds the
// whole file (none when the file could not be read); before a save dialog it
// holds the bytes to be written. It keeps its value after the call, so the
// caller of a load may take the bytes from here.
inline std::optional<std::string> FILEMANData = std::string();

// The default extension of the code last given to the dialog step.
inline std::string DefExt;

// Opens, reads and dispatches one file. A file larger than its type allows
// (the largest valid all-banks file; 64 MiB for templates and raw SysEx) or
// one that is no regular file is not read: a message names it and says why,
// and nothing is loaded. Raw SysEx goes by destination: to
// the Bank Loader (98), to the library import (99), or to nobody. The fourth
// argument is not read.
void F_LOAD(
    std::int64_t code, const std::string& suggestedName = {}, std::int64_t destination = 0, std::int64_t notRead = 0);

// Builds the code's bytes and, when there are any, offers them in the save
// dialog. An empty template list, the main-settings code and codes without a
// save routine build nothing: no dialog, no message. The last two arguments
// are not read.
void F_SAVE(std::int64_t code, const std::string& suggestedName = {}, std::int64_t notRead = 0,
    const std::string& notReadText = {});

// The dialog step: direction 1 opens and reads, 2 saves the bytes of
// FILEMANData. True when a file was chosen and, on save, written. A code
// without a file type shows no dialog and writes one line to standard error.
bool SetFileDial(std::int64_t code, std::int64_t direction, const std::string& suggestedName);

// Shows one dialog titled RUD_FileL_Module::FILEMANDialogTitle; true when
// the user chose a file, whose path is then in FILEMANFileName. After a save
// dialog the default extension is appended unless the path already ends in
// a recognised extension as long as the default one; when the path so made
// names an existing file, the user is asked before it is replaced.
bool ShowMeOpen(std::int64_t direction, const FileType& type, const std::string& suggestedName);

// The whole file; empty when it is missing or has no bytes; none when it
// could not be read.
std::optional<std::string> Load_File(const std::string& path);

// Whether the text is one of the eight recognised extensions, letter case
// ignored.
bool CheckExtensions(const std::string& text);

} // namespace Files_Module
