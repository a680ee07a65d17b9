// What the library shows and keeps once the editor has started never depends
// on its store file staying as it was: another program may cut it, write
// another store over it in place, replace it by rename or remove it, and the
// librarian still shows and plays every record, an import still adds to them,
// and the quit's store holds both. A changed file is kept aside first.
#include "LibrarianListsFixture.h"
#include "TempPreferencesFolder.h"

#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/P_BANK.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "sysex/formats/SysexMessages.h"
#include "widgets/ZubBut.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

using Image = TZ_program::Image;

const QString kStore = QStringLiteral("vovazeas1lib.ini");
const QString kSortQuestion = QStringLiteral("Sort bank programs into corresponding library categories?");
constexpr int kStored = 40;

QByteArray bytes(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

class LibraryStoreOnDisk : public LibrarianListsTest {
protected:
    static Library_Class& library() { return *NewLibrary_Module::PLIB; }

    // Every record the library holds, category by category.
    static std::vector<Image> records(const Library_Class& of)
    {
        std::vector<Image> all;
        for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
            for (std::int64_t k = 0; k < of.getCatSize(c); ++k)
                all.push_back(of.getItem(k, c));
        }
        return all;
    }

    // A store of `count` programs named "<prefix>0".., spread over categories
    // 3..6, as the editor writes it.
    static std::string storeOf(int count, const std::string& prefix)
    {
        // Made without the editor's actions, so no store is read.
        LibraryActionsLink* actions = Library_Class::actionsSlot.install(nullptr);
        Library_Class made;
        Library_Class::actionsSlot.install(actions);
        for (int k = 0; k < count; ++k) {
            Image record = *program(prefix + std::to_string(k), 0, static_cast<unsigned>(k + 1)).Data;
            made.AddItem(record, 3 + k % 4);
        }
        return made.file_Collect();
    }

    // Five program dumps in one SysEx file, of categories 3 and 8.
    QString fiveDumps()
    {
        std::string syx;
        for (int k = 0; k < 5; ++k) {
            const TZ_program imported = program("Imported" + std::to_string(k), k % 2 == 0 ? 3 : 8, 500 + k);
            syx += SysexMessages::programWrite(*imported.Data, 0, k);
        }
        const QString path = files.filePath(QStringLiteral("five.syx"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(syx));
        return path;
    }

    TempPreferencesFolder folder;
    QTemporaryDir files;
};

TEST_F(LibraryStoreOnDisk, AStoreChangedAfterStartUpLosesNoRecordAndNoImport)
{
    const std::string stored = storeOf(kStored, "Stored");
    const std::string other = storeOf(3, "Other");
    const QString store = folder.filePath(kStore);
    struct Case {
        const char* what;
        std::function<void()> change;
        // What the file held once changed; none when it is gone.
        std::optional<QByteArray> changed;
    };
    const std::vector<Case> cases = {
        { "cut to half in place",
            [&] {
                QFile file(store);
                ASSERT_TRUE(file.resize(static_cast<qint64>(stored.size() / 2)));
            },
            bytes(stored.substr(0, stored.size() / 2)) },
        { "another store written over it in place",
            [&] {
                QFile file(store);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                ASSERT_EQ(file.write(bytes(other)), static_cast<qint64>(other.size()));
                ASSERT_TRUE(file.resize(static_cast<qint64>(other.size())));
            },
            bytes(other) },
        { "replaced by rename",
            [&] {
                const QString beside = folder.filePath(QStringLiteral("replacement"));
                QFile file(beside);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(bytes(other));
                file.close();
                std::filesystem::rename(beside.toStdString(), store.toStdString());
            },
            bytes(other) },
        { "removed", [&] { ASSERT_TRUE(QFile::remove(store)); }, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(store);
        QFile::remove(store + ".bad");
        folder.put(kStore, bytes(stored));
        NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
        const std::vector<Image> seen = records(library());
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(kStored));

        c.change();

        // The librarian shows and plays what start-up read.
        P_BANKWindow& w = open();
        ListBox_ProgLib_Class& list = *w.LibGrid();
        list.Select_CurCat(4);
        ASSERT_EQ(list.count(), kStored / 4);
        EXPECT_EQ(library().get_Name(4, 0), name20("Stored1"));
        world->clearRecord();
        list.SEND(0);
        ASSERT_EQ(sysexSent().size(), 1u);
        EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), name20("Stored1"));

        // Five programs imported from a SysEx file, sorted by their categories.
        prompts.expectOpenFile(fiveDumps()).expectThreeButtons(1, kSortQuestion);
        w.but_Lib_IMPORT()->Changed();
        EXPECT_EQ(library().getCatSize(3), kStored / 4 + 3);
        EXPECT_EQ(library().getCatSize(8), 2);
        const std::vector<Image> held = records(library());
        ASSERT_EQ(held.size(), static_cast<std::size_t>(kStored + 5));

        // The quit: a changed file is kept aside and the user told where.
        if (c.changed) {
            prompts.expectMessage(QStringLiteral("The program library store \"vovazeas1lib.ini\" was changed by "
                                                 "another program while the editor ran. That file was kept as "
                                                 "\"vovazeas1lib.ini.bad\" in \"%1\". The library as the editor "
                                                 "holds it was saved in its place.")
                                      .arg(QDir::toNativeSeparators(folder.folder())));
        }
        const LibraryActionsLink::WriteResult quit = library().PreSave_Lib();
        EXPECT_TRUE(quit.ok) << quit.error;
        EXPECT_TRUE(prompts.allShown());
        if (c.changed)
            EXPECT_EQ(folder.contentOf(kStore + ".bad"), *c.changed);
        else
            EXPECT_FALSE(QFile::exists(store + ".bad"));

        // The next start finds every record seen and imported, and no damage.
        for (const Image& record : seen)
            EXPECT_NE(std::find(held.begin(), held.end(), record), held.end());
        NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
        EXPECT_EQ(records(library()), held);
        EXPECT_TRUE(prompts.allShown()) << "no damaged store is found";
        w.close();
    }
}

} // namespace
