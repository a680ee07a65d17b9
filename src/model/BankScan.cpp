/*
 * Builds the slot lists the program lists show: bankSlots numbers one bank, scanSlots filters
 * banks 0..9 by a test, and the category, arpeggiator and unison lists are scanSlots with one test
 * each.
 */
#include "model/BankScan.h"

#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/GeneratorArrays.h"
#include "model/InstrumentNumbers.h"

#include <memory>

namespace Bank_Module {

using InstrumentNumbers::kBankCount;
using InstrumentNumbers::kProgramsPerBank;

Slots bankSlots(std::int64_t bank)
{
    Slots rows;
    rows.reserve(static_cast<std::size_t>(kProgramsPerBank));
    for (std::int64_t p = 0; p < kProgramsPerBank; ++p)
        rows.emplace_back(bank, p);
    return rows;
}

Slots scanSlots(const std::function<bool(TZ_program&)>& test)
{
    Slots rows;
    for (std::int64_t b = 0; b < kBankCount; ++b) {
        for (std::int64_t p = 0; p < kProgramsPerBank; ++p) {
            const auto& program
                = Declaration_Module::QVM_PROG[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)];
            // The test runs only after these checks, so it only ever sees a program with data that
            // passes OK().
            if (program && program->Data && program->OK() && test(*program))
                rows.emplace_back(b, p);
        }
    }
    return rows;
}

Slots categorySlots(std::int64_t category)
{
    // Checked before scanning, so a category such as 30 answers an empty list at once.
    if (category < 0 || category >= static_cast<std::int64_t>(CategoryNames::kNamedCount))
        return {};
    return scanSlots([category](TZ_program& program) { return program.Cat() == category; });
}

Slots arpeggiatorSlots()
{
    return scanSlots([](TZ_program& program) { return program.Arp_ON(); });
}

Slots unisonSlots()
{
    return scanSlots([](TZ_program& program) { return program.is_Unison(); });
}

bool copyOffspring(Slots& listed)
{
    // No offspring 0 means no generation yet; the scratch bank and listed are left untouched.
    if (!Declaration_Module::MW_Kid[0])
        return false;
    auto& scratch = Declaration_Module::QVM_PROG[static_cast<std::size_t>(kOffspringBank)];
    listed.clear();
    for (std::int64_t j = 0; j < kProgramsPerBank; ++j) {
        const auto& kid = Declaration_Module::MW_Kid[static_cast<std::size_t>(j)];
        // A missing offspring still gets a fresh program, so every listed row of bank 10 points at
        // one.
        scratch[static_cast<std::size_t>(j)]
            = kid ? std::make_shared<TZ_program>(*kid) : std::make_shared<TZ_program>();
        listed.emplace_back(kOffspringBank, j);
    }
    return true;
}

} // namespace Bank_Module
