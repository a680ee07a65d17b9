/*
 * Turns programs and whole banks into program-write SysEx messages and appends them to the
 * Q_BANK_SYX queue. Both functions reach the queue through queue(), so neither can append before
 * start-up has created it. Format_Program_Bank can first replace the queue with an empty one. It
 * then checks every slot of the row before appending anything, so a bank goes into the queue whole
 * or not at all.
 */
#include "sysex/RUD_Format.h"

#include "model/MissingObjectError.h"
#include "sysex/SysexRefusal.h"
#include "sysex/ZZZZZ.h"
#include "sysex/formats/SysexLayout.h"
#include "sysex/formats/SysexMessages.h"

namespace RUD_Format {

namespace {

std::vector<std::string>& queue()
{
    // An absent queue throws instead of appending, so a caller that runs before start-up learns of
    // it rather than losing messages.
    if (!Q_BANK_SYX) {
        throw MissingObjectError("the bank queue has not been started");
    }
    return *Q_BANK_SYX;
}

} // namespace

void Format_Program_Set(const TZ_program& program, std::int64_t bank, std::int64_t number)
{
    std::vector<std::string>& messages = queue();
    std::string message = ZZZZZ::Format_TZ_program(program, bank, number);
    // An empty message means ZZZZZ::Format_TZ_program refused the program; the queue is then left
    // as it was.
    if (!message.empty()) {
        messages.push_back(std::move(message));
    }
}

void Format_Program_Bank(const Declaration_Module::BankStore& banks, std::int64_t bank, bool reset)
{
    using namespace SysexLayout;
    // A reset queue is empty even when the bank is refused, so a stale bank
    // can never be written in its place.
    if (reset) {
        // emplace replaces any existing queue with an empty vector, even when that queue held
        // messages.
        Q_BANK_SYX.emplace();
    }
    std::vector<std::string>& messages = queue();
    if (bank < 0 || bank >= kBankCount) {
        SysexRefusal::report("bank " + std::to_string(bank) + " is not a bank of the instrument");
        return;
    }
    const Declaration_Module::BankRow& row = banks[static_cast<std::size_t>(bank)];
    // This first pass only checks the slots. The first slot without a 1024-byte image stops the
    // whole bank before the second pass has appended a single message.
    for (int number = 0; number < kProgramsPerBank; ++number) {
        const auto& program = row[static_cast<std::size_t>(number)];
        if (!program || !program->Data || program->Data->size() != kImageLength) {
            SysexRefusal::report("bank " + std::to_string(bank) + " has no whole program in slot "
                + std::to_string(number) + "; nothing of it is formatted");
            return;
        }
    }
    // Reached only when all kProgramsPerBank slots passed, so each dereference here has a whole
    // image behind it.
    for (int number = 0; number < kProgramsPerBank; ++number) {
        messages.push_back(SysexMessages::programWrite(*row[static_cast<std::size_t>(number)]->Data, bank, number));
    }
}

} // namespace RUD_Format
