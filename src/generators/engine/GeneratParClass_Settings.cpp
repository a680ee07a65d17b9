/*
 * Reads and writes a page's settings file and keeps the parents record. File_Load_Instance maps
 * the page code to a file name and fetches the bytes through GeneratorEngineHooks::loadFile. It
 * then copies the row flags, the lamp flags, the pad record and, when the file holds one, the
 * parents record into the engine's arrays. File_Save_Instance writes the first three back as one
 * 2100-byte block. The set_MOMDAD setters store fields modulo 256 behind a non-zero marker, and
 * the getters return them as 0..255.
 */
#include "generators/engine/GeneratParClass.h"

#include <algorithm>

namespace {

// File layout: the row flags, the lamp flags, the pad record, and in files
// of at least 2200 bytes the parents record.
constexpr std::size_t kFilterOffset = 0;
constexpr std::size_t kLampOffset = 1000;
constexpr std::size_t kPadOffset = 2000;
// The parents record starts right after the 2100 bytes that a save writes, so a file this code
// saves never carries it.
constexpr std::size_t kParentsOffset = GeneratParClass::kSettingsFileLength;
constexpr std::size_t kShortestFile = GeneratParClass::kShortestSettingsFile;
constexpr std::size_t kFileWithParents = GeneratParClass::kSettingsFileWithParentsLength;
// Lamps 0..16 and 100 are in use; this many are read back.
constexpr std::size_t kLampsRead = 121;

// The parents record's fields.
constexpr std::size_t kNameLength = 60;
constexpr std::size_t kMomBank = 60;
constexpr std::size_t kMomProgram = 61;
constexpr std::size_t kDadBank = 70;
constexpr std::size_t kDadProgram = 71;
constexpr std::size_t kFunction = 80;
constexpr std::size_t kPercentage = 90;
constexpr std::size_t kMarker = 99;

// Keeps the low eight bits through an unsigned cast, so negatives wrap: -1 gives 255, and 300
// gives 44.
std::uint8_t lowByte(std::int64_t value)
{
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) & 0xFFu);
}

// Copies the file's bytes from `offset` into the block's first `count`
// bytes, as far as the file reaches; the rest of the block stays.
template <std::size_t N>
void takeFrom(
    const std::vector<std::uint8_t>& file, std::size_t offset, std::array<std::uint8_t, N>& block, std::size_t count)
{
    // The loop stops at whichever comes first, count or the end of the file, so a short file fills
    // only a prefix of the block and is never read past its end.
    for (std::size_t k = 0; k < count && offset + k < file.size(); ++k)
        block[k] = file[offset + k];
}

} // namespace

std::string GeneratParClass::settingsFileName(std::int64_t code)
{
    // Only codes 77 and 88 have files. Any other code gives an empty name, which both load and
    // save treat as unknown.
    if (code == kGeneticsCode)
        return kGeneticsFileName;
    if (code == kMorpherCode)
        return kMorpherFileName;
    return {};
}

bool GeneratParClass::File_Load_Instance(std::int64_t code)
{
    const std::string name = settingsFileName(code);
    if (name.empty())
        return false;
    // A file that cannot be read counts as missing.
    const std::optional<std::vector<std::uint8_t>> file = GeneratorEngineHooks::loadFile(name);
    // A missing file arrives as an empty buffer and an unreadable one as none. Both cases, and any
    // file under 1000 bytes, return false with the arrays untouched.
    if (!file || file->size() < kShortestFile)
        return false;
    // Only the 108 list rows are taken from the first block; flag bytes 108..999 keep their
    // current values.
    takeFrom(*file, kFilterOffset, GF_FILTER, static_cast<std::size_t>(GenPar_Count) + 1);
    // A file of exactly 1000 bytes passes the size check but supplies no lamp or pad bytes.
    // takeFrom then copies nothing, and the load still reports true.
    takeFrom(*file, kLampOffset, GF_BUTSET, kLampsRead);
    takeFrom(*file, kPadOffset, GF_PADSET, kPadRecordLength);
    // A file of 2100..2199 bytes lacks a whole parents record, so default_MOMDAD runs and the
    // record in memory stays as it is.
    if (file->size() >= kFileWithParents)
        takeFrom(*file, kParentsOffset, GF_MOMDAD, kParentsRecordLength);
    else
        default_MOMDAD(code);
    return true;
}

GeneratorEngineHooks::WriteResult GeneratParClass::File_Save_Instance(std::int64_t code) const
{
    const std::string name = settingsFileName(code);
    // An unknown code returns the default result, ok with an empty error, and touches no file.
    if (name.empty())
        return {};
    std::vector<std::uint8_t> block;
    // The block is exactly 1000 + 1000 + 100 bytes, matching the reservation; the parents record
    // is not part of it.
    block.reserve(kParentsOffset);
    block.insert(block.end(), GF_FILTER.begin(), GF_FILTER.end());
    block.insert(block.end(), GF_BUTSET.begin(), GF_BUTSET.end());
    block.insert(block.end(), GF_PADSET.begin(), GF_PADSET.end());
    return GeneratorEngineHooks::saveFile(name, block);
}

