/*
 * Holds the transfer-bank slots and names banks for captions. placeNew replaces a slot with a
 * fresh BankClass, and at reads a slot without throwing. The three name formats share one helper
 * that splits user numbering from factory numbering.
 */
#include "transfer/Transmit_Support.h"

#include "model/InstrumentNumbers.h"
#include "model/MissingObjectError.h"

namespace Transmit_Support {

namespace {

std::string bankText(std::int64_t bank, const char* user, const char* factory)
{
    // If kUserBankCount is 5, bank 2 gives the user prefix with "3", and bank 7 gives the factory
    // prefix with "3".
    if (bank < InstrumentNumbers::kUserBankCount)
        return user + std::to_string(bank + 1);
    return factory + std::to_string(bank - InstrumentNumbers::kUserBankCount + 1);
}

} // namespace

BankClass& placeNew(std::int64_t bank)
{
    // It throws instead of returning null, so callers can chain on the returned reference. Slots
    // at or past kBankCount are never filled here.
    if (bank < 0 || bank >= InstrumentNumbers::kBankCount)
        throw MissingObjectError("no transfer bank for bank " + std::to_string(bank));
    auto made = std::make_shared<BankClass>(bank);
    // Assigning over the shared_ptr releases the slot's previous bank unless another owner still
    // shares it.
    P5_Bank[static_cast<std::size_t>(bank)] = made;
    return *made;
}

BankClass* at(std::int64_t bank)
{
    // The bound is kSlots, not kBankCount, so the last slot is readable and returns its null
    // pointer.
    if (bank < 0 || bank >= static_cast<std::int64_t>(kSlots))
        return nullptr;
    return P5_Bank[static_cast<std::size_t>(bank)].get();
}

std::string get_BankDest_Format(std::int64_t bank)
{
    return bankText(bank, "Bank User ", "Bank Factory ");
}

std::string get_BankDest_Format_sm(std::int64_t bank)
{
    return bankText(bank, " U:", " F:");
}

std::string get_BankDest_Format_Ext(std::int64_t bank)
{
    return bankText(bank, "Bank U: ", "Bank F: ");
}

} // namespace Transmit_Support
