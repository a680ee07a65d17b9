/*
 * Tests how RUD_FileL_Module keeps bank copies in the preferences folder: a user copy for banks 0
 * to 4 and a factory copy for banks 5 to 9. Each copy is a 13-byte start marker, 495 images of
 * 1024 bytes and a 13-byte end marker. The tests write with PreSave_App and PreSave_Factory and
 * read with Load_Bank_Copies or the PreLoad functions. They then check slot images, bank redraw
 * events, the prompts shown and the files left behind, including a .bad copy kept aside. Faults
 * come from cutting or altering files, limiting file size or failing reads.
 */
#include "FailingReads.h"
#include "FileTestSupport.h"
#include "SysexTestFixture.h"
#include "TempPreferencesFolder.h"
#include "model/Declaration_Module.h"
#include "model/DefaultProgram.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/formats/DefaultBanks.h"
#include "sysex/formats/FiveBankLayout.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

using namespace FileTestSupport;
using Declaration_Module::QVM_PROG;

namespace {

const QString kUser = QStringLiteral("qvm5_user.dat");
const QString kFactory = QStringLiteral("qvm5_factory.dat");

class BankCopies : public SysexTest {
protected:
    // Each test starts with DefaultBanks installed without resource bytes; one test installs its
    // own.
    BankCopies() { DefaultBanks::install(std::nullopt); }

    QString damagedText() const
    {
        // The exact message for a damaged user copy, with the folder written in the platform's
        // separators.
        return "The bank copy \"qvm5_user.dat\" is damaged, and no bank could be read from it. It was kept as "
               "\"qvm5_user.dat.bad\" in \""
            + QDir::toNativeSeparators(prefs.folder()) + "\", and the default banks were loaded.";
    }

    static std::vector<Image> defaultBank(std::size_t k)
    {
        // Bank k of the defaults is images 99k to 99k+98. The tests expect user bank k and factory
        // bank k+5 both to equal it, so bank 7 is compared with defaultBank(2).
        const std::vector<Image> all = DefaultBanks::images();
        return { all.begin() + static_cast<std::ptrdiff_t>(k * 99),
            all.begin() + static_cast<std::ptrdiff_t>(k * 99 + 99) };
    }

    std::vector<std::string> bankRedraws() const
    {
        std::vector<std::string> redraws;
        for (const std::string& event : events) {
            // rfind from position 0 is a prefix test, so only events starting with "update banks"
            // count.
            if (event.rfind("update banks", 0) == 0) {
                redraws.push_back(event);
            }
        }
        return redraws;
    }

    TempPreferencesFolder prefs;
};

// Makes every write of more than 64 KiB fail part-way, as a full disk would;
// no permission can fake that when tests run as root.
class FileSizeLimit {
public:
    FileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // SIGXFSZ is ignored before the limit is lowered, so a write past 64 KiB fails with an
        // error instead of ending the test process.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit and the signal disposition are restored when the scope ends, so later tests
        // write freely.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_ {};
    void (*previous_)(int) = nullptr;
};

} // namespace

TEST_F(BankCopies, TheUserCopyHoldsBanksZeroToFourInPlaceAndReadsBackByteForByte)
{
    const std::vector<Image> user = fillBanks(0, 5, 100);
    const std::vector<Image> factory = fillBanks(5, 5, 2000);

    ASSERT_TRUE(RUD_FileL_Module::PreSave_App());
    ASSERT_TRUE(RUD_FileL_Module::PreSave_Factory());
    const std::string copy = asText(prefs.contentOf(kUser));
    // 5 banks of 99 images of 1024 bytes give 506880 bytes of payload; adding the two 13-byte
    // markers gives 506906.
    ASSERT_EQ(copy.size(), 13u + 5 * 99 * 1024 + 13);
    EXPECT_EQ(copy.substr(0, 13), "Zizud12 Data>");
    EXPECT_EQ(copy.substr(copy.size() - 13), "<Zizud12 Data");
    // Bank 2, program 3.
    EXPECT_EQ(copy.substr(205837, 1024), asText(user[2 * 99 + 3]));
    // In the factory copy, bank 9 is the fifth bank, so its program 98 starts at 13 + 4*101376 +
    // 98*1024.
    EXPECT_EQ(asText(prefs.contentOf(kFactory)).substr(13 + 4 * 101376 + 98 * 1024, 1024), asText(factory.back()));
    // The all-banks file is the user copy.
    EXPECT_EQ(RUD_FileL_Module::Save_Synth_All_Banks(), copy);
    // FormatUserBanks is the payload alone, without the markers.
    EXPECT_EQ(RUD_FileL_Module::FormatUserBanks(), copy.substr(13, 506880));

    // Other programs in the store meanwhile; reading the copies restores them.
    fillBanks(0, 10, 9000);
    // Cleared so that the redraws checked below come from the load alone.
    events.clear();
    RUD_FileL_Module::Load_Bank_Copies();
    for (std::int64_t bank = 0; bank < 5; ++bank) {
        EXPECT_EQ(bankImages(bank), std::vector<Image>(user.begin() + bank * 99, user.begin() + bank * 99 + 99))
            << "bank " << bank;
        EXPECT_EQ(
            bankImages(bank + 5), std::vector<Image>(factory.begin() + bank * 99, factory.begin() + bank * 99 + 99))
            << "bank " << bank + 5;
    }
    // Factory first, then user; every bank redraws once.
    EXPECT_EQ(bankRedraws(),
        (std::vector<std::string> { "update banks 5", "update banks 6", "update banks 7", "update banks 8",
            "update banks 9", "update banks 0", "update banks 1", "update banks 2", "update banks 3",
            "update banks 4" }));

    // And what was read is written again unchanged.
    ASSERT_TRUE(RUD_FileL_Module::PreSave_App());
    EXPECT_EQ(asText(prefs.contentOf(kUser)), copy);
}

