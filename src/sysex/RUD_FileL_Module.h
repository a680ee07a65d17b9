#pragma once

#include "platform/FileWriteResult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program data files: the editor's bank copies, the all-banks file, the
// all-banks SysEx file, raw SysEx data, single-program files, the snapshot
// library file and the template files. The formats themselves are pure
// functions (TaggedContainer, FiveBankContainer, AllBanksSysexFile,
// RawSysexSplit, SingleProgramFile); these operations apply them to the
// editor's banks, edit buffer and collections.
//
// Content is always the whole file or store as bytes. Readers never throw on
// content and report whether they recognised it; a load builds everything
// first and changes the editor's state in one step, so a failure on the way
// leaves nothing half-applied.
namespace RUD_FileL_Module {

inline constexpr const char* kSynthName = "Vovaze AS-1";
inline constexpr const char* kNoProgramsFound = "No Vovaze AS-1 Programs Data found in this file!";
inline constexpr const char* kBankNotComplete = "Program Bank not complete!";

// The messages of the last split, in file order, each from its F0 to its F7;
// none before the first split.
inline std::optional<std::vector<std::string>> SysexCol;
// The path of the file being loaded, which the Bank Loader shows.
inline std::string FILEMANFileName;
// Serves the file dialogs only.
inline std::string FILEMANDialogTitle;

// The bytes between two markers. One-byte markers (F0, F7) follow the
// generic search; longer markers frame images, and an end marker that closes
// a whole number of images is taken before any other
// (TaggedContainer::extractImages). Empty when there is no such span.
std::string GET_DATA_FROM_FILE(std::string_view start, std::string_view end, std::string_view data);

// ---- Bank copies "qvm5_user.dat" (banks 0..4) and "qvm5_factory.dat" (5..9)

// The 506,880-byte payload of banks 0..4 or 5..9, in bank then program
// order. A slot without a whole 1024-byte program is written as the default
// program, so it keeps its place and every other program survives.
std::string FormatUserBanks();
std::string FormatFactory();
// Each payload framed by "Zizud12 Data>" and "<Zizud12 Data"; the first is
// also the content of the all-banks file.
std::string Save_Synth_All_Banks();
std::string Save_Synth_Factory_Banks();

// Puts 99 new programs into bank 0..9 from consecutive 1024-byte images; a
// record that is missing or cut short becomes the default program. The
// bank's lists redraw. Any other bank changes nothing.
void Load_Synth_Bank_Data(std::int64_t bank, std::string_view data);

// Fill banks 5..9 or 0..4 from the content of their copy. A copy that is not
// a whole five-bank container gives the default banks instead. Non-empty
// content that is not one is a damaged copy: it is kept aside as NAME.bad
// and the user is told once, before the default banks take its place. The
// banks change in one step, once everything is read.
void PreLoad_Factory(std::string_view content);
void PreLoad_App(std::string_view content);

// Reads the factory copy and then the user copy from the preferences folder,
// as the bank page does when it first opens. A copy that exists but cannot be
// read counts as damaged.
void Load_Bank_Copies();

// Write the copies atomically; the old copy stays byte for byte when the
// write fails, and the result carries the reason. Nothing shows a message
// here: the quit reports every failed save together. A damaged copy that
// could not be kept aside is not replaced, and neither is a copy whose five
// banks hold no program at all (they were never read this run).
FileWriteResult PreSave_App();
FileWriteResult PreSave_Factory();

// ---- All-banks file, all-banks SysEx file, raw SysEx

// An all-banks file opens the Bank Loader with its five banks; anything else
// does nothing and shows nothing. The editor's banks are not touched.
// Returns whether the content was an all-banks file.
bool Load_Synth_All(std::string_view content);

// The 495 program-write messages of banks 0..4 (586,080 bytes). When a slot
// holds no whole program it shows "Program Bank not complete!" and returns
// nothing, so no file is written.
std::string SaveAllBanksasSysexFile();

// Splits the content into its messages (SysexCol) and returns their number.
std::int64_t SortSysexFile(std::string_view content);

// Splits the content and opens the Bank Loader on it when it holds at least
// one program message (1178 or 1184 bytes); otherwise tells the user that
// nothing was found. Returns whether the Bank Loader was opened.
bool LoadSysexFileToBanks(std::string_view content);

// Hands the content to the librarian's library import.
void LoadSysexFileToLibrary(std::string_view content);

// ---- Single-program files

inline constexpr const char* kNotAProgram = "not a program of this instrument";

// The program the content holds becomes a copy in the edit buffer, is shown
// and is sent to the instrument's edit buffer. Content that holds none, or
// an image that cannot be a program of the instrument (a parameter byte
// outside its range, a name byte that is not printable ASCII), changes and
// sends nothing; returns whether a program was loaded. The caller names the
// file to the user.
bool Load_Program_Single_File(std::string_view content);

// ---- Snapshot library file

// Appends every image between "Zizud12 Libr>" and "<Zizud12 Libr" to the
// snapshot list, after those already there; false when the content holds no
// such container.
bool Load_Snap_File(std::string_view bytes);

// The snapshot library file of the whole snapshot list; empty when the list
// holds no snapshot. A snapshot without a whole image is left out.
std::string Save_Snap_File_Data();

// ---- Template files and stores

// Readers append the templates of their family's container to the family's
// collection (nothing is cleared) and return whether the content held such a
// container; the payload readers take the bytes between the markers. Writers
// return the family's template data of the whole collection.
bool Load_Sequencer_Templates(std::string_view content);
void Load_Sequencer_Templates_Data(std::string_view payload);
std::string Save_Sequencer_Templates();
bool Load_Arp_Templates(std::string_view content);
void Load_Arp_Templates_Data(std::string_view payload);
std::string Save_Arp_Templates();
bool Load_Flt_Templates(std::string_view content);
void Load_Flt_Templates_Data(std::string_view payload);
std::string Save_Flt_Templates();

} // namespace RUD_FileL_Module
