/*
 * Tests how Library_Class writes and reads its file. The file holds the start marker kStart,
 * 1024-byte records grouped by ascending category with insertion order kept inside each group, the
 * end marker kEnd, and a section of "CATEGORYnn" headers, each followed by its name. Loading
 * appends records behind those already held and takes category names only for 0 to 25; an empty
 * name gets its default. A load that fails changes neither records nor names.
 */
#include "RecordingLibraryActions.h"

#include "model/ProgramImageLayout.h"

#include <gtest/gtest.h>

namespace {

using Image = TZ_program::Image;

// Builds a record image for the name and files it in category c.
void add(Library_Class& library, const std::string& name, std::int64_t c)
{
    Image record = recordImage(name);
    library.AddItem(record, c);
}

// A fresh library's category section, which holds only the default names.
std::string defaultSection()
{
    Library_Class library;
    return library.cat_getCategories();
}

// Bass B is written before Noise, so records are grouped by category (9 before 22), not kept in
// the order they were added.
TEST(LibraryContainer, WritesRecordsByCategoryBetweenTheMarkersAndTheNamesBehind)
{
    Library_Class library;
    add(library, "Bass A", 9);
    add(library, "Noise", 22);
    add(library, "Bass B", 9);

    const std::string data = library.file_Collect();
    // 13 + 3 × 1024 + 13 = 3098 bytes of data, plus a 510-byte default section, gives 3608.
    ASSERT_EQ(data.size(), 3608u);
    EXPECT_EQ(data.substr(0, 13), kStart);
    EXPECT_EQ(data.substr(13, 1024), bytesOf(library.getItem(0, 9)));
    EXPECT_EQ(data.substr(13 + 1024, 1024), bytesOf(library.getItem(1, 9)));
    EXPECT_EQ(data.substr(13 + 2048, 1024), bytesOf(library.getItem(0, 22)));
    EXPECT_EQ(data.substr(13 + 3072, 13), kEnd);
    const std::string section = data.substr(13 + 3072 + 13);
    EXPECT_EQ(section.rfind("CATEGORY00- Not Assigned -CATEGORY01Keys", 0), 0u);
    EXPECT_NE(
        section.find("CATEGORY25ArpeggiatorCATEGORY26CATEGORY27CATEGORY28CATEGORY29CATEGORY30"), std::string::npos);
    // The last 50 bytes are the five empty headers for categories 26 to 30, ten bytes each.
    EXPECT_EQ(section.substr(section.size() - 50), "CATEGORY26CATEGORY27CATEGORY28CATEGORY29CATEGORY30");

    Library_Class empty;
    // 13 + 13 + 510 = 536; renaming category 4 from "Soft Lead" (9 characters) to "Leads" (5)
    // gives 532.
    EXPECT_EQ(empty.file_Collect().size(), 536u);
    empty.Cat_Label[4] = "Leads";
    EXPECT_EQ(empty.file_Collect().size(), 532u);
}

TEST(LibraryContainer, ReadingAppendsBehindTheRecordsAndTakesNames0To25)
{
    Library_Class source;
    add(source, "New 9", 9);
    add(source, "New 27", 27);
    source.Cat_Label[4] = "Leads";
    source.Cat_Label[7] = "";
    const std::string file = source.file_Collect();

    Library_Class library;
    add(library, "Old 9", 9);
    library.Cat_Label[7] = "Renamed";
    library.Cat_Label[12] = "Horns";
    library.Cat_Label[27] = "kept";

    // Names 0 to 25 come from the file, so Category 12 becomes "Brass" again, while category 27,
    // beyond 25, keeps "kept".
    ASSERT_TRUE(library.file_Load(file));
    EXPECT_EQ(namesIn(library, 9), (std::vector<std::string> { "Old 9", "New 9" }));
    EXPECT_EQ(namesIn(library, 27), (std::vector<std::string> { "New 27" }));
    EXPECT_EQ(library.Cat_Label[4], "Leads");
    EXPECT_EQ(library.Cat_Label[7], "Sync") << "an empty name takes its default";
    EXPECT_EQ(library.Cat_Label[12], "Brass");
    EXPECT_EQ(library.Cat_Label[27], "kept");
    EXPECT_EQ(library.get_CategoryName(4), "Leads");
}

// c % 3 gives one to three records per category, so every block is filled and the order inside
// each block is checked.
TEST(LibraryContainer, EveryRecordComesBackInItsCategoryAndOrder)
{
    Library_Class source;
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
        for (std::int64_t k = 0; k <= c % 3; ++k) {
            add(source, 'c' + std::to_string(c) + " k" + std::to_string(k), c);
        }
    }
    const std::string file = source.file_Collect();

    Library_Class copy;
    ASSERT_TRUE(copy.file_Load(file));
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
        ASSERT_EQ(copy.getCatSize(c), source.getCatSize(c)) << c;
        for (std::int64_t k = 0; k < copy.getCatSize(c); ++k) {
            EXPECT_EQ(copy.getItem(k, c), source.getItem(k, c)) << c << " " << k;
        }
    }
    // Writing the loaded copy again must give the same bytes.
    EXPECT_EQ(copy.file_Collect(), file);
}

