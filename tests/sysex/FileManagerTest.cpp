/*
 * Exercises File_Manager's program and bank file dialogs against scripted prompts in a temporary
 * folder. Each test queues the dialog answers and messages it expects, then calls a save or load.
 * It then checks the files written, the edit buffer, the messages sent and the loads recorded by
 * the Bank Loader. Helpers build program files in every length the loader reads, and bank files
 * made of program-write messages. Sizes follow from the packed format: a program-write message is
 * 1184 bytes, an edit-buffer dump 1182 bytes, and a full bank 99 × 1184 = 117216 bytes.
 */
#include "FileFrontEndFixture.h"
#include "RecordingBankLoader.h"
#include "base/DOZ_FileTypes.h"
#include "model/Declaration_Module.h"
#include "sysex/FileFrontEndSetup.h"
#include "sysex/FileHooks.h"
#include "sysex/File_Manager.h"
#include "sysex/Files_Module.h"
#include "sysex/QSnapShots.h"
#include "sysex/ZZZZZ.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexMessages.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <sys/stat.h>

using namespace FileTestSupport;
using Declaration_Module::EVL_EDIT;
using Declaration_Module::QVM_PROG;
using Call = RecordingBankLoader::Call;

namespace {

using FileManager = FileFrontEndTest;

// Start and end bytes of a MIDI System Exclusive message.
const char kF0 = '\xF0';
const char kF7 = '\xF7';

// The first filter entry joins both patterns so either kind shows at once; each pattern then
// follows alone.
const QString kProgramFilter = "Vovaze AS Program, Raw SysEx Data (*.qvm5_prg *.syx);;"
                               "Vovaze AS Program (*.qvm5_prg);;Raw SysEx Data (*.syx)";
const QString kBankFilter = "Vovaze AS  Program Bank, Raw SysEx Data (*.qvm5_bank *.syx);;"
                            "Vovaze AS  Program Bank (*.qvm5_bank);;Raw SysEx Data (*.syx)";

// A program file of each length that is read, all holding the same image.
std::vector<std::string> programFilesOfEveryLength(const Image& image)
{
    // A program-write message for bank 3, program 17, of 1184 bytes, and an edit-buffer dump of
    // 1182 bytes.
    const std::string write = SysexMessages::programWrite(image, 3, 17);
    const std::string dump = SysexMessages::editBufferDump(image);
    // Dropping the first seven bytes and putting F0 back shortens a message by six bytes: the dump
    // becomes 1 + 1175 = 1176 bytes and the write becomes 1 + 1177 = 1178 bytes.
    const std::string cutDump = std::string(1, kF0) + dump.substr(7);
    const std::string cutWrite = std::string(1, kF0) + write.substr(7);
    // Lengths 1024 (the bare image), 1176, 1177, 1178, 1179, 1182 and 1184. The test below checks
    // this sorted list.
    return { asText(image), cutDump, "x" + cutDump, cutWrite, cutWrite + "x", dump, write };
}

// A bank file: the messages of the images, each as a program write for bank
// 1, or without its first six bytes where cut says so.
std::string bankFile(const std::vector<Image>& images, std::size_t cutEvery = 0)
{
    std::string file;
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The program number wraps at 99, so with more than 99 images (as in the 101-image case)
        // numbers repeat from 0.
        const std::string message = SysexMessages::programWrite(images[i], 1, static_cast<std::int64_t>(i % 99));
        // With cutEvery 3, images 0, 3, 6 … become 1178-byte messages and the rest stay 1184
        // bytes.
        file += cutEvery != 0 && i % cutEvery == 0 ? std::string(1, kF0) + message.substr(7) : message;
    }
    return file;
}

std::vector<Image> bankOfImages(unsigned seed, std::size_t count = 99)
{
    std::vector<Image> images;
    for (std::size_t i = 0; i < count; ++i) {
        // Consecutive seeds give each image different bytes; the name carries the index.
        images.push_back(namedImage(seed + static_cast<unsigned>(i), "Bank File " + std::to_string(i)));
    }
    return images;
}

// The bank loader receives the bare images back to back, so this builds what a correct load hands
// over: count × 1024 bytes.
std::string joined(const std::vector<Image>& images)
{
    std::string all;
    for (const Image& image : images) {
        all += asText(image);
    }
    return all;
}

} // namespace

