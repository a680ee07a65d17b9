// The program library as the editor runs it: its store in the preferences
// folder, its dialogs through the prompts seam, and the clipboard that the
// receive side fills.
#include "FailingWrites.h"
#include "ScriptedPrompts.h"
#include "SynthOnMidiWorld.h"
#include "TempPreferencesFolder.h"
#include "app/EditorStartup.h"
#include "app/RealQuitSaves.h"
#include "app/RealStartupSteps.h"
#include "base/DOZ_FileTypes.h"
#include "base/Migration_Module.h"
#include "library/ProgramLibrarySetup.h"
#include "library/core/Library_Class.h"
#include "model/ProgramImageLayout.h"
#include "platform/PreferencesFolder.h"
#include "sysex/FileFrontEndSetup.h"
#include "sysex/LibraryClipboardLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Image = TZ_program::Image;

// The store's file name in the preferences folder; the tests also build its ".bad" aside name from
// it.
const QString kStore = "vovazeas1lib.ini";

// Builds a zero-filled program image with only the category byte and the name set. The name is
// padded with blanks to kNameLength, so "Stored" comes back from get_Name as "Stored" followed by
// blanks. A longer name would be cut by the resize.
Image recordImage(const std::string& name, std::uint8_t category)
{
    Image image(ProgramImageLayout::kImageSize, 0);
    image[ProgramImageLayout::kCategoryByte] = category;
    std::string padded = name;
    padded.resize(ProgramImageLayout::kNameLength, ' ');
    std::copy(padded.begin(), padded.end(), image.begin() + ProgramImageLayout::kNameOffset);
    return image;
}

QByteArray bytes(const std::string& text)
{
    // The size is passed explicitly, so any zero bytes inside the text are copied rather than
    // ending it; the zero-filled images make such bytes likely in a collected store.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A store as the editor writes it, with one record in category 6 and
// category 6 renamed.
std::string storeWithOneRecord()
{
    // A local library, not the editor's PLIB, so building the store leaves the library under test
    // untouched.
    Library_Class library;
    Image record = recordImage("Stored", 6);
    library.AddItem(record, 6);
    library.Cat_Label[6] = "Resonant";
    std::string store = library.file_Collect();
    // Renaming after file_Collect does not reach the returned text, so the store keeps "Resonant",
    // which the start-up tests expect to read back.
    library.Cat_Label[6] = "Res Lead";
    return store;
}

class LibraryInTheEditor : public ::testing::Test {
protected:
    // The folder and prompts members are built before this body runs, and gtest makes a new
    // fixture for each test, so every test gets its own preferences folder and prompt script.
    LibraryInTheEditor() { SynthOnMidiWorld::install(); }

    // The library under test is the global PLIB, so each test runs
    // ProgramLibrarySetup::createLibrary (or the full editor start) before calling this.
    Library_Class& library() { return *NewLibrary_Module::PLIB; }

    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
};

TEST_F(LibraryInTheEditor, StartUpReadsTheStoreAndTheQuitSaveWritesItBack)
{
    folder.put(kStore, bytes(storeWithOneRecord()));
    ProgramLibrarySetup::createLibrary();

    ASSERT_EQ(library().getCatSize(6), 1);
    EXPECT_EQ(library().Cat_Label[6], "Resonant");
    TZ_program program;
    program.Data = recordImage("Copied", 2);
    // The receive side reaches the library only through the clipboard link's current slot. After
    // start-up, one copy must land in COPY as a single entry holding the same image bytes.
    LibraryClipboardLink::slot.current().copy_Add_OneProgram(program, true);
    ASSERT_EQ(library().COPY_COUNT(), 1);
    EXPECT_EQ(*library().COPY[0].Data, *program.Data);

    Image record = recordImage("Added", 9);
    library().AddItem(record, 9);
    // The expected bytes are collected after the "Added" record, so the quit save writes both the
    // loaded record and the session one. With a whole store, no ".bad" file is made.
    const QuitSavesLink::Outcome outcome = RealQuitSaves().writeLibrary();
    EXPECT_TRUE(outcome.result) << outcome.result.error.toStdString();
    EXPECT_EQ(outcome.fileName, kStore);
    EXPECT_EQ(folder.contentOf(kStore), bytes(library().file_Collect()));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(kStore + ".bad")));
}

