#pragma once

#include <string>
#include <string_view>

// The whole-file read and write services that windows of several subsystems
// use. (The shared three-button question, MOKBox, belongs to the main
// window.)
namespace ZZZZZ {

// The whole content of the file at the path (UTF-8); empty when there is no
// file there or it has no bytes. A file that exists but cannot be read
// raises std::runtime_error naming the file and the reason.
std::string Open_File(const std::string& path);

// Writes the bytes as the whole file, atomically: on failure the old file is
// still there byte for byte, the user is shown the file and the reason, and
// the result is false.
bool Save_Settings(const std::string& path, std::string_view bytes);

} // namespace ZZZZZ