// Names that hold marker or header text must not move the cut between records and section, nor
// change any category name.
TEST(LibraryContainer, MarkerAndHeaderTextsInsideNamesMoveNoCut)
{
    Library_Class source;
    add(source, "first", 3);
    add(source, "<Zizud12 Libr", 3);
    add(source, "CATEGORY05Fake", 3);
    add(source, "after", 11);
    const std::string file = source.file_Collect();

    Library_Class copy;
    ASSERT_TRUE(copy.file_Load(file));
    EXPECT_EQ(namesIn(copy, 3), (std::vector<std::string> { "first", "<Zizud12 Libr", "CATEGORY05Fake" }));
    EXPECT_EQ(namesIn(copy, 11), (std::vector<std::string> { "after" }));
    EXPECT_EQ(copy.Cat_Label[5], "Bright Lead");
    EXPECT_EQ(copy.Cat_Label[4], "Soft Lead");
}

// A successful load resets category 1 to its default "Keys", even with no section in the file; a
// failed load leaves it "Renamed".
TEST(LibraryContainer, ForeignAndBrokenTexts)
{
    const std::string three
        = bytesOf(recordImage("a", 2)) + bytesOf(recordImage("b", 2)) + bytesOf(recordImage("c", 6));
    struct Case {
        const char* what;
        std::string text;
        bool loads;
        std::int64_t filed;
    };
    const std::vector<Case> cases = {
        { "three records and 700 bytes before the only end marker",
            std::string(kStart) + three + std::string(700, 'x') + std::string(kEnd) + defaultSection(), true, 3 },
        { "a data part of 2500 bytes", std::string(kStart) + three.substr(0, 2500) + std::string(kEnd), true, 2 },
        { "records without a category section", std::string(kStart) + three + std::string(kEnd), true, 3 },
        { "end marker before the start marker", std::string(kEnd) + std::string(kStart) + three, false, 0 },
        { "no end marker", std::string(kStart) + three, false, 0 },
        { "no start marker", three + std::string(kEnd), false, 0 },
        { "less than a record", std::string(kStart) + std::string(1000, 'x') + std::string(kEnd), false, 0 },
    };
    for (const Case& c : cases) {
        Library_Class library;
        library.Cat_Label[1] = "Renamed";
        EXPECT_EQ(library.file_Load(c.text), c.loads) << c.what;
        std::int64_t filed = 0;
        for (std::int64_t cat = 0; cat < Library_Class::kBlockCount; ++cat) {
            filed += library.getCatSize(cat);
        }
        EXPECT_EQ(filed, c.filed) << c.what;
        EXPECT_EQ(library.Cat_Label[1], c.loads ? "Keys" : "Renamed") << c.what;
    }
}

// A name is the text between its header and the next one. When that span is empty the default is
// used; when the next header is missing, both categories fall back.
TEST(LibraryContainer, CategoryNamesComeFromTheSpanBetweenTwoHeaders)
{
    Library_Class library;
    const std::string records = std::string(kStart) + bytesOf(recordImage("r")) + std::string(kEnd);
    std::string section = defaultSection();
    // Category 4's name left empty: the header of 5 follows at once.
    const std::size_t at = section.find("CATEGORY04") + 10;
    section.erase(at, section.find("CATEGORY05") - at);
    section.replace(section.find("Bells"), 5, "Chimes");
    ASSERT_TRUE(library.file_Load(records + section));
    EXPECT_EQ(library.Cat_Label[4], "Soft Lead");
    EXPECT_EQ(library.Cat_Label[18], "Chimes");

    // Without the header of 13, categories 12 and 13 fall back.
    section.erase(section.find("CATEGORY13"), 10);
    Library_Class other;
    ASSERT_TRUE(other.file_Load(records + section));
    EXPECT_EQ(other.Cat_Label[12], "Brass");
    EXPECT_EQ(other.Cat_Label[13], "Instruments");
    EXPECT_EQ(other.Cat_Label[18], "Chimes");
}

// Returns the text between the two markers, and "" when the end marker comes first or no markers
// are present.
TEST(LibraryContainer, TheGenericCutLooksForTheEndMarkerFromByteFive)
{
    EXPECT_EQ(Library_Class::GET_DATA_FROM_BLOCK("<a>", "</a>", "xx<a>inner</a>rest"), "inner");
    EXPECT_EQ(Library_Class::GET_DATA_FROM_BLOCK("<a>", "</a>", "</a><a>x"), "");
    EXPECT_EQ(Library_Class::GET_DATA_FROM_BLOCK("<a>", "</a>", "<a></a>"), "");
    EXPECT_EQ(Library_Class::GET_DATA_FROM_BLOCK("<a>", "</a>", "no markers"), "");
}

} // namespace
