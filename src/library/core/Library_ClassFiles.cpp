// The library container: the store in the preferences folder and the
// library files.
#include "library/core/Library_Class.h"

#include "model/ProgramImageLayout.h"
#include "model/SynthName.h"
#include "platform/core/ErrorReport.h"
#include "sysex/formats/TaggedContainer.h"
#include "sysex/formats/TaggedContainerLayout.h"

#include <algorithm>
#include <array>

namespace {

using TaggedContainerLayout::kLibraryEnd;
using TaggedContainerLayout::kLibraryStart;

constexpr std::size_t kRecord = ProgramImageLayout::kImageSize;
constexpr std::size_t kEndSearchFrom = 4; // byte 5, counted from 1
constexpr std::string_view kFirstHeader = "CATEGORY00";
// Names are read up to the header of 29: names 26..30 are never read.
constexpr std::string_view kNamesEndHeader = "CATEGORY29";
// A section this short lost its first header to the cut and gets no new one.
constexpr std::size_t kShortSection = 100;
// A store shorter than this cannot be a container.
constexpr std::size_t kShortestStore = 100;

constexpr const char* kStoreName = "vovazeas1lib.ini";
constexpr const char* kNothingToSave = "Nothing to save.";

// Each record's category byte, read while the container's end is looked
// for: the counts reserve every block once, before a record is copied.
std::vector<std::uint8_t> categoriesOf(ByteSource& source, std::optional<TaggedContainer::ImagesSpan>& span)
{
    std::vector<std::uint8_t> categories;
    categories.reserve(static_cast<std::size_t>(source.size() / kRecord));
    span = TaggedContainer::findImages(kLibraryStart, kLibraryEnd, source, [&categories](std::string_view image) {
        categories.push_back(static_cast<std::uint8_t>(image[ProgramImageLayout::kCategoryByte]));
    });
    if (span) {
        categories.resize(static_cast<std::size_t>(span->imageCount()));
    }
    return categories;
}

// Everything behind the end marker; none when it could not be read.
std::optional<std::string> sectionOf(ByteSource& source, const TaggedContainer::ImagesSpan& span)
{
    const std::uint64_t behind = std::min(span.behind, source.size());
    std::string section(static_cast<std::size_t>(source.size() - behind), '\0');
    const std::optional<std::string_view> read = source.read(behind, section.size(), section.data());
    if (!read) {
        return std::nullopt;
    }
    if (read->data() != section.data()) {
        section.assign(*read);
    }
    return section;
}

} // namespace

std::string Library_Class::cat_getCategories() const
{
    std::string section;
    for (std::int64_t c = 0; c < kBlockCount; ++c) {
        section += cat_FormatHeader(c);
    }
    return section;
}

bool Library_Class::file_Write(const ByteSink& sink) const
{
    if (!sink(kLibraryStart)) {
        return false;
    }
    for (const auto& data : DATAS) {
        if (!data.empty() && !sink(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()))) {
            return false;
        }
    }
    return sink(kLibraryEnd) && sink(cat_getCategories());
}

std::string Library_Class::file_Collect() const
{
    return collectContent([this](const ByteSink& sink) { return file_Write(sink); });
}

std::string Library_Class::GET_DATA_FROM_BLOCK(std::string_view start, std::string_view end, std::string_view text)
{
    const std::size_t begin = text.find(start);
    const std::size_t after = text.find(end, kEndSearchFrom);
    if (begin == std::string_view::npos || after == std::string_view::npos || after < begin + start.size()) {
        return {};
    }
    return std::string(text.substr(begin + start.size(), after - begin - start.size()));
}

