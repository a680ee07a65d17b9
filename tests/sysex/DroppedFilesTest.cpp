/*
 * Drives File_Manager::Drop_File with files put in a temporary folder and checks what each drop
 * target accepts. ProgEdit takes a program file or a .syx dump into the edit buffer and sends it
 * out. BankData fills one librarian bank slot by slot, and AllData hands an all-banks file to the
 * bank loader. Wrong kinds and targets return false without a word. Bad files return false and
 * show one message that names the path and the reason. In every refusal the edit buffer, banks,
 * events and sent messages stay as they were.
 */
#include "FileFrontEndFixture.h"
#include "RecordingBankLoader.h"
#include "model/Declaration_Module.h"
#include "sysex/File_Manager.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/formats/SysexMessages.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace FileTestSupport;
using Declaration_Module::EVL_EDIT;
using Declaration_Module::QVM_PROG;
using Call = RecordingBankLoader::Call;

namespace {

using DroppedFiles = FileFrontEndTest;

// A 1179-byte program file: a program message without its first six bytes,
// and a stray byte.
std::pair<std::string, Image> cutProgramFile(unsigned seed)
{
    const Image image = namedImage(seed, "Dropped Program");
    const std::string write = SysexMessages::programWrite(image, 0, 0);
    // 1184 − 7 + 1 + 1 = 1179 bytes: the F0 replaces the seven bytes cut, and the "x" is added at
    // the end.
    return { "\xF0" + write.substr(7) + "x", image };
}

std::string messagesOf(const std::vector<Image>& images, std::int64_t bank)
{
    std::string file;
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Every message carries the given bank, with program numbers counting 0 to 98 and then
        // starting again.
        file += SysexMessages::programWrite(images[i], bank, static_cast<std::int64_t>(i % 99));
    }
    return file;
}

// Consecutive seeds and numbered names make every image different, so a program landing in the
// wrong slot shows up.
std::vector<Image> imagesFrom(unsigned seed, std::size_t count)
{
    std::vector<Image> images;
    for (std::size_t i = 0; i < count; ++i) {
        images.push_back(namedImage(seed + static_cast<unsigned>(i), "Dropped " + std::to_string(i)));
    }
    return images;
}

} // namespace

TEST_F(DroppedFiles, AProgramFileOnTheVoicePageBecomesTheEditBuffer)
{
    const auto [content, image] = cutProgramFile(1);
    put("p.qvm5_prg", content);
    // The upper-case .SYX extension is accepted on the program page just like .qvm5_prg.
    put("P.SYX", SysexMessages::editBufferDump(namedImage(2, "Upper Case Syx")));

    EXPECT_TRUE(File_Manager::Drop_File(pathText("p.qvm5_prg"), "ProgEdit", 0));
    EXPECT_EQ(*EVL_EDIT.Data, image);

    EXPECT_TRUE(File_Manager::Drop_File(pathText("P.SYX"), "ProgEdit", 0));
    EXPECT_EQ(EVL_EDIT.trimName(), "Upper Case Syx");
    // Each of the two drops sent exactly one message.
    EXPECT_EQ(sentMessages().size(), 2u);
}

TEST_F(DroppedFiles, FilesOfAnotherKindOrTargetAreIgnoredSilently)
{
    const std::string dump = SysexMessages::editBufferDump(namedImage(3, "Never Dropped"));
    put("text.txt", dump);
    put("p.qvm5_prg", dump);
    const Image before = *EVL_EDIT.Data;

    // Refused without a prompt: a .txt file, an empty path, a page that takes no files, and a
    // program file dropped on the bank or all-banks lists.
    EXPECT_FALSE(File_Manager::Drop_File(pathText("text.txt"), "ProgEdit", 0));
    EXPECT_FALSE(File_Manager::Drop_File("", "ProgEdit", 0));
    EXPECT_FALSE(File_Manager::Drop_File(pathText("p.qvm5_prg"), "Voice", 0));
    EXPECT_FALSE(File_Manager::Drop_File(pathText("p.qvm5_prg"), "BankData", 2));
    EXPECT_FALSE(File_Manager::Drop_File(pathText("p.qvm5_prg"), "AllData", 0));

    EXPECT_EQ(*EVL_EDIT.Data, before);
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(bankLoader.calls().empty());
    EXPECT_TRUE(prompts->shown().empty());
}

