/*
 * Gets one program image from a file's bytes. A bare 1024-byte image is copied as it is. Otherwise
 * TaggedContainer::extractSpan takes the F0...F7 span, the span is completed, and its length
 * decides whether it is the image itself or a message that RUD_Zip::UnPackData unpacks.
 */
#include "sysex/formats/SingleProgramFile.h"

#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SingleProgramFileLayout.h"
#include "sysex/formats/TaggedContainer.h"

#include <string>

namespace SingleProgramFile {

using namespace SingleProgramFileLayout;

std::optional<Image> imageOf(std::string_view content)
{
    constexpr char kStart = static_cast<char>(SysexLayout::kSysexStart);
    constexpr char kEnd = static_cast<char>(SysexLayout::kSysexEnd);

    if (content.size() == kBareImageFileLength && content.front() != kStart) {
        return Image(content.begin(), content.end());
    }

    const std::optional<std::string> extract
        = TaggedContainer::extractSpan(std::string_view(&kStart, 1), std::string_view(&kEnd, 1), content);
    if (!extract || extract->empty()) {
        return std::nullopt;
    }
    // extractSpan returns only the bytes between the markers, so the F0 and F7 are put back.
    // Example: a written 1182-byte edit-buffer message gives 1180 bytes here and 1182 again after
    // completion, unpacked from offset 10.
    std::string span;
    span.reserve(extract->size() + 2);
    if (extract->front() != kStart) {
        span.push_back(kStart);
    }
    span += *extract;
    if (span.back() != kEnd) {
        span.push_back(kEnd);
    }

    switch (span.size()) {
    case kBareImageSpan:
        return Image(span.begin(), span.end());
    case kCutEditBufferSpan:
    case kCutProgramSpan:
    case kEditBufferSpan:
    case kProgramSpan: {
        const std::string image = RUD_Zip::UnPackData(span);
        if (image.size() != SysexLayout::kImageLength) {
            return std::nullopt;
        }
        return Image(image.begin(), image.end());
    }
    default:
        return std::nullopt;
    }
}

} // namespace SingleProgramFile
