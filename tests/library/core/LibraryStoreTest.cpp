/*
 * Tests the store that a Library_Class reads once when it is built and writes whole through
 * PreSave_Lib when the editor quits. Each test installs a RecordingLibraryActions object before
 * building the library, so that object supplies the store bytes, the stamps and the write results,
 * and records every action taken. A store is laid out as a start marker, 1024-byte records, an end
 * marker and a section of category names. A damaged store is loaded as far as it can be read, kept
 * aside, and reported in a single message that gives the count of programs loaded. The file tests
 * save and load libraries through the dialog actions.
 */
#include "RecordingLibraryActions.h"

#include "model/ProgramImageLayout.h"

#include <gtest/gtest.h>

namespace {

using Image = TZ_program::Image;

// The category section that a fresh library writes; hand-built stores end with it.
std::string section()
{
    Library_Class library;
    return library.cat_getCategories();
}

// Sums the block sizes, so it counts records in every category, labelled or not.
std::int64_t recordCount(const Library_Class& library)
{
    std::int64_t count = 0;
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
        count += library.getCatSize(c);
    }
    return count;
}

TEST(LibraryStore, TheStoreIsReadAtConstructionAndWrittenWhole)
{
    std::string store;
    {
        RecordingLibraryActions actions;
        Library_Class library;
        Image record = recordImage("Stored");
        library.AddItem(record, 3);
        library.Cat_Label[3] = "Strings 2";
        ASSERT_TRUE(library.PreSave_Lib().ok);
        ASSERT_EQ(actions.writtenStores.size(), 1u);
        store = actions.writtenStores[0];
        // The expectation is 1560 plus the 2 characters that the rename to "Strings 2" adds to
        // label 3.
        EXPECT_EQ(store.size(), 1560u + 2u);
    }
    RecordingLibraryActions actions;
    actions.store = store;
    Library_Class library;
    // Construction only reads the store; nothing is kept aside or reported.
    EXPECT_EQ(actions.calls, std::vector<std::string> { "read store" });
    EXPECT_EQ(library.getCatSize(3), 1);
    EXPECT_EQ(library.Cat_Label[3], "Strings 2");
}

TEST(LibraryStore, AStoreWithoutRecordsGivesBackItsNames)
{
    std::string store;
    {
        RecordingLibraryActions actions;
        Library_Class library;
        library.Cat_Label[4] = "Leads";
        library.PreSave_Lib();
        store = actions.writtenStores.at(0);
    }
    // With no records the store is only the markers and the category section.
    ASSERT_EQ(store.size(), 532u);
    RecordingLibraryActions actions;
    actions.store = store;
    Library_Class library;
    EXPECT_EQ(library.Cat_Label[4], "Leads");
    EXPECT_EQ(actions.keptAside, 0);
    EXPECT_TRUE(actions.messages.empty());
}

TEST(LibraryStore, AStoreOfItsOwnWritingIsNeverTakenForDamaged)
{
    std::string store;
    {
        RecordingLibraryActions actions;
        Library_Class library;
        // Record names and a label that resemble marker or header text must not make the reader
        // see damage, since all four records still load and nothing is kept aside.
        for (const char* name : { "<Zizud12 Libr", "Zizud12 Libr>", "CATEGORY05Fake", "plain" }) {
            Image record = recordImage(name);
            library.AddItem(record, 30);
        }
        library.Cat_Label[2] = "<Zizud12 Libr";
        library.PreSave_Lib();
        store = actions.writtenStores.at(0);
    }
    RecordingLibraryActions actions;
    actions.store = store;
    Library_Class library;
    EXPECT_EQ(library.getCatSize(30), 4);
    EXPECT_EQ(actions.keptAside, 0);
    EXPECT_TRUE(actions.messages.empty());
}

