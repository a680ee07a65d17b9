#pragma once

#include <string_view>

namespace SysexRefusal {

// A message that would be malformed is not built, stored or sent; the
// refusal is written to standard error as one line.
void report(std::string_view what);

} // namespace SysexRefusal
