/*
 * Test double for the library's action link. The constructor installs it in
 * Library_Class::actionsSlot and the destructor puts back whatever was installed before, so any
 * library built while the object lives talks to it. Each action appends its name to calls and
 * records its arguments. Its answers come from public fields that the test sets: the store bytes,
 * the stamp, the write results, the dialog answers and the queued yes/no replies. The helpers at
 * the end build record images and list the names in a category.
 */
#include "RecordingLibraryActions.h"

#include "model/ProgramImageLayout.h"

// install returns the link it replaces. The object must exist before the library is built, because
// the library's constructor reads the store through this link.
RecordingLibraryActions::RecordingLibraryActions()
    : previous_(Library_Class::actionsSlot.install(this))
{
}

RecordingLibraryActions::~RecordingLibraryActions()
{
    // Objects that overlap must be destroyed in reverse order for each of them to restore the link
    // it replaced.
    Library_Class::actionsSlot.install(previous_);
}

void RecordingLibraryActions::message(const std::string& text)
{
    calls.push_back("message");
    messages.push_back(text);
}

bool RecordingLibraryActions::askYesNo(const std::string& text)
{
    calls.push_back("question");
    questions.push_back(text);
    // Once the queued answers run out, every further question is answered no.
    if (yesNoAnswers.empty()) {
        return false;
    }
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

std::int64_t RecordingLibraryActions::popUpCategories()
{
    calls.push_back("categories");
    ++categoryPopUps;
    return categoryChoice;
}

bool RecordingLibraryActions::saveLibraryFile(
    const ContentWriter& content, const std::string& title, const std::string&)
{
    calls.push_back("save file");
    // collectContent runs the writer to obtain the bytes that would have been saved.
    savedFiles.push_back(collectContent(content));
    saveTitles.push_back(title);
    return saveAnswer;
}

std::string RecordingLibraryActions::loadLibraryFile(const std::string& title)
{
    calls.push_back("load file");
    loadTitles.push_back(title);
    return fileContent;
}

std::unique_ptr<ByteSource> RecordingLibraryActions::readStore()
{
    calls.push_back("read store");
    // With no store set, readStore returns null, which the library reports as a store that could
    // not be read.
    if (!store) {
        return nullptr;
    }
    // The source keeps its own copy, as an open file keeps its bytes.
    struct OwnText final : ByteSource {
        explicit OwnText(std::string bytes)
            : text(std::move(bytes))
            , source(text)
        {
        }
        std::uint64_t size() const override { return source.size(); }
        std::optional<std::string_view> read(std::uint64_t offset, std::size_t length, char* scratch) override
        {
            return source.read(offset, length, scratch);
        }
        std::string text;
        // text is declared before source, so it is built first and source is constructed from the
        // object's own copy.
        TextSource source;
    };
    return std::make_unique<OwnText>(*store);
}

LibraryActionsLink::WriteResult RecordingLibraryActions::writeStore(const ContentWriter& content)
{
    calls.push_back("write store");
    writtenStores.push_back(collectContent(content));
    if (storeWrite.ok) {
        // A successful write gives the store a new stamp, "written N", where N is the number of
        // writes so far.
        stamp = "written " + std::to_string(writtenStores.size());
    }
    return storeWrite;
}

LibraryActionsLink::WriteResult RecordingLibraryActions::keepStoreAside()
{
    calls.push_back("keep aside");
    ++keptAside;
    if (keepAside.ok) {
        // A store that has been kept aside is gone from its place, so it has no stamp.
        stamp.clear();
    }
    return keepAside;
}

LibraryActionsLink::WriteResult RecordingLibraryActions::writeBesideStore(
    const ContentWriter& content, std::string& savedAs)
{
    calls.push_back("write beside");
    besideWrites.push_back(collectContent(content));
    // The name under which the library was saved beside the store, which the quit's error repeats.
    savedAs = "vovazeas1lib saved.qvm5_lib";
    return besideWrite;
}

void RecordingLibraryActions::sendEditProgram(const TZ_program& program)
{
    calls.push_back("send edit");
    // A program without Data is recorded as an empty image.
    editSends.push_back(program.Data.value_or(TZ_program::Image {}));
}

bool RecordingLibraryActions::sendWriteProgram(const TZ_program& program, std::int64_t bank, std::int64_t slot)
{
    calls.push_back("write program");
    writes.push_back({ program.Data.value_or(TZ_program::Image {}), bank, slot });
    return true;
}

void RecordingLibraryActions::requestEditBufferToClipboard()
{
    calls.emplace_back("request edit buffer");
    ++editBufferRequests;
}

void RecordingLibraryActions::pasteToProgramBank(
    std::int64_t bank, std::int64_t first, std::int64_t last, const std::string& title, const std::string& question)
{
    calls.push_back("paste");
    pastes.push_back({ bank, first, last, title, question });
}

void RecordingLibraryActions::updateProgramBanks(std::int64_t bank)
{
    calls.push_back("refresh");
    refreshedBanks.push_back(bank);
}

void RecordingLibraryActions::addToTopOffspring(const TZ_program& program)
{
    calls.push_back("top offspring");
    topOffspring.push_back(program.Data.value_or(TZ_program::Image {}));
}

void RecordingLibraryActions::addSnapshot(const TZ_program& program)
{
    calls.push_back("snapshot");
    addedSnapshots.push_back(program.Data.value_or(TZ_program::Image {}));
}

std::optional<TZ_program> RecordingLibraryActions::snapshot(std::int64_t row)
{
    // Rows outside the snapshot list give nullopt.
    if (row < 0 || static_cast<std::size_t>(row) >= snapshots.size()) {
        return std::nullopt;
    }
    return snapshots[static_cast<std::size_t>(row)];
}

std::optional<TZ_program> RecordingLibraryActions::loaderProgram(std::int64_t, std::int64_t row)
{
    // Looked up by row alone; the first argument is ignored.
    const auto found = loaderRows.find(row);
    if (found == loaderRows.end()) {
        return std::nullopt;
    }
    return found->second;
}

TZ_program::Image recordImage(const std::string& name, std::uint8_t category, std::uint8_t fill)
{
    // The image starts as kImageSize bytes of fill. The name is padded with spaces, or cut, to
    // kNameLength.
    TZ_program::Image image(ProgramImageLayout::kImageSize, fill);
    image[ProgramImageLayout::kCategoryByte] = category;
    std::string padded = name;
    padded.resize(ProgramImageLayout::kNameLength, ' ');
    std::copy(padded.begin(), padded.end(), image.begin() + ProgramImageLayout::kNameOffset);
    return image;
}

TZ_program programNamed(const std::string& name, std::uint8_t category)
{
    TZ_program program;
    program.Data = recordImage(name, category);
    return program;
}

std::vector<std::string> namesIn(Library_Class& library, std::int64_t c)
{
    std::vector<std::string> names;
    for (std::int64_t k = 0; k < library.getCatSize(c); ++k) {
        std::string name = library.get_Name(c, k);
        // Trailing spaces are trimmed. For an all-space name find_last_not_of returns npos, npos +
        // 1 wraps to 0, and the whole string is erased, giving "".
        name.erase(name.find_last_not_of(' ') + 1);
        names.push_back(name);
    }
    return names;
}