TEST(LibraryStore, ADamagedStoreIsKeptAsideAndEveryReadableRecordLoads)
{
    // Two consecutive record images, filed in categories 5 and 6.
    const std::string two = bytesOf(recordImage("one", 5)) + bytesOf(recordImage("two", 6));
    Image wrongCategory = recordImage("seventy-seven", 77);
    struct Case {
        const char* what;
        std::string store;
        std::int64_t filed;
    };
    // The filed column counts the records that must load: none when the store is under 100 bytes
    // or lacks a start marker, the two whole records before a cut, and all three when one record's
    // category byte is 77.
    const std::vector<Case> cases = {
        { "under 100 bytes", std::string(kStart) + std::string(kEnd) + "CATEGORY00", 0 },
        { "no start marker", std::string(200, 'x') + std::string(kEnd), 0 },
        { "no end marker after the start marker", std::string(kEnd) + std::string(kStart) + two, 2 },
        { "end marker only where it cuts a record",
            std::string(kStart) + two + std::string(300, 'y') + std::string(kEnd) + section(), 2 },
        { "a category byte above 30",
            std::string(kStart) + bytesOf(wrongCategory) + two + std::string(kEnd) + section(), 3 },
    };
    for (const Case& c : cases) {
        RecordingLibraryActions actions;
        actions.store = c.store;
        Library_Class library;
        EXPECT_EQ(actions.keptAside, 1) << c.what;
        ASSERT_EQ(actions.messages.size(), 1u) << c.what;
        // Every damaged case reports, in its single message, the name under which the store was
        // kept aside.
        EXPECT_NE(actions.messages[0].find("vovazeas1lib.ini.bad"), std::string::npos) << actions.messages[0];
        EXPECT_EQ(actions.calls, (std::vector<std::string> { "read store", "keep aside", "message" })) << c.what;
        EXPECT_EQ(recordCount(library), c.filed) << c.what;
    }

    // The last case is loaded again to see where its records went: the record with category 77 is
    // filed in category 0 with its category byte rewritten to 0, and the two after it still load.
    RecordingLibraryActions actions;
    actions.store = cases.back().store;
    Library_Class library;
    ASSERT_EQ(library.getCatSize(0), 1);
    EXPECT_EQ(library.getItem(0, 0)[ProgramImageLayout::kCategoryByte], 0);
    EXPECT_EQ(library.getCatSize(5), 1) << "the records after the repaired one still load";
    EXPECT_EQ(library.getCatSize(6), 1);
}

