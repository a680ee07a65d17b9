#include "sysex/SysexRefusal.h"

#include <iostream>

namespace SysexRefusal {

void report(std::string_view what)
{
    std::cerr << "SysEx refused: " << what << '\n';
}

} // namespace SysexRefusal