// Start-up brings every record of the store in: a store saved over the name
// since (as a quit save does) changes nothing the library holds.
TEST_F(LibraryInTheEditor, StartUpBringsEveryRecordInSoAStoreSavedOverSinceChangesNothing)
{
    folder.put(kStore, bytes(storeWithOneRecord()));
    ProgramLibrarySetup::createLibrary();
    // Exactly one image's worth of bytes is held after start, so the record was read into memory
    // rather than left in the file.
    EXPECT_EQ(library().heldBytes(), ProgramImageLayout::kImageSize);

    // A second library writes two "Replacing" records over the same store name, standing in for a
    // later quit save; the running library must still show its own single record.
    Library_Class other;
    Image replacing = recordImage("Replacing", 6);
    other.AddItem(replacing, 6);
    other.AddItem(replacing, 6);
    ASSERT_TRUE(PreferencesFolder::save(kStore, bytes(other.file_Collect())));

    EXPECT_EQ(library().get_Name(6, 0), "Stored              ");
    EXPECT_EQ(library().getCatSize(6), 1);
    EXPECT_EQ(library().Cat_Label[6], "Resonant");
}

TEST_F(LibraryInTheEditor, ADamagedStoreIsKeptAsideBeforeTheUserIsToldOnce)
{
    // Cut at 700 bytes, the store holds no whole record, as the final category check confirms. An
    // older ".bad" file already exists, so keeping the damaged store aside has to replace it.
    const QByteArray damaged = bytes(storeWithOneRecord()).left(700);
    folder.put(kStore, damaged);
    folder.put(kStore + ".bad", "an older damaged store");
    // Exactly one message is scripted, and allShown plus the size check below prove it was the
    // only prompt.
    prompts.expectMessage();

    ProgramLibrarySetup::createLibrary();
    EXPECT_TRUE(prompts.allShown());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text,
        "The program library store \"vovazeas1lib.ini\" is damaged. Nothing was loaded from it: the library starts "
        "empty. The file was kept as \"vovazeas1lib.ini.bad\" in \""
            + QDir::toNativeSeparators(folder.folder()) + "\".");
    // The older ".bad" content is gone: the aside copy is now byte-for-byte the damaged store.
    EXPECT_EQ(folder.contentOf(kStore + ".bad"), damaged);
    EXPECT_EQ(library().getCatSize(6), 0) << "no record was whole";

    // The quit save may now replace the store: its content is safe.
    EXPECT_TRUE(RealQuitSaves().writeLibrary().result);
    // Writing the store at quit leaves the aside copy as it was.
    EXPECT_EQ(folder.contentOf(kStore + ".bad"), damaged);
}

// A damaged store that cannot be kept aside is never written over: the user
// is told at start, and the quit saves the library, session work and all,
// beside it under a name no file has, which the quit's message gives.
TEST_F(LibraryInTheEditor, ADamagedStoreThatCannotBeKeptAsideHasTheLibrarySavedBesideIt)
{
    // Cut at 1042 bytes, the store still holds the one whole record before the damage, which the
    // expected message counts and category 6 keeps.
    const QByteArray damaged = bytes(storeWithOneRecord()).left(1042);
    folder.put(kStore, damaged);
    // An earlier beside-save already holds the plain name, so the quit must choose the next free
    // name, "vovazeas1lib saved 2.qvm5_lib".
    folder.put("vovazeas1lib saved.qvm5_lib", "an earlier library saved beside the store");
    // While this object lives, every write to a path ending in ".bad" fails with "Permission
    // denied". Keeping the store aside therefore fails, and that reason appears in the start
    // message.
    const FailingWrites noBad(
        QStringLiteral("Permission denied"), [](const QString& path) { return path.endsWith(".bad"); });
    prompts.expectMessage(
        "The program library store \"vovazeas1lib.ini\" is damaged. Only the 1 program before the damage could be "
        "read, and it was loaded. It could not be kept aside (Permission denied), so it will not be replaced when the "
        "editor quits: the library will be saved beside it.");
    ProgramLibrarySetup::createLibrary();
    EXPECT_TRUE(prompts.allShown());
    Image record = recordImage("Session", 3);
    library().AddItem(record, 3);

    // The result is a failure even though the library was written, because the store itself was
    // left alone. The error names the beside file and its folder.
    const QuitSavesLink::Outcome outcome = RealQuitSaves().writeLibrary();
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.result.error,
        "It was found damaged at start and could not be kept aside, so it was left as it is. The library was saved "
        "beside it as \"vovazeas1lib saved 2.qvm5_lib\" in \""
            + QDir::toNativeSeparators(folder.folder()) + "\".");
    EXPECT_EQ(folder.contentOf(kStore), damaged);
    EXPECT_EQ(folder.contentOf("vovazeas1lib saved.qvm5_lib"), "an earlier library saved beside the store");
    EXPECT_EQ(folder.contentOf("vovazeas1lib saved 2.qvm5_lib"), bytes(library().file_Collect()));
    // The beside file holds the whole library: the record read before the damage plus the
    // session's record in category 3.
    EXPECT_EQ(library().getCatSize(6), 1);
    EXPECT_EQ(library().getCatSize(3), 1);
}