TEST_F(BankCopies, TheFirstRunFillsUserAndFactoryBanksWithTheDefaultBanksSilently)
{
    RUD_FileL_Module::Load_Bank_Copies();
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(bankImages(static_cast<std::int64_t>(k)), defaultBank(k)) << "U-" << k + 1;
        EXPECT_EQ(bankImages(static_cast<std::int64_t>(k + 5)), defaultBank(k)) << "F-" << k + 1;
    }
    EXPECT_EQ(QVM_PROG[0][0]->trimName(), "Basic 1-01");
    EXPECT_EQ(QVM_PROG[9][98]->trimName(), "Basic 5-99");
    // No message, and nothing kept aside: there was nothing to keep.
    EXPECT_TRUE(prompts->shown().empty());
    EXPECT_FALSE(QFile::exists(prefs.filePath(kUser + ".bad")));
}

TEST_F(BankCopies, ACopyCutShortIsKeptAsideTheUserIsToldOnceAndOnlyThenReplaced)
{
    fillBanks(0, 5, 300);
    ASSERT_TRUE(RUD_FileL_Module::PreSave_App());
    // 300000 bytes keep the start marker but not the whole payload or the end marker. An older
    // .bad file is already there and must be replaced.
    const QByteArray cut = prefs.contentOf(kUser).left(300000);
    prefs.put(kUser, cut);
    prefs.put(kUser + ".bad", "an older damaged copy");

    prompts->expectMessage(damagedText());
    fillBanks(0, 5, 7000);
    RUD_FileL_Module::PreLoad_App(asText(cut));

    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(bankImages(static_cast<std::int64_t>(k)), defaultBank(k)) << "U-" << k + 1;
    }
    // The .bad copy now holds the cut content in place of the older one.
    EXPECT_EQ(prefs.contentOf(kUser + ".bad"), cut);
    EXPECT_EQ(prompts->shown().size(), 1u);

    // Kept and told: the quit may now write the banks as they stand.
    ASSERT_TRUE(RUD_FileL_Module::PreSave_App());
    EXPECT_EQ(asText(prefs.contentOf(kUser)), RUD_FileL_Module::Save_Synth_All_Banks());
    // The save leaves the .bad copy as it was.
    EXPECT_EQ(prefs.contentOf(kUser + ".bad"), cut);
}

TEST_F(BankCopies, CopiesThatAreNotWholeFiveBankContainersAllFallBackToTheDefaultBanks)
{
    fillBanks(0, 5, 400);
    const std::string whole = RUD_FileL_Module::Save_Synth_All_Banks();
    const std::string payload = whole.substr(13, 506880);
    const std::string start = "Zizud12 Data>";
    const std::string end = "<Zizud12 Data";
    // Each variant breaks the container in one way: a payload of 506879 or 507904 bytes, which is
    // not 495 images; markers missing or in the wrong order; or only four banks (405504 bytes).
    const std::vector<std::pair<const char*, std::string>> damaged = {
        { "one payload byte missing", start + payload.substr(1) + end },
        { "one image more", start + payload + payload.substr(0, 1024) + end },
        { "no markers", payload },
        { "the markers swapped", end + payload + start },
        { "four banks", start + payload.substr(0, 4 * 101376) + end },
    };
    for (const auto& [what, content] : damaged) {
        // A fresh ScriptedPrompts for each variant, so each variant must show exactly one message
        // of its own.
        prompts.reset();
        prompts = std::make_unique<ScriptedPrompts>();
        prompts->expectMessage(damagedText());
        prefs.put(kUser, asBytes(content));
        fillBanks(0, 5, 800);
        RUD_FileL_Module::PreLoad_App(content);
        EXPECT_EQ(bankImages(3), defaultBank(3)) << what;
        EXPECT_EQ(prompts->shown().size(), 1u) << what;
        EXPECT_EQ(asText(prefs.contentOf(kUser + ".bad")), content) << what;
    }
}

