#include "sysex/Seq_Module.h"

#include <algorithm>

namespace Seq_Module {

namespace {

void appendAt(std::vector<std::shared_ptr<TZ_program>>& collection, std::int64_t& count, const TZ_program::Image& image)
{
    auto program = std::make_shared<TZ_program>();
    program->SetData(image);
    // The count is the next free place: what lies past it is no template.
    const auto valid = std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(collection.size()));
    collection.resize(static_cast<std::size_t>(valid));
    collection.push_back(std::move(program));
    count = valid + 1;
}

} // namespace

void SeqTemp_Add(const TZ_program::Image& image)
{
    appendAt(SEQ_COL, SEQ_COL_count, image);
}

void ArpTemp_Add(const TZ_program::Image& image)
{
    appendAt(ARP_COL, ARP_COL_count, image);
}

void FltTemp_Add(const TZ_program::Image& image)
{
    appendAt(FLT_COL, FLT_COL_count, image);
}

} // namespace Seq_Module
