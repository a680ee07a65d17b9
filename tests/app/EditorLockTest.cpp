// One editor to a settings folder: a second is told and takes nothing, and
// the lock of an editor that was killed does not stop the next start.
#include "app/EditorLock.h"
#include "ErrorLineCapture.h"
#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "platform/PreferencesFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 30000;

class EditorLockTest : public ::testing::Test {
protected:
    // Another editor, holding the lock of the settings folder under `root`
    // until it is told to quit (its input closes) or is killed.
    static bool startEditorHolding(QProcess& editor, const QString& root)
    {
        editor.start(QStringLiteral(AS1_EDITOR_LOCK_HOLDER), { root });
        return editor.waitForStarted(kWaitMs) && editor.waitForReadyRead(kWaitMs)
            && editor.readLine().trimmed() == "held";
    }

    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
};

TEST_F(EditorLockTest, ASecondEditorIsToldTheFirstIsRunningAndTakesNothing)
{
    QProcess first;
    ASSERT_TRUE(startEditorHolding(first, folder.root()));

    prompts.expectMessage(QString::fromLatin1(EditorLock::kAlreadyRunning));
    EditorLock second;
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(prompts.allShown());
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(filesIn(folder.folder()), QStringList { EditorLock::kFileName }) << "the first editor's lock alone";
    EXPECT_EQ(first.state(), QProcess::Running);

    // Once the first has quit, the next editor starts.
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(kWaitMs));
    EditorLock next;
    EXPECT_TRUE(next.claim());
    EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST_F(EditorLockTest, AKilledEditorsLockDoesNotStopTheNextStart)
{
    QProcess killed;
    ASSERT_TRUE(startEditorHolding(killed, folder.root()));
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(kWaitMs));
    ASSERT_TRUE(QFile::exists(folder.filePath(QString::fromLatin1(EditorLock::kFileName))))
        << "a killed editor leaves its lock behind";

    EditorLock next;
    EXPECT_TRUE(next.claim());
    EXPECT_TRUE(prompts.shown().empty());

    // And this editor's lock holds in its turn.
    QProcess another;
    another.start(QStringLiteral(AS1_EDITOR_LOCK_HOLDER), { folder.root() });
    ASSERT_TRUE(another.waitForFinished(kWaitMs));
    EXPECT_EQ(another.exitCode(), 1) << "refused";
}

// Editors on other settings folders (each test has its own) stop nothing;
// a claim holds for the whole run, so a repeated one is no second editor.
TEST_F(EditorLockTest, EditorsOnOtherFoldersAndARepeatedClaimStopNothing)
{
    QTemporaryDir otherRoot;
    QProcess elsewhere;
    ASSERT_TRUE(startEditorHolding(elsewhere, otherRoot.path()));

    EditorLock lock;
    EXPECT_TRUE(lock.claim());
    EXPECT_TRUE(lock.claim());
    EXPECT_TRUE(prompts.shown().empty());
    elsewhere.closeWriteChannel();
    EXPECT_TRUE(elsewhere.waitForFinished(kWaitMs));
}

// A home that takes no new files stops no editor: the lock is a guard, and
// the saves report their own failures.
TEST_F(EditorLockTest, ASettingsFolderThatCannotBeMadeStopsNothing)
{
    const QString notAFolder = folder.root() + QStringLiteral("/plain-file");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString previous = PreferencesFolder::redirectRoot(notAFolder);

    ErrorLineCapture errors;
    EditorLock lock;
    EXPECT_TRUE(lock.claim());
    EXPECT_TRUE(prompts.shown().empty());
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.text().find("the lock against a second editor was not taken"), std::string::npos) << errors.text();
    PreferencesFolder::redirectRoot(previous);
}

} // namespace