TEST_F(FileManager, EachDialogHasItsTitleAndJoinedFilter)
{
    // Bank 3 must be complete; otherwise the bank save reports "Program Bank not complete!" and
    // never opens its dialog.
    fillBanks(3, 1, 1);
    // Each call gets a cancelled dialog (nullopt), in the order the calls run.
    prompts->expectSaveFile(std::nullopt)
        .expectOpenFile(std::nullopt)
        .expectOpenFile(std::nullopt)
        .expectSaveFile(std::nullopt);

    // A cancelled dialog makes every call return false.
    EXPECT_FALSE(File_Manager::Save_Single_Program_As("bytes", "Lead 1.2"));
    EXPECT_FALSE(File_Manager::Load_RAM_Program_As());
    EXPECT_FALSE(File_Manager::Load_Single_Bank_As(2, "not read"));
    EXPECT_FALSE(File_Manager::Save_Single_Bank_As(3, "Vovaze AS-1 Bank U4"));

    const std::vector<ScriptedPrompts::Shown>& shown = prompts->shown();
    ASSERT_EQ(shown.size(), 4u);
    const std::vector<std::pair<QString, QString>> expected = {
        { "Save Vovaze AS-1 Program", kProgramFilter },
        { "Load Vovaze AS-1 Program", kProgramFilter },
        { "Load Vovaze AS-1 Program Bank", kBankFilter },
        { "Save Vovaze AS-1 Program Bank", kBankFilter },
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].file.title, expected[i].first);
        EXPECT_EQ(shown[i].file.filter, expected[i].second);
        EXPECT_EQ(shown[i].file.defaultSuffix, "");
    }
    // The suggested name replaces '.' with a space: "Lead 1.2" becomes "Lead 1 2".
    EXPECT_EQ(shown[0].file.suggestedName, "Lead 1 2");
    EXPECT_EQ(shown[1].file.suggestedName, "");
    EXPECT_EQ(shown[3].file.suggestedName, "Vovaze AS-1 Bank U4");
    // The extension matches regardless of case.
    EXPECT_TRUE(File_Manager::programFiles().accepts("/x/a.QVM5_PRG"));
    EXPECT_TRUE(File_Manager::bankFiles().accepts("/x/a.syx"));
    EXPECT_FALSE(File_Manager::bankFiles().accepts("/x/a.qvm5_prg"));
    // Since every dialog was cancelled, no file name is remembered.
    EXPECT_EQ(File_Manager::FILEMAN_FileName, "");
}

TEST_F(FileManager, ANameTypedWithoutExtensionIsSavedWithTheOneItsOpenDialogShows)
{
    FileFrontEndSetup::connect();
    fillBanks(0, 5, 1);
    QSnapShots::AddSnapShot(programWith(namedImage(2, "Snap")));
    const std::string program = SysexMessages::editBufferDump(namedImage(3, "Program"));

    struct Case {
        const char* typed;
        const char* saved;
        FileTypeFilter opens; // what the open dialog of the file's kind lists
        std::function<void()> save;
    };
    // Each case pairs the name typed without extension, the file that must appear, and the filter
    // of the matching open dialog, which must accept the saved file so the user can open it again.
    const std::vector<Case> cases = {
        { "myprog", "myprog.qvm5_prg", File_Manager::programFiles(),
            [&] { File_Manager::Save_Single_Program_As(program, "Program"); } },
        { "mybank", "mybank.qvm5_bank", File_Manager::bankFiles(),
            [] { File_Manager::Save_Single_Bank_As(2, "Bank"); } },
        { "mylib", "mylib.qvm5_lib", *DOZ_FileTypes::TRZ_Library(),
            [] {
                FileHooks::saveLibraryFileAs(
                    [](const ByteSink& sink) { return sink("library bytes"); }, "Save Library", "Library");
            } },
        { "mysnaps", "mysnaps.qvm5_lib", *DOZ_FileTypes::TRZ_Library(), [] { File_Manager::Save_Snap_Shots(""); } },
        { "myraw", "myraw.syx", *DOZ_FileTypes::RawSysex(), [] { Files_Module::F_SAVE(15); } },
    };
    // One save dialog answer is queued per case; the typed path has no extension.
    for (const Case& c : cases) {
        prompts->expectSaveFile(path(c.typed));
        c.save();
        EXPECT_TRUE(exists(c.saved)) << c.typed;
        // Only the extended name may exist; a second file under the bare name would fail here.
        EXPECT_FALSE(exists(c.typed)) << c.typed;
        EXPECT_TRUE(c.opens.accepts(path(c.saved))) << c.saved;
    }
}

