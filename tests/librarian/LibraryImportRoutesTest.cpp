/*
 * Drives files into the librarian's library list by the Load button, the Import button and a drop
 * on the list, then checks what the library holds and what the user is told. Each test opens the
 * librarian window from the shared fixture and scripts the dialogs and questions it expects, in
 * order. It then fires one route through take and compares the library record by record with
 * records or recordCount. Test files go into a temporary folder that lives as long as the fixture.
 * The library under test is the global one reached through library(), which some tests replace
 * between steps.
 */
#include "LibrarianListsFixture.h"
#include "TempPreferencesFolder.h"

#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/P_BANK.h"
#include "library/core/Library_Class.h"
#include "model/InstrumentNumbers.h"
#include "sysex/formats/SysexMessages.h"
#include "widgets/ZubBut.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace {

using Image = TZ_program::Image;

// Byte offset inside a program record that the tests read and write as the record's category; the
// imported record made with category 200 is expected to hold 0 here.
constexpr std::size_t kCategory = 106;
// Start of the message shown when a file yields no program; the cases match it with contains, so a
// longer message still passes.
const QString kNothingFound = QStringLiteral("No Vovaze AS-1 Programs Data found in this file!");
// The three-button question; when it appears in a case's expected texts, the loop below scripts an
// answer instead of a plain message.
const QString kSortQuestion = QStringLiteral("Sort bank programs into corresponding library categories?");

// Returns a program's record bytes unchanged, one char per byte, so a record can be written to a
// file or appended into a library file.
std::string text(const TZ_program& program)
{
    return std::string(program.Data->begin(), program.Data->end());
}

// A library file: the records, then the names section with category 4 and
// 9 renamed.
std::string libraryFile(const std::vector<TZ_program>& records)
{
    // A 13-byte header, then one record after another; the cut-file case counts these 13 bytes
    // when it cuts into the fourth record.
    std::string file = "Zizud12 Libr>";
    for (const TZ_program& record : records)
        file += text(record);
    // The closing marker, then 31 name entries, CATEGORY00 to CATEGORY30; categories 4 and 9 get
    // names unlike the rest, so a load can be seen to take them.
    file += "<Zizud12 Libr";
    for (int c = 0; c <= 30; ++c) {
        std::string name = c == 4 ? "Imported Four" : c == 9 ? "Imported Nine" : "Default " + std::to_string(c);
        // The number always has two digits: c = 4 gives "CATEGORY04Imported Four" and c = 12 gives
        // "CATEGORY12Default 12".
        file += "CATEGORY" + std::string(c < 10 ? "0" : "") + std::to_string(c) + name;
    }
    return file;
}

// Fixture adding a temporary folder for the files each test writes, plus helpers to fire a route
// and to read the global library.
class LibraryImportRoutesTest : public LibrarianListsTest {
protected:
    // Removed with its contents when the fixture ends, so each test starts with an empty folder.
    QTemporaryDir dir;

    // Writes content into the temporary folder under name, replacing any earlier file of that
    // name, and returns the full path; a failed open is reported, but the path is still returned.
    QString write(const QString& name, const std::string& content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return path;
    }

    // Every helper reads through the global pointer, so a test that swaps NewLibrary_Module::PLIB
    // makes them read the new library.
    static Library_Class& library() { return *NewLibrary_Module::PLIB; }

    // The three ways a file reaches the library list: its Load and Import
    // dialogs (the dialog's answer is scripted) and a drop.
    enum Route { Load, Import, Drop };
    // Load and Import press their buttons and rely on an open-file answer already scripted; Drop
    // shows no dialog and hands over the path with an empty drag tag, which is how a dropped file
    // arrives.
    static void take(P_BANKWindow& w, Route route, const QString& dropped)
    {
        switch (route) {
        case Load:
            w.but_Lib_LOAD()->Changed();
            break;
        case Import:
            w.but_Lib_IMPORT()->Changed();
            break;
        case Drop:
            w.LibGrid()->dropObject(QString(), dropped);
            break;
        }
    }

    // Sums the sizes of all kBlockCount categories, so a record filed in any category counts.
    static std::int64_t recordCount()
    {
        std::int64_t count = 0;
        for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c)
            count += library().getCatSize(c);
        return count;
    }

    // The library as it stands, record by record.
    static std::vector<Image> records()
    {
        // Category by category, then row by row, so two snapshots compare equal only with the same
        // records in the same categories and order.
        std::vector<Image> all;
        for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
            for (std::int64_t k = 0; k < library().getCatSize(c); ++k)
                all.push_back(library().getItem(k, c));
        }
        return all;
    }
};

