/*
 * Tests Library_Class as a set of category blocks, each an ordered list of 1024-byte program
 * images. Every test builds its own library, fills blocks with AddItem using images from
 * recordImage, and reads them back through getItem, get_Name and the field readers. Reading a
 * missing index gives an empty value, while set_Name and ReplaceItem on a missing index throw.
 * Categories without a block are refused with an exception before any state changes. The readers
 * do not share one argument order: getItem, DeleteItem and SEND_Item take the index first, while
 * get_Name, set_Name and the field readers take the category first.
 */
#include "RecordingLibraryActions.h"

#include "model/CategoryNames.h"
#include "model/MissingObjectError.h"
#include "model/ProgramImageLayout.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Image = TZ_program::Image;

// Offset of the 20-character name inside an image; the tests write single name bytes relative to
// it.
constexpr std::size_t kName = ProgramImageLayout::kNameOffset;

// Files one record per name into category c, in list order, so record k of the block is named
// names[k].
void addNamed(Library_Class& library, std::int64_t c, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        // A fresh buffer is needed for each name because AddItem writes the category into the
        // caller's image.
        Image record = recordImage(name);
        library.AddItem(record, c);
    }
}

TEST(LibraryRecords, ANewLibraryIsEmptyWithTheDefaultNames)
{
    Library_Class library;

    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
        EXPECT_EQ(library.getCatSize(c), 0) << c;
    }
    EXPECT_EQ(library.Cat_Label[0], "- Not Assigned -");
    EXPECT_EQ(library.Cat_Label[25], "Arpeggiator");
    // Categories 26 to 30 have blocks but start with no label;
    // HasDataLooksAtTheNamedCategoriesOnly relies on that.
    for (std::size_t c = 26; c <= 30; ++c) {
        EXPECT_EQ(library.Cat_Label[c], "") << c;
    }
    EXPECT_FALSE(library.hasData());
    EXPECT_EQ(library.Current_Cat, 0);
    EXPECT_EQ(library.COPY_COUNT(), 0);
    EXPECT_EQ(library.DRAG_COUNT(), 0);
}

TEST(LibraryRecords, AddItemFilesACopyAndMarksTheCallersBuffer)
{
    Library_Class library;
    Image record = recordImage("Reed", 3);

    // Besides storing a copy, AddItem overwrites the caller's category byte, here changing it from
    // 3 to 9.
    library.AddItem(record, 9);
    EXPECT_EQ(record[ProgramImageLayout::kCategoryByte], 9);
    record[kName] = 'X';
    record[5] = 77;

    // The stored copy is separate, so the 'X' and the 77 written into the caller's buffer after
    // filing do not reach it.
    const Image stored = library.getItem(0, 9);
    ASSERT_EQ(stored.size(), 1024u);
    EXPECT_EQ(stored[kName], 'R');
    EXPECT_EQ(stored[5], 0);
    EXPECT_EQ(stored[ProgramImageLayout::kCategoryByte], 9);
    // Index 1 is one past the only record and -1 is below zero; both give an empty image rather
    // than throwing.
    EXPECT_TRUE(library.getItem(1, 9).empty());
    EXPECT_TRUE(library.getItem(-1, 9).empty());
}

TEST(LibraryRecords, DeletionsKeepTheSurvivorsInOrder)
{
    struct Case {
        const char* what;
        std::vector<std::int64_t> indices;
        std::vector<std::string> left;
    };
    // DeleteItemS removes each listed index once and ignores negatives and indices past the end;
    // for example {4, 4, 1, -1, 7} over six records removes only r4 and r1, leaving r0 r2 r3 r5.
    const std::vector<Case> cases = {
        { "listed twice, negative and past the end", { 4, 4, 1, -1, 7 }, { "r0", "r2", "r3", "r5" } },
        { "first and last", { 0, 5 }, { "r1", "r2", "r3", "r4" } },
        { "nothing listed", {}, { "r0", "r1", "r2", "r3", "r4", "r5" } },
        { "all", { 5, 4, 3, 2, 1, 0 }, {} },
    };
    for (const Case& c : cases) {
        Library_Class library;
        addNamed(library, 2, { "r0", "r1", "r2", "r3", "r4", "r5" });
        library.DeleteItemS(c.indices, 2);
        EXPECT_EQ(namesIn(library, 2), c.left) << c.what;
    }

    Library_Class library;
    addNamed(library, 2, { "r0", "r1", "r2", "r3", "r4", "r5" });
    // Index 6 is one past the last record and -1 is below the first, so neither call removes
    // anything.
    library.DeleteItem(6, 2);
    library.DeleteItem(-1, 2);
    EXPECT_EQ(library.getCatSize(2), 6);
    library.DeleteItem(0, 2);
    EXPECT_EQ(namesIn(library, 2), (std::vector<std::string> { "r1", "r2", "r3", "r4", "r5" }));
}

