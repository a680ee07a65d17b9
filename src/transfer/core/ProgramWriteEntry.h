#pragma once

#include "model/TZ_program.h"

#include <cstdint>
#include <string>

// One prepared write of the Send window's queue: the finished message, the
// line that names it, where it goes and the copy that the editor's bank
// takes once the message went out. The copy is the program as it was when
// the entry was made.
struct ProgramWriteEntry {
    std::string caption;
    std::string message;
    std::int64_t bank = 0;
    std::int64_t slot = 0;
    TZ_program kept;
};
