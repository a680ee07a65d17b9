// The store and library files are read piece by piece: a source that gives
// out part-way through leaves nothing of itself in the library.
#include "RecordingLibraryActions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Image = TZ_program::Image;

// Copies its pieces as a file does, and fails every read after the first
// `reads` (none: never); the reads made are counted in `made`.
class GivingOutSource : public ByteSource {
public:
    GivingOutSource(std::string_view text, int reads, int* made = nullptr)
        : text_(text)
        , reads_(reads)
        , made_(made != nullptr ? made : &ownMade_)
    {
    }
    std::uint64_t size() const override { return text_.size(); }
    std::optional<std::string_view> read(std::uint64_t offset, std::size_t length, char* scratch) override
    {
        if (reads_ >= 0 && *made_ >= reads_)
            return std::nullopt;
        ++*made_;
        std::copy_n(text_.data() + offset, length, scratch);
        return std::string_view(scratch, length);
    }
    int made() const { return *made_; }

private:
    std::string_view text_;
    int reads_;
    int ownMade_ = 0;
    int* made_;
};

// The store is served through a source that gives out.
class GivingOutStoreActions : public RecordingLibraryActions {
public:
    int reads = -1;
    int made = 0;
    std::unique_ptr<ByteSource> readStore() override
    {
        calls.push_back("read store");
        return std::make_unique<GivingOutSource>(*store, reads, &made);
    }
};

// Records over several pieces of reading, in four categories, with
// category 4 renamed.
std::string containerOfManyRecords()
{
    Library_Class library;
    for (int k = 0; k < 300; ++k) {
        Image record = recordImage("Many " + std::to_string(k));
        library.AddItem(record, 2 + k % 4);
    }
    library.Cat_Label[4] = "Renamed Four";
    return library.file_Collect();
}

std::vector<Image> everyRecord(const Library_Class& library)
{
    std::vector<Image> all;
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
        for (std::int64_t k = 0; k < library.getCatSize(c); ++k)
            all.push_back(library.getItem(k, c));
    }
    return all;
}

int readsOfAWholeLoad(const std::string& file)
{
    Library_Class library;
    GivingOutSource counting(file, -1);
    EXPECT_TRUE(library.file_Load(counting));
    EXPECT_EQ(library.getCatSize(4), 75);
    EXPECT_EQ(library.Cat_Label[4], "Renamed Four");
    return counting.made();
}

// The reads start-up makes of the store.
int readsAtStartup(const std::string& file)
{
    GivingOutStoreActions actions;
    actions.store = file;
    const Library_Class library;
    EXPECT_EQ(library.getCatSize(4), 75);
    return actions.made;
}

} // namespace

TEST(LibraryStreamedReading, AFileThatGivesOutAtAnyPointAddsNothing)
{
    const std::string file = containerOfManyRecords();
    const int reads = readsOfAWholeLoad(file);
    ASSERT_GT(reads, 3) << "the file is read in several pieces";
    for (int n = 0; n < reads; ++n) {
        Library_Class library;
        Image old = recordImage("Old");
        library.AddItem(old, 4);
        library.Cat_Label[4] = "Old Four";
        const std::vector<Image> before = everyRecord(library);

        GivingOutSource source(file, n);
        EXPECT_FALSE(library.file_Load(source)) << n;
        EXPECT_EQ(everyRecord(library), before) << n;
        EXPECT_EQ(library.Cat_Label[4], "Old Four") << n;
    }
}

// A file cut off before its end marker, read piece by piece, gives its whole
// records and keeps the names; one that also gives out gives nothing.
TEST(LibraryStreamedReading, AFileCutOffGivesItsWholeRecordsUnlessItGivesOut)
{
    const std::string file = containerOfManyRecords().substr(0, kStart.size() + 250 * 1024 + 300);
    Library_Class whole;
    whole.Cat_Label[4] = "Old Four";
    GivingOutSource counting(file, -1);
    const std::optional<Library_Class::FileLoad> load = whole.file_LoadRecovering(counting);
    ASSERT_TRUE(load);
    EXPECT_EQ(load->records, 250u);
    EXPECT_TRUE(load->cutOff);
    EXPECT_EQ(load->cutRecordBytes, 300u);
    EXPECT_EQ(everyRecord(whole).size(), 250u);
    EXPECT_EQ(whole.Cat_Label[4], "Old Four");
    EXPECT_FALSE(whole.file_Load(file)) << "a whole container only";

    for (int n = 0; n < counting.made(); ++n) {
        Library_Class library;
        GivingOutSource source(file, n);
        EXPECT_FALSE(library.file_LoadRecovering(source)) << n;
        EXPECT_TRUE(everyRecord(library).empty()) << n;
    }
}

