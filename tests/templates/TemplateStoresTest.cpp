/*
 * Tests how each template family's store file is read when that family's window is first made, and
 * how it is written whole at quit. The fixture's folder holds the stores. The container helper
 * builds the expected bytes as the start marker, the raw images and the end marker, so each size
 * is 26 marker bytes plus 1024 per template. Short, damaged, unreadable and unwritable stores are
 * set up with the helper guards. ScriptedPrompts is told, in order, which questions and messages
 * must appear. A single message at quit names every store that was left as it was.
 */
#include "FailingReads.h"
#include "FailingWrites.h"
#include "FileModeOverride.h"
#include "TemplateWindowFixture.h"

#include "base/Migration_Module.h"
#include "sysex/Seq_Module.h"
#include "templates/TemplateGridCont.h"
#include "templates/TemplateWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Family = TemplateFamilyTable::Family;

// Answers yes to the quit question and expects QuitApp to return false. Tests that also expect a
// save report queue that report themselves instead of using this helper.
void quit(ScriptedPrompts& prompts)
{
    prompts.expectYesNo(true, Migration_Module::kQuitQuestion);
    EXPECT_FALSE(Migration_Module::QuitApp());
}

} // namespace

TEST_F(TemplateWindowTest, TheStoreIsReadOnceWhenTheWindowIsCreatedAndWrittenAtQuit)
{
    const std::vector<Image> stored = { templateImage(1, "One"), templateImage(2, "Two"), templateImage(3, "Three") };
    folder.put(storeOf(Family::Arpeggiator), container(Family::Arpeggiator, stored));
    // The filter store is put in the folder, but its window is never opened, so it must come back
    // byte for byte after quit.
    const QByteArray filterStore = container(Family::Filter, { templateImage(4, "Never Read") });
    folder.put(storeOf(Family::Filter), filterStore);
    // At start-up nothing is read.
    EXPECT_EQ(Seq_Module::ARP_COL_count, 0);

    // Showing the window makes it and reads the arpeggiator store, so the collection holds the
    // three stored images in their stored order.
    TemplateWindow& w = TemplateWindows::show(Family::Arpeggiator);
    EXPECT_EQ(imagesIn(Family::Arpeggiator), stored);
    EXPECT_TRUE(w.Grid()->isVisible());
    EXPECT_EQ(w.Grid()->model().Rows, 3);
    w.close();
    // Showing the window again after a close must not read the store a second time, and the count
    // is still three.
    TemplateWindows::show(Family::Arpeggiator);
    EXPECT_EQ(Seq_Module::ARP_COL_count, 3);

    // Changed in the run, written whole at quit.
    w.Grid()->ListIndex(1);
    // Row 1 is selected, and edit choice 3 then takes that template out. The expected store,
    // holding only stored[0] and stored[2], shows this.
    w.EditChoice(3);
    quit(*prompts);
    EXPECT_EQ(folder.contentOf(storeOf(Family::Arpeggiator)), container(Family::Arpeggiator, { stored[0], stored[2] }));
    // Two 1024-byte images plus 26 marker bytes give 2074.
    EXPECT_EQ(folder.contentOf(storeOf(Family::Arpeggiator)).size(), 2074);
    // A window never opened leaves its store as it was; none is made for
    // the third.
    EXPECT_EQ(folder.contentOf(storeOf(Family::Filter)), filterStore);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(storeOf(Family::Sequencer))));
    // The close that follows at quit only closes.
    EXPECT_TRUE(w.close());
}

// Two windows are made with no store in the folder. At quit each made window writes its list, and
// the family whose window was never made gets no file.
TEST_F(TemplateWindowTest, ThreeTemplatesMakeAStoreOf3098BytesAndAnEmptyOneTheMarkersAlone)
{
    for (unsigned k = 1; k <= 3; ++k)
        Seq_Module::ArpTemp_Add(templateImage(k, "Arp"));
    window(Family::Arpeggiator);
    window(Family::Sequencer);
    quit(*prompts);
    // Three templates give 3 × 1024 + 26 = 3098 bytes. The sequencer list is empty, so its store
    // is only its two markers.
    EXPECT_EQ(folder.contentOf(storeOf(Family::Arpeggiator)).size(), 3098);
    EXPECT_EQ(folder.contentOf(storeOf(Family::Sequencer)), "Vov2SeqTempl><Vov2SeqTempl");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(storeOf(Family::Filter))));
}

