#pragma once

#include <cstdint>
#include <functional>

// Where the source selectors open the "Select Program" picker. The picker
// sits above this folder, so it connects itself here when it is built;
// until then a press opens nothing.
namespace ProgSelectCallPoint {

// The picker in a mode (2: the patch maker's, which writes each chosen
// program back into selector `index`).
inline std::function<void(std::int64_t mode, std::int64_t index)> ShowMe;

} // namespace ProgSelectCallPoint
