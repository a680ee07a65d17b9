#pragma once

#include "model/InstrumentNumbers.h"
#include "model/TZ_program.h"

#include <cstdint>
#include <random>
#include <string>

// A whole program image drawn from `seed` (every byte below 100, so any
// parameter reads it), named `name`: the programs of the transfer and
// librarian tests.
inline TZ_program seededProgram(const std::string& name, unsigned seed)
{
    std::mt19937 random(seed);
    TZ_program::Image image(InstrumentNumbers::kImageLength);
    for (std::uint8_t& byte : image)
        byte = static_cast<std::uint8_t>(random() % 100);
    TZ_program program;
    program.SetData(image);
    program.SetNameA(name);
    return program;
}
