#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The default program image that `TZ_program::INITIALIZE` copies. The
// application reads the resource file once at start-up and hands its bytes
// over with `install`; the model itself opens no files. Until then, and
// whenever the resource cannot be used, the built-in copy of the same table
// serves, so a program is always initialised to a whole, valid image.
class DefaultProgram {
public:
    static constexpr const char* kResourceName = "BasicProgram_AS1.as1_p";

    // Keeps the resource's bytes as the default image for the rest of the run.
    // A missing resource (no value) or one that is not exactly one image long
    // is not used: the built-in image takes its place and one line goes to
    // standard error. Returns whether the resource's bytes were taken.
    static bool install(const std::optional<std::vector<std::uint8_t>>& resource);

    // The image in use: the installed resource, or the built-in image.
    static const std::vector<std::uint8_t>& image();

    // The table the resource file is generated from, compiled in.
    static std::vector<std::uint8_t> builtInImage();

private:
    static inline std::optional<std::vector<std::uint8_t>> kept_;
};
