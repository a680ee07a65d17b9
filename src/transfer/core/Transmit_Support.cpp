/*
 * Keeps and fills the staging transfer banks in P5_Bank. Both loaders first replace slots 0..9
 * with new empty BankClass objects through placeNew, then place program images: LoadSysexMessages
 * unpacks each dump with RUD_Zip at the bank and program bytes it carries, and LoadBankColection
 * cuts fixed-length images from one flat byte run. place marks a bank as filled and counts each
 * placement. at and the three format helpers read the array and name banks for the windows.
 */
#include "transfer/core/Transmit_Support.h"

#include <algorithm>

#include "model/InstrumentNumbers.h"
#include "model/MissingObjectError.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexLayout.h"

namespace Transmit_Support {

namespace {

std::string bankText(std::int64_t bank, const char* user, const char* factory)
{
    // With the five user banks, bank 3 and "Bank User " give "Bank User 4"; bank 7 and " F:" give
    // " F:3" (7 - 5 + 1).
    if (bank < InstrumentNumbers::kUserBankCount)
        return user + std::to_string(bank + 1);
    return factory + std::to_string(bank - InstrumentNumbers::kUserBankCount + 1);
}

void placeTenNew()
{
    for (std::int64_t bank = 0; bank < InstrumentNumbers::kBankCount; ++bank)
        placeNew(bank);
}

void place(BankClass& bank, std::int64_t program, const TZ_program::Image& image)
{
    // A slot placed twice keeps the later image but counts twice in NumberOfProg.
    bank.PRG[static_cast<std::size_t>(program)].SetData(image);
    bank.Bank_OK = true;
    ++bank.NumberOfProg;
}

} // namespace

void LoadSysexMessages(const std::vector<std::string>& messages)
{
    // New banks come first, so nothing from an earlier load survives, even in slots the messages
    // never name.
    placeTenNew();
    for (const std::string& message : messages) {
        std::size_t bankOffset = 0;
        // The length picks the layout; the program byte always follows the bank byte.
        if (message.size() == SysexLayout::kProgramDumpLength)
            bankOffset = SysexLayout::kProgramBankOffset;
        else if (message.size() == SysexLayout::kCutProgramDumpLength)
            bankOffset = SysexLayout::kCutBankOffset;
        else
            continue;
        // The cast goes through uint8_t, so bytes above 127 read as 128..255 rather than as
        // negative numbers.
        const auto bank = static_cast<std::int64_t>(static_cast<std::uint8_t>(message[bankOffset]));
        const auto program = static_cast<std::int64_t>(static_cast<std::uint8_t>(message[bankOffset + 1]));
        // A file's numbers are only trusted once they name a slot.
        if (!InstrumentNumbers::isInstrumentSlot(bank, program))
            continue;
        const std::string image = RUD_Zip::UnPackData(message);
        place(*at(bank), program, TZ_program::Image(image.begin(), image.end()));
    }
}

void LoadBankColection(std::string_view data)
{
    placeTenNew();
    constexpr std::size_t kImage = InstrumentNumbers::kImageLength;
    constexpr std::size_t kBankImage = kImage * static_cast<std::size_t>(BankClass::kPrograms);
    // Data of 2.5 bank images fills banks 0 and 1; banks 2..9 stay empty.
    const std::size_t images
        = std::min(data.size() / kBankImage, static_cast<std::size_t>(InstrumentNumbers::kBankCount));
    for (std::size_t i = 0; i < images; ++i) {
        BankClass& bank = *at(static_cast<std::int64_t>(i));
        for (std::int64_t k = 0; k < BankClass::kPrograms; ++k) {
            const std::string_view bytes = data.substr(i * kBankImage + static_cast<std::size_t>(k) * kImage, kImage);
            place(bank, k, TZ_program::Image(bytes.begin(), bytes.end()));
        }
    }
}

BankClass& placeNew(std::int64_t bank)
{
    if (bank < 0 || bank >= InstrumentNumbers::kBankCount)
        throw MissingObjectError("no transfer bank for bank " + std::to_string(bank));
    // Replacing the shared_ptr releases the old bank once no other owner holds it.
    auto made = std::make_shared<BankClass>(bank);
    P5_Bank[static_cast<std::size_t>(bank)] = made;
    return *made;
}

BankClass* at(std::int64_t bank)
{
    // The range is kSlots, not the bank count, so slot 10 is in range and returns its null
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
