/*
 * Covers library-style files. Snapshot libraries are loaded and saved through File_Manager and
 * RUD_FileL_Module. The arpeggiator, sequencer and filter template families are read and written
 * into Seq_Module's collections. Each file is a start marker, whole 1024-byte images and an end
 * marker, as the 3098- and 2074-byte sizes show. Loading appends to a global vector that keeps a
 * separate count, so tests that need an empty list clear both. SnapshotFiles replaces the
 * FileHooks dialogs with recording lambdas. Two tests replace FileHooks::yieldToEventLoop to show
 * that a load refuses to start again from inside its own yields.
 */
#include "FileTestSupport.h"
#include "SysexTestFixture.h"
#include "shell/EventLoopYield.h"
#include "sysex/FileHooks.h"
#include "sysex/QSnapShots.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/Seq_Module.h"
#include "sysex/SnapShotFiles.h"

#include <QTimer>

using namespace FileTestSupport;

namespace {

// Adds scripted file dialogs to SysexTest: no real dialog opens, each opening is logged, and
// content passes in and out through saved and fileToLoad.
class SnapshotFiles : public SysexTest {
protected:
    SnapshotFiles()
    {
        // The save hook runs the writer through collectContent, keeps the output in saved and
        // always reports success.
        FileHooks::saveLibraryFileAs
            = [this](const ContentWriter& content, const std::string& title, const std::string& suggestedName) {
                  dialogs.push_back("save " + title + " | " + suggestedName);
                  saved = collectContent(content);
                  return true;
              };
        // The load hook returns whatever fileToLoad holds; left empty, it plays a cancelled
        // dialog, which one loading case expects to fail.
        FileHooks::loadLibraryFileAs = [this](const std::string& title) {
            dialogs.push_back("load " + title);
            return fileToLoad;
        };
    }

    // Copies the first SnapPrgCount images; the count is kept apart from the vector's own size and
    // is signed, hence the cast.
    static std::vector<Image> snapshotImages()
    {
        std::vector<Image> images;
        for (std::int64_t k = 0; k < QSnapShots::SnapPrgCount; ++k) {
            images.push_back(*QSnapShots::SnapPrg[static_cast<std::size_t>(k)]->Data);
        }
        return images;
    }

    // One line per dialog, "save <title> | <suggested name>" or "load <title>", so both the title
    // and the offered name can be checked.
    std::vector<std::string> dialogs;
    std::string saved;
    std::string fileToLoad;
};

using TemplateFiles = SysexTest;

// Like snapshotImages, for a template collection whose count is also held outside the vector.
std::vector<Image> collectionImages(const std::vector<std::shared_ptr<TZ_program>>& collection, std::int64_t count)
{
    std::vector<Image> images;
    for (std::int64_t k = 0; k < count; ++k) {
        images.push_back(*collection[static_cast<std::size_t>(k)]->Data);
    }
    return images;
}

TEST_F(SnapshotFiles, WithTheRealYieldTimersRunBetweenTheProgramsOfALoadAndCannotStartAnother)
{
    const std::string file = fixture("three_snapshots.qvm5_lib");
    // The real yield runs the Qt event loop, so the zero-delay timer queued next fires during the
    // load instead of after it returns.
    FileHooks::yieldToEventLoop = &EventLoopYield::run;
    std::vector<bool> startedFromTimer;
    QTimer::singleShot(0, [&] { startedFromTimer.push_back(RUD_FileL_Module::Load_Snap_File(file)); });
    EXPECT_TRUE(RUD_FileL_Module::Load_Snap_File(file));
    // The timer ran while the load was under way, and its load was refused.
    EXPECT_EQ(startedFromTimer, std::vector<bool> { false });
    EXPECT_EQ(QSnapShots::SnapPrgCount, 3);
}

} // namespace

