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

// How many records of each category the container holds when it is laid
// out as the editor writes it: the start marker opens the file and the
// records follow in the order of their categories, so the runs of records of
// one category are found by looking at a few records, halving the stretches
// whose ends differ. Of any other layout this is a poor guess, which costs
// speed, never a record; the looking is bounded for such files.
class ExpectedCounts {
public:
    using Counts = std::array<std::size_t, Library_Class::kBlockCount>;

    static Counts of(ByteSource& source)
    {
        ExpectedCounts counter(source);
        char head[kLibraryStart.size()];
        if (source.size() < kLibraryStart.size() || source.read(0, kLibraryStart.size(), head) != kLibraryStart) {
            return counter.counts_;
        }
        const std::uint64_t records = (source.size() - kLibraryStart.size()) / kRecord;
        if (records > 0) {
            // The last record closes the last stretch and is counted apart.
            const unsigned last = counter.categoryOf(records - 1);
            counter.count(0, records - 1, counter.categoryOf(0), last);
            counter.count(records - 1, records, last, last);
        }
        return counter.counts_;
    }

private:
    static constexpr unsigned kPastTheEnd = 256;
    // Enough for every category's two ends many times over.
    static constexpr int kMostLooks = 64 * Library_Class::kBlockCount;

    explicit ExpectedCounts(ByteSource& source)
        : source_(source)
    {
    }

    unsigned categoryOf(std::uint64_t record)
    {
        ++looks_;
        char byte = 0;
        const std::optional<std::string_view> read
            = source_.read(kLibraryStart.size() + record * kRecord + ProgramImageLayout::kCategoryByte, 1, &byte);
        return read ? static_cast<std::uint8_t>(read->front()) : kPastTheEnd;
    }

    // Records [first, past) where `first` has category a and `past` (the
    // first record of the next stretch) category b.
    void count(std::uint64_t first, std::uint64_t past, unsigned a, unsigned b)
    {
        if (a == b || past - first <= 1 || looks_ >= kMostLooks) {
            if (a < counts_.size()) {
                counts_[a] += static_cast<std::size_t>(past - first);
            }
            return;
        }
        const std::uint64_t middle = first + (past - first) / 2;
        const unsigned m = categoryOf(middle);
        count(first, middle, a, m);
        count(middle, past, m, b);
    }

    ByteSource& source_;
    Counts counts_ {};
    int looks_ = 0;
};

std::string programCount(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " program" : " programs");
}

// What became of a store that could not be read or was damaged, in the
// words the user is told: what was loaded, and where the file went.
struct StoreOutcome {
    bool readable = false;
    std::size_t loaded = 0;
    // Only the records before a damaged end were loaded.
    bool cutShort = false;
    std::size_t refiled = 0;
    LibraryActionsLink::WriteResult keptAside;
    std::string folder;
};

