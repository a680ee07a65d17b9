#pragma once

#include "model/Declaration_Module.h"
#include "model/TZ_program.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A whole bank as a list of program-write messages, for bank files and bank
// exports.
namespace RUD_Format {

// The bank queue: complete program-write messages in order. Start-up creates
// it empty; without it (code that runs without start-up) the formatting
// below raises MissingObjectError.
inline std::optional<std::vector<std::string>> Q_BANK_SYX;

// Appends the program's write message for slot (bank, number) to the queue.
// Raises MissingObjectError when the queue does not exist yet; a refused
// message appends nothing.
void Format_Program_Set(const TZ_program& program, std::int64_t bank, std::int64_t number);

// With reset the queue starts empty. Then the 99 programs of row bank of the
// store are appended in program order. A bank outside 0..9, or a row with
// any slot that holds no program or no 1024-byte image, appends nothing
// (one line to standard error), so a bank is never written in part.
void Format_Program_Bank(const Declaration_Module::BankStore& banks, std::int64_t bank, bool reset);

} // namespace RUD_Format
