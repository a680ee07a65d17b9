/*
 * Tests the preferences folder layer: Folder_Module's paths and load and save, PreferencesFolder's
 * atomic save, streamed save and keeping a damaged store aside, and WholeFile's reads, writes and
 * piece-by-piece sources. Each test runs in a redirected root made by TempPreferencesFolder.
 * Failures are forced by file size limits, by folders standing where files should be, or by
 * FailingReads and FailingWrites, which make matching paths fail with a given reason while they
 * live. A failed save must leave the old file byte for byte, nothing beside it, and a reason.
 */
#include "FailingReads.h"
#include "FailingWrites.h"
#include "TempPreferencesFolder.h"
#include "platform/Folder_Module.h"
#include "platform/PreferencesFolder.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class FoldersAndFiles : public testing::Test {
protected:
    // Made anew for each test, so every test starts from its own empty root.
    TempPreferencesFolder prefs;
};

QStringList filesIn(const QString& folder)
{
    // Hidden files are listed too, so a leftover temporary whose name starts with a dot would be
    // caught.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST_F(FoldersAndFiles, TheEditorsFolderIsQVM5EditorInsideTheConfigFolderAndPathsEndWithTheSeparator)
{
    EXPECT_EQ(Folder_Module::FILE_SEP(), "/");
    EXPECT_EQ(Folder_Module::app_Pref_Path(), prefs.root() + "/");
    EXPECT_EQ(Folder_Module::PREFER_FOLDER(), prefs.root() + "/QVM5 Editor/");
    // The program's own folder is only ever read: its path keeps the last
    // separator, and a bare file name has no folder.
    EXPECT_EQ(Folder_Module::app_App_Path("/opt/x/bin/qvm"), "/opt/x/bin/");
    EXPECT_EQ(Folder_Module::app_App_Path("/a/b/prog"), "/a/b/");
    EXPECT_EQ(Folder_Module::app_App_Path("/prog"), "/");
    // A path with no separator has no folder and gives an empty string, as does an empty path.
    EXPECT_EQ(Folder_Module::app_App_Path("prog"), "");
    EXPECT_EQ(Folder_Module::app_App_Path(""), "");

    // redirectRoot returns the previous root, and an empty argument brings back the real config
    // location, which is then undone at once.
    const QString redirected = PreferencesFolder::redirectRoot({});
    EXPECT_EQ(redirected, prefs.root());
    EXPECT_EQ(PreferencesFolder::path(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QVM5 Editor");
    PreferencesFolder::redirectRoot(redirected);
}

TEST_F(FoldersAndFiles, SaveCreatesTheFolderAndLoadReadsBackExactlyTheBytes)
{
    EXPECT_FALSE(QDir(prefs.folder()).exists());
    // The length 29 is given explicitly so the zero byte and the bytes above 0x7F stay in the
    // array.
    const QByteArray store("Zizud12 Libr>\x00\xff\x80<Zizud12 Libr", 29);
    EXPECT_TRUE(Folder_Module::Save_PREFER("vovazeas1lib.ini", store));
    EXPECT_EQ(Folder_Module::Load_PREFER("vovazeas1lib.ini"), store);

    // A shorter content leaves nothing of the old file's tail.
    EXPECT_TRUE(Folder_Module::Save_PREFER("vovazeas1lib.ini", "abc"));
    EXPECT_EQ(prefs.contentOf("vovazeas1lib.ini"), "abc");
    // An empty content still leaves the file in place, with size 0.
    EXPECT_TRUE(Folder_Module::Save_PREFER("vovazeas1lib.ini", {}));
    EXPECT_TRUE(QFile::exists(prefs.filePath("vovazeas1lib.ini")));
    EXPECT_EQ(QFile(prefs.filePath("vovazeas1lib.ini")).size(), 0);
    // Only the target file remains, with no temporary left from the three saves.
    EXPECT_EQ(filesIn(prefs.folder()), QStringList({ "vovazeas1lib.ini" }));
}

TEST_F(FoldersAndFiles, AMissingEmptyOrUnreadableFileLoadsAsEmpty)
{
    EXPECT_EQ(Folder_Module::Load_PREFER("qvm5_user.dat"), QByteArray());
    prefs.put("qvm5_user.dat", {});
    EXPECT_EQ(Folder_Module::Load_PREFER("qvm5_user.dat"), QByteArray());
    // tryRead gives an empty array for an empty file, not nullopt.
    EXPECT_EQ(WholeFile::tryRead(prefs.filePath("qvm5_user.dat")), QByteArray());

    // A folder where the file should be cannot be read, even by root; only
    // tryRead tells that apart from a missing file.
    ASSERT_TRUE(QDir().mkpath(prefs.filePath("qvm5_factory.dat")));
    EXPECT_EQ(Folder_Module::Load_PREFER("qvm5_factory.dat"), QByteArray());
    // A folder in the file's place counts as a failure and gives nullopt, while a missing file
    // reads as empty.
    EXPECT_EQ(WholeFile::tryRead(prefs.filePath("qvm5_factory.dat")), std::nullopt);
    EXPECT_EQ(WholeFile::tryRead(prefs.filePath("missing.dat")), QByteArray());
}

TEST_F(FoldersAndFiles, AFileThatCannotBeReadSaysWhyForEveryUser)
{
    prefs.put("di1arplib.ini", "templates");
    ASSERT_TRUE(QDir().mkpath(prefs.filePath("di1seqlib.ini")));
    // Only paths ending in di1arplib.ini fail, with this reason, while locked lives.
    const FailingReads locked(QStringLiteral("Permission denied"),
        [](const QString& path) { return path.endsWith(QLatin1String("di1arplib.ini")); });

    struct Case {
        const char* name;
        std::optional<QString> why;
    };
    const Case cases[] = {
        { "di1arplib.ini", QStringLiteral("Permission denied") },
        { "di1seqlib.ini", QStringLiteral("it is a folder, not a file") },
        { "missing.ini", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = prefs.filePath(QLatin1String(c.name));
        // A reason is given only for a path that exists but cannot be read, so a missing file has
        // none.
        EXPECT_EQ(WholeFile::whyUnreadable(path), c.why);
        QString why;
        const std::optional<QByteArray> whole = WholeFile::tryRead(path, &why);
        const std::optional<QByteArray> first = WholeFile::tryReadFirst(path, 4);
        EXPECT_EQ(whole.has_value(), !c.why);
        EXPECT_EQ(first.has_value(), !c.why);
        // When there is no reason, why stays empty.
        EXPECT_EQ(why, c.why.value_or(QString()));
    }
    EXPECT_EQ(WholeFile::tryReadFirst(prefs.filePath("missing.ini"), 4), QByteArray());
    prefs.put("di1fltlib.ini", "templates");
    EXPECT_EQ(WholeFile::tryReadFirst(prefs.filePath("di1fltlib.ini"), 4), QByteArray("temp"));
    // Asking for more bytes than the file holds gives the whole file, not a failure.
    EXPECT_EQ(WholeFile::tryReadFirst(prefs.filePath("di1fltlib.ini"), 400), QByteArray("templates"));
}

TEST_F(FoldersAndFiles, AWriteThatFailsHalfwayLeavesTheOldFileByteForByteAndSaysWhy)
{
    const QByteArray old("old library store\x00\x01", 19);
    prefs.put("vovazeas1lib.ini", old);

    // A file size limit makes the write fail after part of it reached the
    // disk, which no permission check can fake when tests run as root. A
    // small write fails only when the buffered bytes are flushed at the end.
    const struct {
        qsizetype size;
        rlim_t limit;
    } cases[] = { { 256 * 1024, 64 * 1024 }, { 40, 2 } };
    // The first case fails partway through the data and the second only at the final flush, and
    // both must leave the old file.
    for (const auto& c : cases) {
        const QByteArray content(c.size, 'x');
        rlimit saved {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // SIGXFSZ is ignored while the limit holds, so going past it makes the write fail with an
        // error instead of ending the process, and both the limit and the handler are restored
        // right after the saves.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = c.limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        // Both the PreferencesFolder call and the Folder_Module wrapper are tried under the same
        // limit.
        const FileWriteResult result = PreferencesFolder::save("vovazeas1lib.ini", content);
        const bool saved_ = Folder_Module::Save_PREFER("vovazeas1lib.ini", content);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_FALSE(result.ok) << c.size;
        EXPECT_FALSE(result.error.isEmpty()) << c.size;
        // The reason must be a real one, not a generic unknown error.
        EXPECT_NE(result.error, QStringLiteral("Unknown error")) << c.size;
        EXPECT_FALSE(saved_) << c.size;
        EXPECT_EQ(prefs.contentOf("vovazeas1lib.ini"), old) << c.size;
        // Nothing half-written is left beside it.
        EXPECT_EQ(filesIn(prefs.folder()), QStringList({ "vovazeas1lib.ini" })) << c.size;
    }
}

TEST_F(FoldersAndFiles, AWriteMadeToFailKeepsTheOldFileLeavesNoTemporaryAndGivesTheReason)
{
    const QByteArray old("old store");
    prefs.put("di1fltlib.ini", old);
    {
        const FailingWrites full(QStringLiteral("No space left on device"),
            [](const QString& path) { return path.endsWith(QLatin1String("di1fltlib.ini")); });
        const FileWriteResult failed = PreferencesFolder::save("di1fltlib.ini", "new store");
        EXPECT_FALSE(failed.ok);
        // The reason is exactly the one given to FailingWrites.
        EXPECT_EQ(failed.error, QStringLiteral("No space left on device"));
        // Only the paths it names fail.
        EXPECT_TRUE(PreferencesFolder::save("di1arplib.ini", "other").ok);
    }
    EXPECT_EQ(prefs.contentOf("di1fltlib.ini"), old);
    EXPECT_EQ(filesIn(prefs.folder()), QStringList({ "di1arplib.ini", "di1fltlib.ini" }));
    // Once it is gone, writes reach the disk again.
    EXPECT_TRUE(PreferencesFolder::save("di1fltlib.ini", "new store").ok);
    EXPECT_EQ(prefs.contentOf("di1fltlib.ini"), QByteArray("new store"));
}

TEST_F(FoldersAndFiles, AFolderThatCannotBeCreatedFailsTheSaveWithItsReason)
{
    // The root is a plain file, so no folder can be made inside it, not even
    // by root.
    QFile blocker(prefs.root() + "/not-a-folder");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The root is now a plain file, so the editor's folder cannot be made inside it.
    PreferencesFolder::redirectRoot(blocker.fileName());

    const FileWriteResult result = PreferencesFolder::save("di1fltlib.ini", "templates");
    EXPECT_FALSE(result);
    // The reason names the folder that could not be made.
    EXPECT_TRUE(result.error.contains("QVM5 Editor")) << result.error.toStdString();
    EXPECT_FALSE(Folder_Module::Save_PREFER("di1fltlib.ini", "templates"));

    // A write into a missing folder says why too.
    const FileWriteResult direct = WholeFile::write(prefs.root() + "/no/such/folder/x.dat", "x");
    EXPECT_FALSE(direct);
    EXPECT_FALSE(direct.error.isEmpty());
}

TEST_F(FoldersAndFiles, ADamagedStoreIsMovedAsideAsBadReplacingAnOlderBad)
{
    const QByteArray damaged("Zizud12 Libr>\x01\x02 truncated", 26);
    prefs.put("vovazeas1lib.ini", damaged);
    // The older .bad is longer, so an overwrite that left part of its tail would fail the content
    // check.
    prefs.put("vovazeas1lib.ini.bad", "an older damaged store that was longer than this one");

    const FileWriteResult result = PreferencesFolder::keepAsideAsBad("vovazeas1lib.ini");

    EXPECT_TRUE(result) << result.error.toStdString();
    EXPECT_EQ(prefs.contentOf("vovazeas1lib.ini.bad"), damaged);
    // The damaged store no longer sits under its own name, and only the .bad remains.
    EXPECT_EQ(filesIn(prefs.folder()), QStringList({ "vovazeas1lib.ini.bad" }));
    // keptAsidePlace names the .bad file and its folder, in native separators.
    EXPECT_EQ(PreferencesFolder::keptAsidePlace("vovazeas1lib.ini"),
        "\"vovazeas1lib.ini.bad\" in \"" + QDir::toNativeSeparators(prefs.folder()) + "\"");

    // Nothing to keep: no .bad appears.
    EXPECT_FALSE(PreferencesFolder::keepAsideAsBad("dov5phantombanks.dat"));
    EXPECT_FALSE(QFile::exists(prefs.filePath("dov5phantombanks.dat.bad")));
}

TEST_F(FoldersAndFiles, AHugeDamagedStoreIsRenamedNotCopied)
{
    // 200 MB with no byte written: a copy would fill those blocks.
    constexpr qint64 kSize = 200LL * 1024 * 1024;
    {
        ASSERT_TRUE(PreferencesFolder::ensureExists());
        QFile huge(prefs.filePath("di1fltlib.ini"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // resize sets the size without writing any data blocks.
        ASSERT_TRUE(huge.resize(kSize));
    }
    struct stat before { };
    ASSERT_EQ(::stat(QFile::encodeName(prefs.filePath("di1fltlib.ini")).constData(), &before), 0);

    ASSERT_TRUE(PreferencesFolder::keepAsideAsBad("di1fltlib.ini"));

    struct stat after { };
    ASSERT_EQ(::stat(QFile::encodeName(prefs.filePath("di1fltlib.ini.bad")).constData(), &after), 0);
    // The same inode and block count show the file was renamed, since a copy would get a new inode
    // and fill its blocks.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, kSize);
    EXPECT_EQ(after.st_blocks, before.st_blocks);
    EXPECT_EQ(filesIn(prefs.folder()), QStringList({ "di1fltlib.ini.bad" }));
}

TEST_F(FoldersAndFiles, AStoreThatCannotBeReadOrMovedStaysWhereItIs)
{
    prefs.put("di1arplib.ini", "unreadable");
    prefs.put("di1seqlib.ini", "damaged");
    ASSERT_TRUE(QDir().mkpath(prefs.filePath("dov5phantombanks.dat")));
    const FailingReads locked(QStringLiteral("Permission denied"),
        [](const QString& path) { return path.endsWith(QLatin1String("di1arplib.ini")); });
    // Writes naming di1seqlib.ini.bad fail, so that store can be read but cannot be kept aside.
    const FailingWrites full(QStringLiteral("No space left on device"),
        [](const QString& path) { return path.endsWith(QLatin1String("di1seqlib.ini.bad")); });

    struct Case {
        const char* name;
        QString reason;
    };
    // A read failure is reported as "it cannot be read:" followed by its reason, while a write
    // failure gives the bare reason.
    const Case cases[] = {
        { "di1arplib.ini", QStringLiteral("it cannot be read: Permission denied") },
        { "dov5phantombanks.dat", QStringLiteral("it cannot be read: it is a folder, not a file") },
        { "di1seqlib.ini", QStringLiteral("No space left on device") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileWriteResult result = PreferencesFolder::keepAsideAsBad(QLatin1String(c.name));
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, c.reason);
        // After each failure the store is still in place and no .bad was made.
        EXPECT_TRUE(QFileInfo::exists(prefs.filePath(QLatin1String(c.name))));
        EXPECT_FALSE(QFileInfo::exists(prefs.filePath(QLatin1String(c.name) + ".bad")));
    }
    EXPECT_EQ(prefs.contentOf("di1seqlib.ini"), "damaged");
}

namespace {

// Hands out `pieces` pieces of `size` bytes, each of one letter in turn,
// and counts how many the sink took.
struct Pieces {
    // pieces and size come first so that brace initialisation such as {300, 1000} sets them, and
    // taken counts the pieces the sink accepted.
    int pieces = 0;
    int size = 0;
    int taken = 0;
    // When set, every piece is handed over but the call still returns false, like a writer that
    // fails at the end.
    bool giveUpAfter = false;

    bool operator()(const ByteSink& sink)
    {
        for (int i = 0; i < pieces; ++i) {
            // Piece i holds size bytes of 'a' + i mod 26, so pieces out of order would change the
            // content.
            const std::string piece(static_cast<std::size_t>(size), static_cast<char>('a' + i % 26));
            // A false answer stops the writer at once, and the refused piece is not counted as
            // taken.
            if (!sink(piece))
                return false;
            ++taken;
        }
        return !giveUpAfter;
    }
    // Builds the bytes that a complete, in-order write must leave, in the same way as operator().
    QByteArray whole() const
    {
        QByteArray all;
        for (int i = 0; i < pieces; ++i)
            all += QByteArray(size, static_cast<char>('a' + i % 26));
        return all;
    }
};

} // namespace

// The streamed write is the same atomic write: the pieces in order, and on
// any failure the old file whole, nothing left beside it, and the reason.
TEST_F(FoldersAndFiles, AStreamedWriteWritesThePiecesInOrderOrLeavesTheOldFile)
{
    const QByteArray old("old library store");
    prefs.put("vovazeas1lib.ini", old);

    Pieces many { 300, 1000 };
    // std::ref hands over the Pieces object itself, so its taken count can be read after the save.
    ASSERT_TRUE(PreferencesFolder::save("vovazeas1lib.ini", std::ref(many)).ok);
    // 300 pieces of 1000 bytes make 300000 bytes in all.
    EXPECT_EQ(prefs.contentOf("vovazeas1lib.ini"), many.whole());
    prefs.put("vovazeas1lib.ini", old);

    {
        // The disk fills after 64 KiB: the writer is told and stops.
        rlimit saved {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = 64 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        Pieces full { 300, 1000 };
        const FileWriteResult result = PreferencesFolder::save("vovazeas1lib.ini", std::ref(full));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        // The limit is far below 300000 bytes, so a refusal must come, and the writer must stop,
        // before all 300 pieces are taken.
        EXPECT_LT(full.taken, 300) << "the writer went on after a piece was refused";
    }
    Pieces givesUp { 3, 10, 0, true };
    // All three pieces are taken, but the writer returns false, so the save fails and gives a
    // reason.
    const FileWriteResult unfinished = PreferencesFolder::save("vovazeas1lib.ini", std::ref(givesUp));
    EXPECT_FALSE(unfinished.ok);
    EXPECT_FALSE(unfinished.error.isEmpty());
    {
        // Made with no arguments, it still fails this save, with the reason checked below.
        const FailingWrites fullDisk;
        Pieces never { 3, 10 };
        const FileWriteResult refused = PreferencesFolder::save("vovazeas1lib.ini", std::ref(never));
        EXPECT_EQ(refused.error, QStringLiteral("No space left on device"));
        // No piece is taken, so the failure comes before the writer is called.
        EXPECT_EQ(never.taken, 0);
    }
    // The three failed saves since the last put leave the old content and no other file.
    EXPECT_EQ(prefs.contentOf("vovazeas1lib.ini"), old);
    EXPECT_EQ(filesIn(prefs.folder()), QStringList({ "vovazeas1lib.ini" }));
}

TEST_F(FoldersAndFiles, AFileReadPieceByPieceGivesItsBytesAtAnyOffsetAndFailsWhenCutShort)
{
    prefs.put("store.dat", "0123456789abcdef");
    std::unique_ptr<ByteSource> source = WholeFile::openSource(prefs.filePath("store.dat"));
    ASSERT_TRUE(source);
    // size is the file's length in bytes, 16.
    EXPECT_EQ(source->size(), 16u);
    char scratch[16];
    // read takes an offset, a length and a buffer, and offsets may be read in any order.
    EXPECT_EQ(source->read(10, 6, scratch), std::string_view("abcdef"));
    EXPECT_EQ(source->read(0, 3, scratch), std::string_view("012"));
    // 12 plus 5 runs one byte past the 16, so the whole read fails rather than giving the 4 bytes
    // that are there.
    EXPECT_EQ(source->read(12, 5, scratch), std::nullopt) << "past the end";

    // Cut short after it was opened: what is no longer there fails.
    prefs.put("store.dat", "0123");
    // The source sees the file as it is now, and offset 2 plus 6 passes the 4 bytes that remain.
    EXPECT_EQ(source->read(2, 6, scratch), std::nullopt);

    const std::unique_ptr<ByteSource> missing = WholeFile::openSource(prefs.filePath("missing.dat"));
    ASSERT_TRUE(missing);
    // A missing file opens as an empty source of size 0, not as a failure.
    EXPECT_EQ(missing->size(), 0u);
    ASSERT_TRUE(QDir().mkpath(prefs.filePath("folder.dat")));
    EXPECT_FALSE(WholeFile::openSource(prefs.filePath("folder.dat")));
    const FailingReads unreadable;
    QString why;
    // Under FailingReads the open fails, and the reason comes back through why.
    EXPECT_FALSE(WholeFile::openSource(prefs.filePath("store.dat"), &why));
    EXPECT_EQ(why, QStringLiteral("Permission denied"));
}
