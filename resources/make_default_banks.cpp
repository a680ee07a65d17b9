// Writes the default banks resource "qvm_user.dat": five banks of 99
// programs, each the default program of BasicProgram_AS1.def named after its
// place ("Basic 1-01" .. "Basic 5-99") and without category. The banks stand
// in for factory presets; they hold nothing but the editor's own default
// program. The layout and the naming are the editor's own code
// (sysex/formats/DefaultBanksLayout.h), so the editor's built-in copy of the banks is
// the same bytes.

#include "sysex/formats/DefaultBanksLayout.h"
#include "sysex/formats/FiveBankLayout.h"

#include "WriteResourceFile.h"
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kImageSize = DefaultBanksLayout::kImageLength;

// The default program; empty when the table does not give every byte exactly
// once with a value of 0..255 (make_basic_program says which).
std::vector<std::uint8_t> defaultImage()
{
    std::vector<int> values(kImageSize, -1);
    bool ok = true;
    const auto set = [&](long index, long value) {
        if (index < 0 || index >= static_cast<long>(kImageSize) || value < 0 || value > 255
            || values[static_cast<std::size_t>(index)] != -1) {
            ok = false;
            return;
        }
        values[static_cast<std::size_t>(index)] = static_cast<int>(value);
    };
#define AS1_BYTE(index, value) set((index), (value));
#define AS1_BYTES(first, last, value)                                                                                  \
    for (long i = (first); i <= (last); ++i) {                                                                         \
        set(i, (value));                                                                                               \
    }
#include "BasicProgram_AS1.def"
#undef AS1_BYTE
#undef AS1_BYTES
    std::vector<std::uint8_t> image;
    for (const int value : values) {
        if (value < 0) {
            ok = false;
            break;
        }
        image.push_back(static_cast<std::uint8_t>(value));
    }
    return ok ? image : std::vector<std::uint8_t>();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_default_banks <output file>\n";
        return 2;
    }
    const std::string content = DefaultBanksLayout::resourceContent(defaultImage());
    if (content.size() != FiveBankLayout::kContainerLength) {
        std::cerr << "BasicProgram_AS1.def is not a whole program image; nothing written\n";
        return 1;
    }

    return writeResourceFile(argv[1], content);
}
