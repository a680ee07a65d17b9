// Feeds arbitrary bytes to the program library's container reader, as a
// library file and as the store read at start-up. After every input each
// category holds whole records only, each carrying its category, the names
// stay bounded to what was read, and what was read writes back out and reads
// in again to the same library.

#include "common/LibraryRecordsCheck.h"
#include "library/core/Library_Class.h"
#include "model/ProgramImageLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using LibraryRecordsCheck::require;
using LibraryRecordsCheck::requireWholeRecords;

constexpr std::size_t kRecord = ProgramImageLayout::kImageSize;

// Serves the input as the store and accepts everything else silently.
class StoreActions : public LibraryActionsLink {
public:
    std::string store;
    bool heldBack = false;

    void message(const std::string&) override { }
    bool askYesNo(const std::string&) override { return false; }
    std::int64_t popUpCategories() override { return -1; }
    bool saveLibraryFile(const ContentWriter&, const std::string&, const std::string&) override { return false; }
    std::string loadLibraryFile(const std::string&) override { return {}; }
    std::unique_ptr<ByteSource> readStore() override { return std::make_unique<TextSource>(store); }
    WriteResult writeStore(const ContentWriter&) override { return { true, {} }; }
    WriteResult keepStoreAside() override { return { !heldBack, heldBack ? "refused" : "" }; }
    WriteResult writeBesideStore(const ContentWriter&, std::string& savedAs) override
    {
        savedAs = "beside";
        return { true, {} };
    }
    void sendEditProgram(const TZ_program&) override { }
    bool sendWriteProgram(const TZ_program&, std::int64_t, std::int64_t) override { return false; }
    void requestEditBufferToClipboard() override { }
    void pasteToProgramBank(std::int64_t, std::int64_t, std::int64_t, const std::string&, const std::string&) override
    {
    }
    void updateProgramBanks(std::int64_t) override { }
    void addToTopOffspring(const TZ_program&) override { }
    void addSnapshot(const TZ_program&) override { }
    std::optional<TZ_program> snapshot(std::int64_t) override { return std::nullopt; }
    std::optional<TZ_program> loaderProgram(std::int64_t, std::int64_t) override { return std::nullopt; }
};

// A record that begins with the end marker ends the container there: the
// format has no escaping, so such a library cannot come back whole.
bool endsEarly(const Library_Class& library)
{
    constexpr std::string_view kEnd = "<Zizud12 Libr";
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
        for (std::int64_t k = 0; k < library.getCatSize(c); ++k) {
            const TZ_program::Image record = library.getItem(k, c);
            if (std::string_view(reinterpret_cast<const char*>(record.data()), kEnd.size()) == kEnd) {
                return true;
            }
        }
    }
    return false;
}

void checkRoundTrip(Library_Class& library)
{
    if (endsEarly(library)) {
        return;
    }
    const std::string written = library.file_Collect();
    bool anyRecord = false;
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
        anyRecord = anyRecord || library.getCatSize(c) > 0;
    }
    // The names are the editor's one list, which a new library resets.
    const std::array<std::string, 32> names = library.Cat_Label;
    // Built without actions, so that it reads no store.
    LibraryActionsLink* actions = Library_Class::actionsSlot.install(nullptr);
    Library_Class again;
    Library_Class::actionsSlot.install(actions);
    require(again.file_Load(written) == anyRecord);
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
        require(again.getCatSize(c) == library.getCatSize(c));
        for (std::int64_t k = 0; k < library.getCatSize(c); ++k) {
            require(again.getItem(k, c) == library.getItem(k, c));
        }
    }
    // A name that holds a header text moves where the reader cuts the other
    // names too; any other set of names comes back, an empty one as its
    // default.
    bool plainNames = true;
    for (const std::string& name : names) {
        plainNames = plainNames && name.find("CATEGORY") == std::string::npos;
    }
    if (anyRecord && plainNames) {
        for (std::int64_t c = 0; c < Library_Class::kNamedCount; ++c) {
            const std::string& name = names[static_cast<std::size_t>(c)];
            const std::string expected = name.empty() ? NewLibrary_Module::Default_Category(c) : name;
            require(again.Cat_Label[static_cast<std::size_t>(c)] == expected);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    StoreActions actions;
    Library_Class::actionsSlot.install(&actions);
    {
        // As a library file, into a library that already holds a record.
        Library_Class library;
        TZ_program::Image record(kRecord, 0);
        library.AddItem(record, 3);
        library.file_Load(input);
        requireWholeRecords(library);
        checkRoundTrip(library);
    }
    {
        // As the store.
        actions.store = std::string(input);
        actions.heldBack = size % 2 == 1;
        Library_Class library;
        requireWholeRecords(library);
        const LibraryActionsLink::WriteResult saved = library.PreSave_Lib();
        require(saved.ok || actions.heldBack);
        checkRoundTrip(library);
    }
    Library_Class::actionsSlot.install(nullptr);
    return 0;
}
