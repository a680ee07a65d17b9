// The window's File menu over the snapshot file and the real file dialogs'
// road (scripted answers, real files).
#include "FailingWrites.h"
#include "SnapshotTestFixture.h"
#include "base/DOZ_FileTypes.h"
#include "sysex/QSnapShots.h"
#include "undo/SNAPWindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Item indices of the File pop-up menu as the script answers it.
constexpr int kSave = 0;
constexpr int kLoad = 1;
// Each marker is 13 characters. A library file is the start marker, whole 1024-byte images, then
// the end marker.
const std::string kStart = "Zizud12 Libr>";
const std::string kEnd = "<Zizud12 Libr";

class SnapshotFileWindow : public SnapshotTest {
protected:
    // Sets up the file types before any file dialog runs.
    SnapshotFileWindow() { DOZ_FileTypes::_Initialize(); }

    // The File menu's item, then what the script expects after it.
    ScriptedPrompts& fileMenu(int item) { return prompts.expectPopUpMenu(item); }

    std::string write(const QString& name, const std::string& content) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // A file that cannot be opened fails the test but still returns its path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return path.toStdString();
    }

    static std::string image(std::int64_t index)
    {
        const TZ_program::Image& data = *QSnapShots::SnapPrg.at(static_cast<std::size_t>(index))->Data;
        return std::string(data.begin(), data.end());
    }

    static std::string readAll(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SnapshotFileWindow, SavedSnapshotsLoadBackAfterThoseAlreadyListed)
{
    addSnapshots({ "One", "Two", "Three", "Four" });
    SNAPWindow& window = openWindow();
    const QString path = dir.filePath("snaps.qvm5_lib");

    fileMenu(kSave).expectSaveFile(path);
    window.PushFile().click();
    const std::string saved = readAll(path);
    // 4122 = 13 + 4 × 1024 + 13: both markers and four whole images.
    ASSERT_EQ(saved.size(), 4122u);
    EXPECT_TRUE(saved == kStart + image(0) + image(1) + image(2) + image(3) + kEnd);

    // Item 3 empties the list. The count of five later shows it: one snapshot added after
    // clearing, plus the four loaded.
    prompts.expectPopUpMenu(3);
    window.PushFile().click();
    QSnapShots::AddSnapShot(program("Already There"));
    fileMenu(kLoad).expectOpenFile(path);
    window.PushFile().click();

    ASSERT_EQ(QSnapShots::SnapPrgCount, 5);
    // The loaded images land at indices 1 to 4, after "Already There" at 0, and match the saved
    // bytes that follow the start marker.
    EXPECT_TRUE(image(1) + image(2) + image(3) + image(4) == saved.substr(kStart.size(), 4 * 1024));
    ASSERT_EQ(window.SnGrid().rowCount(), 5);
    // The number column shows the 1-based position.
    EXPECT_EQ(window.SnGrid().item(4, 0)->text(), "5");
    EXPECT_EQ(window.SnGrid().item(4, 1)->text().trimmed(), "Four");
}

TEST_F(SnapshotFileWindow, LoadsAddOnlyWholeImagesBetweenTheMarkers)
{
    const std::string whole(1024, '\x05');
    struct Case {
        const char* what;
        std::optional<std::string> content; // none: the dialog is cancelled
        std::int64_t added;
    };
    // The 700 trailing bytes are no whole image, so three are added. The second file is 13 + 173 +
    // 13 = 199 bytes, less than one image. The third has two whole images but no start marker, so
    // nothing is added.
    const std::vector<Case> cases = {
        { "three images and 700 bytes", kStart + whole + whole + whole + std::string(700, 'x') + kEnd, 3 },
        { "199 bytes", kStart + std::string(173, 'x') + kEnd, 0 },
        { "no start marker", whole + whole + kEnd, 0 },
        { "a cancelled dialog", std::nullopt, 0 },
    };
    SNAPWindow& window = openWindow();
    int file = 0;
    for (const Case& c : cases) {
        // Store and grid are emptied before each case, so each count belongs to that case alone.
        QSnapShots::Clear();
        window.SnGrid().setRowCount(0);
        if (c.content)
            fileMenu(kLoad).expectOpenFile(
                QString::fromStdString(write(QStringLiteral("f%1.qvm5_lib").arg(file++), *c.content)));
        else
            fileMenu(kLoad).expectOpenFile(std::nullopt);
        window.PushFile().click();
        EXPECT_EQ(QSnapShots::SnapPrgCount, c.added) << c.what;
        EXPECT_EQ(window.SnGrid().rowCount(), c.added) << c.what;
    }
    // Nothing but the menus and the dialogs was shown.
    for (const auto& shown : prompts.shown())
        EXPECT_NE(shown.kind, ScriptedPrompts::Kind::Message);
}

TEST_F(SnapshotFileWindow, OnlyWholeSnapshotsAreSavedAndNoneSaysSo)
{
    SNAPWindow& window = openWindow();
    TZ_program shortOne;
    // 1000 bytes is short of a whole image, so there is nothing valid to save.
    shortOne.SetData(TZ_program::Image(1000, 0));
    QSnapShots::AddSnapShot(shortOne);
    fileMenu(kSave).expectMessage("Nothing to save.");
    window.PushFile().click();

    addSnapshots({ "Whole" });
    const QString path = dir.filePath("one.qvm5_lib");
    fileMenu(kSave).expectSaveFile(path);
    window.PushFile().click();
    // Only the whole snapshot at index 1 is written. The short one at 0 is left out.
    EXPECT_TRUE(readAll(path) == kStart + image(1) + kEnd);

    // A cancelled save writes nothing.
    const QString other = dir.filePath("other.qvm5_lib");
    fileMenu(kSave).expectSaveFile(std::nullopt);
    window.PushFile().click();
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(SnapshotFileWindow, AFailedSaveKeepsTheOldFileAndNamesItAndTheReason)
{
    addSnapshots({ "One" });
    SNAPWindow& window = openWindow();
    const std::string old = "old content";
    const QString path = QString::fromStdString(write(QStringLiteral("kept.qvm5_lib"), old));

    {
        // While `full` lives, writes fail in the way the reason checked below expects. The block
        // ends it before the file is read back.
        const FailingWrites full;
        fileMenu(kSave).expectSaveFile(path).expectMessage();
        window.PushFile().click();
    }

    // The old content survives a failed save, and the directory holds no file besides it.
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "kept.qvm5_lib" }) << "no temporary file is left";
    ASSERT_FALSE(prompts.shown().empty());
    const QString& message = prompts.shown().back().text;
    EXPECT_TRUE(message.contains("kept.qvm5_lib")) << message.toStdString();
    EXPECT_TRUE(message.contains("No space left on device")) << message.toStdString();
}
