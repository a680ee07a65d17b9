/*
 * Tests the three template collections kept by Seq_Module and the per-family descriptor table. The
 * collection tests check four things: the collections start empty with no section clipboards, each
 * add stores a private copy, duplicate adds count as separate templates, and removal and clearing
 * respect the count rather than the storage behind it. The table test compares each family's
 * descriptor, field by field, against an expected row. It also checks that the registered file
 * type with the same display name lists exactly that family's extension. Reading a collection
 * always goes through templateAt, via imagesIn.
 */
#include "FileTestSupport.h"

#include "base/DOZ_FileTypes.h"
#include "model/SectionClipboards.h"
#include "sysex/Files_Module.h"
#include "sysex/Seq_Module.h"
#include "sysex/formats/TemplateFamilyTable.h"

#include <gtest/gtest.h>

using namespace FileTestSupport;
using TemplateFamilyTable::Family;

namespace {

// Collects a family's template images in list order by asking templateAt for k = 0, 1, 2, ... and
// stopping at the first null. With three templates it returns indexes 0 to 2 and stops when index
// 3 gives null, so it sees only entries below the count.
std::vector<Image> imagesIn(Family family)
{
    std::vector<Image> images;
    // The loop has no condition; its only exit is the return when templateAt yields null.
    for (std::int64_t k = 0;; ++k) {
        const auto program = Seq_Module::templateAt(family, k);
        if (!program)
            return images;
        // Dereferences Data, so each template reached here must carry an image.
        images.push_back(*program->Data);
    }
}

} // namespace

// The first checks see the state before any add: a count of zero in each family and all three
// section clipboards null.
TEST(TemplateCollections, StartEmptyWithoutClipboardsAndKeepPrivateWholeCopies)
{
    for (Family family : { Family::Filter, Family::Arpeggiator, Family::Sequencer })
        EXPECT_EQ(Seq_Module::collectionOf(family).count, 0);
    EXPECT_EQ(Declaration_Module::FLT_COPY, nullptr);
    EXPECT_EQ(Declaration_Module::ARP_COPY, nullptr);
    EXPECT_EQ(Declaration_Module::SEQ_COPY, nullptr);

    // The image gets a category byte and a step byte before it is added, so the stored copy has
    // non-default values to compare against.
    Image lead = namedImage(5, "Bright Lead");
    lead[106] = 7; // category
    lead[500] = 0x3C; // a sequencer step
    Seq_Module::FltTemp_Add(lead);
    // Snapshot of the image as it was added; the edits on the next two lines change only the
    // caller's image.
    const Image asAdded = lead;
    lead[107] = 'X';
    lead[500] = 0;
    // Duplicates are templates of their own.
    Seq_Module::FltTemp_Add(asAdded);
    Seq_Module::FltTemp_Add(asAdded);
    // ASSERT rather than EXPECT, so the direct FLT_COL indexing below never runs past the count.
    ASSERT_EQ(Seq_Module::FLT_COL_count, 3);
    // All three stored images equal the snapshot, so the later edits to bytes 107 and 500 of lead
    // did not reach the first stored copy.
    EXPECT_EQ(imagesIn(Family::Filter), (std::vector<Image> { asAdded, asAdded, asAdded }));
    EXPECT_EQ(Seq_Module::FLT_COL[0]->trimName(), "Bright Lead");
    // Three adds of the same image give three distinct stored objects.
    EXPECT_NE(Seq_Module::FLT_COL[0], Seq_Module::FLT_COL[1]);
    // The families never share.
    EXPECT_EQ(Seq_Module::ARP_COL_count, 0);
    EXPECT_EQ(Seq_Module::SEQ_COL_count, 0);
}

// Removes the middle of three arpeggiator templates and checks that only indexes from 0 up to
// count minus one are accepted.
TEST(TemplateCollections, RemovingMovesTheLaterOnesUpAndIgnoresIndexesOutsideTheTemplates)
{
    const Image a = namedImage(1, "A"), b = namedImage(2, "B"), c = namedImage(3, "C");
    for (const Image& image : { a, b, c })
        Seq_Module::ArpTemp_Add(image);

    // -1 is below the list and 3 equals the count, so both calls return false and change nothing.
    EXPECT_FALSE(Seq_Module::removeTemplate(Family::Arpeggiator, -1));
    EXPECT_FALSE(Seq_Module::removeTemplate(Family::Arpeggiator, 3));
    // Removing index 1 drops b, and c moves up to index 1.
    EXPECT_TRUE(Seq_Module::removeTemplate(Family::Arpeggiator, 1));
    EXPECT_EQ(imagesIn(Family::Arpeggiator), (std::vector<Image> { a, c }));
    EXPECT_EQ(Seq_Module::ARP_COL_count, 2);
    // With the count at 2, index 2 reads as null even though storage may still hold an entry
    // there.
    EXPECT_EQ(Seq_Module::templateAt(Family::Arpeggiator, 2), nullptr);

    // Storage past the count is no template: a later append takes its place.
    Seq_Module::ARP_COL_count = 1;
    EXPECT_FALSE(Seq_Module::removeTemplate(Family::Arpeggiator, 1));
    Seq_Module::ArpTemp_Add(b);
    EXPECT_EQ(imagesIn(Family::Arpeggiator), (std::vector<Image> { a, b }));

    // After a clear the count is zero and templateAt returns null from index 0 on.
    Seq_Module::clearTemplates(Family::Arpeggiator);
    EXPECT_EQ(Seq_Module::ARP_COL_count, 0);
    EXPECT_TRUE(imagesIn(Family::Arpeggiator).empty());
}