TEST_F(LibraryImportRoutesTest, LoadOffersLibraryFilesAndImportOffersFourTypesInOrder)
{
    P_BANKWindow& w = open();
    // Both dialogs are answered as cancelled; the test checks only the requests they were shown
    // with.
    prompts.expectOpenFile(std::nullopt).expectOpenFile(std::nullopt);
    w.but_Lib_LOAD()->Changed();
    w.but_Lib_IMPORT()->Changed();
    ASSERT_EQ(prompts.shown().size(), 2u);
    const FileDialogRequest load = prompts.shown()[0].file;
    EXPECT_EQ(load.title, QStringLiteral("Load Vovaze AS-1 Programs"));
    EXPECT_TRUE(load.filter.contains(QStringLiteral("*.qvm5_lib")));
    // The Load dialog's filter holds the library pattern and none of the other three.
    for (const char* other : { "*.qvm5_bank", "*.qvm5_prg", "*.syx" })
        EXPECT_FALSE(load.filter.contains(QLatin1String(other))) << other;

    const FileDialogRequest import = prompts.shown()[1].file;
    EXPECT_EQ(import.title, QStringLiteral("Load Vovaze AS-1 Programs"));
    // After the entry that takes all four, one entry per type, in order.
    const QStringList entries = import.filter.split(QStringLiteral(";;"));
    // One combined entry, then four single ones: entries[0] must hold every pattern and entries[i
    // + 1] the i-th, so "*.syx" is looked for in entries[0] and entries[4].
    ASSERT_EQ(entries.size(), 5);
    const char* order[] = { "*.qvm5_bank", "*.qvm5_prg", "*.qvm5_lib", "*.syx" };
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(entries[0].contains(QLatin1String(order[i]))) << order[i];
        EXPECT_TRUE(entries[i + 1].contains(QLatin1String(order[i]))) << order[i];
    }
    // A cancelled dialog says nothing and changes nothing.
    EXPECT_EQ(recordCount(), 0);
}

TEST_F(LibraryImportRoutesTest, ImportedProgramShowsItsCategory)
{
    P_BANKWindow& w = open();
    // Category 5 is shown first, so the import can be seen to switch the display to the record's
    // own category.
    library().Current_Cat = 5;
    w.DISPLAY_CATS();

    // A program carrying category 200, outside the labelled ones, is expected to be filed in
    // category 0.
    TZ_program far = program("Far Away", 200, 7);
    prompts.expectOpenFile(write("far.qvm5_prg", text(far)));
    w.but_Lib_IMPORT()->Changed();
    ASSERT_EQ(library().getCatSize(0), 1);
    EXPECT_EQ(library().getItem(0, 0)[kCategory], 0);
    EXPECT_EQ(library().Current_Cat, 0);
    EXPECT_EQ(w.CurCLab()->text(), QStringLiteral("- Not Assigned -"));
    EXPECT_EQ(w.LibGrid()->count(), 1);

    // A cut program dump of category 11, through the same dialog.
    TZ_program eleven = program("Eleven", 11, 8);
    // The dump's first seven bytes are replaced by a single 0xF0; the import must still find the
    // record and file it in its category, 11.
    const std::string dump = SysexMessages::programWrite(*eleven.Data, 0, 0);
    prompts.expectOpenFile(write("eleven.syx", '\xF0' + dump.substr(7)));
    w.but_Lib_IMPORT()->Changed();
    ASSERT_EQ(library().getCatSize(11), 1);
    EXPECT_EQ(library().getItem(0, 11), *eleven.Data);
    EXPECT_EQ(w.CurCLab()->text(), QString::fromStdString(library().Cat_Label[11]));
    // Only the two open-file dialogs were shown: a one-program import asks no sort question and
    // shows no message.
    EXPECT_TRUE(prompts.shown().size() == 2u);
}

