/*
 * Keeps three global program collections, each with a count, and appends to, looks up in, removes
 * from and clears them. Appending, lookup and removal first clamp the count to the vector's size,
 * so entries past the count are treated as absent and are dropped before anything is added or
 * removed. collectionOf binds references to one family's vector and count, so the generic
 * operations write straight through to the globals; the three named Add functions reach the same
 * appendAt directly.
 */
#include "sysex/Seq_Module.h"

#include <algorithm>

namespace Seq_Module {

namespace {

// The new program goes at the clamped count. For example, a count of 3 with 5 stored entries keeps
// entries 0..2, pushes the new program as entry 3 and sets the count to 4. A negative count
// becomes 0, so the collection restarts with the one new entry.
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

// The templates the count says exist and the storage holds.
std::int64_t validCount(const Collection& c)
{
    return std::clamp<std::int64_t>(c.count, 0, static_cast<std::int64_t>(c.entries.size()));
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

// Filter is also the fallback: a value outside the three enumerators falls through the switch to
// the filter collection.
Collection collectionOf(TemplateFileLayout::Family family)
{
    switch (family) {
    case TemplateFileLayout::Family::Sequencer:
        return { SEQ_COL, SEQ_COL_count };
    case TemplateFileLayout::Family::Arpeggiator:
        return { ARP_COL, ARP_COL_count };
    case TemplateFileLayout::Family::Filter:
        break;
    }
    return { FLT_COL, FLT_COL_count };
}

void addTemplate(TemplateFileLayout::Family family, const TZ_program::Image& image)
{
    const Collection c = collectionOf(family);
    // c is const, but its members are references, so appendAt still updates the global vector and
    // count.
    appendAt(c.entries, c.count, image);
}

std::shared_ptr<TZ_program> templateAt(TemplateFileLayout::Family family, std::int64_t index)
{
    const Collection c = collectionOf(family);
    // validCount clamps a negative or oversized count, so this check alone keeps the index inside
    // the vector.
    if (index < 0 || index >= validCount(c))
        return nullptr;
    return c.entries[static_cast<std::size_t>(index)];
}

bool removeTemplate(TemplateFileLayout::Family family, std::int64_t index)
{
    const Collection c = collectionOf(family);
    const std::int64_t valid = validCount(c);
    if (index < 0 || index >= valid)
        return false;
    // Truncating to the valid count first drops stale entries past the count, so after the erase
    // the vector size and the new count (valid - 1) agree.
    c.entries.resize(static_cast<std::size_t>(valid));
    c.entries.erase(c.entries.begin() + static_cast<std::ptrdiff_t>(index));
    c.count = valid - 1;
    return true;
}

void clearTemplates(TemplateFileLayout::Family family)
{
    const Collection c = collectionOf(family);
    // Clearing needs no clamp: the storage and the count both become empty.
    c.entries.clear();
    c.count = 0;
}

} // namespace Seq_Module
