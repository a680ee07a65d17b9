/*
 * Writes and reads the bank collection file. format joins the fixed-length bank images, the marker
 * and the CR LF ended names into one string. parse finds the marker with findMarker, cuts the
 * whole banks before it and reads the names after it. withoutControlCharacters strips a name of
 * the bytes that could break the line structure parse depends on.
 */
#include "phantom/core/PhantomStore.h"

namespace PhantomStore {

namespace {

constexpr char kCarriageReturn = '\r';

} // namespace

std::string format(const std::vector<Bank>& banks, const std::vector<std::string>& names)
{
    if (banks.empty() || banks.size() != names.size())
        return {};
    // The exact final size: two banks named "A" and "BC" give 2*101376 + 10 + 3 + 4 = 202769
    // bytes.
    std::size_t length = banks.size() * kBankLength + kMarker.size();
    for (const std::string& name : names)
        length += name.size() + kNewLine.size();
    std::string content;
    content.reserve(length);
    for (const Bank& bank : banks) {
        // One bank of the wrong length gives an empty result, even after earlier banks were
        // appended.
        if (bank.size() != kBankLength)
            return {};
        content.append(reinterpret_cast<const char*>(bank.data()), bank.size());
    }
    content.append(kMarker);
    for (const std::string& name : names) {
        content.append(name);
        content.append(kNewLine);
    }
    return content;
}

std::optional<std::size_t> findMarker(std::string_view file)
{
    // Probing starts one bank in, because at least one bank must come first, and steps one whole
    // bank at a time.
    for (std::size_t at = kBankLength; at + kMarker.size() <= file.size(); at += kBankLength) {
        if (file.substr(at, kMarker.size()) == kMarker)
            return at;
    }
    // The fallback may find the marker at an offset that is not a multiple of kBankLength.
    const std::size_t first = file.find(kMarker);
    if (first == std::string_view::npos)
        return std::nullopt;
    return first;
}

std::optional<Collection> parse(std::string_view file)
{
    if (file.size() < kBankLength)
        return std::nullopt;
    const std::optional<std::size_t> marker = findMarker(file);
    // A marker found before kBankLength, e.g. at offset 0, leaves no whole bank.
    if (!marker || *marker < kBankLength)
        return std::nullopt;
    // Integer division drops a partial bank: a marker at 250000 gives count 2, and the 47,248
    // bytes after the second bank are not read.
    const std::size_t count = *marker / kBankLength;
    if (count > kMaxBanks)
        return std::nullopt;

    Collection collection;
    collection.banks.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(file.data() + k * kBankLength);
        collection.banks.emplace_back(first, first + kBankLength);
    }

    collection.names.assign(count, std::string());
    const std::string_view lines = file.substr(*marker + kMarker.size());
    std::size_t lineStart = 0;
    std::size_t line = 0;
    // The line index may run past count, so surplus name lines are stepped over, up to kMaxBanks
    // of them.
    while (lineStart < lines.size() && line < kMaxBanks) {
        const std::size_t end = lines.find(kCarriageReturn, lineStart);
        if (end == std::string_view::npos)
            break;
        if (line < count) {
            const std::string_view name = lines.substr(lineStart, end - lineStart);
            // The third line, when empty, reads "BANK 3".
            collection.names[line] = name.empty() ? "BANK " + std::to_string(line + 1) : std::string(name);
        }
        ++line;
        // The byte after each CR is its LF, whatever it holds.
        lineStart = end + kNewLine.size();
    }
    return collection;
}

std::string withoutControlCharacters(std::string_view name)
{
    std::string kept;
    kept.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Drops bytes below 0x20 and DEL; bytes from 0x80 up stay, so multibyte UTF-8 names pass
        // intact.
        if (byte >= 0x20 && byte != 0x7F)
            kept.push_back(c);
    }
    return kept;
}

} // namespace PhantomStore
