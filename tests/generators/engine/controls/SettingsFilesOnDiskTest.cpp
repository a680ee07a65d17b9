/*
 * Checks how GeneratParClass saves and loads its settings file in a temporary preferences folder:
 * instance 77 uses soundGen.prfn and 88 soundMorph.prfn. The file is 2100 bytes, the GF_FILTER
 * bytes first, GF_BUTSET from offset 1000 and GF_PADSET from offset 2000. A file of another size
 * is read as far as it goes but moved aside with one message, and a file that could not be read at
 * startup is not overwritten.
 */
#include "FailingReads.h"
#include "FileModeOverride.h"
#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/controls/GeneratorEngineSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(SettingsFilesOnDisk, RoundTripThroughThePreferencesFolder)
{
    TempPreferencesFolder folder;
    GeneratorEngineSetup::connect();

    GeneratParClass fresh;
    // With no file yet, loading fails and the defaults stay.
    EXPECT_FALSE(fresh.File_Load_Instance(77)); // first run: no file, no folder

    GeneratParClass engine;
    engine.set_ParFilter(107, true);
    engine.set_ButFilter(100, true);
    engine.GF_PADSET[99] = 42;
    ASSERT_TRUE(engine.File_Save_Instance(77).ok);
    const QByteArray written = folder.contentOf(QStringLiteral("soundGen.prfn"));
    ASSERT_EQ(written.size(), 2100);
    // Row 107 at offset 107, lamp 100 at 1000 + 100 and pad 99 at 2000 + 99.
    EXPECT_EQ(written[107], 1);
    EXPECT_EQ(written[1100], 1);
    EXPECT_EQ(written[2099], 42);
    // Saving one instance leaves the other's file alone.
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
    // The save goes through a temporary file; when that cannot be made the old file stays byte for
    // byte and the result carries a reason.
    const GeneratorEngineHooks::WriteResult result = GeneratParClass().File_Save_Instance(88);
    QFile::setPermissions(folder.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(folder.contentOf(QStringLiteral("soundMorph.prfn")), QByteArray(2100, '\1'));
}

TEST(SettingsFilesOnDisk, AFileOfAnotherSizeIsKeptAsideWithOneMessageSayingWhatWasRead)
{
    TempPreferencesFolder folder;
    GeneratorEngineSetup::connect();
    ScriptedPrompts prompts;
    const QString name = QStringLiteral("soundGen.prfn");
    struct Case {
        qsizetype size;
        bool loads;
        const char* outcome;
    };
    // 50 bytes is too short to load and 1050 loads what it holds; 2100 and 2200 load silently; a
    // longer file is read up to the larger accepted size it exceeds, 2100 for 2150 and 2200 for
    // 3000.
    const Case cases[] = {
        { 50, false, "The page starts with its default settings." },
        { 1050, true, "The settings it holds were read; the others keep their defaults." },
        { 2150, true, "Its first 2100 bytes were read; the rest of it was not used." },
        { 3000, true, "Its first 2200 bytes were read; the rest of it was not used." },
        { 2100, true, nullptr },
        { 2200, true, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        QFile::remove(folder.filePath(name + ".bad"));
        QByteArray file(c.size, '\0');
        for (qsizetype k = 0; k < c.size; ++k)
            file[k] = static_cast<char>(k % 200 + 1);
        folder.put(name, file);
        if (c.outcome) {
            prompts.expectMessage(
                QStringLiteral("The generator settings file \"soundGen.prfn\" is damaged: it holds %1 "
                               "bytes, where the editor writes 2100. It was kept as "
                               "\"soundGen.prfn.bad\" in \"%2\". %3")
                    .arg(c.size)
                    .arg(QDir::toNativeSeparators(folder.folder()), QLatin1String(c.outcome)));
        }
        GeneratParClass engine;
        EXPECT_EQ(engine.File_Load_Instance(77), c.loads);
        EXPECT_TRUE(prompts.allShown());
        // The reading rules stay: what a file holds is taken as far as it goes.
        EXPECT_EQ(engine.GF_FILTER[0], c.loads ? 1 : 0);
        EXPECT_EQ(engine.GF_PADSET[99], c.size >= 2100 ? static_cast<std::uint8_t>(2099 % 200 + 1) : 0);
        // A damaged file is renamed whole to .bad and no longer exists under its own name; files
        // of an accepted size stay in place.
        EXPECT_EQ(folder.contentOf(name + ".bad"), c.outcome ? file : QByteArray());
        EXPECT_EQ(QFileInfo::exists(folder.filePath(name)), !c.outcome);
        // Saving afterwards writes the standard 2100 bytes whatever size was read.
        ASSERT_TRUE(engine.File_Save_Instance(77).ok);
        EXPECT_EQ(folder.contentOf(name).size(), 2100);
    }
}

TEST(SettingsFilesOnDisk, AFileThatCannotBeReadIsLeftAsItIsAndTheSaveSaysWhy)
{
    TempPreferencesFolder folder;
    GeneratorEngineSetup::connect();
    ScriptedPrompts prompts;
    const QByteArray old(2100, '\3');
    folder.put(QStringLiteral("soundMorph.prfn"), old);
    // While this lives, reads fail with permission denied.
    const FailingReads unreadable;

    GeneratParClass engine;
    EXPECT_FALSE(engine.File_Load_Instance(88));
    engine.set_ParFilter(3, true);
    // The save refuses to overwrite the unreadable file and says why; nothing is renamed and no
    // message is shown.
    const GeneratorEngineHooks::WriteResult result = engine.File_Save_Instance(88);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(
        result.error, "It could not be read when the editor started (Permission denied), so it was left as it is.");
    EXPECT_EQ(folder.contentOf(QStringLiteral("soundMorph.prfn")), old);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("soundMorph.prfn.bad"))));
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