// Files that add nothing say so; a cancelled question says nothing; a file
// that cannot be read is named. The library never changes.
TEST_F(LibraryImportRoutesTest, BadInputSaysWhyAndLeavesTheLibraryAlone)
{
    P_BANKWindow& w = open();
    // Two records in category 3, with category 3 shown; every case below must leave both
    // untouched.
    fillCategory(3, 2, "Kept");
    library().Current_Cat = 3;
    const std::vector<Image> before = records();

    // A program dump with one byte changed; in the Load case it follows a real dump, and that file
    // is still expected to reach the sort question.
    std::string otherMessages = SysexMessages::programWrite(*program("Other", 1).Data, 0, 0);
    otherMessages[9] = 0x0F;
    const std::string oneDump = SysexMessages::programWrite(*program("Dump", 1).Data, 0, 0);
    const TZ_program edit = program("Edit", 2, 3);
    // A folder whose name ends like a library file; dropping it must name it instead of reading
    // it.
    QDir(dir.path()).mkdir(QStringLiteral("folder.qvm5_lib"));
    // Sparse: the size is all the reader may look at. A file over 64 MiB is
    // looked into for a library; one over 1 GiB is no library of the
    // editor's and is refused unread.
    const auto sparse = [this](const QString& name, std::int64_t size) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return path;
    };
    // 64 MiB plus one byte, 67,108,865 bytes; the next file is 1 GiB plus one, 1,073,741,825
    // bytes.
    const QString huge = sparse(QStringLiteral("huge.qvm5_lib"), std::int64_t { 64 } * 1024 * 1024 + 1);
    const QString vast = sparse(QStringLiteral("vast.qvm5_lib"), std::int64_t { 1024 } * 1024 * 1024 + 1);

    struct Case {
        const char* what;
        Route route;
        QString path;
        // What the user is told, in order: the message's start, or the
        // question (answered Cancel).
        std::vector<QString> told;
    };
    const std::vector<Case> cases {
        { "990 bytes in the Import dialog", Import, write("short.syx", std::string(990, 'x')), { kNothingFound } },
        { "990 bytes in the Load dialog", Load, write("short.qvm5_lib", std::string(990, 'x')), { kNothingFound } },
        { "an empty file in the dialog", Import, write("empty.syx", ""), { kNothingFound } },
        { "an 1182-byte program file", Import, write("edit.qvm5_prg", SysexMessages::editBufferDump(*edit.Data)),
            { kNothingFound } },
        { "foreign bytes", Import, write("foreign.qvm5_bank", std::string(5000, 'z')), { kNothingFound } },
        { "1010 bytes dropped", Drop, write("dropped.qvm5_lib", std::string(1010, 'x')), { kNothingFound } },
        { "foreign bytes dropped", Drop, write("foreign.qvm5_lib", std::string(5000, 'z')), { kNothingFound } },
        { "a cancelled question", Import, write("dump.syx", oneDump), { kSortQuestion } },
        { "a cancelled question in the Load dialog", Load, write("dump.qvm5_lib", oneDump + otherMessages),
            { kSortQuestion } },
        { "a folder dropped", Drop, dir.filePath(QStringLiteral("folder.qvm5_lib")), { QStringLiteral("folder") } },
        { "a file over 64 MiB chosen", Load, huge, { QStringLiteral("huge.qvm5_lib") } },
        { "a file over 64 MiB dropped", Drop, huge, { QStringLiteral("huge.qvm5_lib") } },
        { "a file over 1 GiB chosen", Load, vast, { QStringLiteral("vast.qvm5_lib") } },
        { "a file over 1 GiB dropped", Drop, vast, { QStringLiteral("vast.qvm5_lib") } },
        { "a missing file dropped", Drop, dir.filePath(QStringLiteral("gone.qvm5_lib")), { kNothingFound } },
        { "a SysEx file dropped on the library", Drop, write("dump2.syx", oneDump), {} },
    };
    // Each case uses a fresh script, so a missing or extra prompt is reported against that case
    // alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompts script;
        // Dialog routes begin with the open-file dialog answered with the case's path; a drop
        // shows none.
        if (c.route != Drop)
            script.expectOpenFile(c.path);
        for (const QString& told : c.told) {
            // The sort question gets button 0, the Cancel answer these cases expect to change
            // nothing; any other expected text is scripted as a plain message.
            if (told == kSortQuestion)
                script.expectThreeButtons(0, told);
            else
                script.expectMessage();
        }
        take(w, c.route, c.path);
        EXPECT_TRUE(script.allShown());
        // On dialog routes the open-file dialog is the first prompt shown, so expected texts start
        // at index 1 there and at 0 for a drop; a Load case with one message expects 2 prompts.
        const std::size_t first = c.route == Drop ? 0 : 1;
        ASSERT_EQ(script.shown().size(), first + c.told.size());
        for (std::size_t i = 0; i < c.told.size(); ++i)
            EXPECT_TRUE(script.shown()[first + i].text.contains(c.told[i]))
                << script.shown()[first + i].text.toStdString();
        // Refused or cancelled, every case must leave the same records and keep category 3 shown.
        EXPECT_EQ(records(), before);
        EXPECT_EQ(library().Current_Cat, 3);
    }
}