TEST(LibraryStore, TheMessageOnADamagedStoreSaysWhatWasLoadedAndWhereTheFileWent)
{
    // One hundred records in category 5. Cutting this to 51,446 bytes leaves 50 whole records,
    // since 51,446 − 50 × 1024 = 246 bytes remain for the start marker and part of a 51st record,
    // which is less than a whole record.
    std::string hundred(kStart);
    for (int k = 0; k < 100; ++k)
        hundred += bytesOf(recordImage("Program " + std::to_string(k), 5));
    hundred += std::string(kEnd) + section();
    const std::string one = bytesOf(recordImage("one", 5));
    const std::string two = one + bytesOf(recordImage("two", 6));
    // A keep-aside that succeeds; the last two rows replace it with failures, whose text the
    // message repeats in brackets.
    const LibraryActionsLink::WriteResult kept { true, {} };
    const std::string head = "The program library store \"vovazeas1lib.ini\" ";
    const std::string keptAs = " The file was kept as \"vovazeas1lib.ini.bad\" in \"/home/u/.config/QVM5 Editor\".";
    struct Case {
        const char* what;
        std::optional<std::string> store;
        LibraryActionsLink::WriteResult keepAside;
        std::int64_t loaded;
        std::string message;
    };
    // The messages change wording with the count: "the 1 program ... and it was loaded" in the
    // singular, "Nothing was loaded" at zero, and "could not be read" when there is no store to
    // read at all.
    const std::vector<Case> cases = {
        { "100 programs cut to 51,446 bytes", hundred.substr(0, 51446), kept, 50,
            head + "is damaged. Only the 50 programs before the damage could be read, and they were loaded." + keptAs },
        { "the start marker cut", hundred.substr(0, 120), kept, 0,
            head + "is damaged. Nothing was loaded from it: the library starts empty." + keptAs },
        { "an end marker only where it cuts a record",
            std::string(kStart) + two + std::string(300, 'y') + std::string(kEnd) + section(), kept, 2,
            head + "is damaged. Only the 2 programs before the damage could be read, and they were loaded." + keptAs },
        { "a category byte above 30",
            std::string(kStart) + bytesOf(recordImage("seventy-seven", 77)) + two + std::string(kEnd) + section(), kept,
            3,
            head
                + "is damaged. All 3 programs were loaded. 1 program names a category that does not exist and was "
                  "filed unassigned."
                + keptAs },
        { "one program before a cut, not kept aside", std::string(kStart) + one + "yy" + std::string(kEnd) + section(),
            { false, "No space left on device" }, 1,
            head
                + "is damaged. Only the 1 program before the damage could be read, and it was loaded. It could not "
                  "be kept aside (No space left on device), so it will not be replaced when the editor quits: the "
                  "library will be saved beside it." },
        { "unreadable", std::nullopt, { false, "it cannot be read: Permission denied" }, 0,
            head
                + "could not be read. Nothing was loaded from it: the library starts empty. It could not be kept "
                  "aside (it cannot be read: Permission denied), so it will not be replaced when the editor quits: "
                  "the library will be saved beside it." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingLibraryActions actions;
        // These fields must be set before the library is built, because the constructor reads the
        // store, keeps it aside and sends the message.
        actions.store = c.store;
        actions.keepAside = c.keepAside;
        actions.folder = "/home/u/.config/QVM5 Editor";
        Library_Class library;
        EXPECT_EQ(recordCount(library), c.loaded);
        EXPECT_EQ(actions.messages, std::vector<std::string> { c.message });
    }
}

// The quit writes the library over the store only where nothing is lost: a
// store that another program changed since start-up is kept aside first, and
// one that may not be written over (it could not be kept aside) is left as it
// is while the library goes beside it. The quit's failure says which, and why.
TEST(LibraryStore, TheQuitWritesTheStoreOnlyWhereNothingIsLost)
{
    const std::string folder = "/home/u/.config/QVM5 Editor";
    const std::string changedText = "The program library store \"vovazeas1lib.ini\" was changed by another program "
                                    "while the editor ran. That file was kept as \"vovazeas1lib.ini.bad\" in \""
        + folder + "\".";
    const std::string besideText
        = " The library was saved beside it as \"vovazeas1lib saved.qvm5_lib\" in \"" + folder + "\".";
    const LibraryActionsLink::WriteResult works { true, {} };
    const LibraryActionsLink::WriteResult denied { false, "Permission denied" };
    const LibraryActionsLink::WriteResult full { false, "No space left on device" };
    // A valid store holding one record in category 5, used by the rows that are not damaged.
    std::string store(kStart);
    store += bytesOf(recordImage("Stored", 5)) + std::string(kEnd) + section();
    struct Case {
        const char* what;
        std::string store; // damaged when it does not end in the section
        std::string stampAtStart;
        std::string stampAtQuit;
        LibraryActionsLink::WriteResult keepAside;
        LibraryActionsLink::WriteResult write;
        LibraryActionsLink::WriteResult beside;
        std::vector<std::string> calls;
        std::string error;
        std::vector<std::string> messages;
    };
    // The stamp reported at start-up and at quit decides each row. An equal stamp, or one that is
    // empty at quit, gives a plain write. A different stamp, including one that appears where
    // there was none, keeps the store aside first. A store that is changed or damaged and cannot
    // be kept aside is left alone, and the library is written beside it.
    const std::vector<Case> cases = {
        { "unchanged", store, "s1", "s1", works, works, works, { "write store" }, "", {} },
        { "removed", store, "s1", "", works, works, works, { "write store" }, "", {} },
        { "changed", store, "s1", "s2", works, works, works, { "keep aside", "write store", "message" }, "",
            { changedText + " The library as the editor holds it was saved in its place." } },
        { "put in place of none", "", "", "s2", works, works, works, { "keep aside", "write store", "message" }, "",
            { changedText + " The library as the editor holds it was saved in its place." } },
        { "changed, its write fails", store, "s1", "s2", works, full, works, { "keep aside", "write store", "message" },
            "No space left on device", { changedText } },
        { "changed, not kept aside", store, "s1", "s2", denied, works, works, { "keep aside", "write beside" },
            "It was changed by another program while the editor ran and could not be kept aside (Permission "
            "denied), so it was left as it is."
                + besideText,
            {} },
        { "damaged, not kept aside", std::string(kStart) + bytesOf(recordImage("Stored", 5)) + "yy", "s1", "s1", denied,
            works, works, { "write beside" },
            "It was found damaged at start and could not be kept aside, so it was left as it is." + besideText, {} },
        { "damaged, not kept aside nor saved beside", std::string(150, 'z'), "s1", "s1", denied, works, full,
            { "write beside" },
            "It was found damaged at start and could not be kept aside, so it was left as it is. Nor could the "
            "library be saved beside it: No space left on device",
            {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingLibraryActions actions;
        actions.store = c.store;
        actions.stamp = c.stampAtStart;
        actions.keepAside = c.keepAside;
        actions.folder = folder;
        Library_Class library;
        Image added = recordImage("Added", 9);
        library.AddItem(added, 9);
        // Start-up calls and messages are cleared, and the stamp is moved to its quit value, so
        // that the checks below see only what PreSave_Lib did.
        actions.calls.clear();
        actions.messages.clear();
        actions.stamp = c.stampAtQuit;
        actions.keepAside = c.keepAside;
        actions.storeWrite = c.write;
        actions.besideWrite = c.beside;

        const LibraryActionsLink::WriteResult result = library.PreSave_Lib();
        EXPECT_EQ(actions.calls, c.calls);
        EXPECT_EQ(result.ok, c.error.empty());
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(actions.messages, c.messages);
        // Whatever reaches the store or the file beside it must equal file_Collect, the whole
        // library including the record added this session.
        for (const std::string& written : actions.writtenStores)
            EXPECT_EQ(written, library.file_Collect());
        for (const std::string& written : actions.besideWrites)
            EXPECT_EQ(written, library.file_Collect());
        EXPECT_EQ(library.getCatSize(9), 1) << "nothing of the session is lost";

        // A second save finds the store as the first left it.
        if (c.error.empty()) {
            actions.calls.clear();
            EXPECT_TRUE(library.PreSave_Lib().ok);
            // writeStore gives the store a new stamp, so this expectation requires the library to
            // take the stamp of its own write as unchanged rather than as a change made by another
            // program.
            EXPECT_EQ(actions.calls, std::vector<std::string> { "write store" });
        }
    }
}

TEST(LibraryStore, ShortOrMissingStoresAreNotRead)
{
    for (const std::optional<std::string>& store :
        { std::optional<std::string>(""), std::optional<std::string>("x"), std::optional<std::string>() }) {
        RecordingLibraryActions actions;
        actions.store = store;
        Library_Class library;
        EXPECT_EQ(recordCount(library), 0);
        // An empty store counts as no store and is not kept aside, while a one-byte store and a
        // store that cannot be read are both kept aside.
        EXPECT_EQ(actions.keptAside, store && store->empty() ? 0 : 1);
    }
}

TEST(LibraryFiles, SavingAskedForNothingSaysSoAndOpensNoDialog)
{
    RecordingLibraryActions actions;
    Library_Class library;
    library.Cat_Label[3] = "A renamed category";
    // A renamed label alone is not something to save, so no dialog opens and the user is told so.
    EXPECT_FALSE(library.file_Save_Library_As(""));
    EXPECT_EQ(actions.messages, std::vector<std::string> { "Nothing to save." });
    EXPECT_TRUE(actions.savedFiles.empty());

    Image record = recordImage("Hidden");
    // One record, even in an unlabelled category, is enough to open the save dialog.
    library.AddItem(record, 27);
    EXPECT_TRUE(library.file_Save_Library_As(""));
    ASSERT_EQ(actions.savedFiles.size(), 1u);
    EXPECT_EQ(actions.savedFiles[0], library.file_Collect());
    EXPECT_EQ(actions.saveTitles[0], "Save Vovaze AS-1 Program Library");

    // A dialog answered with no makes file_Save_Library_As return false.
    actions.saveAnswer = false;
    EXPECT_FALSE(library.file_Save_Library_As(""));
}

TEST(LibraryFiles, LoadingAFileAppendsItsRecordsAndShortContentChangesNothing)
{
    RecordingLibraryActions actions;
    Library_Class library;
    library.Cat_Label[1] = "Pianos";

    // Empty content, or a start marker followed by 1000 bytes (less than one 1024-byte record),
    // loads nothing and leaves the labels as they were.
    for (const std::string& content : { std::string(), std::string(kStart) + std::string(1000, 'a') }) {
        actions.fileContent = content;
        EXPECT_FALSE(library.file_Load_Library_As());
        EXPECT_EQ(recordCount(library), 0);
        EXPECT_EQ(library.Cat_Label[1], "Pianos");
    }
    EXPECT_EQ(actions.loadTitles.at(0), "Load Vovaze AS-1 Program Library");

    // A whole file adds its record to what the library already holds.
    actions.fileContent = std::string(kStart) + bytesOf(recordImage("From file", 8)) + std::string(kEnd) + section();
    EXPECT_TRUE(library.file_Load_Library_As());
    EXPECT_EQ(library.getCatSize(8), 1);
}

} // namespace
