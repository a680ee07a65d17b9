// The library container: the store in the preferences folder and the
// library files.
#include "library/core/Library_Class.h"

#include "model/ProgramImageLayout.h"
#include "model/SynthName.h"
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

// " in "FOLDER"", or nothing when the folder is not known.
std::string inFolder(const std::string& folder)
{
    return folder.empty() ? std::string() : " in \"" + folder + "\"";
}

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
        text += std::string(" The file was kept as \"") + kStoreName + ".bad\"" + inFolder(outcome.folder) + ".";
    } else {
        text += " It could not be kept aside (" + outcome.keptAside.error
            + "), so it will not be replaced when the editor quits: the library will be saved beside it.";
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
    ByteSource& source, std::uint64_t leastRecords, bool* readFailed, bool takeCutOff)
{
    // Each block grows once, to what it will hold, so a large library is
    // read once, copied once and holds no spare room.
    std::array<std::size_t, kBlockCount> before {};
    const ExpectedCounts::Counts expected = ExpectedCounts::of(source);
    for (std::size_t c = 0; c < DATAS.size(); ++c) {
        before[c] = DATAS[c].size();
        DATAS[c].reserve(before[c] + expected[c] * kRecord);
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
        [this, &filed](std::string_view image) {
            const auto byte = static_cast<std::uint8_t>(image[ProgramImageLayout::kCategoryByte]);
            filed.push_back(byte);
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
    const auto outcomeOf = [&filed] {
        ContainerRead outcome;
        outcome.records = filed.size();
        for (const std::uint8_t byte : filed) {
            outcome.repaired += byte >= kBlockCount ? 1 : 0;
        }
        return outcome;
    };
    // With no end marker behind the start marker, every whole record was
    // seen on the way to the end of the source.
    if (takeCutOff && !span && found == TaggedContainer::SourceFind::NotFound && payloadAt && !filed.empty()
        && filed.size() >= leastRecords) {
        ContainerRead outcome = outcomeOf();
        outcome.cutOff = true;
        outcome.cutRecordBytes = static_cast<std::size_t>((source.size() - *payloadAt) % kRecord);
        return outcome;
    }
    if (!span || span->imageCount() < leastRecords || !section) {
        // Nothing of a source that holds no container, or could not be
        // read, is kept.
        undo();
        return std::nullopt;
    }
    // An end marker that cuts a record apart ends the container before
    // records already filed.
    while (filed.size() > span->imageCount()) {
        auto& data = DATAS[filed.back() < kBlockCount ? filed.back() : 0];
        data.erase(data.end() - static_cast<std::ptrdiff_t>(kRecord), data.end());
        filed.pop_back();
    }
    ContainerRead outcome = outcomeOf();
    outcome.cutEnd = span->fallbackEnd;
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

std::optional<Library_Class::FileLoad> Library_Class::file_LoadRecovering(ByteSource& source)
{
    const std::optional<ContainerRead> read = readContainer(source, 1, nullptr, true);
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
    // Taken before the store is opened: a change made while it is read
    // shows at the quit.
    storeStamp_ = actions->storeStamp();
    std::unique_ptr<ByteSource> store = actions->readStore();
    if (store && store->size() == 0) {
        return;
    }
    // Every record comes into memory now, so what the library shows and
    // holds never depends on the file staying as it is. A store that exists
    // but cannot be read is damaged as well: it is kept aside when that can
    // be done, and never written over otherwise. Unlike a library file, the
    // store gives back the names of a library without records too, and of
    // one cut off before its end marker every whole record.
    std::optional<ContainerRead> read;
    bool readFailed = store == nullptr;
    if (store && store->size() >= kShortestStore) {
        read = readContainer(*store, 0, &readFailed, true);
    }
    const bool damaged = !read || read->cutEnd || read->cutOff || read->repaired > 0;
    if (!damaged) {
        return;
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
    outcome.readable = !readFailed;
    if (outcome.keptAside.ok) {
        storeStamp_ = actions->storeStamp();
    } else {
        storeHeldBack_ = std::string(outcome.readable ? "It was found damaged" : "It could not be read")
            + " at start and could not be kept aside, so it was left as it is.";
    }
    outcome.cutShort = read && (read->cutEnd || read->cutOff);
    outcome.folder = actions->storeFolder();
    actions->message(damagedStoreMessage(outcome));
}

LibraryActionsLink::WriteResult Library_Class::saveBesideStore(
    LibraryActionsLink& actions, const std::string& why) const
{
    std::string savedAs;
    const LibraryActionsLink::WriteResult beside
        = actions.writeBesideStore([this](const ByteSink& sink) { return file_Write(sink); }, savedAs);
    if (!beside.ok) {
        return { false, why + " Nor could the library be saved beside it: " + beside.error };
    }
    return { false,
        why + " The library was saved beside it as \"" + savedAs + "\"" + inFolder(actions.storeFolder()) + "." };
}

LibraryActionsLink::WriteResult Library_Class::PreSave_Lib()
{
    LibraryActionsLink* actions = actionsFor("the program library store was not written");
    if (actions == nullptr) {
        return { false, "The program library's actions are not installed." };
    }
    if (storeHeldBack_) {
        return saveBesideStore(*actions, *storeHeldBack_);
    }
    // A store that another program changed, cut, replaced or put in place
    // since it was read is kept aside before the library is written in its
    // place; one that cannot be kept aside is left as it is.
    std::string changed;
    const std::string now = actions->storeStamp();
    if (!now.empty() && now != storeStamp_) {
        const LibraryActionsLink::WriteResult kept = actions->keepStoreAside();
        if (!kept.ok) {
            storeHeldBack_ = "It was changed by another program while the editor ran and could not be kept aside ("
                + kept.error + "), so it was left as it is.";
            return saveBesideStore(*actions, *storeHeldBack_);
        }
        changed = std::string("The program library store \"") + kStoreName
            + "\" was changed by another program while the editor ran. That file was kept as \"" + kStoreName + ".bad\""
            + inFolder(actions->storeFolder()) + ".";
    }
    const LibraryActionsLink::WriteResult written
        = actions->writeStore([this](const ByteSink& sink) { return file_Write(sink); });
    if (written.ok) {
        storeStamp_ = actions->storeStamp();
        if (!changed.empty()) {
            changed += " The library as the editor holds it was saved in its place.";
        }
    }
    if (!changed.empty()) {
        actions->message(changed);
    }
    return written;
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
