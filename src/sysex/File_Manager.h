#pragma once

#include "base/FileType.h"
#include "platform/core/ByteSink.h"
#include "sysex/SnapShotFiles.h"
#include "sysex/formats/SysexLayout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The file front end by title, filter and suggested name: the generic open
// and save, the dialogs for one program and one bank of 99 programs (and, in
// SnapShotFiles.h, the snapshot library), and files dropped from the desktop
// on the voice page, the bank lists and the librarian's bank list.
//
// Paths are UTF-8 text.
namespace File_Manager {

inline constexpr const char* kSaveProgramTitle = "Save Vovaze AS-1 Program";
inline constexpr const char* kLoadProgramTitle = "Load Vovaze AS-1 Program";
inline constexpr const char* kLoadBankTitle = "Load Vovaze AS-1 Program Bank";
inline constexpr const char* kSaveBankTitle = "Save Vovaze AS-1 Program Bank";

// Drop kinds, by target.
inline constexpr const char* kDropOnVoicePage = "ProgEdit";
inline constexpr const char* kDropOnLibrarianBank = "BankData";
inline constexpr const char* kDropOnBankLists = "AllData";

// Dropped files larger than these are refused without being read.
inline constexpr std::int64_t kLargestProgramDrop = 1184;
inline constexpr std::int64_t kLargestBankDrop = 1024 * 1024;
// Dropped files shorter than this are refused; dialog loads shorter than the
// next load nothing.
inline constexpr std::size_t kShortestDrop = 10;
inline constexpr std::size_t kShortestDialogLoad = 5;

// The lengths of program files that are read: a bare image, an image span
// with a stray byte, the four program messages (two of them without their
// first six bytes) and those cut messages with a stray byte.
inline constexpr std::array<std::size_t, 8> kProgramFileLengths { SysexLayout::kImageLength,
    SysexLayout::kImageLength + 1, SysexLayout::kCutEditBufferDumpLength, SysexLayout::kCutEditBufferDumpLength + 1,
    SysexLayout::kCutProgramDumpLength, SysexLayout::kCutProgramDumpLength + 1, SysexLayout::kEditBufferDumpLength,
    SysexLayout::kProgramDumpLength };
bool isProgramFileLength(std::size_t length);

// The filters of the program dialogs (".qvm5_prg" and ".syx") and of the
// bank dialogs (".qvm5_bank" and ".syx"), each pair joined into one entry
// that accepts both. The file types must have been created.
FileTypeFilter programFiles();
FileTypeFilter bankFiles();

// The path of the file last chosen in a generic open or save; emptied before
// each of their dialogs, and kept afterwards.
inline std::string FILEMAN_FileName;

// The open dialog alone: the chosen file's path (also kept in
// FILEMAN_FileName), none when the dialog was cancelled. Nothing is read.
std::optional<std::string> File_Choose_As(
    const std::string& title, const FileTypeFilter& filter, const std::string& suggestedName);

// The whole chosen file; empty when the dialog was cancelled or the file is
// empty; none when it could not be read, or is larger than `largest` or no
// regular file and so was not read (the user is told which and why).
std::optional<std::string> File_Load_As(
    const std::string& title, const FileTypeFilter& filter, const std::string& suggestedName, std::int64_t largest);

// Offers the bytes under the suggested name (cleaned by checkFileName) and
// writes them as the chosen file, exactly as chosen: no extension is added.
// True when written; a failed write leaves any old file as it was and tells
// the user which file and why.
bool File_Save_As(
    std::string_view bytes, const std::string& title, const FileTypeFilter& filter, const std::string& suggestedName);
// The same, the content written piece by piece as the writer hands it over.
bool File_Save_As(const ContentWriter& content, const std::string& title, const FileTypeFilter& filter,
    const std::string& suggestedName);

bool Save_Single_Program_As(std::string_view bytes, const std::string& suggestedName);
// Loads a chosen program file of 1024, 1025, 1176..1179, 1182 or 1184 bytes
// into the edit buffer (and sends it); true when a program was loaded.
bool Load_RAM_Program_As();

// Opens the Bank Loader with the 99 programs of a chosen bank file,
// proposing bank as destination. A file that is not 99 program messages
// says "Program Bank not complete!" and loads nothing; one without any SysEx
// message, or shorter than 5 bytes, loads nothing silently. The second
// argument is not read.
bool Load_Single_Bank_As(std::int64_t bank, const std::string& notRead = {});
// Saves the 99 programs of bank 0..9 as program-write messages; a bank with
// a slot that holds no whole program says "Program Bank not complete!" and
// opens no dialog.
bool Save_Single_Bank_As(std::int64_t bank, const std::string& suggestedName);

// A file dropped on a target of the kind: "ProgEdit" a program file into the
// edit buffer; "BankData" a bank file over bank 0..9 of the editor's banks,
// slot by slot, without asking or sending; "AllData" an all-banks file into
// the Bank Loader. Files are taken by extension, then checked (a regular
// file, size and length) before any byte is read, then by content. True when
// the file was taken; a file of the target's extensions that is refused gets
// one message naming it and the reason, so the drop can be reported to its
// source as not accepted.
bool Drop_File(const std::string& path, const std::string& kind, std::int64_t bank);

} // namespace File_Manager
