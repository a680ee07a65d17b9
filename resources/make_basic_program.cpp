// Writes the default program image "BasicProgram_AS1.as1_p" from its readable
// table, BasicProgram_AS1.def. The table must give every byte of the image
// exactly once, with a value of 0..255; otherwise nothing is written and the
// build stops, so a slip in the table never ships a damaged image.

#include "WriteResourceFile.h"
#include <array>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr long kImageSize = 1024;
constexpr int kUnset = -1;

struct Table {
    std::array<int, kImageSize> values {};
    bool ok = true;

    Table() { values.fill(kUnset); }

    void set(long index, long value)
    {
        if (index < 0 || index >= kImageSize) {
            std::cerr << "byte " << index << " is outside the image\n";
            ok = false;
            return;
        }
        if (value < 0 || value > 255) {
            std::cerr << "byte " << index << ": value " << value << " does not fit a byte\n";
            ok = false;
            return;
        }
        if (values[static_cast<std::size_t>(index)] != kUnset) {
            std::cerr << "byte " << index << " is given twice\n";
            ok = false;
            return;
        }
        values[static_cast<std::size_t>(index)] = static_cast<int>(value);
    }
};

Table readTable()
{
    Table table;
#define AS1_BYTE(index, value) table.set((index), (value));
#define AS1_BYTES(first, last, value)                                                                                  \
    for (long i = (first); i <= (last); ++i) {                                                                         \
        table.set(i, (value));                                                                                         \
    }
#include "BasicProgram_AS1.def"
#undef AS1_BYTE
#undef AS1_BYTES
    for (long i = 0; i < kImageSize; ++i) {
        if (table.values[static_cast<std::size_t>(i)] == kUnset) {
            std::cerr << "byte " << i << " is not given\n";
            table.ok = false;
        }
    }
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_basic_program <output file>\n";
        return 2;
    }
    const Table table = readTable();
    if (!table.ok) {
        std::cerr << "BasicProgram_AS1.def is not a whole program image; nothing written\n";
        return 1;
    }

    std::string content;
    for (int value : table.values)
        content.push_back(static_cast<char>(value));
    return writeResourceFile(argv[1], content);
}
