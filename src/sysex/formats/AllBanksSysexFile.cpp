/*
 * Joins one program-write message per user-bank slot into a single file. Every image is checked
 * first, so a missing or wrong-length image gives an empty result and never a file with a gap.
 */
#include "sysex/formats/AllBanksSysexFile.h"

#include "sysex/formats/AllBanksSysexLayout.h"
#include "sysex/formats/SysexMessages.h"

namespace AllBanksSysexFile {

using namespace AllBanksSysexLayout;

std::string build(const std::vector<const Image*>& images)
{
    if (images.size() != kMessages) {
        return {};
    }
    for (const Image* image : images) {
        if (image == nullptr || image->size() != SysexLayout::kImageLength) {
            return {};
        }
    }
    std::string file;
    file.reserve(kFileLength);
    for (std::size_t m = 0; m < kMessages; ++m) {
        // Message m goes to bank m / 99 and program m % 99; for example, m = 100 gives bank 1,
        // program 1.
        const auto bank = static_cast<std::int64_t>(m / kProgramsPerBank);
        const auto program = static_cast<std::int64_t>(m % kProgramsPerBank);
        file += SysexMessages::programWrite(*images[m], bank, program);
    }
    return file;
}

} // namespace AllBanksSysexFile
