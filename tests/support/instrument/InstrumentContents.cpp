/*
 * Builds the simulated instrument's starting contents: a named image for each bank slot, varied
 * from the built-in default program, and a block of global values.
 */
#include "InstrumentContents.h"

#include "InstrumentProtocol.h"
#include "model/DefaultProgram.h"

#include <cstdio>

namespace InstrumentContents {

using namespace InstrumentProtocol;

namespace {

// Sound values that change from slot to slot, with the range each stays in.
struct Varied {
    // Index into the image; the value starts at min and climbs by step for each slot, wrapping
    // within min..max.
    std::size_t byte;
    int min;
    int max;
    int step;
};
constexpr Varied kVaried[] = {
    { 27, 0, 127, 7 }, // program volume
    { 19, 0, 164, 13 }, // low-pass cutoff
    { 87, 30, 250, 11 }, // tempo
};

constexpr std::size_t kCoarseTuneEntry = 0;
constexpr std::size_t kFineTuneEntry = 1;
constexpr std::uint8_t kCoarseCentre = 12;
constexpr std::uint8_t kFineCentre = 50;
constexpr std::uint8_t kStartChannel = 1;

} // namespace

std::string slotName(int bank, int program)
{
    // Banks below kUserBankCount are lettered U and the rest F, each numbered from 1 within its
    // group: bank kUserBankCount, program 0 gives "SIM F1-01".
    const bool user = bank < kUserBankCount;
    char name[32];
    std::snprintf(
        name, sizeof name, "SIM %c%d-%02d", user ? 'U' : 'F', user ? bank + 1 : bank - kUserBankCount + 1, program + 1);
    return name;
}

Bytes slotImage(int bank, int program)
{
    Bytes image = DefaultProgram::builtInImage();
    image.resize(kImageLength);
    const int slot = bank * kProgramsPerBank + program;
    std::string name = slotName(bank, program);
    // Pads with blanks to the fixed name length, or cuts a longer name.
    name.resize(kNameLength, ' ');
    for (std::size_t i = 0; i < kNameLength; ++i)
        image[kNameOffset + i] = static_cast<std::uint8_t>(name[i]);
    image[kCategoryByte] = static_cast<std::uint8_t>(slot % kCategoryCount);
    for (const Varied& v : kVaried)
        image[v.byte] = static_cast<std::uint8_t>(v.min + (slot * v.step) % (v.max - v.min + 1));
    return image;
}

Bytes globals()
{
    Bytes values(kGlobalCount, 0);
    values[kCoarseTuneEntry] = kCoarseCentre;
    values[kFineTuneEntry] = kFineCentre;
    values[kChannelEntry] = kStartChannel;
    for (int slot = 0; slot < kQuickSlots; ++slot)
        values[kQuickProgramEntry + static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(slot);
    return values;
}

} // namespace InstrumentContents
