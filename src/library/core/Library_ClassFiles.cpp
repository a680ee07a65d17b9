// The library container: the store in the preferences folder and the
// library files.
#include "library/core/Library_Class.h"

#include "model/ProgramImageLayout.h"
#include "model/SynthName.h"
#include "platform/core/ErrorReport.h"
#include "sysex/formats/TaggedContainer.h"
#include "sysex/formats/TaggedContainerLayout.h"

namespace {

using TaggedContainerLayout::kLibraryEnd;
using TaggedContainerLayout::kLibraryStart;
using TaggedContainerLayout::kMarkerLength;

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

struct Container {
    std::string payload;
    // What follows the end marker: the category section.
    std::string_view section;
    // The end marker was found only where it cuts a record apart.
    bool cutEnd = false;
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
    LibraryActions::WriteResult keptAside;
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
        text += " " + programCount(outcome.refiled) + (outcome.refiled == 1 ? " names" : " name")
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

std::optional<Container> readContainer(std::string_view text)
{
    Container container;
    std::optional<std::string> payload
        = TaggedContainer::extractImages(kLibraryStart, kLibraryEnd, text, &container.cutEnd);
    if (!payload) {
        return std::nullopt;
    }
    const std::size_t end = text.find(kLibraryStart) + kMarkerLength + payload->size() + kMarkerLength;
    container.section = text.substr(std::min(end, text.size()));
    container.payload = std::move(*payload);
    return container;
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

std::string Library_Class::file_Collect() const
{
    const std::string categories = cat_getCategories();
    std::size_t size = 2 * kMarkerLength + categories.size();
    for (const auto& data : DATAS) {
        size += data.size();
    }
    // Built in one buffer: a large library is copied once, not twice.
    std::string container;
    container.reserve(size);
    container.append(kLibraryStart);
    for (const auto& data : DATAS) {
        container.append(reinterpret_cast<const char*>(data.data()), data.size());
    }
    container.append(kLibraryEnd);
    container.append(categories);
    return container;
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

std::size_t Library_Class::fileRecords(std::string_view payload)
{
    std::size_t repaired = 0;
    for (Image& record : TaggedContainer::splitImages(payload)) {
        std::uint8_t& category = record[ProgramImageLayout::kCategoryByte];
        // A category byte that names no block would lose the record at the
        // next save; it is filed unassigned instead.
        if (category >= kBlockCount) {
            category = 0;
            ++repaired;
        }
        AddItem(record, category);
    }
    return repaired;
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
    DATA_FILE = std::string(text);
    const std::optional<Container> container = readContainer(text);
    if (!container || container->payload.size() < kRecord) {
        return false;
    }
    fileRecords(container->payload);
    readNames(container->section);
    return true;
}

void Library_Class::PreLoad_Lib()
{
    LibraryActions* actions = Library_Class::actions();
    if (actions == nullptr) {
        return;
    }
    const std::optional<std::string> read = actions->readStore();
    if (read && read->empty()) {
        return;
    }
    // A store that exists but cannot be read is damaged as well: it is kept
    // aside when that can be done, and never written over otherwise.
    const std::string text = read.value_or(std::string());
    std::optional<Container> container;
    if (text.size() >= kShortestStore) {
        container = readContainer(text);
    }
    bool damaged = !container || container->cutEnd;
    StoreOutcome outcome;
    if (container) {
        DATA_FILE = text;
        // Unlike a library file, the store gives back the names of a library
        // without records too.
        outcome.loaded = container->payload.size() / kRecord;
        outcome.refiled = fileRecords(container->payload);
        damaged = outcome.refiled > 0 || damaged;
        readNames(container->section);
    }
    if (!damaged) {
        return;
    }
    // Kept before anything can overwrite it: the quit save would.
    outcome.keptAside = actions->keepStoreAside();
    storeHeldBack_ = !outcome.keptAside.ok;
    outcome.readable = read.has_value();
    outcome.cutShort = container && container->cutEnd;
    outcome.folder = actions->storeFolder();
    actions->message(damagedStoreMessage(outcome));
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
    return actions->writeStore(file_Collect());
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
    return actions->saveLibraryFile(
        file_Collect(), std::string("Save ") + NewLibrary_Module::SYNTH_NAME + " Program Library", suggestedName);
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