std::optional<Library_Class::ContainerRead> Library_Class::readContainer(ByteSource& source, std::uint64_t leastRecords)
{
    std::optional<TaggedContainer::ImagesSpan> span;
    std::vector<std::uint8_t> categories = categoriesOf(source, span);
    if (!span || span->imageCount() < leastRecords) {
        return std::nullopt;
    }
    const std::optional<std::string> section = sectionOf(source, *span);
    if (!section) {
        return std::nullopt;
    }
    ContainerRead outcome;
    outcome.cutEnd = span->fallbackEnd;
    std::array<std::size_t, kBlockCount> counts {};
    for (std::uint8_t& category : categories) {
        // A category byte that names no block would lose the record at the
        // next save; it is filed unassigned instead.
        if (category >= kBlockCount) {
            category = 0;
            ++outcome.repaired;
        }
        ++counts[category];
    }
    // Each block grows once, to exactly what it will hold, so a large
    // library is copied once and holds no spare room.
    std::array<std::size_t, kBlockCount> before {};
    for (std::size_t c = 0; c < DATAS.size(); ++c) {
        before[c] = DATAS[c].size();
        DATAS[c].reserve(before[c] + counts[c] * kRecord);
    }
    std::size_t k = 0;
    const bool whole = TaggedContainer::forEachImage(source, *span, [&](std::string_view image) {
        const std::uint8_t category = categories[k++];
        auto& data = DATAS[category];
        const std::size_t at = data.size();
        const auto* first = reinterpret_cast<const std::uint8_t*>(image.data());
        data.insert(data.end(), first, first + kRecord);
        data[at + ProgramImageLayout::kCategoryByte] = category;
    });
    if (!whole) {
        // Nothing of a source that could not be read is kept.
        for (std::size_t c = 0; c < DATAS.size(); ++c) {
            DATAS[c].resize(before[c]);
        }
        return std::nullopt;
    }
    readNames(*section);
    return outcome;
}

void Library_Class::readNames(std::string_view section)
{
    CAT_DATA = GET_DATA_FROM_BLOCK(kFirstHeader, kNamesEndHeader, section);
    if (CAT_DATA.size() > kShortSection) {
        CAT_DATA.insert(0, kFirstHeader);
    }
    for (std::int64_t c = 0; c < kNamedCount; ++c) {
        Cat_Label[static_cast<std::size_t>(c)] = get_CategoryName(c);
    }
}

bool Library_Class::file_Load(std::string_view text)
{
    TextSource source(text);
    return file_Load(source);
}

bool Library_Class::file_Load(ByteSource& source)
{
    return readContainer(source, 1).has_value();
}

void Library_Class::PreLoad_Lib()
{
    LibraryActions* actions = Library_Class::actions();
    if (actions == nullptr) {
        return;
    }
    const std::unique_ptr<ByteSource> store = actions->readStore();
    if (store && store->size() == 0) {
        return;
    }
    // A store that exists but cannot be read is damaged as well: it is kept
    // aside when that can be done, and never written over otherwise. Unlike
    // a library file, the store gives back the names of a library without
    // records too.
    std::optional<ContainerRead> read;
    if (store && store->size() >= kShortestStore) {
        read = readContainer(*store, 0);
    }
    const bool damaged = !read || read->cutEnd || read->repaired > 0;
    if (!damaged) {
        return;
    }
    // Kept before anything can overwrite it: the quit save would.
    const LibraryActions::WriteResult keptAside = actions->keepStoreAside();
    storeHeldBack_ = !keptAside.ok;
    const std::string name = std::string("\"") + kStoreName + "\"";
    if (keptAside.ok) {
        actions->message("The program library store " + name + " was damaged or could not be read. It was kept as \""
            + kStoreName + ".bad\", and every program that could be read was loaded.");
    } else {
        actions->message("The program library store " + name
            + " was damaged or could not be read, and it could not be kept aside: " + keptAside.error
            + " Every program that could be read was loaded; the store will not be replaced "
            + "when the editor quits.");
    }
}

LibraryActions::WriteResult Library_Class::PreSave_Lib()
{
    LibraryActions* actions = actionsFor("the program library store was not written");
    if (actions == nullptr) {
        return { false, "The program library's actions are not installed." };
    }
    if (storeHeldBack_) {
        return { false, "The store could not be read at start and could not be kept aside, so it was left as it is." };
    }
    return actions->writeStore([this](const ByteSink& sink) { return file_Write(sink); });
}

bool Library_Class::file_Save_Library_As(const std::string& suggestedName)
{
    LibraryActions* actions = actionsFor("the program library was not saved");
    if (actions == nullptr) {
        return false;
    }
    bool anyRecord = false;
    for (std::int64_t c = 0; c < kBlockCount; ++c) {
        anyRecord = anyRecord || getCatSize(c) > 0;
    }
    if (!anyRecord) {
        actions->message(kNothingToSave);
        return false;
    }
    return actions->saveLibraryFile([this](const ByteSink& sink) { return file_Write(sink); },
        std::string("Save ") + NewLibrary_Module::SYNTH_NAME + " Program Library", suggestedName);
}

bool Library_Class::file_Load_Library_As()
{
    LibraryActions* actions = actionsFor("no program library file was loaded");
    if (actions == nullptr) {
        return false;
    }
    const std::string content
        = actions->loadLibraryFile(std::string("Load ") + NewLibrary_Module::SYNTH_NAME + " Program Library");
    if (content.size() < kRecord) {
        return false;
    }
    return file_Load(content);
}