// What the editor writes it reads back, whatever the size: a library of
// 100,000 programs (about 100 MB) saved as a file loads back from it, and
// from the store, record for record.
TEST_F(LibraryImportRoutesTest, ALibraryOf100000ProgramsLoadsBackFromItsOwnFileAndStore)
{
    TempPreferencesFolder folder;
    // An all-zero record of the image length; only the name bytes from offset 107 change, so
    // records differ by name and category alone.
    Image record(InstrumentNumbers::kImageLength, 0);
    for (int k = 0; k < 100000; ++k) {
        const std::string name = 'P' + std::to_string(k);
        std::copy(name.begin(), name.end(), record.begin() + 107);
        // k % 26 spreads the records over categories 0 to 25, about 3,846 in each.
        library().AddItem(record, k % 26);
    }
    const QString path = dir.filePath(QStringLiteral("large.qvm5_lib"));
    {
        ScriptedPrompts script;
        script.expectSaveFile(path);
        // The empty argument leaves the path to the save dialog, which is answered with path.
        ASSERT_TRUE(library().file_Save_Library_As(""));
        EXPECT_TRUE(script.allShown());
    }
    // Over 100,000,000 bytes, which lies between the 64 MiB and 1 GiB sizes the bad-input test
    // treats specially.
    ASSERT_GT(QFile(path).size(), std::int64_t { 100 } * 1000 * 1000);
    // The saved library is moved out of the global slot to serve as the reference, and a new empty
    // library takes its place before the window opens.
    const std::unique_ptr<Library_Class> saved = std::move(NewLibrary_Module::PLIB);

    const auto sameAsSaved = [&saved](const Library_Class& loaded) {
        for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
            // Sizes are asserted before items, so a size mismatch stops the comparison before it
            // reads past the shorter category.
            ASSERT_EQ(loaded.getCatSize(c), saved->getCatSize(c)) << c;
            for (std::int64_t k = 0; k < loaded.getCatSize(c); ++k)
                ASSERT_EQ(loaded.getItem(k, c), saved->getItem(k, c)) << c << " " << k;
        }
    };
    NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
    P_BANKWindow& w = open();
    {
        // Nothing else is shown: no refusal, no message.
        ScriptedPrompts script;
        script.expectOpenFile(path);
        w.but_Lib_LOAD()->Changed();
        EXPECT_TRUE(script.allShown());
        // Only the open-file dialog was shown.
        EXPECT_EQ(script.shown().size(), 1u);
    }
    sameAsSaved(library());
    // PreSave_Lib writes the saved library to the store; a default-constructed Library_Class is
    // then expected to hold the same records.
    ASSERT_TRUE(saved->PreSave_Lib().ok);
    const Library_Class fromStore;
    sameAsSaved(fromStore);
}