TEST(LibraryRecords, NamesAreRepairedOnReadingAndBoundedOnWriting)
{
    Library_Class library;
    Image record = recordImage("Ab");
    // Byte 7 is replaced with a space when the name is read, while byte 31 is returned as it is.
    record[kName + 1] = 7;
    record[kName + 2] = 31;
    library.AddItem(record, 0);

    const std::string name = library.get_Name(0, 0);
    ASSERT_EQ(name.size(), 20u);
    EXPECT_EQ(name[1], ' ');
    EXPECT_EQ(name[2], '\x1f');
    // get_Name writes its replacement back into the stored image, so getItem afterwards sees 32.
    EXPECT_EQ(library.getItem(0, 0)[kName + 1], 32) << "the repair is stored";
    EXPECT_EQ(library.get_Name(0, 1), "");

    struct Case {
        std::string given;
        std::string stored;
    };
    // set_Name pads to 20 characters with spaces and cuts longer names at 20; in the third row
    // each of the two bytes above 127 becomes '?' and the tab is dropped, and an empty name
    // becomes 20 spaces.
    const std::vector<Case> cases = {
        { "Glass Choir", "Glass Choir         " },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST" },
        { "Caf\xc3\xa9\tX", "Caf??X              " },
        { "", "                    " },
    };
    for (const Case& c : cases) {
        library.set_Name(0, 0, c.given);
        EXPECT_EQ(library.get_Name(0, 0), c.stored) << c.given;
    }
    EXPECT_THROW(library.set_Name(0, 1, "x"), std::out_of_range);
    EXPECT_THROW(library.ReplaceItem(0, 1, recordImage("x")), std::out_of_range);
}

TEST(LibraryRecords, FieldReadersReadTheirBytesAndGiveEmptyValuesPastTheEnd)
{
    Library_Class library;
    Image record = recordImage("Fields");
    // The first record sets byte 87 to 133, byte 91 to 2, byte 44 to 2 and byte 45 to 4, and the
    // test expects "BPM 133", arpeggiator on, "DIS" and "PH3".
    record[87] = 133;
    record[91] = 2;
    record[44] = 2;
    record[45] = 4;
    library.AddItem(record, 28);
    // The same buffer is filed again with only these bytes changed, so the second record differs
    // from the first in them alone; FX A value 4 reads as empty while FX B value 0 reads as "OFF".
    record[44] = 4;
    record[45] = 0;
    record[91] = 0;
    library.AddItem(record, 28);

    EXPECT_EQ(library.get_BPM(28, 0), "BPM 133");
    EXPECT_TRUE(library.getPar_Arp(28, 0));
    EXPECT_FALSE(library.getPar_Arp(28, 1));
    EXPECT_EQ(library.get_Cat(28, 0), 28);
    EXPECT_EQ(library.getPar_FXA(28, 0), "DIS");
    EXPECT_EQ(library.getPar_FXB(28, 0), "PH3");
    EXPECT_EQ(library.getPar_FXA(28, 1), "");
    EXPECT_EQ(library.getPar_FXB(28, 1), "OFF");

    // Index 2 is one past the two records and -1 is below zero, so each reader gives its empty
    // value: "", false or 0.
    for (const std::int64_t past : { std::int64_t { 2 }, std::int64_t { -1 } }) {
        EXPECT_EQ(library.get_BPM(28, past), "") << past;
        EXPECT_FALSE(library.getPar_Arp(28, past)) << past;
        EXPECT_EQ(library.get_Cat(28, past), 0) << past;
        EXPECT_EQ(library.getPar_FXA(28, past), "") << past;
        EXPECT_EQ(library.getPar_FXB(28, past), "") << past;
        EXPECT_EQ(library.get_Name(28, past), "") << past;
    }
}