// Table-driven check of TemplateFamilyTable::of for each family, plus a lookup of the matching
// entry in the file type registry.
TEST(TemplateFamilies, EachFamilyNamesItsWindowFileStoreAndListLook)
{
    // One expected descriptor per family; the three five-element arrays are compared whole with
    // the descriptor's arrays.
    struct Row {
        Family family;
        const char* title;
        const char* menuItem;
        const char* list;
        const char* start;
        const char* end;
        std::int64_t code;
        const char* fileType;
        const char* extension;
        const char* store;
        std::array<bool, 5> stars;
        std::array<int, 5> lefts;
        std::array<int, 5> tops;
        std::uint32_t fore4;
        std::uint32_t foreSelected4;
    };
    const Row rows[] = {
        { Family::Filter, "Filter Templates", "Filter Templates", "FltGrid", "Vov2FltTempl>", "<Vov2FltTempl", 17,
            "Vovaze AS  Filter Templates", ".qvm5_filter", "di1fltlib.ini", { false, false, false, false, true },
            { 6, 6, 100, 180, 180 }, { 13, 27, 41, 17, 32 }, 0xF0D6B3, 0xFFFFFF },
        { Family::Arpeggiator, "Arp Templates", "Arp Templates", "ArpGrid", "Vov2ArpTempl>", "<Vov2ArpTempl", 16,
            "Vovaze AS  Arp Templates", ".qvm5_arp", "di1arplib.ini", { false, false, false, true, true },
            { 6, 6, 90, 170, 170 }, { 13, 27, 41, 17, 32 }, 0xF0D6B3, 0xFFFFFF },
        { Family::Sequencer, "Step Sequencer Templates", "Sequencer Templates", "SeqGrid", "Vov2SeqTempl>",
            "<Vov2SeqTempl", 12, "Vovaze AS  Sequencer Templates", ".qvm5_seq", "di1seqlib.ini",
            { false, false, false, false, true }, { 6, 6, 116, 150, 184 }, { 13, 27, 41, 13, 16 }, 0xE85757, 0xE85757 },
    };
    // The registry is set up before the loop searches pAllFileTypes for each family's display
    // name.
    DOZ_FileTypes::_Initialize();
    for (const Row& row : rows) {
        const TemplateFamilyTable::Descriptor& d = TemplateFamilyTable::of(row.family);
        // Tags every failure in this iteration with the family's window title.
        SCOPED_TRACE(row.title);
        EXPECT_EQ(d.family, row.family);
        EXPECT_EQ(d.windowTitle, row.title);
        EXPECT_EQ(d.menuItem, row.menuItem);
        EXPECT_EQ(d.listName, row.list);
        EXPECT_EQ(d.markers.start, row.start);
        EXPECT_EQ(d.markers.end, row.end);
        EXPECT_EQ(d.typeCode, row.code);
        EXPECT_EQ(d.fileType, row.fileType);
        EXPECT_EQ(d.extension, row.extension);
        EXPECT_EQ(d.store, row.store);
        EXPECT_EQ(d.starColumns, row.stars);
        EXPECT_EQ(d.textLefts, row.lefts);
        EXPECT_EQ(d.textTops, row.tops);
        EXPECT_EQ(d.column4Fore, row.fore4);
        EXPECT_EQ(d.column4ForeSelected, row.foreSelected4);

        // The dialogs list the family's files under its type name and extension.
        const FileType* type = nullptr;
        // A linear search by display name; if several types shared a name, the last one would be
        // kept. The type found must list exactly one extension, the family's own.
        for (const FileType* candidate : DOZ_FileTypes::pAllFileTypes) {
            if (candidate->displayName == QString::fromLatin1(row.fileType))
                type = candidate;
        }
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->extensions, QStringList { QString::fromLatin1(row.extension) });
    }
}