std::string damagedStoreMessage(const StoreOutcome& outcome)
{
    std::string text = std::string("The program library store \"") + kStoreName + "\" "
        + (outcome.readable ? "is damaged." : "could not be read.");
    if (outcome.loaded == 0) {
        text += " Nothing was loaded from it: the library starts empty.";
    } else if (outcome.cutShort) {
        text += " Only the " + programCount(outcome.loaded) + " before the damage could be read, and "
            + (outcome.loaded == 1 ? "it was" : "they were") + " loaded.";
    } else {
        text += outcome.loaded == 1 ? std::string(" Its one program was loaded.")
                                    : " All " + programCount(outcome.loaded) + " were loaded.";
    }
    if (outcome.refiled > 0) {
        text += ' ' + programCount(outcome.refiled) + (outcome.refiled == 1 ? " names" : " name")
            + " a category that does not exist and " + (outcome.refiled == 1 ? "was" : "were") + " filed unassigned.";
    }
    if (outcome.keptAside.ok) {
        text += std::string(" The file was kept as \"") + kStoreName + ".bad\""
            + (outcome.folder.empty() ? std::string() : " in \"" + outcome.folder + "\"") + ".";
    } else {
        text += " It could not be kept aside (" + outcome.keptAside.error
            + "), so it will not be replaced when the editor quits.";
    }
    return text;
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
    takeRecordsFromStore();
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

std::optional<Library_Class::ContainerRead> Library_Class::readContainer(
    ByteSource& source, std::uint64_t leastRecords, bool* readFailed, ContainerUse use, bool takeCutOff)
{
    const bool keepRecords = use != ContainerUse::CountsAndNames;
    if (keepRecords && use != ContainerUse::Records) {
        // What is read is appended behind the records the store holds.
        takeRecordsFromStore();
    }
    // Each block grows once, to what it will hold, so a large library is
    // read once, copied once and holds no spare room.
    std::array<std::size_t, kBlockCount> before {};
    if (keepRecords) {
        const ExpectedCounts::Counts expected = ExpectedCounts::of(source);
        for (std::size_t c = 0; c < DATAS.size(); ++c) {
            before[c] = DATAS[c].size();
            DATAS[c].reserve(before[c] + expected[c] * kRecord);
        }
    }
    const auto undo = [this, &before] {
        for (std::size_t c = 0; c < DATAS.size(); ++c) {
            DATAS[c].resize(before[c]);
        }
    };
    // Every record is filed as soon as it is read; the category byte each
    // came with is kept, so that records the end of the container turns out
    // to leave out can be taken back.
    std::vector<std::uint8_t> filed;
    filed.reserve(static_cast<std::size_t>(source.size() / kRecord));
    TaggedContainer::SourceFind found = TaggedContainer::SourceFind::NotFound;
    std::optional<std::uint64_t> payloadAt;
    const std::optional<TaggedContainer::ImagesSpan> span = TaggedContainer::findImages(
        kLibraryStart, kLibraryEnd, source,
        [this, &filed, keepRecords](std::string_view image) {
            const auto byte = static_cast<std::uint8_t>(image[ProgramImageLayout::kCategoryByte]);
            filed.push_back(byte);
            if (!keepRecords) {
                return;
            }
            // A category byte that names no block would lose the record at
            // the next save; it is filed unassigned instead.
            const std::uint8_t category = byte < kBlockCount ? byte : 0;
            auto& data = DATAS[category];
            const std::size_t at = data.size();
            const auto* first = reinterpret_cast<const std::uint8_t*>(image.data());
            data.insert(data.end(), first, first + kRecord);
            data[at + ProgramImageLayout::kCategoryByte] = category;
        },
        &found, &payloadAt);
    const std::optional<std::string> section = span ? sectionOf(source, *span) : std::nullopt;
    if (readFailed != nullptr) {
        *readFailed = found == TaggedContainer::SourceFind::ReadFailed || (span && !section);
    }
    // With no end marker behind the start marker, every whole record was
    // seen on the way to the end of the source.
    if (takeCutOff && !span && found == TaggedContainer::SourceFind::NotFound && payloadAt && !filed.empty()
        && filed.size() >= leastRecords) {
        ContainerRead outcome;
        outcome.records = filed.size();
        outcome.cutOff = true;
        outcome.cutRecordBytes = static_cast<std::size_t>((source.size() - *payloadAt) % kRecord);
        for (const std::uint8_t byte : filed) {
            ++outcome.counts[byte < kBlockCount ? byte : 0];
            outcome.repaired += byte >= kBlockCount ? 1 : 0;
        }
        return outcome;
    }
    if (!span || span->imageCount() < leastRecords || !section) {
        // Nothing of a source that holds no container, or could not be
        // read, is kept.
        if (keepRecords) {
            undo();
        }
        return std::nullopt;
    }
    // An end marker that cuts a record apart ends the container before
    // records already filed.
    while (filed.size() > span->imageCount()) {
        if (keepRecords) {
            auto& data = DATAS[filed.back() < kBlockCount ? filed.back() : 0];
            data.erase(data.end() - static_cast<std::ptrdiff_t>(kRecord), data.end());
        }
        filed.pop_back();
    }
    ContainerRead outcome;
    outcome.records = filed.size();
    outcome.cutEnd = span->fallbackEnd;
    for (const std::uint8_t byte : filed) {
        ++outcome.counts[byte < kBlockCount ? byte : 0];
        outcome.repaired += byte >= kBlockCount ? 1 : 0;
    }
    if (use != ContainerUse::Records) {
        readNames(*section);
    }
    return outcome;
}

void Library_Class::takeRecordsFromStore() const
{
    if (!storeInFile_) {
        return;
    }
    // Taken off first: the read fills the blocks through the same accessors.
    const std::unique_ptr<StoreInFile> store = std::move(storeInFile_);
    bool readFailed = false;
    const std::optional<ContainerRead> read
        = const_cast<Library_Class*>(this)->readContainer(*store->source, 0, &readFailed, ContainerUse::Records);
    if (read && read->counts == store->counts) {
        return;
    }
    // The file read well at start-up; a store that now reads otherwise
    // keeps its records on disk, where the next start finds them.
    for (auto& data : DATAS) {
        data = {};
    }
    storeHeldBack_ = true;
    ErrorReport::failed("the program library's records",
        "the store could not be read again when they were first needed; the library stays empty and the store "
        "will not be replaced when the editor quits");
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

std::optional<Library_Class::FileLoad> Library_Class::file_LoadRecovering(ByteSource& source)
{
    const std::optional<ContainerRead> read = readContainer(source, 1, nullptr, ContainerUse::RecordsAndNames, true);
    if (!read) {
        return std::nullopt;
    }
    return FileLoad { read->records, read->cutOff, read->cutRecordBytes };
}

void Library_Class::PreLoad_Lib()
{
    LibraryActionsLink* actions = Library_Class::actionsSlot.current();
    if (actions == nullptr) {
        return;
    }
    std::unique_ptr<ByteSource> store = actions->readStore();
    if (store && store->size() == 0) {
        return;
    }
    // A store that exists but cannot be read is damaged as well: it is kept
    // aside when that can be done, and never written over otherwise. Unlike
    // a library file, the store gives back the names of a library without
    // records too.
    std::optional<ContainerRead> read;
    bool readFailed = store == nullptr;
    if (store && store->size() >= kShortestStore) {
        read = readContainer(*store, 0, &readFailed, ContainerUse::CountsAndNames);
    }
    const bool damaged = !read || read->cutEnd || read->repaired > 0;
    if (!damaged) {
        if (read->records > 0) {
            storeInFile_ = std::make_unique<StoreInFile>(StoreInFile { std::move(store), read->counts });
        }
        return;
    }
    // The records a damaged store still gives are taken in now: the file is
    // moved aside next.
    if (read) {
        storeInFile_ = std::make_unique<StoreInFile>(StoreInFile { std::move(store), read->counts });
        takeRecordsFromStore();
    }
    // Closed before the file may be moved aside.
    store.reset();
    StoreOutcome outcome;
    if (read) {
        outcome.loaded = read->records;
        outcome.refiled = read->repaired;
    }
    // Kept before anything can overwrite it: the quit save would.
    outcome.keptAside = actions->keepStoreAside();
    storeHeldBack_ = !outcome.keptAside.ok;
    outcome.readable = !readFailed;
    outcome.cutShort = read && read->cutEnd;
    outcome.folder = actions->storeFolder();
    actions->message(damagedStoreMessage(outcome));
}

LibraryActionsLink::WriteResult Library_Class::PreSave_Lib()
{
    LibraryActionsLink* actions = actionsFor("the program library store was not written");
    if (actions == nullptr) {
        return { false, "The program library's actions are not installed." };
    }
    // Records still in the store's file are brought in before the store is
    // written over: one that cannot give them now is held back, not emptied.
    takeRecordsFromStore();
    if (storeHeldBack_) {
        return { false, "The store could not be read at start and could not be kept aside, so it was left as it is." };
    }
    return actions->writeStore([this](const ByteSink& sink) { return file_Write(sink); });
}

bool Library_Class::file_Save_Library_As(const std::string& suggestedName)
{
    LibraryActionsLink* actions = actionsFor("the program library was not saved");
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
    LibraryActionsLink* actions = actionsFor("no program library file was loaded");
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
