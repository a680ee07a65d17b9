#pragma once

#include <string>

// The snapshot window's "Save Programs" and "Load Programs": the whole
// snapshot list to a snapshot library file, and the programs of such a file
// (or of a program library file) appended to the list. The dialogs are the
// file manager's library-file dialogs (FileHooks).
namespace File_Manager {

inline constexpr const char* kNothingToSave = "Nothing to save.";
inline constexpr const char* kSaveSnapShotsTitle = "Save Vovaze AS-1 Program Library";
inline constexpr const char* kLoadSnapShotsTitle = "Load Vovaze AS-1 Programs";

// With no snapshot it shows "Nothing to save." and no dialog; otherwise it
// offers the file under the suggested name. True when the file was written.
bool Save_Snap_Shots(const std::string& suggestedName);

// Appends the programs of a chosen file; a cancelled dialog or a file under
// 200 bytes appends nothing. True when a file was read and its records
// appended.
bool Load_Snap_Shots();

} // namespace File_Manager
