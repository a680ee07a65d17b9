#pragma once

#include "model/ProgramImageLayout.h"
#include "sysex/formats/FiveBankLayout.h"
#include "sysex/formats/TaggedContainerLayout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The editor's own default banks, the resource "qvm_user.dat": a five-bank
// container whose 495 programs are all the default program, each named after
// its place ("Basic 1-01" .. "Basic 5-99") and without category. They stand
// in for the instrument's factory presets, which are not ours to ship.
//
// Header-only on purpose: the build-time generator in resources/ and the
// editor's built-in copy use this same code, so both give the same bytes.
namespace DefaultBanksLayout {

inline constexpr const char* kResourceName = "qvm_user.dat";

inline constexpr std::string_view kNamePrefix = "Basic ";
inline constexpr char kNameSeparator = '-';
inline constexpr char kNamePadding = ' ';
inline constexpr std::uint8_t kCategory = 0;

// Image positions the default banks set; everything else is the default
// program's.
inline constexpr std::size_t kImageLength = ProgramImageLayout::kImageSize;
inline constexpr std::size_t kCategoryByte = ProgramImageLayout::kCategoryByte;
inline constexpr std::size_t kNameOffset = ProgramImageLayout::kNameOffset;
inline constexpr std::size_t kNameLength = ProgramImageLayout::kNameLength;
static_assert(kImageLength == TaggedContainerLayout::kImageLength);

// "Basic " + bank from 1 + "-" + program from 1 in two digits, blank padded
// to the name's 20 characters. bank 0..4, program 0..98.
inline std::string programName(std::size_t bank, std::size_t program)
{
    std::string name(kNamePrefix);
    name += static_cast<char>('1' + bank);
    name += kNameSeparator;
    name += static_cast<char>('0' + (program + 1) / 10);
    name += static_cast<char>('0' + (program + 1) % 10);
    name.resize(kNameLength, kNamePadding);
    return name;
}

// The default program with the place's name and no category; empty when the
// default image is not 1024 bytes long.
inline std::vector<std::uint8_t> programImage(
    const std::vector<std::uint8_t>& defaultImage, std::size_t bank, std::size_t program)
{
    if (defaultImage.size() != kImageLength) {
        return {};
    }
    std::vector<std::uint8_t> image = defaultImage;
    image[kCategoryByte] = kCategory;
    const std::string name = programName(bank, program);
    for (std::size_t k = 0; k < kNameLength; ++k) {
        image[kNameOffset + k] = static_cast<std::uint8_t>(name[k]);
    }
    return image;
}

// The whole resource: 506,906 bytes; empty when the default image is not
// 1024 bytes long.
inline std::string resourceContent(const std::vector<std::uint8_t>& defaultImage)
{
    if (defaultImage.size() != kImageLength) {
        return {};
    }
    std::string content;
    content.reserve(FiveBankLayout::kContainerLength);
    content.append(TaggedContainerLayout::kBankDataStart);
    for (std::size_t bank = 0; bank < FiveBankLayout::kBanks; ++bank) {
        for (std::size_t program = 0; program < FiveBankLayout::kProgramsPerBank; ++program) {
            const std::vector<std::uint8_t> image = programImage(defaultImage, bank, program);
            content.append(reinterpret_cast<const char*>(image.data()), image.size());
        }
    }
    content.append(TaggedContainerLayout::kBankDataEnd);
    return content;
}

} // namespace DefaultBanksLayout
