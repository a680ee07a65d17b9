#pragma once

#include <cstdint>
#include <string>

// The texts of the instrument's global values. Every format and value the
// tables hold no row for gives the empty text, which also ends a value
// pop-up's list.
namespace Global_Module {

// The text of `value` in value format `format`.
std::string MainValDes(std::int64_t format, std::int64_t value);

// The name of alternate tuning n (0..16); empty for any other n.
std::string MasterScale(std::int64_t n);

} // namespace Global_Module