TEST_F(BankCopies, ASlotWithoutAWholeImageIsWrittenAsTheDefaultProgramAndTheOthersSurvive)
{
    const std::vector<Image> user = fillBanks(0, 5, 500);
    // A 1000-byte image is not a whole 1024-byte image, and the reset slot holds no program at
    // all.
    QVM_PROG[1][7]->SetData(Image(1000, 0x22));
    QVM_PROG[4][98].reset();

    ASSERT_TRUE(RUD_FileL_Module::PreSave_App());
    // The file keeps its full size, because each bad slot is written as a default program.
    ASSERT_EQ(prefs.contentOf(kUser).size(), 506906);

    fillBanks(0, 5, 6000);
    RUD_FileL_Module::Load_Bank_Copies();
    for (std::size_t k = 0; k < 495; ++k) {
        const std::size_t bank = k / 99;
        const std::size_t program = k % 99;
        // k = 106 is bank 1, program 7, and k = 494 is bank 4, program 98.
        const Image expected = (k == 99 + 7 || k == 494) ? DefaultProgram::image() : user[k];
        ASSERT_EQ(*QVM_PROG[bank][program]->Data, expected) << "bank " << bank << ", program " << program;
    }
}

TEST_F(BankCopies, AShortResourcePayloadGivesDefaultProgramsForTheMissingRecords)
{
    const Image first = namedImage(61, "Resource One");
    const Image second = namedImage(62, "Resource Two");
    // A resource of only two images. Both the user and the factory banks take these images for
    // their first two slots and default programs for the rest.
    const std::string resource = "Zizud12 Data>" + asText(first) + asText(second) + "<Zizud12 Data";
    DefaultBanks::install(std::vector<std::uint8_t>(resource.begin(), resource.end()));

    RUD_FileL_Module::Load_Bank_Copies();

    EXPECT_EQ(*QVM_PROG[0][0]->Data, first);
    EXPECT_EQ(*QVM_PROG[0][1]->Data, second);
    // Factory bank 5 is filled from the same resource as user bank 0.
    EXPECT_EQ(*QVM_PROG[5][1]->Data, second);
    for (const auto& [bank, program] : std::vector<std::pair<int, int>> { { 0, 2 }, { 4, 98 }, { 5, 2 }, { 9, 98 } }) {
        EXPECT_EQ(*QVM_PROG[bank][program]->Data, DefaultProgram::image()) << bank << " " << program;
    }
}

TEST_F(BankCopies, AFailedWriteLeavesTheOldCopyByteForByteAndSaysWhy)
{
    fillBanks(0, 5, 700);
    ASSERT_TRUE(RUD_FileL_Module::PreSave_App());
    const QByteArray old = prefs.contentOf(kUser);
    fillBanks(0, 5, 7100);

    FileWriteResult result;
    {
        // The limit lasts only for this block, around the one save that must fail.
        FileSizeLimit limit;
        result = RUD_FileL_Module::PreSave_App();
    }
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    // The old copy is unchanged and no other file is left in the folder.
    EXPECT_EQ(prefs.contentOf(kUser), old);
    EXPECT_EQ(QDir(prefs.folder()).entryList(QDir::Files), QStringList { kUser });
    // Writing the copy is all it does: it shows nothing itself, so the quit
    // reports it with the other saves and goes on.
    EXPECT_TRUE(prompts->shown().empty());
}

