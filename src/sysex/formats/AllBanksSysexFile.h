#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writing the all-banks SysEx file (AllBanksSysexLayout.h). Pure.
namespace AllBanksSysexFile {

using Image = std::vector<std::uint8_t>;

// The 586,080-byte file of the 495 images of banks 0..4, in bank then
// program order. Empty when there are not exactly 495 images or any of them
// is missing or not 1024 bytes long: a file with a message left out would
// put every program after it into the wrong slot.
std::string build(const std::vector<const Image*>& images);

} // namespace AllBanksSysexFile
