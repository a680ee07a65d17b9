#pragma once

#include "sysex/formats/FiveBankLayout.h"
#include "sysex/formats/SysexLayout.h"

#include <cstdint>

// The largest file each reader of a chosen file takes; anything larger is
// refused before a byte of it is read. The fixed-size kinds allow their
// largest valid file, the collections and raw SysEx imports a generous bound
// that no real file comes near.
namespace FileSizeLimits {

inline constexpr std::int64_t kLargestProgramFile = static_cast<std::int64_t>(SysexLayout::kProgramDumpLength);
inline constexpr std::int64_t kLargestBankFile
    = static_cast<std::int64_t>(SysexLayout::kProgramsPerBank * SysexLayout::kProgramDumpLength); // 117,216
inline constexpr std::int64_t kLargestAllBanksFile
    = static_cast<std::int64_t>(FiveBankLayout::kContainerLength); // 506,906
inline constexpr std::int64_t kLargestCollectionFile = std::int64_t { 64 } * 1024 * 1024;
// A library file is read piece by piece straight into the library, so it may
// be as large as any library the editor saves (100,000 programs are about
// 100 MB); a file past this is no library of the editor's.
inline constexpr std::int64_t kLargestLibraryFile = std::int64_t { 1024 } * 1024 * 1024;

} // namespace FileSizeLimits
