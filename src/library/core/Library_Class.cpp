/*
 * Keeps program records as 1024-byte slices packed end to end in one byte vector per category.
 * Every access goes through block, which checks the category, and usually through byteOffset or a
 * size test, which checks the record index. Cat_Label is bound to the editor's shared name list.
 * CAT_DATA holds the last category section read, which get_CategoryName searches by header text.
 * Calls that reach the editor look up the installed LibraryActionsLink each time.
 */
#include "library/core/Library_Class.h"

#include "model/CategoryNames.h"
#include "model/MissingObjectError.h"
#include "model/ProgramImageLayout.h"
#include "model/ValueTexts.h"
#include "platform/core/ErrorReport.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::size_t kRecord = ProgramImageLayout::kImageSize;
// The only index outside the 31 blocks, which run from 0 to 30, that still gets its own error.
constexpr std::int64_t kBlocklessCategory = 31;
constexpr std::size_t kEffect1Byte = 44;
constexpr std::size_t kEffect2Byte = 45;
// Length of a header such as "CATEGORY03": eight letters and two digits.
constexpr std::size_t kHeaderLength = 10;

void checkCategory(std::int64_t c)
{
    // This runs before any block is touched, so a bad index throws before AddItem stamps the
    // caller's buffer.
    if (c == kBlocklessCategory) {
        throw MissingObjectError("category 31 of the program library has no block");
    }
    if (c < 0 || c > kBlocklessCategory) {
        throw std::out_of_range("category " + std::to_string(c) + " is not a category of the program library");
    }
}

std::string header(std::int64_t c)
{
    // One-digit categories are padded, so every header from 0 to 31 is ten characters long: 3
    // gives "CATEGORY03", 12 gives "CATEGORY12".
    return (c >= 0 && c < 10 ? "CATEGORY0" : "CATEGORY") + std::to_string(c);
}

} // namespace

namespace NewLibrary_Module {

std::string Default_Category(std::int64_t i)
{
    return CategoryNames::defaultName(i);
}

} // namespace NewLibrary_Module

Library_Class::Library_Class()
    : Cat_Label(CategoryNames::Labels)
{
    // Cat_Label refers to the editor's shared list, so building a library resets those names to
    // their defaults. The store read next may then replace them.
    for (std::size_t i = 0; i < Cat_Label.size(); ++i) {
        Cat_Label[i] = NewLibrary_Module::Default_Category(static_cast<std::int64_t>(i));
    }
    PreLoad_Lib();
}

Slot<LibraryActionsLink, Slots::EmptyIsNull> Library_Class::actionsSlot { "Library_Class::actionsSlot",
    Hooks::setAtStartUp, Slots::emptyIsNull };

LibraryActionsLink* Library_Class::actionsFor(const char* what)
{
    // The slot is read on each call, so actions installed after this library was built are still
    // found.
    LibraryActionsLink* actions = actionsSlot.current();
    if (actions == nullptr) {
        ErrorReport::failed(what, "the program library's actions are not installed");
    }
    return actions;
}

std::vector<std::uint8_t>& Library_Class::block(std::int64_t c)
{
    checkCategory(c);
    return DATAS[static_cast<std::size_t>(c)];
}

const std::vector<std::uint8_t>& Library_Class::block(std::int64_t c) const
{
    checkCategory(c);
    return DATAS[static_cast<std::size_t>(c)];
}

std::optional<std::size_t> Library_Class::byteOffset(std::int64_t c, std::int64_t k, std::size_t n) const
{
    const auto& data = block(c);
    if (k < 0) {
        return std::nullopt;
    }
    // For example, k 2 and n 106 give 2 * 1024 + 106 = 2154. Because blocks hold whole records,
    // any offset inside the block lies in an existing record.
    const std::size_t at = static_cast<std::size_t>(k) * kRecord + n;
    if (at >= data.size()) {
        return std::nullopt;
    }
    return at;
}