TEST_F(DroppedFiles, ARefusedFileIsNamedOnceWithItsReasonAndNotTaken)
{
    const std::string dump = SysexMessages::editBufferDump(namedImage(3, "Never Dropped"));
    put("empty.qvm5_prg", "");
    put("nine.qvm5_prg", "123456789");
    put("long.qvm5_prg", dump + "x");
    // A folder, a FIFO and a link to /dev/null carry the program extension but are not regular
    // files.
    ASSERT_TRUE(QDir().mkpath(path("folder.qvm5_prg")));
    ASSERT_EQ(::mkfifo(pathText("pipe.qvm5_prg").c_str(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/null", path("device.qvm5_prg")));
    {
        // Sparse: 200 MB of size, no bytes written.
        QFile huge(path("huge.qvm5_prg"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // The file is resized to 209715200 bytes (200 × 1024 × 1024) without writing any data, and
        // the size alone must refuse it.
        ASSERT_TRUE(huge.resize(200 * 1024 * 1024));
    }
    // A picture renamed: the start of a PNG file, 1024 bytes long.
    const std::string picture = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(1016, '\x7F');
    put("picture.qvm5_prg", picture);
    put("picture.qvm5_bank", picture);
    put("picture.qvm5_synth", picture);
    put("ff.qvm5_prg", std::string(1024, '\xFF'));

    struct Case {
        const char* name;
        const char* kind;
        std::string reason;
    };
    const std::vector<Case> cases = {
        { "empty.qvm5_prg", "ProgEdit", "it is empty" },
        { "nine.qvm5_prg", "ProgEdit", "it is 9 bytes, too short for a file of this kind" },
        { "long.qvm5_prg", "ProgEdit", "it is 1183 bytes, not the length of a program file" },
        { "folder.qvm5_prg", "ProgEdit", "it is a folder" },
        { "pipe.qvm5_prg", "ProgEdit", "it is not a regular file" },
        { "device.qvm5_prg", "ProgEdit", "it is not a regular file" },
        { "huge.qvm5_prg", "ProgEdit", "it is 209715200 bytes, more than the 1184 bytes a file of this kind can hold" },
        { "missing.qvm5_prg", "ProgEdit", "it does not exist" },
        { "picture.qvm5_prg", "ProgEdit", "not a program of this instrument" },
        { "ff.qvm5_prg", "ProgEdit", "not a program of this instrument" },
        { "picture.qvm5_bank", "BankData", "it holds no programs of this instrument" },
        { "picture.qvm5_synth", "AllData", "it holds no programs of this instrument" },
    };
    // Bank 2 is filled because every case is dropped with bank 2, so any partial load would change
    // it.
    const std::vector<Image> banks = fillBanks(2, 1, 50);
    const Image before = *EVL_EDIT.Data;
    for (const Case& c : cases) {
        prompts->expectMessage(QString::fromStdString("\"" + pathText(c.name) + "\" was not loaded: " + c.reason));
        // Whatever the drop writes to stderr is captured and thrown away, so only the prompt is
        // checked.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(File_Manager::Drop_File(pathText(c.name), c.kind, 2)) << c.name;
        testing::internal::GetCapturedStderr();
        // Each file shows exactly the one message expected for it.
        EXPECT_TRUE(prompts->allShown()) << c.name;
    }
    EXPECT_EQ(*EVL_EDIT.Data, before);
    EXPECT_EQ(bankImages(2), banks);
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(bankLoader.calls().empty());
}

TEST_F(DroppedFiles, ABankFileReplacesTheLibrariansBankSlotBySlotWithoutAsking)
{
    const std::vector<Image> old = fillBanks(6, 1, 100);
    std::vector<Image> images = imagesFrom(200, 99);
    std::string file;
    for (std::size_t i = 0; i < 99; ++i) {
        // Slot 40 gets an edit-buffer message, which carries no slot's program.
        file += i == 40 ? SysexMessages::editBufferDump(images[i]) : SysexMessages::programWrite(images[i], 2, 7);
    }
    put("bank.qvm5_bank", file);

    // The i-th message goes to slot i of bank 6 even though each message says bank 2, program 7.
    EXPECT_TRUE(File_Manager::Drop_File(pathText("bank.qvm5_bank"), "BankData", 6));

    std::vector<Image> expected = images;
    // The edit-buffer message at slot 40 is skipped, so that slot keeps its old program.
    expected[40] = old[40];
    EXPECT_EQ(bankImages(6), expected);
    EXPECT_EQ(events, std::vector<std::string> { "update banks 6" });
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_TRUE(prompts->shown().empty());
}

TEST_F(DroppedFiles, AnIncompleteBankFileLeavesTheBankAsItWas)
{
    const std::vector<Image> old = fillBanks(6, 1, 300);
    put("98.qvm5_bank", messagesOf(imagesFrom(400, 98), 6));
    put("none.qvm5_bank", std::string(5000, 'a'));
    put("big.qvm5_bank", messagesOf(imagesFrom(500, 99), 6) + std::string(1024 * 1024, 'a'));
    put("wrongbank.qvm5_bank", messagesOf(imagesFrom(600, 99), 6));
    // The messages are expected in drop order. The 98-program file is incomplete, the all-'a' file
    // holds no program, and the big file exceeds the 1048576-byte (1 MiB) limit.
    prompts->expectMessage("Program Bank not complete!")
        .expectMessage(QString::fromStdString(
            "\"" + pathText("none.qvm5_bank") + "\" was not loaded: it holds no programs of this instrument"))
        .expectMessage(QString::fromStdString("\"" + pathText("big.qvm5_bank") + "\" was not loaded: it is "
            + std::to_string(contentOf("big.qvm5_bank").size())
            + " bytes, more than the 1048576 bytes a file of this kind can hold"));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(File_Manager::Drop_File(pathText("98.qvm5_bank"), "BankData", 6));
    EXPECT_FALSE(File_Manager::Drop_File(pathText("none.qvm5_bank"), "BankData", 6));
    EXPECT_FALSE(File_Manager::Drop_File(pathText("big.qvm5_bank"), "BankData", 6));
    // A full bank dropped on bank 10 shows no prompt and only writes to stderr, which names bank
    // 10.
    EXPECT_FALSE(File_Manager::Drop_File(pathText("wrongbank.qvm5_bank"), "BankData", 10));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("bank 10"), std::string::npos);

    EXPECT_EQ(bankImages(6), old);
    EXPECT_TRUE(events.empty());
}

TEST_F(DroppedFiles, AnAllBanksFileOnTheBankListsOpensTheBankLoaderUnderItsPath)
{
    fillBanks(0, 5, 700);
    const std::string file = RUD_FileL_Module::Save_Synth_All_Banks();
    put("All.qvm5_synth", file);
    put("All.syx", file);
    RUD_FileL_Module::FILEMANFileName = "before";

    // The .syx extension is not taken as an all-banks file, so the remembered file name stays
    // unchanged.
    File_Manager::Drop_File(pathText("All.syx"), "AllData", 0);
    EXPECT_EQ(RUD_FileL_Module::FILEMANFileName, "before");

    EXPECT_TRUE(File_Manager::Drop_File(pathText("All.qvm5_synth"), "AllData", 0));
    // A successful drop records the dropped path, and that path becomes the loader's title.
    EXPECT_EQ(RUD_FileL_Module::FILEMANFileName, pathText("All.qvm5_synth"));
    const std::vector<Call>& loads = bankLoader.calls();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].title, pathText("All.qvm5_synth"));
    // The loader gets the 495 images without the 13-byte markers, the same as when opening through
    // RUD_FileL_Module.
    EXPECT_EQ(loads[0].data, file.substr(13, 506880));
}