TEST_F(TemplateWindowTest, ShortStoresAreIgnoredAndUnreadableOnesKeptAsideOnce)
{
    // Each case gives a store's content, how many templates must load, and whether the store must
    // be kept aside as .bad with the damaged-store message.
    struct Case {
        Family family;
        QByteArray content;
        int loaded;
        bool damaged;
    };
    const QByteArray one = container(Family::Filter, { templateImage(1, "One") });
    // The 99- and 100-byte cases mark the boundary: 99 bytes are ignored without a message, while
    // 100 unreadable bytes count as damaged. Filter markers around 500 filler bytes load nothing
    // and raise no message. An arpeggiator container in the filter store is damaged.
    const Case cases[] = {
        { Family::Filter, QByteArray(99, 'x'), 0, false },
        { Family::Filter, "Vov2FltTempl>" + QByteArray(500, 'a') + "<Vov2FltTempl", 0, false },
        { Family::Filter, one, 1, false },
        { Family::Filter, QByteArray(100, 'x'), 0, true },
        { Family::Filter, container(Family::Arpeggiator, { templateImage(1, "Arp") }), 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.left(20).toStdString());
        // Windows and the filter collection are reset on each pass, so the store is read again for
        // every case.
        TemplateWindows::discardAll();
        Seq_Module::clearTemplates(c.family);
        const QString store = storeOf(c.family);
        folder.put(store, c.content);
        // The older .bad shows whether the store was kept aside. It is replaced only in the
        // damaged cases and otherwise still reads "older".
        folder.put(store + ".bad", "older");
        if (c.damaged) {
            prompts->expectMessage("The template store \"di1fltlib.ini\" is damaged, and no template could be read "
                                   "from it. It was kept as \"di1fltlib.ini.bad\" in \""
                + QDir::toNativeSeparators(folder.folder()) + "\"; the list starts empty.");
        }
        TemplateWindow& w = window(c.family);
        EXPECT_EQ(Seq_Module::FLT_COL_count, c.loaded);
        // The list is hidden exactly when nothing loaded.
        EXPECT_EQ(w.Grid()->isHidden(), c.loaded == 0);
        EXPECT_EQ(folder.contentOf(store + ".bad"), c.damaged ? c.content : QByteArray("older"));
        EXPECT_TRUE(prompts->allShown());
    }
}