TEST_F(SnapshotFiles, TheSnapshotsSaveAsALibraryFileThatLoadsBackByteForByte)
{
    const std::vector<Image> images = { namedImage(1, "Snap A"), namedImage(2, "Snap B"), namedImage(3, "Snap C") };
    for (const Image& image : images) {
        QSnapShots::AddSnapShot(programWith(image));
    }

    EXPECT_TRUE(File_Manager::Save_Snap_Shots("My Snaps"));
    EXPECT_EQ(dialogs, std::vector<std::string> { "save Save Vovaze AS-1 Program Library | My Snaps" });
    // 13-byte start marker, three 1024-byte images and a 13-byte end marker: 13 + 3072 + 13 =
    // 3098.
    ASSERT_EQ(saved.size(), 3098u);
    EXPECT_TRUE(saved == "Zizud12 Libr>" + asText(images[0]) + asText(images[1]) + asText(images[2]) + "<Zizud12 Libr");

    // Into an empty list, and written again: the same file.
    QSnapShots::SnapPrg.clear();
    // The vector and its count are cleared together; loading appends, so anything left over would
    // sit in front of the loaded images.
    QSnapShots::SnapPrgCount = 0;
    fileToLoad = saved;
    EXPECT_TRUE(File_Manager::Load_Snap_Shots());
    EXPECT_EQ(snapshotImages(), images);
    // Writing the loaded list back, with no dialog involved, gives the same bytes as the file that
    // was read.
    EXPECT_TRUE(RUD_FileL_Module::Save_Snap_File_Data() == fileToLoad);

    // The committed file of three snapshots reads and writes the same way.
    QSnapShots::SnapPrg.clear();
    QSnapShots::SnapPrgCount = 0;
    const std::string file = fixture("three_snapshots.qvm5_lib");
    EXPECT_TRUE(RUD_FileL_Module::Load_Snap_File(file));
    EXPECT_EQ(QSnapShots::SnapPrg[2]->trimName(), "Snap Three");
    EXPECT_TRUE(RUD_FileL_Module::Save_Snap_File_Data() == file);
}

