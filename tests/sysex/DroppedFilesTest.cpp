#include "FileFrontEndFixture.h"
#include "model/Declaration_Module.h"
#include "sysex/BankLoaderStandIn.h"
#include "sysex/File_Manager.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/formats/SysexMessages.h"

using namespace FileTestSupport;
using Declaration_Module::EVL_EDIT;
using Declaration_Module::QVM_PROG;
using Call = BankLoaderStandIn::Call;

namespace {

using DroppedFiles = FileFrontEndTest;

// A 1025-byte program file: an image framed by F0 and F7, and a stray byte.
std::pair<std::string, Image> framedProgramFile(unsigned seed)
{
    Image image = namedImage(seed, "Dropped Program");
    for (auto& byte : image) {
        byte &= 0x7F;
    }
    image.front() = 0xF0;
    image.back() = 0xF7;
    return { asText(image) + "x", image };
}

std::string messagesOf(const std::vector<Image>& images, std::int64_t bank)
{
    std::string file;
    for (std::size_t i = 0; i < images.size(); ++i) {
        file += SysexMessages::programWrite(images[i], bank, static_cast<std::int64_t>(i % 99));
    }
    return file;
}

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
    const auto [content, image] = framedProgramFile(1);
    put("p.qvm5_prg", content);
    put("P.SYX", SysexMessages::editBufferDump(namedImage(2, "Upper Case Syx")));

    File_Manager::Drop_File(pathText("p.qvm5_prg"), "ProgEdit", 0);
    EXPECT_EQ(*EVL_EDIT.Data, image);

    File_Manager::Drop_File(pathText("P.SYX"), "ProgEdit", 0);
    EXPECT_EQ(EVL_EDIT.trimName(), "Upper Case Syx");
    EXPECT_EQ(sentMessages().size(), 2u);
}

TEST_F(DroppedFiles, FilesOfAnotherKindLengthOrTargetAreIgnored)
{
    const std::string dump = SysexMessages::editBufferDump(namedImage(3, "Never Dropped"));
    put("long.qvm5_prg", dump + "x");
    put("nine.qvm5_prg", "123456789");
    put("text.txt", dump);
    put("big.qvm5_prg", dump + std::string(10, 'x'));
    put("p.qvm5_prg", dump);
    const Image before = *EVL_EDIT.Data;

    for (const char* name : { "long.qvm5_prg", "nine.qvm5_prg", "text.txt", "big.qvm5_prg", "missing.qvm5_prg" }) {
        File_Manager::Drop_File(pathText(name), "ProgEdit", 0);
    }
    File_Manager::Drop_File("", "ProgEdit", 0);
    File_Manager::Drop_File(pathText("p.qvm5_prg"), "Voice", 0);
    File_Manager::Drop_File(pathText("p.qvm5_prg"), "BankData", 2);
    File_Manager::Drop_File(pathText("p.qvm5_prg"), "AllData", 0);

    EXPECT_EQ(*EVL_EDIT.Data, before);
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(BankLoaderStandIn::instance().calls().empty());
    EXPECT_TRUE(prompts->shown().empty());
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

    File_Manager::Drop_File(pathText("bank.qvm5_bank"), "BankData", 6);

    std::vector<Image> expected = images;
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
    prompts->expectMessage("Program Bank not complete!");

    File_Manager::Drop_File(pathText("98.qvm5_bank"), "BankData", 6);
    File_Manager::Drop_File(pathText("none.qvm5_bank"), "BankData", 6);
    File_Manager::Drop_File(pathText("big.qvm5_bank"), "BankData", 6);
    testing::internal::CaptureStderr();
    File_Manager::Drop_File(pathText("wrongbank.qvm5_bank"), "BankData", 10);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());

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

    File_Manager::Drop_File(pathText("All.syx"), "AllData", 0);
    EXPECT_EQ(RUD_FileL_Module::FILEMANFileName, "before");

    File_Manager::Drop_File(pathText("All.qvm5_synth"), "AllData", 0);
    EXPECT_EQ(RUD_FileL_Module::FILEMANFileName, pathText("All.qvm5_synth"));
    const std::vector<Call>& loads = BankLoaderStandIn::instance().calls();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].title, pathText("All.qvm5_synth"));
    EXPECT_EQ(loads[0].data, file.substr(13, 506880));
}