TEST_F(LibraryInTheEditor, AFailedQuitSaveKeepsTheOldStoreAndTheQuitMessageNamesIt)
{
    const QByteArray old = bytes(storeWithOneRecord());
    folder.put(kStore, old);
    // Starts the whole editor from its resource folder, so the quit goes through
    // Migration_Module::QuitApp with every save it runs.
    RealStartupSteps steps(QStringLiteral(AS1_RESOURCE_DIR));
    EditorStartup::startEditor(steps);
    Image record = recordImage("Unsaved", 3);
    library().AddItem(record, 3);

    // Only writes whose path ends in the store name fail, so the other quit saves go through.
    const FailingWrites full(
        QStringLiteral("No space left on device"), [](const QString& path) { return path.endsWith(kStore); });
    // The first yes/no question is answered yes, then one message is expected. QuitApp returns
    // false, and the store keeps its old bytes.
    prompts.expectYesNo(true).expectMessage();
    EXPECT_FALSE(Migration_Module::QuitApp());

    EXPECT_EQ(folder.contentOf(kStore), old);
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[1].text, "\"vovazeas1lib.ini\" could not be saved: No space left on device")
        << "the one save that failed, with its reason";
}

TEST_F(LibraryInTheEditor, LibraryFilesGoThroughTheFileManagersDialogs)
{
    // The file types and the file front end are set up before the library's save and load dialogs
    // are driven.
    DOZ_FileTypes::_Initialize();
    FileFrontEndSetup::connect();
    ProgramLibrarySetup::createLibrary();
    Image record = recordImage("To file", 12);
    library().AddItem(record, 12);
    QTemporaryDir dir;
    const QString path = dir.filePath("mine.qvm5_lib");

    prompts.expectSaveFile(path);
    // An empty name makes the save take its path from the dialog, which the prompts answer with
    // path.
    EXPECT_TRUE(library().file_Save_Library_As(""));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].file.title, "Save Vovaze AS-1 Program Library");
    EXPECT_TRUE(prompts.shown()[0].file.filter.contains("Vovaze AS  Program Library"))
        << prompts.shown()[0].file.filter.toStdString();
    EXPECT_TRUE(prompts.shown()[0].file.filter.contains("qvm5_lib"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), bytes(library().file_Collect()));

    // The folders in this path do not exist, so the write fails. The save returns false, and the
    // message it shows names the file.
    const QString nowhere = dir.filePath("missing/folder/x.qvm5_lib");
    prompts.expectSaveFile(nowhere).expectMessage();
    EXPECT_FALSE(library().file_Save_Library_As(""));
    EXPECT_TRUE(prompts.shown().back().text.contains("x.qvm5_lib")) << prompts.shown().back().text.toStdString();

    // Loading adds to what the library holds: the category ends with two records, the one already
    // there and the one read back.
    prompts.expectOpenFile(path);
    EXPECT_TRUE(library().file_Load_Library_As());
    EXPECT_EQ(prompts.shown().back().file.title, "Load Vovaze AS-1 Program Library");
    EXPECT_EQ(library().getCatSize(12), 2);

    // A cancelled open dialog returns false and leaves the library as it was.
    prompts.expectOpenFile(std::nullopt);
    EXPECT_FALSE(library().file_Load_Library_As());
    EXPECT_EQ(library().getCatSize(12), 2);
}

TEST_F(LibraryInTheEditor, TheCategoryPopUpOffersTheCurrentNames)
{
    ProgramLibrarySetup::createLibrary();
    library().Cat_Label[24] = "Big Pads";
    // Two pop-ups are scripted: the first is cancelled (-1) and the second picks 24. The items of
    // the first hold 26 entries, "- Not Assigned -" at 0 and the renamed category at 24.
    prompts.expectPopUpMenuTree(-1).expectPopUpMenuTree(24);
    EXPECT_EQ(library().pop_Category(), -1);
    EXPECT_EQ(library().pop_Category(), 24);
    const QStringList items = prompts.shown()[0].items;
    ASSERT_EQ(items.size(), 26);
    EXPECT_EQ(items[0], "- Not Assigned -");
    EXPECT_EQ(items[24], "Big Pads");
}

} // namespace
