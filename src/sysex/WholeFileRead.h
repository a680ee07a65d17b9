#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Reading a file the user chose or dropped, whole, keeping the reason when it
// cannot be read so that the message can say why.
namespace WholeFileRead {

struct Outcome {
    // The whole content; empty for a missing or empty file; none when the
    // file exists but could not be read.
    std::optional<std::string> bytes;
    // Why it could not be read; empty otherwise.
    std::string error;
};

// Paths are UTF-8 text.
Outcome read(const std::string& path);

// The size of the regular file at the path, read before any byte of it;
// none when there is no regular file there.
std::optional<std::int64_t> regularFileSize(const std::string& path);

} // namespace WholeFileRead