TEST_F(FileManager, AProgramIsSavedExactlyAsGivenAndLoadsBack)
{
    const Image image = namedImage(5, "Pad.1: Soft");
    const std::string message = SysexMessages::editBufferDump(image);
    prompts->expectSaveFile(path("Pad")).expectOpenFile(path("Pad.qvm5_prg"));

    EXPECT_TRUE(File_Manager::Save_Single_Program_As(message, "Pad.1: Soft"));
    // Both '.' and ':' become spaces, hence two spaces in "Pad 1  Soft".
    EXPECT_EQ(prompts->shown()[0].file.suggestedName, "Pad 1  Soft");
    EXPECT_EQ(contentOf("Pad.qvm5_prg"), message);
    // The folder holds exactly the saved file, with no leftover file under the typed name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "Pad.qvm5_prg" });
    // A successful save records the saved path.
    EXPECT_EQ(File_Manager::FILEMAN_FileName, pathText("Pad.qvm5_prg"));

    // The edit buffer is reset so that only the load can put the image back.
    EVL_EDIT.INITIALIZE();
    EXPECT_TRUE(File_Manager::Load_RAM_Program_As());
    EXPECT_EQ(*EVL_EDIT.Data, image);
    // Loading also sends the file's message to the instrument once, byte for byte.
    EXPECT_EQ(sentMessages(), std::vector<Bytes> { Bytes(message.begin(), message.end()) });
}

TEST_F(FileManager, ProgramFilesOfTheReadLengthsLoadAndOthersAreIgnoredSilently)
{
    Image image = namedImage(6, "Every Length");
    image[0] = 0x10;

    std::vector<std::size_t> lengths;
    // Each length is written to the same file name, loaded into a freshly reset edit buffer, and
    // must yield the same image.
    for (const std::string& content : programFilesOfEveryLength(image)) {
        put("p.qvm5_prg", content);
        EVL_EDIT.INITIALIZE();
        prompts->expectOpenFile(path("p.qvm5_prg"));
        EXPECT_TRUE(File_Manager::Load_RAM_Program_As()) << content.size();
        EXPECT_EQ(*EVL_EDIT.Data, image) << content.size();
        lengths.push_back(content.size());
    }
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(lengths, std::vector<std::size_t>({ 1024, 1176, 1177, 1178, 1179, 1182, 1184 }));

    const std::string dump = SysexMessages::editBufferDump(image);
    const Image before = *EVL_EDIT.Data;
    const std::size_t sent = sentMessages().size();
    // Contents of 1183 bytes (one beyond a dump), 4 bytes, and nothing at all queue no message, so
    // these loads fail without telling the user.
    for (const std::string& content : { dump + "x", std::string("\xF0\x01\xF7\x00", 4), std::string() }) {
        put("p.qvm5_prg", content);
        prompts->expectOpenFile(path("p.qvm5_prg"));
        EXPECT_FALSE(File_Manager::Load_RAM_Program_As()) << content.size();
    }
    // Failed loads leave the edit buffer and the sent messages untouched.
    EXPECT_EQ(*EVL_EDIT.Data, before);
    EXPECT_EQ(sentMessages().size(), sent);
    EXPECT_TRUE(prompts->allShown());
}

TEST_F(FileManager, AProgramFileThatIsNoProgramOfTheInstrumentIsNamedAndNothingChanges)
{
    Image outOfRange = namedImage(11, "Out Of Range");
    // namedImage keeps every parameter in range, so 200 is set afterwards to put parameter 7 out
    // of range.
    outOfRange[7] = 200;
    Image badName = namedImage(12, "Bad Name");
    // Byte 110 lies in the name bytes 107–126; this value makes the name unacceptable.
    badName[110] = 0xE9;
    // An image framed by F0 and F7 with a stray byte: byte 0 is then 0xF0,
    // beyond its range.
    Image framed = namedImage(13, "Framed");
    // The bare image plus "x" gives 1025 bytes, a length at which the loader checks the image
    // itself. It is then refused because byte 0 is out of range.
    framed.front() = 0xF0;
    framed.back() = 0xF7;
    const std::vector<std::pair<const char*, std::string>> files = {
        { "ff.qvm5_prg", std::string(1024, '\xFF') },
        { "range.syx", SysexMessages::editBufferDump(outOfRange) },
        { "name.qvm5_prg", SysexMessages::programWrite(badName, 0, 0) },
        { "framed.qvm5_prg", asText(framed) + "x" },
    };
    const Image before = *EVL_EDIT.Data;
    for (const auto& [name, content] : files) {
        put(name, content);
        // Unlike the silent cases above, a file that parses but holds no valid program is reported
        // with its path.
        prompts->expectOpenFile(path(name))
            .expectMessage("\"" + path(name) + "\" was not loaded: not a program of this instrument");
        // Stderr is captured to keep the diagnostics of refused files out of the test output.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(File_Manager::Load_RAM_Program_As()) << name;
        testing::internal::GetCapturedStderr();
    }
    EXPECT_TRUE(prompts->allShown());
    EXPECT_EQ(*EVL_EDIT.Data, before);
    EXPECT_TRUE(sentMessages().empty());
}

