#include "model/DefaultProgram.h"

#include "model/ProgramImageLayout.h"

#include "platform/core/ErrorReport.h"

#include <string>

namespace {
constexpr const char* kUsedInstead = "the built-in default program is used instead";
} // namespace

bool DefaultProgram::install(const std::optional<std::vector<std::uint8_t>>& resource)
{
    if (resource && resource->size() == ProgramImageLayout::kImageSize) {
        kept_ = *resource;
        return true;
    }
    // A short image would break every reader of bytes up to 1023, so only a
    // whole image replaces the built-in one.
    if (!resource) {
        ErrorReport::failed(kUsedInstead, std::string(kResourceName) + " is missing");
    } else {
        ErrorReport::failed(kUsedInstead,
            std::string(kResourceName) + " holds " + std::to_string(resource->size()) + " bytes, not "
                + std::to_string(ProgramImageLayout::kImageSize));
    }
    kept_ = builtInImage();
    return false;
}

const std::vector<std::uint8_t>& DefaultProgram::image()
{
    if (!kept_) {
        kept_ = builtInImage();
    }
    return *kept_;
}

std::vector<std::uint8_t> DefaultProgram::builtInImage()
{
    std::vector<std::uint8_t> image(ProgramImageLayout::kImageSize, 0);
#define AS1_BYTE(index, value) image.at(index) = static_cast<std::uint8_t>(value);
#define AS1_BYTES(first, last, value)                                                                                  \
    for (std::size_t i = (first); i <= (last); ++i) {                                                                  \
        image.at(i) = static_cast<std::uint8_t>(value);                                                                \
    }
    // The one readable table that the resource file is also generated from.
#include "../../resources/BasicProgram_AS1.def"
#undef AS1_BYTE
#undef AS1_BYTES
    return image;
}
