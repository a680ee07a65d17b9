#include "model/Bank_Module.h"

#include "model/Declaration_Module.h"
#include "model/InstrumentNumbers.h"
#include "model/ProgramImageLayout.h"

namespace Bank_Module {

namespace {

std::shared_ptr<TZ_program>& slot(std::int64_t bank, std::int64_t program)
{
    return Declaration_Module::QVM_PROG.at(static_cast<std::size_t>(bank)).at(static_cast<std::size_t>(program));
}

bool holdsWholeProgram(const std::shared_ptr<TZ_program>& program)
{
    return program && program->Data && program->Data->size() == ProgramImageLayout::kImageSize;
}

} // namespace

void Exchange_SetSource_A(std::int64_t bank, std::int64_t program)
{
    Exch_Bn_A = bank;
    Exch_Pr_A = program;
}

void Exchange_SetSource_B(std::int64_t bank, std::int64_t program)
{
    Exch_Bn_B = bank;
    Exch_Pr_B = program;
}

bool is_Exchange_Ready()
{
    if (Exch_Bn_A < 0 || Exch_Bn_B < 0 || Exch_Pr_A < 0 || Exch_Pr_B < 0)
        return false;
    return !(Exch_Bn_A == Exch_Bn_B && Exch_Pr_A == Exch_Pr_B);
}

std::shared_ptr<TZ_program> Exchange_SourceProgram()
{
    if (!InstrumentNumbers::isInstrumentSlot(Exch_Bn_A, Exch_Pr_A) || !holdsWholeProgram(slot(Exch_Bn_A, Exch_Pr_A)))
        return nullptr;
    return std::make_shared<TZ_program>(*slot(Exch_Bn_A, Exch_Pr_A));
}

void Exchange_Execute()
{
    if (!is_Exchange_Ready())
        return;
    const std::int64_t a = Exch_Bn_A;
    const std::int64_t p = Exch_Pr_A;
    const std::int64_t b = Exch_Bn_B;
    const std::int64_t q = Exch_Pr_B;
    // Slot numbers come from the lists; one outside the instrument's memory
    // must not index the bank store or reach the instrument. The scratch bank
    // of generated offspring (10) and the spare programs of the bank store
    // are never exchanged.
    if (!InstrumentNumbers::isInstrumentSlot(a, p) || !InstrumentNumbers::isInstrumentSlot(b, q))
        return;
    if (!holdsWholeProgram(slot(a, p)) || !holdsWholeProgram(slot(b, q)))
        return;
    // Checked before the slots change, so an unconnected write swaps nothing.
    writeProgram.require();

    EXCH_PROG_A = std::make_shared<TZ_program>(*slot(a, p));
    EXCH_PROG_B = std::make_shared<TZ_program>(*slot(b, q));
    slot(a, p) = std::make_shared<TZ_program>(*EXCH_PROG_B);
    slot(b, q) = std::make_shared<TZ_program>(*EXCH_PROG_A);

    // The former source goes to the target slot first.
    writeProgram(*EXCH_PROG_A, b, q, true);
    writeProgram(*EXCH_PROG_B, a, p, true);

    Exch_Bn_A = -1;
    Exch_Bn_B = -1;
    Exch_Pr_A = -1;
    Exch_Pr_B = -1;
}

} // namespace Bank_Module