// A library file cut off mid-record is recovered whatever its size: one just
// over the 64 MiB that files read whole may hold is read piece by piece like
// a whole library file, and its whole records come in with the same message
// as those of a small cut file.
TEST_F(LibraryImportRoutesTest, ALibraryFileCutOffPastTheWholeFileLimitGivesItsWholeRecords)
{
    // 65,537 records of 1024 bytes make 67,109,888 bytes; with the 13-byte header and 500 trailing
    // bytes the file is just over 64 MiB.
    constexpr int kRecords = 64 * 1024 + 1;
    const QString path = dir.filePath(QStringLiteral("cut.qvm5_lib"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Zizud12 Libr>");
        TZ_program record = program("", 0, 3);
        for (int k = 0; k < kRecords; ++k) {
            record.SetNameA('R' + std::to_string(k));
            (*record.Data)[kCategory] = static_cast<std::uint8_t>(k % 26);
            // Each record is exactly 1024 bytes, written straight after the previous one; no
            // closing marker or names section follows.
            ASSERT_EQ(file.write(reinterpret_cast<const char*>(record.Data->data()), 1024), 1024);
        }
        // 500 bytes that end the file partway into a record; the expected message counts them.
        file.write(std::string(500, '\x05').c_str(), 500);
    }
    ASSERT_GT(QFile(path).size(), std::int64_t { 64 } * 1024 * 1024);

    P_BANKWindow& w = open();
    // A renamed label that the load must keep, since the cut file has no names section.
    library().Cat_Label[4] = "Kept Four";
    ScriptedPrompts script;
    script.expectOpenFile(path).expectMessage(
        QStringLiteral("%1 programs were taken from this file. Not taken: the last 500 bytes, part of a program "
                       "where the file is cut off.")
            .arg(kRecords));
    w.but_Lib_LOAD()->Changed();
    EXPECT_TRUE(script.allShown());
    ASSERT_EQ(recordCount(), kRecords);
    EXPECT_EQ(library().get_Name(0, 0).substr(0, 2), "R0");
    // Records keep file order within a category: 65520 = 26 × 2520 is the last k below 65537 with
    // k % 26 = 0, and 65536 % 26 = 16 makes R65536 the last of category 16.
    EXPECT_EQ(library().get_Name(0, library().getCatSize(0) - 1).substr(0, 6), "R65520");
    EXPECT_EQ(library().get_Name(16, library().getCatSize(16) - 1).substr(0, 6), "R65536");
    EXPECT_EQ(library().Cat_Label[4], "Kept Four") << "a cut file carries no names";
}

// One library file by drop and by Load: the same library, the names of the
// file, and the displays follow.
TEST_F(LibraryImportRoutesTest, LibraryFileByDropAndByLoadGivesTheSameLibrary)
{
    // Categories 4, 9 and 4: two records for category 4 and one for 9.
    const std::string file = libraryFile({ program("Lib A", 4, 1), program("Lib B", 9, 2), program("Lib C", 4, 3) });
    const QString path = write("three.qvm5_lib", file);

    std::vector<std::vector<Image>> results;
    std::vector<std::array<std::string, 32>> names;
    // The same file goes in first by drop, then by Load, each time into a new empty library and a
    // freshly opened window.
    for (bool drop : { true, false }) {
        SCOPED_TRACE(drop ? "dropped" : "loaded");
        NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
        P_BANKWindow& w = open();
        // Category 4 is shown beforehand, so afterwards the label must show the file's name for 4
        // and the list its two records.
        library().Current_Cat = 4;
        if (drop) {
            w.LibGrid()->dropObject(QString(), path);
        } else {
            ScriptedPrompts script;
            script.expectOpenFile(path);
            w.but_Lib_LOAD()->Changed();
        }
        results.push_back(records());
        names.push_back(library().Cat_Label);
        EXPECT_EQ(library().getCatSize(4), 2);
        EXPECT_EQ(library().getCatSize(9), 1);
        EXPECT_EQ(w.CurCLab()->text(), QStringLiteral("Imported Four"));
        EXPECT_EQ(w.LibGrid()->count(), 2);
        // Closes the window so the next pass opens a new one on the new library.
        P_BANK().close();
    }
    // Both routes must give the same records and the same labels.
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(names[0], names[1]);
}

// A raw SysEx file through the Import dialog: OK files each dump in its own
// category, above the named ones in 0, and the category shown stays.
TEST_F(LibraryImportRoutesTest, SysexFileAsksOnceAndKeepsTheCategoryShown)
{
    P_BANKWindow& w = open();
    library().Current_Cat = 6;
    w.DISPLAY_CATS();
    // Dumps of categories 19 and 28, then an edit buffer request: a SysEx message that is not a
    // program dump.
    const std::string syx = SysexMessages::programWrite(*program("Bell A", 19).Data, 0, 1)
        + SysexMessages::programWrite(*program("Bell B", 28).Data, 0, 2) + SysexMessages::editBufferRequest();
    // The question is answered with button 1, and the message counts two programs taken and the
    // request left out.
    prompts.expectOpenFile(write("bells.syx", syx))
        .expectThreeButtons(1, kSortQuestion)
        .expectMessage("2 programs were taken from this file. Not taken: 1 SysEx message that is not a program dump "
                       "of the Vovaze AS-1.");
    w.but_Lib_IMPORT()->Changed();
    EXPECT_EQ(library().getCatSize(19), 1);
    // Under this answer the dump of category 28 lands in category 0.
    EXPECT_EQ(library().getCatSize(0), 1);
    EXPECT_EQ(library().Current_Cat, 6);
    // Category 6 stays shown and holds no records, so the list is empty.
    EXPECT_EQ(w.LibGrid()->count(), 0);
    // All three answer buttons are offered.
    EXPECT_EQ(prompts.shown()[1].buttonsShown, (std::array<bool, 3> { true, true, true }));
}

// Files that are partly programs and partly something else, through each
// route: every whole program comes in, and one message names the rest.
TEST_F(LibraryImportRoutesTest, WholeProgramsAreTakenAndWhatIsLeftIsNamed)
{
    P_BANKWindow& w = open();
    // A renamed label that no case may replace.
    library().Cat_Label[4] = "Kept Four";
    std::vector<TZ_program> five;
    for (int k = 0; k < 5; ++k)
        five.push_back(program("Rec " + std::to_string(k), 4, static_cast<unsigned>(k + 1)));
    // Cut 500 bytes into its fourth record: no end marker, no names.
    const std::string cutLibrary = libraryFile(five).substr(0, 13 + 3 * 1024 + 500);

    std::string dumps;
    for (int k = 0; k < 3; ++k)
        dumps += SysexMessages::programWrite(*five[static_cast<std::size_t>(k)].Data, 0, k);
    // 2 × 1184 + 600 bytes: two dumps whole and 600 bytes of the third, which the message names as
    // the last 600 bytes.
    const std::string cutDumps = dumps.substr(0, 2 * 1184 + 600);

    std::string otherMaker = SysexMessages::programWrite(*five[3].Data, 0, 3);
    // With one byte changed, this dump is expected to count among the messages that are not a
    // program dump of the instrument.
    otherMaker[2] = 0x41;
    // Two good dumps around three other messages (the altered dump, an edit buffer dump and a
    // six-byte message) plus the four bytes "junk", matching the counts in the expected text.
    const std::string foreign = SysexMessages::programWrite(*five[0].Data, 0, 0) + otherMaker
        + SysexMessages::editBufferDump(*five[4].Data) + std::string("\xF0\x7E\x00\x06\x01\xF7", 6) + "junk"
        + SysexMessages::programWrite(*five[1].Data, 0, 1);

    // Noise with message bytes in it, none of them a program's length.
    std::string noise;
    // Each byte is (i × 7919 + 13) mod 251, so values run from 0 to 250 and include 0xF0 and 0xF7.
    for (int i = 0; i < 5000; ++i)
        noise.push_back(static_cast<char>((i * 7919 + 13) % 251));

    struct Case {
        const char* what;
        Route route;
        std::string content;
        // Whether the sort question comes before the message.
        bool asks;
        std::vector<std::string> taken;
        QString told;
    };
    const std::vector<Case> cases {
        { "a library file cut mid-record, loaded", Load, cutLibrary, false, { "Rec 0", "Rec 1", "Rec 2" },
            "3 programs were taken from this file. Not taken: the last 500 bytes, part of a program where the "
            "file is cut off." },
        { "a library file cut mid-record, dropped", Drop, cutLibrary, false, { "Rec 0", "Rec 1", "Rec 2" },
            "3 programs were taken from this file. Not taken: the last 500 bytes, part of a program where the "
            "file is cut off." },
        { "program dumps cut mid-record", Import, cutDumps, true, { "Rec 0", "Rec 1" },
            "2 programs were taken from this file. Not taken: the last 600 bytes, a SysEx message the file is cut "
            "off in." },
        { "program dumps among foreign SysEx", Import, foreign, true, { "Rec 0", "Rec 1" },
            "2 programs were taken from this file. Not taken: 3 SysEx messages that are not a program dump of the "
            "Vovaze AS-1; 4 bytes outside any SysEx message." },
        { "junk", Import, noise, false, {}, kNothingFound },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty library with category 4 shown; every case writes the same
        // file name, replacing the previous file.
        NewLibrary_Module::PLIB->ClearAll();
        library().Current_Cat = 4;
        ScriptedPrompts script;
        const QString path = write(QStringLiteral("trial.qvm5_lib"), c.content);
        if (c.route != Drop)
            script.expectOpenFile(path);
        // Answered with button 2; the taken programs are then expected in category 4, the category
        // they carry.
        if (c.asks)
            script.expectThreeButtons(2, kSortQuestion);
        script.expectMessage(c.told);
        take(w, c.route, path);
        EXPECT_TRUE(script.allShown());
        std::vector<std::string> names;
        // The first five characters of each name in category 4, such as "Rec 0".
        for (std::int64_t k = 0; k < library().getCatSize(4); ++k)
            names.push_back(library().get_Name(4, k).substr(0, 5));
        EXPECT_EQ(names, c.taken);
        // Together with the names check, this proves no record landed outside category 4.
        EXPECT_EQ(recordCount(), static_cast<std::int64_t>(c.taken.size()));
        EXPECT_EQ(library().Cat_Label[4], "Kept Four") << "a cut file carries no names";
    }
}

} // namespace
