#pragma once

#include "base/FileType.h"

#include <memory>
#include <vector>

// The eleven document file types. Program entry creates them once, before
// the application object exists; each accessor then gives the same record on
// every call, and none before that.
namespace DOZ_FileTypes {

// The extension of program library files.
inline constexpr const char* kLibraryExtension = ".qvm5_lib";

inline std::unique_ptr<FileType> pTRZ_SingleProgram;
inline std::unique_ptr<FileType> pTRZ_MainSettings;
inline std::unique_ptr<FileType> pTRZ_ProgramBank;
inline std::unique_ptr<FileType> pTRZ_Library;
inline std::unique_ptr<FileType> pRawSysex;
inline std::unique_ptr<FileType> pTRZ_AllData;
inline std::unique_ptr<FileType> pTRZ_SequencerTemplates;
inline std::unique_ptr<FileType> pTRZ_FilterTemplates;
inline std::unique_ptr<FileType> pTRZ_ArpTemplates;
inline std::unique_ptr<FileType> pBankCollection;
inline std::unique_ptr<FileType> pVovazeASBanks;

// The eleven in the order of their creation.
inline std::vector<const FileType*> pAllFileTypes;

void _Initialize();

const FileType* TRZ_SingleProgram();
const FileType* TRZ_MainSettings();
const FileType* TRZ_ProgramBank();
const FileType* TRZ_Library();
const FileType* RawSysex();
const FileType* TRZ_AllData();
const FileType* TRZ_SequencerTemplates();
const FileType* TRZ_FilterTemplates();
const FileType* TRZ_ArpTemplates();
const FileType* BankCollection();
const FileType* VovazeASBanks();

} // namespace DOZ_FileTypes