TEST(LibraryStreamedReading, AStoreThatGivesOutIsKeptAsideAndLoadsNothing)
{
    const std::string file = containerOfManyRecords();
    const int reads = readsAtStartup(file);
    ASSERT_GT(reads, 3) << "the store is read in several pieces";
    for (const int n : { 0, reads / 2, reads - 1 }) {
        GivingOutStoreActions actions;
        actions.store = file;
        actions.reads = n;
        const Library_Class library;
        EXPECT_TRUE(everyRecord(library).empty()) << n;
        EXPECT_EQ(actions.calls, (std::vector<std::string> { "read store", "keep aside", "message" })) << n;
        ASSERT_EQ(actions.messages.size(), 1u) << n;
        EXPECT_NE(actions.messages[0].find("could not be read"), std::string::npos) << actions.messages[0];
    }
    GivingOutStoreActions whole;
    whole.store = file;
    const Library_Class library;
    EXPECT_EQ(everyRecord(library).size(), 300u);
    EXPECT_EQ(whole.keptAside, 0);
}

// Start-up reads every record of the store: a file that gives out, or
// changes, after that takes nothing from the library, and the quit writes
// back what was read, byte for byte.
TEST(LibraryStreamedReading, TheStoreIsReadWholeAtStartUpSoASourceThatGivesOutLaterChangesNothing)
{
    const std::string file = containerOfManyRecords();
    GivingOutStoreActions actions;
    actions.store = file;
    actions.reads = readsAtStartup(file);
    Library_Class library;
    EXPECT_EQ(actions.calls, std::vector<std::string> { "read store" });
    EXPECT_EQ(actions.made, actions.reads);
    EXPECT_EQ(library.heldBytes(), 300u * 1024u) << "every record is in memory";

    EXPECT_EQ(everyRecord(library).size(), 300u);
    EXPECT_EQ(library.get_Name(4, 0), "Many 2              ");
    ASSERT_TRUE(library.PreSave_Lib().ok);
    ASSERT_EQ(actions.writtenStores.size(), 1u);
    EXPECT_EQ(actions.writtenStores[0], file);
    EXPECT_EQ(actions.made, actions.reads) << "nothing was read again";
}

// A container read into the library takes no more memory than its records:
// each category's room is made once, for what it will hold.
TEST(LibraryStreamedReading, ReadRecordsTakeTheMemoryOfTheirBytesAndNoMore)
{
    const std::string file = containerOfManyRecords();
    Library_Class library;
    ASSERT_TRUE(library.file_Load(file));
    EXPECT_EQ(library.heldBytes(), 300u * 1024u);

    // Read again behind what it holds: room for both, still no more.
    GivingOutSource source(file, -1);
    ASSERT_TRUE(library.file_Load(source));
    EXPECT_EQ(library.heldBytes(), 600u * 1024u);
}

// Records in any order, as no file of the editor's lays them out, still
// each go to their category in the order they came.
TEST(LibraryStreamedReading, RecordsInAnyOrderGoToTheirCategoriesInOrder)
{
    std::string file(kStart);
    std::vector<std::string> expected[3];
    for (int k = 0; k < 200; ++k) {
        const std::uint8_t category = k % 3 == 0 ? 5 : k % 3 == 1 ? 1 : 40;
        const std::string name = "Mixed " + std::to_string(k);
        file += bytesOf(recordImage(name, category));
        expected[k % 3].push_back(name);
    }
    file += std::string(kEnd);
    Library_Class library;
    ASSERT_TRUE(library.file_Load(file));
    EXPECT_EQ(namesIn(library, 5), expected[0]);
    EXPECT_EQ(namesIn(library, 1), expected[1]);
    EXPECT_EQ(namesIn(library, 0), expected[2]) << "category bytes above 30 are filed unassigned";
}
