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
    // Why it could not be read, or was not read; empty otherwise.
    std::string error;
    // The file was looked at and not read (see refusal).
    bool refused = false;
};

// Paths are UTF-8 text.
Outcome read(const std::string& path);

// Why the file at the path is not to be read by a reader that takes at most
// `largest` bytes: anything but a regular file or a folder (a pipe, a device,
// a link to one), or a file larger than that; empty when it may be opened (a
// missing file reads as empty, a folder fails to open). Nothing of the file
// is read.
std::string refusal(const std::string& path, std::int64_t largest);

// As read, after refusal: a refused file is not opened; the outcome has no
// bytes, the reason as its error, and refused set.
Outcome read(const std::string& path, std::int64_t largest);

// The size of the regular file at the path, read before any byte of it;
// none when there is no regular file there.
std::optional<std::int64_t> regularFileSize(const std::string& path);

} // namespace WholeFileRead