TEST(LibraryRecords, CategoriesWithoutABlockAreRefusedBeforeAnythingChanges)
{
    RecordingLibraryActions actions;
    Library_Class library;
    // Category 31 must throw MissingObjectError, while 32 and -1 must throw std::out_of_range.
    for (const std::int64_t c : { std::int64_t { 31 }, std::int64_t { 32 }, std::int64_t { -1 } }) {
        Image record = recordImage("Kept", 4);
        const bool missing = c == 31;
        const auto refused = [&](auto&& call) {
            if (missing) {
                EXPECT_THROW(call(), MissingObjectError) << c;
            } else {
                EXPECT_THROW(call(), std::out_of_range) << c;
            }
        };
        refused([&] { library.AddItem(record, c); });
        EXPECT_EQ(record[ProgramImageLayout::kCategoryByte], 4) << "the caller's buffer is untouched";
        refused([&] { library.getItem(0, c); });
        refused([&] { library.getCatSize(c); });
        refused([&] { library.DeleteItemS({ 0 }, c); });
        refused([&] { library.get_Name(c, 0); });
        refused([&] { library.get_BPM(c, 0); });
        refused([&] { library.ClearCat(c); });
        refused([&] { library.SEND_Item(0, c); });
        refused([&] { library.copy_Add_ProgramsFromLib({ 0 }, c, true); });
    }
    // The only recorded call is the store read made by the constructor, so none of the refused
    // calls reached an action.
    EXPECT_EQ(actions.calls, std::vector<std::string> { "read store" });
}

TEST(LibraryRecords, HasDataLooksAtTheNamedCategoriesOnly)
{
    Library_Class library;
    Image record = recordImage("Hidden");
    // Category 27 has no label, so a record filed there leaves hasData false.
    library.AddItem(record, 27);
    EXPECT_FALSE(library.hasData());
    library.AddItem(record, 25);
    EXPECT_TRUE(library.hasData());
    // ClearAll empties every block, named or not, but keeps the labels.
    library.ClearAll();
    EXPECT_EQ(library.getCatSize(25), 0);
    EXPECT_EQ(library.getCatSize(27), 0);
    EXPECT_EQ(library.Cat_Label[24], "Pads") << "clearing keeps the names";
}

TEST(LibraryRecords, HeadersAndTheNamesEveryProgramShows)
{
    Library_Class library;
    // The header is "CATEGORY", the two-digit category number and the label; an unlabelled
    // category such as 29 gives only the first two parts.
    EXPECT_EQ(library.cat_FormatHeader(3), "CATEGORY03Strings");
    EXPECT_EQ(library.cat_FormatHeader(19), "CATEGORY19Harmonics");
    EXPECT_EQ(library.cat_FormatHeader(29), "CATEGORY29");
    EXPECT_EQ(library.cat_FormatHeader(0), "CATEGORY00- Not Assigned -");

    TZ_program program = programNamed("Pad", 24);
    // The rename is seen through TZ_program::Category() and CategoryNames::Labels, so these three
    // views read the same names.
    library.Cat_Label[24] = "Big Pads";
    EXPECT_EQ(program.Category(), "Big Pads");
    EXPECT_EQ(CategoryNames::Labels[24], "Big Pads");
}

TEST(LibraryRecords, SendItemSendsACopyOfTheRecordAndNothingPastTheEnd)
{
    RecordingLibraryActions actions;
    Library_Class library;
    Image record = recordImage("Sent", 0, 9);
    library.AddItem(record, 20);

    // Index 1 is past the only record and -1 is below zero; neither sends anything.
    library.SEND_Item(1, 20);
    library.SEND_Item(-1, 20);
    EXPECT_TRUE(actions.editSends.empty());
    library.SEND_Item(0, 20);
    ASSERT_EQ(actions.editSends.size(), 1u);
    // The sent image must be byte for byte the stored record, with its fill of 9 and category 0.
    EXPECT_EQ(actions.editSends[0], library.getItem(0, 20));
}

} // namespace
