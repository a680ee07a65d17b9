/*
 * Builds the slot lists the pickers fill from; categorySlots and arpeggiatorSlots share one scan,
 * so both list banks 0..9 in bank then program order and skip empty slots and programs without
 * data or failing OK().
 */
#include "model/Bank_ModuleScan.h"

#include "model/Declaration_Module.h"
#include "model/GeneratorArrays.h"
#include "model/InstrumentNumbers.h"

#include <memory>

namespace Bank_Module {

namespace {

using InstrumentNumbers::kBankCount;
using InstrumentNumbers::kProgramsPerBank;

// Every program of the instrument's banks that passes the test, bank by bank.
template <class Test> Slots scan(Test test)
{
    Slots rows;
    for (std::int64_t b = 0; b < kBankCount; ++b) {
        const auto& bank = Declaration_Module::QVM_PROG[static_cast<std::size_t>(b)];
        for (std::int64_t p = 0; p < kProgramsPerBank; ++p) {
            const auto& program = bank[static_cast<std::size_t>(p)];
            // The test runs only after these checks, so it never sees an empty slot.
            if (program && program->Data && program->OK() && test(*program))
                rows.emplace_back(b, p);
        }
    }
    return rows;
}

} // namespace

Slots bankSlots(std::int64_t bank)
{
    Slots rows;
    rows.reserve(static_cast<std::size_t>(kProgramsPerBank));
    for (std::int64_t p = 0; p < kProgramsPerBank; ++p)
        rows.emplace_back(bank, p);
    return rows;
}

Slots categorySlots(std::int64_t category)
{
    // The category is not range-checked here; the scan only compares it with each program's Cat().
    return scan([category](TZ_program& program) { return program.Cat() == category; });
}

Slots arpeggiatorSlots()
{
    return scan([](TZ_program& program) { return program.Arp_ON(); });
}

Slots copyOffspring()
{
    // Before the first generation this answers an empty list and leaves bank 10 as it was.
    if (!Declaration_Module::MW_Kid[0])
        return {};
    auto& scratch = Declaration_Module::QVM_PROG[static_cast<std::size_t>(kOffspringBank)];
    Slots rows;
    for (std::int64_t j = 0; j < kProgramsPerBank; ++j) {
        const auto& kid = Declaration_Module::MW_Kid[static_cast<std::size_t>(j)];
        // An empty offspring slot gets a fresh program, so each answered row still points at a
        // program.
        scratch[static_cast<std::size_t>(j)]
            = kid ? std::make_shared<TZ_program>(*kid) : std::make_shared<TZ_program>();
        rows.emplace_back(kOffspringBank, j);
    }
    return rows;
}

} // namespace Bank_Module
