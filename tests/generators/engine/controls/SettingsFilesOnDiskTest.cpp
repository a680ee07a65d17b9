#include "FileModeOverride.h"
#include "TempPreferencesFolder.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/controls/GeneratorEngineSetup.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(SettingsFilesOnDisk, RoundTripThroughThePreferencesFolder)
{
    TempPreferencesFolder folder;
    GeneratorEngineSetup::connect();

    GeneratParClass fresh;
    EXPECT_FALSE(fresh.File_Load_Instance(77)); // first run: no file, no folder

    GeneratParClass engine;
    engine.set_ParFilter(107, true);
    engine.set_ButFilter(100, true);
    engine.GF_PADSET[99] = 42;
    ASSERT_TRUE(engine.File_Save_Instance(77).ok);
    const QByteArray written = folder.contentOf(QStringLiteral("soundGen.prfn"));
    ASSERT_EQ(written.size(), 2100);
    EXPECT_EQ(written[107], 1);
    EXPECT_EQ(written[1100], 1);
    EXPECT_EQ(written[2099], 42);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("soundMorph.prfn"))));

    GeneratParClass loaded;
    ASSERT_TRUE(loaded.File_Load_Instance(77));
    EXPECT_EQ(loaded.GF_FILTER, engine.GF_FILTER);
    EXPECT_EQ(loaded.GF_BUTSET, engine.GF_BUTSET);
    EXPECT_EQ(loaded.GF_PADSET, engine.GF_PADSET);
}

TEST(SettingsFilesOnDisk, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    TempPreferencesFolder folder;
    GeneratorEngineSetup::connect();
    folder.put(QStringLiteral("soundMorph.prfn"), QByteArray(2100, '\1'));
    // The folder refuses new files, so the temporary file cannot be made.
    ASSERT_TRUE(FileModeOverride::dropForThisProcess());
    ASSERT_TRUE(QFile::setPermissions(folder.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const GeneratorEngineLink::WriteResult result = GeneratParClass().File_Save_Instance(88);
    QFile::setPermissions(folder.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(folder.contentOf(QStringLiteral("soundMorph.prfn")), QByteArray(2100, '\1'));
}

} // namespace
