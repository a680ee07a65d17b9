#pragma once

#include <cstdint>

// The voice page's arrangement as the frame's panels need it: the side
// panel lays the page out again in the arrangement it had.
namespace Vozavor_DI1_Module {

// The arrangement index last handed to the voice page's layout; 0 at
// start-up.
inline std::int64_t DispIndex = 0;

} // namespace Vozavor_DI1_Module