TEST_F(SnapshotFiles, AnEmptyListHasNothingToSaveAndOpensNoDialog)
{
    // Each expected prompt is scripted before the call that raises it; the fixture fails on any
    // prompt a test did not expect.
    prompts->expectMessage("Nothing to save.");
    EXPECT_FALSE(File_Manager::Save_Snap_Shots(""));
    EXPECT_TRUE(dialogs.empty());

    // A snapshot without a whole image counts as none.
    QSnapShots::SnapPrg.push_back(std::make_shared<TZ_program>());
    QSnapShots::SnapPrgCount = 1;
    prompts->expectMessage("Nothing to save.");
    EXPECT_FALSE(File_Manager::Save_Snap_Shots(""));
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(SnapshotFiles, LoadingAppendsWholeRecordsOnly)
{
    const Image a = namedImage(4, "Record A");
    const std::string start = "Zizud12 Libr>";
    const std::string end = "<Zizud12 Libr";
    struct Case {
        const char* what;
        std::string file;
        bool result;
        std::size_t appended;
    };
    // 199 bytes is refused. 200 bytes is accepted, though its 174 bytes between the markers hold
    // no whole 1024-byte record. In the fifth case 3,100 = 3 × 1024 + 28, so three records load
    // and the tail is dropped.
    const std::vector<Case> cases = {
        { "199 bytes", start + std::string(173, 'x') + end, false, 0 },
        { "200 bytes with both markers and 174 bytes between them", start + std::string(174, 'x') + end, true, 0 },
        { "a cancelled dialog", "", false, 0 },
        { "no markers", repeat(asText(a), 2), false, 0 },
        { "3,100 bytes between the markers: the last 28 are ignored",
            start + repeat(asText(a), 3) + std::string(28, 'y') + end, true, 3 },
        { "a library file with category records behind its end marker", fixture("library_with_categories.qvm5_lib"),
            true, 2 },
    };
    for (const Case& c : cases) {
        QSnapShots::SnapPrg.clear();
        QSnapShots::SnapPrgCount = 0;
        fileToLoad = c.file;
        EXPECT_EQ(File_Manager::Load_Snap_Shots(), c.result) << c.what;
        EXPECT_EQ(QSnapShots::SnapPrgCount, static_cast<std::int64_t>(c.appended)) << c.what;
    }
    // After the loop the list holds only the last case's two records.
    EXPECT_EQ(QSnapShots::SnapPrg[1]->trimName(), "Library B");
}

TEST_F(SnapshotFiles, LoadingTheSameFileTwiceDoublesTheList)
{
    QSnapShots::AddSnapShot(programWith(namedImage(9, "Already There")));
    fileToLoad = fixture("three_snapshots.qvm5_lib");
    EXPECT_TRUE(File_Manager::Load_Snap_Shots());
    EXPECT_TRUE(File_Manager::Load_Snap_Shots());

    std::vector<std::string> names;
    for (const auto& snapshot : QSnapShots::SnapPrg) {
        names.push_back(snapshot->trimName());
    }
    // Loads append: one existing snapshot plus the file's three, twice over, gives seven, each run
    // in file order.
    EXPECT_EQ(names,
        (std::vector<std::string> {
            "Already There", "Snap One", "Snap Two", "Snap Three", "Snap One", "Snap Two", "Snap Three" }));
}

TEST_F(TemplateFiles, TemplatesWriteTheirFamilysContainerAndReadBackInOrder)
{
    const Image bright = namedImage(21, "Bright Filter");
    // A name that is the end marker's text cuts nothing.
    const Image marker = namedImage(22, "<Vov2FltTempl");
    Seq_Module::FltTemp_Add(bright);
    Seq_Module::FltTemp_Add(marker);

    const std::string data = RUD_FileL_Module::Save_Flt_Templates();
    // 13 + 2 × 1024 + 13 = 2074: both templates are written as whole images, the one named like
    // the marker included.
    ASSERT_EQ(data.size(), 2074u);
    EXPECT_TRUE(data == "Vov2FltTempl>" + asText(bright) + asText(marker) + "<Vov2FltTempl");

    Seq_Module::FLT_COL.clear();
    Seq_Module::FLT_COL_count = 0;
    EXPECT_TRUE(RUD_FileL_Module::Load_Flt_Templates(data));
    EXPECT_EQ(
        collectionImages(Seq_Module::FLT_COL, Seq_Module::FLT_COL_count), (std::vector<Image> { bright, marker }));
    EXPECT_EQ(RUD_FileL_Module::Save_Flt_Templates(), data);

    // Read twice, every template is there twice.
    EXPECT_TRUE(RUD_FileL_Module::Load_Flt_Templates(data));
    EXPECT_EQ(collectionImages(Seq_Module::FLT_COL, Seq_Module::FLT_COL_count),
        (std::vector<Image> { bright, marker, bright, marker }));

    // The committed file reads into an empty collection and writes back the same.
    Seq_Module::FLT_COL.clear();
    Seq_Module::FLT_COL_count = 0;
    const std::string file = fixture("two_filter_templates.qvm5_filter");
    EXPECT_TRUE(RUD_FileL_Module::Load_Flt_Templates(file));
    // An ASSERT, so the index 1 read below is known to be in range.
    ASSERT_EQ(Seq_Module::FLT_COL_count, 2);
    EXPECT_EQ(Seq_Module::FLT_COL[1]->trimName(), "<Vov2FltTempl");
    EXPECT_TRUE(RUD_FileL_Module::Save_Flt_Templates() == file);
}

TEST_F(TemplateFiles, EachFamilyReadsOnlyItsOwnMarkers)
{
    const Image step = namedImage(31, "Step Pattern");
    Seq_Module::SeqTemp_Add(step);
    const std::string sequencer = RUD_FileL_Module::Save_Sequencer_Templates();
    EXPECT_EQ(sequencer, "Vov2SeqTempl>" + asText(step) + "<Vov2SeqTempl");

    // A sequencer file read as arpeggiator or filter templates adds nothing.
    EXPECT_FALSE(RUD_FileL_Module::Load_Arp_Templates(sequencer));
    EXPECT_FALSE(RUD_FileL_Module::Load_Flt_Templates(sequencer));
    EXPECT_EQ(Seq_Module::ARP_COL_count, 0);
    EXPECT_EQ(Seq_Module::FLT_COL_count, 0);
    EXPECT_TRUE(Seq_Module::ARP_COL.empty());

    // An empty library is the two markers alone; read, it adds nothing.
    EXPECT_EQ(RUD_FileL_Module::Save_Arp_Templates(), "Vov2ArpTempl><Vov2ArpTempl");
    EXPECT_TRUE(RUD_FileL_Module::Load_Arp_Templates("Vov2ArpTempl><Vov2ArpTempl"));
    EXPECT_EQ(Seq_Module::ARP_COL_count, 0);

    // A payload of 2,500 bytes adds two templates.
    RUD_FileL_Module::Load_Arp_Templates_Data(asText(step) + asText(step) + std::string(452, 'z'));
    EXPECT_EQ(Seq_Module::ARP_COL_count, 2);
    EXPECT_EQ(collectionImages(Seq_Module::ARP_COL, 2), (std::vector<Image> { step, step }));
    // The arpeggiator loads left the sequencer collection at its one template.
    EXPECT_EQ(Seq_Module::SEQ_COL_count, 1);
}

TEST_F(SnapshotFiles, ALoadDoesNotStartAgainFromTheEventLoopWhileItRuns)
{
    const std::string file = fixture("three_snapshots.qvm5_lib");
    int yields = 0;
    std::vector<bool> nested;
    // Stands in for the event loop: counts each yield and tries a nested load of the same file
    // from inside it.
    FileHooks::yieldToEventLoop = [&] {
        ++yields;
        nested.push_back(RUD_FileL_Module::Load_Snap_File(file));
    };
    EXPECT_TRUE(RUD_FileL_Module::Load_Snap_File(file));
    // One yield per program; each start from inside the load is refused.
    EXPECT_EQ(yields, 3);
    EXPECT_EQ(nested, std::vector<bool>(3, false));
    // The refused nested loads added nothing beyond the file's three programs.
    EXPECT_EQ(QSnapShots::SnapPrgCount, 3);
}