TEST_F(FileManager, ABankIsSavedAsNinetyNineWriteMessagesInProgramOrder)
{
    const std::vector<Image> images = fillBanks(3, 1, 300);
    prompts->expectSaveFile(path("U4.qvm5_bank"));

    EXPECT_TRUE(File_Manager::Save_Single_Bank_As(3, "Vovaze AS-1 Bank U4"));

    const std::string file = contentOf("U4.qvm5_bank");
    // 99 messages of 1184 bytes each.
    ASSERT_EQ(file.size(), 117216u);
    for (std::size_t i = 0; i < 99; ++i) {
        const std::string message = file.substr(i * 1184, 1184);
        // Byte 10 of each write carries the bank and byte 11 the program index, so the messages
        // appear in slot order.
        EXPECT_EQ(static_cast<int>(message[10]), 3) << i;
        EXPECT_EQ(static_cast<int>(message[11]), static_cast<int>(i)) << i;
        EXPECT_EQ(message, SysexMessages::programWrite(images[i], 3, static_cast<std::int64_t>(i))) << i;
    }
}

TEST_F(FileManager, AnIncompleteBankOpensNoDialog)
{
    fillBanks(3, 1, 400);
    // A 1023-byte image, one byte short, makes the bank incomplete.
    QVM_PROG[3][50]->SetData(Image(1023, 0));
    prompts->expectMessage("Program Bank not complete!");
    EXPECT_FALSE(File_Manager::Save_Single_Bank_As(3, "Bank"));

    // The bank is refilled so that only the empty slot 98 differs from a complete bank.
    fillBanks(3, 1, 400);
    QVM_PROG[3][98].reset();
    prompts->expectMessage("Program Bank not complete!");
    EXPECT_FALSE(File_Manager::Save_Single_Bank_As(3, "Bank"));

    testing::internal::CaptureStderr();
    // Bank 10 is refused with a diagnostic on stderr and no prompt, so only the two messages above
    // were shown.
    EXPECT_FALSE(File_Manager::Save_Single_Bank_As(10, "Offspring"));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(prompts->shown().size(), 2u);
}

TEST_F(FileManager, ABankFileOfNinetyNineProgramsOpensTheBankLoader)
{
    const std::vector<Image> images = bankOfImages(500);
    // Every third message is a shortened write; the loader must accept both forms.
    put("b.qvm5_bank", bankFile(images, 3));
    prompts->expectOpenFile(path("b.qvm5_bank"));

    EXPECT_TRUE(File_Manager::Load_Single_Bank_As(8));

    const std::vector<Call>& loads = bankLoader.calls();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].kind, Call::Kind::BanksToBanks);
    // The loader gets the 99 bare images joined, 99 × 1024 bytes, not the file bytes.
    EXPECT_EQ(loads[0].data, joined(images));
    EXPECT_EQ(loads[0].title, pathText("b.qvm5_bank"));
    EXPECT_EQ(loads[0].title, File_Manager::FILEMAN_FileName);
    // The bank given to Load_Single_Bank_As is passed on as the target.
    EXPECT_EQ(loads[0].bank, 8);
}