TEST_F(BankCopies, ADamagedCopyThatCannotBeKeptAsideIsNotReplacedAtQuit)
{
    // 23 is the length of this text: a start marker followed by something that is not a copy.
    const QByteArray damaged("Zizud12 Data>not a copy", 23);
    prefs.put(kUser, damaged);
    // A folder where the .bad copy would go: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(prefs.filePath(kUser + ".bad")));

    // Any message text is accepted here; the test then checks that it mentions the copy that could
    // not be kept aside.
    prompts->expectMessage();
    RUD_FileL_Module::Load_Bank_Copies();
    ASSERT_EQ(prompts->shown().size(), 1u);
    EXPECT_TRUE(prompts->shown()[0].text.contains("could not be kept aside")) << prompts->shown()[0].text.toStdString();
    EXPECT_EQ(bankImages(0), defaultBank(0));

    const FileWriteResult result = RUD_FileL_Module::PreSave_App();
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    // Since the damaged copy could not be kept aside, the save refuses to overwrite it.
    EXPECT_EQ(prefs.contentOf(kUser), damaged);
    // The factory copy was simply missing, and is written.
    EXPECT_TRUE(RUD_FileL_Module::PreSave_Factory());
}

TEST_F(BankCopies, ACopyThatCannotBeReadIsNamedWithTheReasonAndNotReplacedAtQuit)
{
    fillBanks(0, 5, 600);
    ASSERT_TRUE(RUD_FileL_Module::PreSave_App());
    const QByteArray locked = prefs.contentOf(kUser);
    // Reads of any path ending in the user copy's name fail with this reason.
    const FailingReads unreadable(QStringLiteral("Permission denied"),
        [](const QString& path) { return path.endsWith(QLatin1String("qvm5_user.dat")); });

    prompts->expectMessage("The bank copy \"qvm5_user.dat\" could not be read (Permission denied). The default "
                           "banks were loaded; the copy will not be replaced when the editor quits.");
    RUD_FileL_Module::Load_Bank_Copies();
    EXPECT_TRUE(prompts->allShown());
    EXPECT_EQ(bankImages(0), defaultBank(0));

    // A copy that could not be read is not overwritten, and nothing is kept aside because its
    // content was never seen.
    EXPECT_FALSE(RUD_FileL_Module::PreSave_App());
    EXPECT_EQ(prefs.contentOf(kUser), locked);
    EXPECT_FALSE(QFile::exists(prefs.filePath(kUser + ".bad")));
}

TEST_F(BankCopies, BanksThatWereNeverReadDoNotReplaceTheCopies)
{
    // The user copy exists but was never loaded, so the user banks in memory must not replace it.
    prefs.put(kUser, "the user's copy");
    fillBanks(5, 5, 1000);

    const FileWriteResult result = RUD_FileL_Module::PreSave_App();
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(prefs.contentOf(kUser), "the user's copy");
    // The factory banks were filled, and are written.
    EXPECT_TRUE(RUD_FileL_Module::PreSave_Factory());
}

TEST_F(BankCopies, DamagedContentWithoutAFileIsReportedWithoutClaimingACopyWasKept)
{
    prompts->expectMessage("The bank copy \"qvm5_factory.dat\" could not be read. The default banks were loaded.");
    // Content that is only a start marker, with no file present: the default banks load and no
    // .bad file appears, so the message claims no copy was kept.
    RUD_FileL_Module::PreLoad_Factory("Zizud12 Data>");
    EXPECT_EQ(bankImages(7), defaultBank(2));
    EXPECT_FALSE(QFile::exists(prefs.filePath(kFactory + ".bad")));
}

TEST_F(BankCopies, OneBankLoadsFromItsImagesWithDefaultProgramsWhereDataIsMissing)
{
    const Image a = namedImage(71, "Bank Data A");
    const Image b = namedImage(72, "Bank Data B");
    fillBanks(3, 1, 900);
    // The old program object is held so the test can check it is left untouched by the load.
    const auto before = QVM_PROG[3][0];

    // Two whole images, then 100 bytes that make no whole image: slots 0 and 1 take the images and
    // the other 97 get the default program.
    RUD_FileL_Module::Load_Synth_Bank_Data(3, asText(a) + asText(b) + std::string(100, 'x'));

    std::vector<Image> expected(99, DefaultProgram::image());
    expected[0] = a;
    expected[1] = b;
    EXPECT_EQ(bankImages(3), expected);
    // The slot gets a new program; the one that was there is left as it was.
    EXPECT_NE(QVM_PROG[3][0], before);
    EXPECT_EQ(before->trimName(), "Bank 3 P 0");
    EXPECT_EQ(bankRedraws(), std::vector<std::string> { "update banks 3" });

    // Banks the instrument does not have change nothing.
    RUD_FileL_Module::Load_Synth_Bank_Data(10, asText(a));
    RUD_FileL_Module::Load_Synth_Bank_Data(-1, asText(a));
    EXPECT_FALSE(QVM_PROG[10][0]);
    EXPECT_EQ(bankRedraws().size(), 1u);
}
