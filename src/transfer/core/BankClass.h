#pragma once

#include "model/InstrumentNumbers.h"
#include "model/TZ_program.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TransmitTarget;

// One transfer bank: a staging copy of a whole synthesizer bank, written
// into the instrument one program per tick of the Transmit window. It sits
// in Transmit_Support::P5_Bank at the slot of the bank it stands for.
class BankClass {
public:
    static constexpr std::int64_t kPrograms = InstrumentNumbers::kProgramsPerBank;

    // The transmit kinds of the Transmit window.
    static constexpr int kKindOneBank = 0;
    static constexpr int kKindUserBanks = 1;
    static constexpr int kKindFactoryBanks = 2;
    static constexpr int kKindAllBanks = 3;
    static constexpr int kKindChosenBanks = 4;

    // A program without an image is not valid and is never written.
    std::array<TZ_program, kPrograms> PRG;
    // The bank this transfer bank stands for, equal to its slot.
    std::int64_t bank_Index = 0;
    // The destination of the transfer under way.
    std::int64_t send_To_Bank = 0;
    // The next program to write, 0..99.
    std::int64_t INCR = 0;
    // How many programs a loader placed; whether it placed any.
    std::int64_t NumberOfProg = 0;
    bool Bank_OK = false;

    explicit BankClass(std::int64_t bank);

    // Starts writing this bank into the destination: program 0 goes out at
    // once, the window's progress is reset, its first tick armed and "Start"
    // disabled. False as Transmit_Prog.
    bool Transmit_Start(TransmitTarget& window, std::int64_t destination);
    // Writes the next program, or after program 98 ends the bank. A program
    // without a valid image is passed over with "..." and still takes its
    // tick. False when a program that should go out did not (no output open,
    // or the send failed): nothing is stored for it, no tick is armed and
    // the counter stays, so that the transfer stops there.
    bool Transmit_Prog(TransmitTarget& window);
    // Arms the window's pause after the bank's last program.
    void Transmit_End(TransmitTarget& window);

    // "U-1 P 01" for this bank's program.
    std::string get_Prog_Format(std::int64_t program) const;

    // The Transmit window writes this transfer bank into bank b; when it has
    // closed, bank b's lists redraw.
    void Send_Bank(std::int64_t bank, bool autostart);
    // The Transmit window writes each source's transfer bank into its paired
    // destination.
    void Send_Selected(
        const std::vector<std::int64_t>& sources, const std::vector<std::int64_t>& destinations, bool autostart);
    // All ten transfer banks, as they are, into their own banks.
    void Send_Banks_ALL(bool autostart);

    // The editor's bank `bank_Index` into instrument bank b.
    void Write_Bank(std::int64_t bank, bool autostart);
    // The editor's banks into the same instrument banks: the user banks, the
    // factory banks, or all ten, each through its own transfer bank.
    void Write_Banks_USER(bool autostart);
    void Write_Banks_FACTORY(bool autostart);
    void Write_Banks_ALL(bool autostart);
    // The selected phantom bank's programs into instrument bank b; called on
    // the transfer bank of b.
    void Write_Bank_Phantom(std::int64_t bank, bool autostart);

    // The transfer bank of bank a takes copies of the editor's bank a. For
    // another bank than this one's, a new transfer bank of a is put into
    // slot a first.
    void CopyFromBank(std::int64_t bank);

private:
    void writeBanks(int kind, std::int64_t first, std::int64_t last, bool autostart);
};
