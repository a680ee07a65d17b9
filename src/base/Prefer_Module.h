#pragma once

#include <cstdint>

namespace Prefer_Module {

// The drawing style panels give their drawn command buttons (201, 202 or
// 203; start-up sets 203).
inline std::int64_t ButStyle_app = 0;

} // namespace Prefer_Module
