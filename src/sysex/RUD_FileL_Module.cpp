#include "sysex/RUD_FileL_Module.h"

#include "sysex/formats/TaggedContainer.h"

namespace RUD_FileL_Module {

std::string GET_DATA_FROM_FILE(std::string_view start, std::string_view end, std::string_view data)
{
    // The single-program reader's F0 ... F7 is no image container: its
    // message may have any length, so the generic search serves it.
    const bool oneByteMarkers = start.size() == 1 && end.size() == 1;
    const std::optional<std::string> payload = oneByteMarkers ? TaggedContainer::extractSpan(start, end, data)
                                                              : TaggedContainer::extractImages(start, end, data);
    return payload.value_or(std::string());
}

} // namespace RUD_FileL_Module