void Library_Class::AddItem(Image& record, std::int64_t c)
{
    auto& data = block(c);
    // A record of another length would shift every record behind it.
    if (record.size() != kRecord) {
        throw std::invalid_argument("a library record must be 1024 bytes, not " + std::to_string(record.size()));
    }
    // The category is written into the caller's buffer as well, since the record is taken by
    // non-const reference.
    record[ProgramImageLayout::kCategoryByte] = static_cast<std::uint8_t>(c);
    data.insert(data.end(), record.begin(), record.end());
}

Library_Class::Image Library_Class::getItem(std::int64_t k, std::int64_t c) const
{
    const auto& data = block(c);
    if (k < 0 || k >= getCatSize(c)) {
        return {};
    }
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(k) * kRecord);
    return Image(first, first + static_cast<std::ptrdiff_t>(kRecord));
}

std::int64_t Library_Class::getCatSize(std::int64_t c) const
{
    return static_cast<std::int64_t>(block(c).size() / kRecord);
}

void Library_Class::DeleteItem(std::int64_t k, std::int64_t c)
{
    DeleteItemS({ k }, c);
}

void Library_Class::DeleteItemS(const std::vector<std::int64_t>& indices, std::int64_t c)
{
    auto& data = block(c);
    const std::size_t count = data.size() / kRecord;
    // Indices only set flags, so duplicates and out-of-range indices are harmless. For example,
    // {1, 1, 5} on three records removes record 1 alone.
    std::vector<bool> removed(count, false);
    for (const std::int64_t i : indices) {
        if (i >= 0 && static_cast<std::size_t>(i) < count) {
            removed[static_cast<std::size_t>(i)] = true;
        }
    }
    // Compacted in place: the survivors move forward in their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (removed[i]) {
            continue;
        }
        // kept is below i here, so the destination slice ends where the source slice begins or
        // earlier, and the copy never overlaps.
        if (kept != i) {
            std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(i * kRecord), kRecord,
                data.begin() + static_cast<std::ptrdiff_t>(kept * kRecord));
        }
        ++kept;
    }
    // The tail left after compaction is dropped, so the block again holds whole records only.
    data.resize(kept * kRecord);
}

std::string Library_Class::get_Name(std::int64_t c, std::int64_t k)
{
    const auto at = byteOffset(c, k, ProgramImageLayout::kNameOffset);
    if (!at) {
        return {};
    }
    auto& data = block(c);
    std::string name;
    for (std::size_t i = 0; i < ProgramImageLayout::kNameLength; ++i) {
        // A reference, because the cleaned byte is written back into the record. That is why
        // reading a name is not const.
        std::uint8_t& byte = data[*at + i];
        // Control characters would upset the lists; bytes 20..31 stay.
        if (byte < 20) {
            byte = ' ';
        }
        name.push_back(static_cast<char>(byte));
    }
    return name;
}

void Library_Class::set_Name(std::int64_t c, std::int64_t k, std::string_view name)
{
    const auto at = byteOffset(c, k, ProgramImageLayout::kNameOffset);
    if (!at) {
        throw std::out_of_range("record " + std::to_string(k) + " of category " + std::to_string(c) + " is not there");
    }
    // The user's text is mapped as every program name is.
    TZ_program named;
    // The name is mapped on a zeroed scratch record. Only its 20 name bytes are copied, so the
    // stored record's other bytes stay as they were.
    named.Data = Image(kRecord, 0);
    named.SetNameA(name);
    std::copy_n(named.Data->begin() + static_cast<std::ptrdiff_t>(ProgramImageLayout::kNameOffset),
        ProgramImageLayout::kNameLength, block(c).begin() + static_cast<std::ptrdiff_t>(*at));
}

