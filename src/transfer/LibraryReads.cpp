#include "transfer/LibraryReads.h"

#include "sysex/LibraryClipboardLink.h"
#include "sysex/LibraryClipboardStandIn.h"

namespace LibraryReads {

namespace {

ItemSource& itemSource()
{
    static ItemSource source;
    return source;
}

} // namespace

std::vector<TZ_program> clipboard()
{
    const auto* held = dynamic_cast<const LibraryClipboardStandIn*>(&LibraryClipboardLink::current());
    if (held == nullptr)
        return {};
    return held->entries();
}

std::optional<TZ_program::Image> getItem(std::int64_t record, std::int64_t category)
{
    if (!itemSource())
        return std::nullopt;
    return itemSource()(record, category);
}

ItemSource installItemSource(ItemSource source)
{
    ItemSource previous = std::move(itemSource());
    itemSource() = std::move(source);
    return previous;
}

} // namespace LibraryReads
