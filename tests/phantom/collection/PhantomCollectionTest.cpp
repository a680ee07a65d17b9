// The collection's store, its start-up and quit saves, and appending banks.
#include "FailingReads.h"
#include "PhantomFixture.h"

#include "model/DefaultProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

namespace {

using PhantomStore::Bank;
using PhantomStore::kBankLength;
using namespace PhantomTestData;

const QString kStore = QString::fromLatin1(PhantomStore::kStoreName);

QByteArray bytesOf(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Concatenates count banks named B0, B1 and so on, with no marker or names; the reader cases add
// those.
std::string banksOf(std::size_t count)
{
    std::string banks;
    for (std::size_t k = 0; k < count; ++k) {
        const Bank bank = bankNamed('B' + std::to_string(k));
        banks.append(reinterpret_cast<const char*>(bank.data()), bank.size());
    }
    return banks;
}

TEST_F(PhantomTest, ThreeBanksAreWrittenInTheStoreLayoutAndReadBackAsTheyWere)
{
    phantom = std::make_unique<PhantomClass>();
    const Bank leads = bankNamed("Lead");
    const Bank pads = bankNamed("Pad");
    phantom->add_Bank(leads, "Leads");
    phantom->add_Bank(pads, "Pads 2");
    const QString path = QDir(folder.root()).filePath("three.qvm5_bankcol");
    ASSERT_TRUE(phantom->PreSave_PHANTOM(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Three banks of 101,376 bytes (the initial bank and the two added) end at 304,128. The 43
    // bytes after them are the ten-byte marker and three names, each ended by CR LF.
    ASSERT_EQ(written.size(), 304171);
    EXPECT_EQ(written.mid(304128), QByteArray("endofbanksINITIAL PROGRAMS\r\nLeads\r\nPads 2\r\n"));
    const auto length = static_cast<qsizetype>(kBankLength);
    // The file's second bank is the first one added, since bank 0 holds the initial programs.
    EXPECT_EQ(written.mid(length, length), QByteArray(reinterpret_cast<const char*>(leads.data()), length));

    PhantomClass other;
    ASSERT_TRUE(other.PreLoad_PHANTOM(path));
    // uCount is the last bank's index, so 2 means three banks.
    EXPECT_EQ(other.uCount, 2);
    EXPECT_EQ(other.DATA, phantom->DATA);
    EXPECT_EQ(other.BANK_NAME, phantom->BANK_NAME);
}

TEST_F(PhantomTest, TheReaderTakesOrRefusesEachFileAndARefusalChangesNothing)
{
    const std::string marker = "endofbanks";
    const std::string three = banksOf(3);
    std::string endofbanksProgram = three;
    const Bank named = bankNamed("x");
    // Program 5 of bank 0 named "endofbanks": its name field holds the marker.
    endofbanksProgram.replace(5 * 1024 + 107, 10, marker);

    struct Case {
        const char* what;
        std::string file;
        bool taken;
        std::vector<std::string> names; // when taken
    };
    // A file is taken only with at least one whole bank before the marker, so 50,000 and 101,375
    // bytes are refused. Only whole banks count: 2.5 banks give two, and 1,000 extra bytes are
    // ignored. Missing name lines read as empty, while an empty line in the middle becomes "BANK
    // 2", its number counted from one. A marker inside bank data is not taken for the end.
    const std::vector<Case> cases = {
        { "1,000 bytes past three banks", three + std::string(1000, 'z') + marker + "a\r\nb\r\nc\r\n", true,
            { "a", "b", "c" } },
        { "50,000 bytes before the marker", std::string(50000, 'z') + marker + std::string(kBankLength, 'z'), false,
            {} },
        { "101,375 bytes before the marker", std::string(kBankLength - 1, 'z') + marker + "a\r\n", false, {} },
        { "no marker", three, false, {} },
        { "under one bank", marker + "a\r\n", false, {} },
        { "an empty name line", three + marker + "A1\r\n\r\nXY\r\n", true, { "A1", "BANK 2", "XY" } },
        { "bytes after the last CR", three + marker + "A\r\nB\r\nno end", true, { "A", "B", "" } },
        { "ending with the marker", three + marker, true, { "", "", "" } },
        { "a program named endofbanks", endofbanksProgram + marker + "a\r\nb\r\nc\r\n", true, { "a", "b", "c" } },
        { "two and a half banks", banksOf(2) + std::string(kBankLength / 2, 'h') + marker + "a\r\nb\r\n", true,
            { "a", "b" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        phantom = std::make_unique<PhantomClass>();
        phantom->add_Bank(named, "Kept");
        const std::vector<Bank> banksBefore = phantom->DATA;
        const std::vector<std::string> namesBefore = phantom->BANK_NAME;
        const QString path = QDir(folder.root()).filePath("case.qvm5_bankcol");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytesOf(c.file));
        file.close();

        EXPECT_EQ(phantom->PreLoad_PHANTOM(path), c.taken);
        if (c.taken) {
            // uCount is one less than the number of names, being the last bank's index.
            EXPECT_EQ(phantom->uCount + 1, static_cast<std::int64_t>(c.names.size()));
            EXPECT_EQ(phantom->BANK_NAME, c.names);
            // Only the first bank is compared: it must be the file's first kBankLength bytes, in
            // place of the bank kept before.
            EXPECT_EQ(phantom->DATA.front(), Bank(c.file.begin(), c.file.begin() + kBankLength));
        } else {
            EXPECT_EQ(phantom->DATA, banksBefore);
            EXPECT_EQ(phantom->BANK_NAME, namesBefore);
            // A refusal leaves the initial bank and the one added before it.
            EXPECT_EQ(phantom->uCount, 1);
        }
    }
}

TEST_F(PhantomTest, AFileOfMoreThan1001BanksIsRefused)
{
    phantom = std::make_unique<PhantomClass>();
    const QString path = QDir(folder.root()).filePath("big.qvm5_bankcol");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray bank(kBankLength, '\x11');
    // 1002 whole banks, above the 1001 that a file may hold.
    for (int k = 0; k < 1002; ++k)
        file.write(bank);
    file.write("endofbanks");
    file.close();

    EXPECT_FALSE(phantom->PreLoad_PHANTOM(path));
    // The refused file leaves the start-up state of one initial bank.
    EXPECT_EQ(phantom->uCount, 0);
    EXPECT_EQ(phantom->BANK_NAME.front(), PhantomClass::kInitialBankName);
}

TEST_F(PhantomTest, ABankWithoutANameLineDoesNotKeepANameOfTheCollectionBefore)
{
    makeCollection({ "First", "Second", "Third" });
    const QString path = QDir(folder.root()).filePath("two.qvm5_bankcol");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytesOf(banksOf(2) + "endofbanksOnly one\r\n"));
    file.close();

    ASSERT_TRUE(phantom->PreLoad_PHANTOM(path));
    // Two banks but one name line: the second name comes out empty, not "Second" from the replaced
    // collection.
    EXPECT_EQ(phantom->BANK_NAME, (std::vector<std::string> { "Only one", "" }));
}

TEST_F(PhantomTest, WithoutAStoreStartUpMakesOneBankOfDefaultProgramsSilently)
{
    phantom = std::make_unique<PhantomClass>();

    ASSERT_EQ(phantom->uCount, 0);
    EXPECT_EQ(phantom->BANK_NAME.front(), "INITIAL PROGRAMS");
    // Every program of bank 0 matches the default program image.
    for (std::int64_t p = 0; p < PhantomClass::kPrograms; ++p)
        ASSERT_EQ(phantom->get_prgData(0, p), DefaultProgram::image()) << p;
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(phantom->ACTIVE);
}

TEST_F(PhantomTest, ARefusedStoreIsKeptAsideTheUserToldOnceAndTheQuitWritesANewOne)
{
    const QByteArray damaged = "not a phantom bank store";
    folder.put(kStore, damaged);
    prompts.expectMessage("The phantom bank store \"dov5phantombanks.dat\" is damaged, and no bank could be read "
                          "from it. It was kept as \"dov5phantombanks.dat.bad\" in \""
        + QDir::toNativeSeparators(folder.folder()) + "\", and a bank of initial programs was made.");
    phantom = std::make_unique<PhantomClass>();

    EXPECT_EQ(folder.contentOf(kStore + ".bad"), damaged);
    ASSERT_EQ(phantom->uCount, 0);
    ASSERT_TRUE(phantom->saveStore());
    // One bank, the ten-byte marker, and the 18 bytes of INITIAL PROGRAMS plus CR LF.
    EXPECT_EQ(static_cast<std::size_t>(folder.contentOf(kStore).size()), kBankLength + 10 + 18);
    // The kept .bad copy survives the new save.
    EXPECT_EQ(folder.contentOf(kStore + ".bad"), damaged);
}

TEST_F(PhantomTest, AStoreThatCannotBeReadIsNamedWithTheReasonAndNotWrittenOver)
{
    makeCollection({ "Locked" });
    phantom.reset();
    const QByteArray locked = folder.contentOf(kStore);
    const FailingReads unreadable;
    prompts.expectMessage("The phantom bank store \"dov5phantombanks.dat\" could not be read (Permission denied). "
                          "A bank of initial programs was made; the store will not be replaced when the editor quits.");
    phantom = std::make_unique<PhantomClass>();
    EXPECT_TRUE(prompts.allShown());
    EXPECT_EQ(phantom->uCount, 0);

    // Refused as the message said: the store keeps its bytes and no .bad copy appears.
    EXPECT_FALSE(phantom->saveStore());
    EXPECT_EQ(folder.contentOf(kStore), locked);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(kStore + ".bad")));
}

TEST_F(PhantomTest, AnEmptiedCollectionLeavesTheStoreAsItWas)
{
    makeCollection({ "Kept" });
    const QByteArray before = folder.contentOf(kStore);
    // With uCount at -1, saveStore reports success and leaves the store's bytes as they were.
    phantom->uCount = -1;

    EXPECT_TRUE(phantom->saveStore());
    EXPECT_EQ(folder.contentOf(kStore), before);
}

TEST_F(PhantomTest, AFailedQuitSaveKeepsTheOldStoreByteForByteAndSaysWhy)
{
    // A file size limit below one bank makes the write fail, whoever runs
    // the test.
    makeCollection({ "Old" });
    const QByteArray before = folder.contentOf(kStore);
    phantom->add_Bank(bankNamed("New"), "New");

    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes an over-limit write fail with an error instead of ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // 64 KiB is below the 101,376 bytes of one bank, so the store cannot be written in full.
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const FileWriteResult written = phantom->saveStore();
    // The limit and handler are restored before any check, so a failed expectation cannot leave
    // them set.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(written.error.isEmpty());
    EXPECT_EQ(folder.contentOf(kStore), before);
}

TEST_F(PhantomTest, AppendingTakesOnlyWholeBanksAndCleansTheName)
{
    phantom = std::make_unique<PhantomClass>();
    const Bank bank = bankNamed("A");

    // Banks not exactly kBankLength long are dropped without a message, so uCount stays 0.
    phantom->add_Bank(Bank(100000, 1), "Too short");
    phantom->add_Bank(Bank(kBankLength + 1, 1), "Too long");
    EXPECT_EQ(phantom->uCount, 0);

    struct Case {
        std::string given;
        std::string kept;
    };
    // Control characters, CR and LF included, are removed. In these cases a result shorter than
    // three characters becomes the bank's position counted from one: "ab" at index 1 becomes "2",
    // and "a" with CR LF at index 5 becomes "6".
    const std::vector<Case> cases = {
        { "ab", "2" },
        { "", "3" },
        { "Line\r\nBreak", "LineBreak" },
        { "\tTab\x01", "Tab" },
        { "a\r\n", "6" },
    };
    for (const Case& c : cases)
        phantom->add_Bank(bank, c.given);
    ASSERT_EQ(phantom->uCount, 5);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(phantom->BANK_NAME[i + 1], cases[i].kept) << i;
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(PhantomTest, WithListsAttachedANewBankIsAppendedAndSelectedWithItsFirstProgram)
{
    makeCollection({ "One", "Two" });
    open();
    banks->select(0);

    phantom->add_Bank(bankNamed("Three"), "Three");

    ASSERT_EQ(banks->rowCount(), 3);
    EXPECT_EQ(banks->row(2), (PhantomListModel::Row { "3.", "Three" }));
    EXPECT_EQ(banks->selectedIndex(), 2);
    EXPECT_EQ(programs->selectedRows(), std::vector<std::int64_t> { 0 });
    // Row 98 is the 99th program, its name padded to 20 characters.
    EXPECT_EQ(programs->cell(98, 1), "Three 99            ");
    EXPECT_EQ(phantom->phan_BANK, 2);
    EXPECT_EQ(phantom->phan_PROG, 0);
}

TEST_F(PhantomTest, The1002ndBankIsRefusedWithAMessageAndNothingChanges)
{
    phantom = std::make_unique<PhantomClass>();
    const Bank bank(kBankLength, 0);
    // 1000 banks added to the initial one make 1001 banks, so uCount is 1000.
    for (int k = 1; k < 1001; ++k)
        phantom->add_Bank(bank, "Filler");
    ASSERT_EQ(phantom->uCount, 1000);
    open();
    const std::int64_t rows = banks->rowCount();
    prompts.expectMessage(QString::fromLatin1(PhantomClass::kFull))
        .expectMessage(QString::fromLatin1(PhantomClass::kFull));

    // Both ways of adding refuse at the limit, each showing the full message once.
    phantom->add_Bank(bank, "One too many");
    phantom->EXE_AddInitializedBank();

    EXPECT_EQ(phantom->uCount, 1000);
    EXPECT_EQ(phantom->DATA.size(), 1001u);
    EXPECT_EQ(banks->rowCount(), rows);
    EXPECT_EQ(prompts.shown().size(), 2u);
}

} // namespace