TEST_F(FileManager, ABankFileThatIsNotNinetyNineProgramsLoadsNothing)
{
    // 101 images: the first 99 fill the complete-looking variants, and all 101 make the oversized
    // file.
    const std::vector<Image> images = bankOfImages(600, 101);
    const std::vector<Image> ninetyNine(images.begin(), images.begin() + 99);
    std::string withEditMessage = bankFile(std::vector<Image>(images.begin(), images.begin() + 40))
        + SysexMessages::editBufferDump(images[40])
        + bankFile(std::vector<Image>(images.begin() + 41, images.begin() + 99));
    struct Case {
        const char* what;
        std::string content;
    };
    // Short counts, or a full count with one edit-buffer dump among the writes, are reported as an
    // incomplete bank.
    const std::vector<Case> incomplete = {
        { "97 messages", bankFile(std::vector<Image>(images.begin(), images.begin() + 97)) },
        { "98 messages", bankFile(std::vector<Image>(images.begin(), images.begin() + 98)) },
        { "99 messages, one an edit-buffer message", withEditMessage },
    };
    for (const Case& c : incomplete) {
        put("b.qvm5_bank", c.content);
        prompts->expectOpenFile(path("b.qvm5_bank")).expectMessage("Program Bank not complete!");
        EXPECT_FALSE(File_Manager::Load_Single_Bank_As(0)) << c.what;
    }
    // More than a bank's messages are more than a bank file holds.
    put("b.qvm5_bank", bankFile(images));
    prompts->expectOpenFile(path("b.qvm5_bank"))
        .expectMessage("\"" + path("b.qvm5_bank")
            + "\" was not loaded: it is 119584 bytes, more than the 117216 bytes a file of this kind can hold");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(File_Manager::Load_Single_Bank_As(0));
    testing::internal::GetCapturedStderr();
    // Files without any message, or too short to read, are no bank files.
    for (const std::string& content : { std::string(2000, 'a'), std::string("\xF0\x01\xF7\x00", 4) }) {
        put("b.qvm5_bank", content);
        prompts->expectOpenFile(path("b.qvm5_bank"));
        EXPECT_FALSE(File_Manager::Load_Single_Bank_As(0)) << content.size();
    }
    // No failed case reached the Bank Loader.
    EXPECT_TRUE(bankLoader.calls().empty());
    EXPECT_TRUE(prompts->allShown());
}

TEST_F(FileManager, AChosenFileLargerThanItsKindOrNoRegularFileIsNamedAndNotRead)
{
    const std::vector<Image> banks = fillBanks(0, 5, 800);
    const Image before = *EVL_EDIT.Data;
    // Sparse: 20 MB of size, no bytes written.
    QFile huge(path("huge.qvm5_bank"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(20 * 1024 * 1024));
    huge.close();
    // One program write plus a byte: 1185 bytes, one above the program file limit.
    put("long.qvm5_prg", SysexMessages::programWrite(namedImage(9, "One Too Many"), 0, 0) + "x");
    // A named pipe in the folder, the non-regular file case.
    ASSERT_EQ(::mkfifo(pathText("pipe.syx").c_str(), 0600), 0);

    struct Case {
        const char* name;
        std::function<bool()> load;
        QString reason;
    };
    // Each kind has its own limit: 117216 bytes for a bank, 1184 bytes for a program.
    const std::vector<Case> cases = {
        { "huge.qvm5_bank", [] { return File_Manager::Load_Single_Bank_As(3); },
            "it is 20971520 bytes, more than the 117216 bytes a file of this kind can hold" },
        { "long.qvm5_prg", [] { return File_Manager::Load_RAM_Program_As(); },
            "it is 1185 bytes, more than the 1184 bytes a file of this kind can hold" },
        // A pipe would block a read until something writes to it.
        { "pipe.syx", [] { return File_Manager::Load_Single_Bank_As(3); }, "it is not a regular file" },
    };
    for (const Case& c : cases) {
        prompts->expectOpenFile(path(c.name)).expectMessage("\"" + path(c.name) + "\" was not loaded: " + c.reason);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(c.load()) << c.name;
        testing::internal::GetCapturedStderr();
    }
    EXPECT_TRUE(prompts->allShown());
    EXPECT_TRUE(bankLoader.calls().empty());
    EXPECT_EQ(*EVL_EDIT.Data, before);
    EXPECT_TRUE(sentMessages().empty());
    std::vector<Image> after;
    // Banks 0–4 are read back in the order fillBanks wrote them, so any write into the store would
    // show as a difference.
    for (std::int64_t bank = 0; bank < 5; ++bank) {
        const std::vector<Image> images = bankImages(bank);
        after.insert(after.end(), images.begin(), images.end());
    }
    EXPECT_EQ(after, banks);
}

TEST_F(FileManager, AChosenFileThatCannotBeReadIsNamedToTheUser)
{
    // A folder with a bank file's name passes the dialog but fails the read.
    ASSERT_TRUE(QDir().mkpath(path("folder.qvm5_bank")));
    prompts->expectOpenFile(path("folder.qvm5_bank")).expectMessage();
    testing::internal::CaptureStderr();

    EXPECT_FALSE(File_Manager::Load_Single_Bank_As(0));

    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    ASSERT_EQ(prompts->shown().size(), 2u);
    // Only the start of the message is fixed; the reason after it comes from the failed read.
    EXPECT_TRUE(prompts->shown()[1].text.startsWith("\"" + path("folder.qvm5_bank") + "\" could not be read: "));
    EXPECT_TRUE(bankLoader.calls().empty());
}
