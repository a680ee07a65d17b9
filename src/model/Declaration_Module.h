#pragma once

#include "model/InstrumentNumbers.h"
#include "model/TZ_program.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Program state shared for the whole run: the edit buffer, the editor's
// mirror of the instrument's banks, and the last SysEx message built for
// sending.
namespace Declaration_Module {

// Banks 0..9 with programs 0..98 mirror the instrument; bank 10 holds copies
// of generated offspring. The store has room for 101 programs a bank.
inline constexpr std::size_t kBankStoreBanks = 11;
inline constexpr std::size_t kBankStoreSlots = 101;
static_assert(static_cast<std::int64_t>(kBankStoreBanks) > InstrumentNumbers::kBankCount);
static_assert(static_cast<std::int64_t>(kBankStoreSlots) >= InstrumentNumbers::kProgramsPerBank);

// A slot holds no program until start-up or a transfer puts one there; a
// program put in a slot is never shared with the caller that gave it.
using BankRow = std::array<std::shared_ptr<TZ_program>, kBankStoreSlots>;
using BankStore = std::array<BankRow, kBankStoreBanks>;

// The program in the instrument's edit buffer, as the editor shows it.
// Start-up gives it its image.
inline TZ_program EVL_EDIT;

inline BankStore QVM_PROG;

// The last request or program message built for sending; replaced by every
// request and program send.
inline std::string MIDIOutXBuffer;

} // namespace Declaration_Module

// The slot the edit buffer belongs to, and whether a bank receive runs.
namespace Program_Module {

// Current bank 0..9 and program 0..98.
inline std::int64_t Cur_SBn = 0;
inline std::int64_t Cur_SPr = 0;

// True while the Receive window's bank receive runs: received program dumps
// then fill the bank store and leave the edit buffer alone.
inline bool Receive_ON = false;

} // namespace Program_Module

namespace MIDI_Module {

// The bank receive asked for: 1..5 a user bank, 6..10 a factory bank, 11 all
// user banks; -1 and 0 none.
inline std::int64_t Receive_TYPE = 0;

} // namespace MIDI_Module
