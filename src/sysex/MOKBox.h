#pragma once

#include <string>

namespace ZZZZZ {

// Asks the shared three-button question with the buttons chosen by the three
// flags and leaves the answer in Declaration_Module::OKSelect: 0 Cancel,
// 1 OK, 2 NO. Returns when the question has been answered.
void MOKBox(const std::string& text, bool showCancel, bool showOK, bool showNO);

} // namespace ZZZZZ