TEST_F(TemplateWindowTest, AFailedStoreWriteKeepsTheOldStoreAndJoinsTheQuitReport)
{
    const QByteArray old = container(Family::Filter, { templateImage(1, "Old") });
    folder.put(storeOf(Family::Filter), old);
    // Add changes the list, so only the unchanged store at the end proves that no write landed.
    window(Family::Filter).Add();
    ASSERT_TRUE(FileModeOverride::dropForThisProcess());
    // With only read and execute left for the owner, nothing can be created or renamed in the
    // folder, so the store write at quit fails.
    ASSERT_TRUE(QFile::setPermissions(folder.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    prompts->expectYesNo(true, Migration_Module::kQuitQuestion);
    prompts->expectMessage();
    EXPECT_FALSE(Migration_Module::QuitApp());
    // Exactly two prompts appear: the quit question, then the save report, whose start is checked
    // because only that part is fixed here.
    ASSERT_EQ(prompts->shown().size(), 2u);
    EXPECT_TRUE(prompts->shown()[1].text.startsWith("\"di1fltlib.ini\" could not be saved: "))
        << prompts->shown()[1].text.toStdString();
    // Write permission is given back before the store is read for the comparison.
    ASSERT_TRUE(QFile::setPermissions(
        folder.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(folder.contentOf(storeOf(Family::Filter)), old);
}

TEST_F(TemplateWindowTest, AStoreThatCannotBeOpenedIsNamedWithTheReasonWhenReadAndNotWrittenOverAtQuit)
{
    // A folder in the store's place, and a file without read permission.
    ASSERT_TRUE(QDir().mkpath(folder.filePath(storeOf(Family::Filter))));
    const QByteArray arpStore = container(Family::Arpeggiator, { templateImage(1, "Unreadable") });
    folder.put(storeOf(Family::Arpeggiator), arpStore);
    // While locked lives, which is the whole test, every read of a path ending in the arpeggiator
    // store's name fails with the given reason.
    const FailingReads locked(QStringLiteral("Permission denied"),
        [](const QString& path) { return path.endsWith(QLatin1String("di1arplib.ini")); });

    struct Case {
        Family family;
        const char* reason;
    };
    for (const Case& c :
        { Case { Family::Filter, "it is a folder, not a file" }, Case { Family::Arpeggiator, "Permission denied" } }) {
        const QString store = storeOf(c.family);
        prompts->expectMessage("The template store \"" + store + "\" could not be read (" + c.reason
            + "). The list starts empty; the store will not be replaced when the editor quits.");
        window(c.family).Add();
        EXPECT_TRUE(prompts->allShown());
    }
    EXPECT_EQ(Seq_Module::FLT_COL_count, 1);
    EXPECT_EQ(Seq_Module::ARP_COL_count, 1);

    prompts->expectYesNo(true, Migration_Module::kQuitQuestion);
    // Both stores are named in one report, one line each, and neither is written over.
    prompts->expectMessage("\"di1fltlib.ini\" could not be saved: It could not be read when its window opened (it is "
                           "a folder, not a file), so it was left as it is.\n"
                           "\"di1arplib.ini\" could not be saved: It could not be read when its window opened "
                           "(Permission denied), so it was left as it is.");
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(prompts->allShown());
    EXPECT_EQ(folder.contentOf(storeOf(Family::Arpeggiator)), arpStore);
    // The folder standing in the filter store's place is still a folder.
    EXPECT_TRUE(QFileInfo(folder.filePath(storeOf(Family::Filter))).isDir());
}

TEST_F(TemplateWindowTest, ADamagedStoreThatCannotBeKeptAsideIsLeftAsItIs)
{
    const QByteArray damaged = QByteArray(200, 'x');
    folder.put(storeOf(Family::Sequencer), damaged);
    {
        // Writes fail with "No space left on device" only inside this block, so keeping the
        // damaged store aside fails while the window is made.
        const FailingWrites full;
        prompts->expectMessage("The template store \"di1seqlib.ini\" is damaged, and no template could be read "
                               "from it. It could not be kept aside (No space left on device), so it will not be "
                               "replaced when the editor quits; the list starts empty.");
        window(Family::Sequencer).Add();
    }
    prompts->expectYesNo(true, Migration_Module::kQuitQuestion);
    prompts->expectMessage("\"di1seqlib.ini\" could not be saved: It was damaged and could not be kept aside, so it "
                           "was left as it is.");
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(prompts->allShown());
    // The damaged bytes survive quit, and no .bad file was made.
    EXPECT_EQ(folder.contentOf(storeOf(Family::Sequencer)), damaged);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(storeOf(Family::Sequencer) + ".bad")));
}

TEST_F(TemplateWindowTest, AHugeDamagedStoreIsRenamedAsideNotCopied)
{
    // 200 MB of which no byte was ever written: a copy would fill them all.
    constexpr qint64 kSize = 200LL * 1024 * 1024;
    const QString store = storeOf(Family::Filter);
    folder.put(store, {});
    // resize extends the empty file to 200 MB without writing any data.
    ASSERT_TRUE(QFile::resize(folder.filePath(store), kSize));
    // The stat buffers are zero-initialised. before records the inode and the allocated block
    // count.
    struct stat before { };
    ASSERT_EQ(::stat(QFile::encodeName(folder.filePath(store)).constData(), &before), 0);

    prompts->expectMessage();
    window(Family::Filter);
    EXPECT_TRUE(prompts->allShown());
    struct stat after { };
    ASSERT_EQ(::stat(QFile::encodeName(folder.filePath(store + ".bad")).constData(), &after), 0);
    // The same inode and the same block count mean the file was renamed, not copied. A copy would
    // have a new inode.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_blocks, before.st_blocks);
    EXPECT_EQ(after.st_size, kSize);

    // Its place is taken by the list as it is at quit.
    quit(*prompts);
    // The list stayed empty, so quit writes only the 26 marker bytes in the store's place.
    EXPECT_EQ(folder.contentOf(store), "Vov2FltTempl><Vov2FltTempl");
}
