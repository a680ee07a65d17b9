/*
 * Checks file helpers against the temporary folder of the ShellTest fixture. Folder_Module reads
 * and writes files in the preferences folder. FileH reads binary files and opens dialogs.
 * Migration_Module saves to chosen paths and handles optional file items. App reads and writes
 * preference files. Dialogs go through the fixture's prompts, whose queued answers stand in for
 * the user's choices.
 */
#include "ShellTestFixture.h"
#include "base/App_PreferenceFiles.h"
#include "base/DOZ_FileTypes.h"
#include "base/FileH.h"
#include "base/Migration_Module.h"
#include "model/MissingObjectError.h"
#include "platform/Folder_Module.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using FolderHelpers = ShellTest;

TEST_F(FolderHelpers, MissingAndZeroLengthFilesReadAsEmpty)
{
    // A missing file and a zero-length file both read as an empty buffer.
    EXPECT_TRUE(Folder_Module::Load_PREFER("vovazeas1lib.ini").isEmpty());
    EXPECT_TRUE(FileH::Load_Binary_File(folder.filePath("vovazeas1lib.ini")).isEmpty());
    folder.put("vovazeas1lib.ini", "");
    EXPECT_TRUE(Folder_Module::Load_PREFER("vovazeas1lib.ini").isEmpty());
    EXPECT_TRUE(FileH::Load_Binary_File(folder.filePath("vovazeas1lib.ini")).isEmpty());
    folder.put("vovazeas1lib.ini", QByteArray("\0\xff\x01", 3));
    // The bytes come back exactly as written, including the zero byte.
    EXPECT_EQ(FileH::Load_Binary_File(folder.filePath("vovazeas1lib.ini")), QByteArray("\0\xff\x01", 3));
}

TEST_F(FolderHelpers, SavesCreateTheFolderAndLeaveExactlyTheNewBytes)
{
    // The preferences folder is absent at first, and the first Save_PREFER creates it.
    ASSERT_FALSE(QDir(folder.folder()).exists());
    EXPECT_TRUE(Folder_Module::Save_PREFER("qvm5_user.dat", QByteArray(3000, 'a')));
    EXPECT_TRUE(QDir(folder.folder()).exists());
    // The shorter second save leaves only its own three bytes, with no tail of the earlier 3000.
    EXPECT_TRUE(Folder_Module::Save_PREFER("qvm5_user.dat", "new"));
    EXPECT_EQ(folder.contentOf("qvm5_user.dat"), "new");

    const QString path = folder.filePath("chosen.qvm5_bank");
    folder.put("chosen.qvm5_bank", QByteArray(5000, 'z'));
    // Save_File overwrites a longer existing file completely.
    EXPECT_TRUE(Migration_Module::Save_File(path, "bank"));
    EXPECT_EQ(folder.contentOf("chosen.qvm5_bank"), "bank");

    // Save_File does not create missing folders. It returns a false result that carries a
    // non-empty error text, and an empty path also fails.
    const FileWriteResult missingFolder = Migration_Module::Save_File(folder.root() + "/no/such/x.qvm5_bank", "x");
    EXPECT_FALSE(missingFolder);
    EXPECT_FALSE(missingFolder.error.isEmpty());
    EXPECT_FALSE(Migration_Module::Save_File("", "x"));
}

TEST_F(FolderHelpers, TheGeneratorSettingsFolderIsTheEditorsFolder)
{
    EXPECT_EQ(App::path_Preferences(), Folder_Module::PREFER_FOLDER());
    EXPECT_EQ(App::path_Preferences(), folder.folder() + "/");

    // A file that is absent reads as an empty buffer, not as std::nullopt.
    EXPECT_EQ(App::Preference_File_Load_Bin("soundGen.prfn"), QByteArray());
    EXPECT_TRUE(App::Preference_File_Save_Bin("soundGen.prfn", "gen"));
    EXPECT_EQ(App::Preference_File_Load_Bin("soundGen.prfn"), QByteArray("gen"));
    EXPECT_EQ(folder.contentOf("soundGen.prfn"), "gen");

    // A read failure is none, not an empty buffer.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("soundPad.prfn")));
    EXPECT_EQ(App::Preference_File_Load_Bin("soundPad.prfn"), std::nullopt);
    EXPECT_FALSE(App::Preference_File_Save_Bin("soundPad.prfn", "pad"));
}

TEST_F(FolderHelpers, FileItemsGiveTheirPathAndNoItemIsAFailure)
{
    const Migration_Module::FileItem item(folder.filePath("a b.qvm5_lib"));
    EXPECT_EQ(Migration_Module::GetFolderPath(item), folder.filePath("a b.qvm5_lib"));
    EXPECT_TRUE(Migration_Module::Check_Path(item));
    // An item with an empty path fails Check_Path. No item at all throws MissingObjectError in
    // both helpers.
    EXPECT_FALSE(Migration_Module::Check_Path(Migration_Module::FileItem(QString())));
    EXPECT_THROW(Migration_Module::GetFolderPath(std::nullopt), MissingObjectError);
    EXPECT_THROW(Migration_Module::Check_Path(std::nullopt), MissingObjectError);
}

TEST_F(FolderHelpers, DialogsGoThroughThePromptsAndACancelGivesNone)
{
    DOZ_FileTypes::_Initialize();
    // The prompts answer in queue order: the first open is cancelled, the save is cancelled, and
    // the second open picks a file.
    prompts.expectOpenFile(std::nullopt).expectSaveFile(std::nullopt).expectOpenFile(folder.filePath("x.qvm5_bankcol"));

    EXPECT_EQ(FileH::Dialog_Load("Load Program Banks Collection", *DOZ_FileTypes::BankCollection(), ""), std::nullopt);
    EXPECT_EQ(FileH::Dialog_Save("Save Program Banks Collection", *DOZ_FileTypes::BankCollection(), " My/Set: v1.2 "),
        std::nullopt);
    const auto chosen = FileH::Dialog_Load("Load Program Banks Collection", *DOZ_FileTypes::BankCollection(), "");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(Migration_Module::GetFolderPath(chosen), folder.filePath("x.qvm5_bankcol"));

    ASSERT_EQ(prompts.shown().size(), 3u);
    const FileDialogRequest& save = prompts.shown()[1].file;
    EXPECT_EQ(save.title, "Save Program Banks Collection");
    EXPECT_EQ(save.filter, "Vovaze AS Bank Collection (*.qvm5_bankcol)");
    // The suggested name " My/Set: v1.2 " has its slash, colon and dot turned into blanks and its
    // ends trimmed. That gives "My Set  v1 2", where the colon's blank sits next to the existing
    // one.
    EXPECT_EQ(save.suggestedName, "My Set  v1 2");
    EXPECT_EQ(save.defaultSuffix, "qvm5_bankcol");
}

} // namespace