void GeneratParClass::set_MOMDAD(std::int64_t marker, std::string_view name, std::int64_t momBank,
    std::int64_t momProgram, std::int64_t dadBank, std::int64_t dadProgram, std::int64_t function,
    std::int64_t percentage)
{
    // Marker 0 leaves the whole record unchanged; otherwise the marker is written before any
    // field.
    if (marker == 0)
        return;
    GF_MOMDAD[kMarker] = lowByte(marker);
    // set_MOMDAD_name writes the marker again and zero-pads the name to 60 bytes.
    set_MOMDAD_name(marker, name);
    GF_MOMDAD[kMomBank] = lowByte(momBank);
    GF_MOMDAD[kMomProgram] = lowByte(momProgram);
    GF_MOMDAD[kDadBank] = lowByte(dadBank);
    GF_MOMDAD[kDadProgram] = lowByte(dadProgram);
    GF_MOMDAD[kFunction] = lowByte(function);
    GF_MOMDAD[kPercentage] = lowByte(percentage);
}

void GeneratParClass::set_MOMDAD_mom(std::int64_t marker, std::int64_t bank, std::int64_t program)
{
    if (marker == 0)
        return;
    GF_MOMDAD[kMarker] = lowByte(marker);
    GF_MOMDAD[kMomBank] = lowByte(bank);
    GF_MOMDAD[kMomProgram] = lowByte(program);
}

void GeneratParClass::set_MOMDAD_dad(std::int64_t marker, std::int64_t bank, std::int64_t program)
{
    if (marker == 0)
        return;
    GF_MOMDAD[kMarker] = lowByte(marker);
    GF_MOMDAD[kDadBank] = lowByte(bank);
    GF_MOMDAD[kDadProgram] = lowByte(program);
}

void GeneratParClass::set_MOMDAD_fun(std::int64_t marker, std::int64_t function)
{
    if (marker == 0)
        return;
    GF_MOMDAD[kMarker] = lowByte(marker);
    GF_MOMDAD[kFunction] = lowByte(function);
}

void GeneratParClass::set_MOMDAD_perc(std::int64_t marker, std::int64_t percentage)
{
    if (marker == 0)
        return;
    GF_MOMDAD[kMarker] = lowByte(marker);
    GF_MOMDAD[kPercentage] = lowByte(percentage);
}

void GeneratParClass::set_MOMDAD_name(std::int64_t marker, std::string_view name)
{
    if (marker == 0)
        return;
    GF_MOMDAD[kMarker] = lowByte(marker);
    // A name longer than 60 bytes is cut, and a shorter one is padded with zeros; for example,
    // "Kid" fills bytes 0..2 and clears bytes 3..59. Bytes are copied raw, so a multi-byte
    // character can be split at the cut.
    const std::size_t kept = std::min(name.size(), kNameLength);
    for (std::size_t k = 0; k < kNameLength; ++k)
        GF_MOMDAD[k] = k < kept ? static_cast<std::uint8_t>(name[k]) : 0;
}

std::int64_t GeneratParClass::get_MOMDAD_BN_dad() const
{
    // Each getter returns the stored byte, 0..255, not the value that was originally passed in.
    return GF_MOMDAD[kDadBank];
}

std::int64_t GeneratParClass::get_MOMDAD_PR_dad() const
{
    return GF_MOMDAD[kDadProgram];
}

std::int64_t GeneratParClass::get_MOMDAD_BN_mom() const
{
    return GF_MOMDAD[kMomBank];
}

std::int64_t GeneratParClass::get_MOMDAD_PR_mom() const
{
    return GF_MOMDAD[kMomProgram];
}

std::int64_t GeneratParClass::get_MOMDAD_fun() const
{
    return GF_MOMDAD[kFunction];
}

std::int64_t GeneratParClass::get_MOMDAD_perc() const
{
    return GF_MOMDAD[kPercentage];
}

std::string GeneratParClass::get_MOMDAD_name() const
{
    std::size_t end = kNameLength;
    // Trailing zero bytes are dropped, so a name that ended in NUL characters comes back shorter,
    // and an all-zero name field gives an empty string.
    while (end > 0 && GF_MOMDAD[end - 1] == 0)
        --end;
    return std::string(GF_MOMDAD.begin(), GF_MOMDAD.begin() + static_cast<std::ptrdiff_t>(end));
}

void GeneratParClass::default_MOMDAD(std::int64_t)
{
    // A file without parents record keeps the record as it is.
}