void Library_Class::ReplaceItem(std::int64_t c, std::int64_t k, const Image& record)
{
    const auto at = byteOffset(c, k, 0);
    if (!at) {
        throw std::out_of_range("record " + std::to_string(k) + " of category " + std::to_string(c) + " is not there");
    }
    // A longer buffer is accepted, and only its first 1024 bytes are used.
    if (record.size() < kRecord) {
        throw std::invalid_argument("a library record must be 1024 bytes, not " + std::to_string(record.size()));
    }
    std::copy_n(record.begin(), kRecord, block(c).begin() + static_cast<std::ptrdiff_t>(*at));
}

void Library_Class::ClearCat(std::int64_t c)
{
    block(c) = {};
}

void Library_Class::ClearAll()
{
    for (std::int64_t c = 0; c < kBlockCount; ++c) {
        ClearCat(c);
    }
}

bool Library_Class::hasData() const
{
    // Records filed only in categories 26..30 do not count as data here.
    for (std::int64_t c = 0; c < kNamedCount; ++c) {
        if (getCatSize(c) > 0) {
            return true;
        }
    }
    return false;
}

std::size_t Library_Class::heldBytes() const
{
    std::size_t bytes = 0;
    for (const auto& data : DATAS) {
        // Capacity, not size, so room reserved beyond the records is counted too.
        bytes += data.capacity();
    }
    return bytes;
}

std::int64_t Library_Class::get_Cat(std::int64_t c, std::int64_t k) const
{
    const auto at = byteOffset(c, k, ProgramImageLayout::kCategoryByte);
    return at ? block(c)[*at] : 0;
}

bool Library_Class::getPar_Arp(std::int64_t c, std::int64_t k) const
{
    const auto at = byteOffset(c, k, ProgramImageLayout::kArpeggiatorOnByte);
    return at && block(c)[*at] > 0;
}

std::string Library_Class::get_BPM(std::int64_t c, std::int64_t k) const
{
    const auto at = byteOffset(c, k, ProgramImageLayout::kTempoByte);
    // For example, a tempo byte of 120 reads "BPM 120".
    return at ? "BPM " + std::to_string(block(c)[*at]) : std::string();
}

std::string Library_Class::getPar_FXA(std::int64_t c, std::int64_t k) const
{
    const auto at = byteOffset(c, k, kEffect1Byte);
    return at ? Vozavor_DI1_Module::ValDes_small_FX1(block(c)[*at]) : std::string();
}

std::string Library_Class::getPar_FXB(std::int64_t c, std::int64_t k) const
{
    const auto at = byteOffset(c, k, kEffect2Byte);
    return at ? Vozavor_DI1_Module::ValDes_small_FX2(block(c)[*at]) : std::string();
}

std::string Library_Class::cat_FormatHeader(std::int64_t c) const
{
    return header(c) + Cat_Label.at(static_cast<std::size_t>(c));
}

std::string Library_Class::get_CategoryName(std::int64_t c) const
{
    // The name is the text between this header and the next one, both searched from the start. For
    // example, "CATEGORY03BassCATEGORY04Lead" gives "Bass" for 3. A missing header or an empty
    // name falls back to the default.
    const std::size_t begin = CAT_DATA.find(header(c));
    const std::size_t end = CAT_DATA.find(header(c + 1));
    if (begin == std::string::npos || end == std::string::npos || end <= begin + kHeaderLength) {
        return NewLibrary_Module::Default_Category(c);
    }
    return CAT_DATA.substr(begin + kHeaderLength, end - begin - kHeaderLength);
}

void Library_Class::SEND_Item(std::int64_t k, std::int64_t c)
{
    Image image = getItem(k, c);
    // An index past the end gives an empty image, so nothing is sent and no actions are looked up.
    if (image.size() != kRecord) {
        return;
    }
    LibraryActionsLink* actions = actionsFor("the library record was not sent");
    if (actions == nullptr) {
        return;
    }
    TZ_program program;
    program.Data = std::move(image);
    actions->sendEditProgram(program);
}
