/*
 * Checks how whole-collection files are saved, split and opened: the bracketed all-banks file, the
 * sysex file of program-write messages, and sysex meant for the library. Each test fills the banks
 * first and then calls one RUD_FileL_Module entry point. The test then inspects three things: what
 * that call handed to the recording bank loader, the messages that SortSysexFile leaves in the
 * shared SysexCol, or what the prompts showed. Loading never writes the banks itself; it passes
 * the data, title and bank -1 to the loader.
 */
#include "FileTestSupport.h"
#include "RecordingBankLoader.h"
#include "SysexTestFixture.h"
#include "model/Declaration_Module.h"
#include "sysex/FileHooks.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/formats/AllBanksSysexLayout.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexMessages.h"

using namespace FileTestSupport;
using Declaration_Module::QVM_PROG;
using Call = RecordingBankLoader::Call;

namespace {

class BankLevelFiles : public SysexTest {
protected:
    // Every load in this fixture reports this path as the loader's title, so the title checks
    // below compare against it.
    BankLevelFiles() { RUD_FileL_Module::FILEMANFileName = "/home/user/All Banks.qvm5_synth"; }

    const std::vector<Call>& loads() const { return bankLoader.calls(); }

    RecordingBankLoader bankLoader;
};

// Turns byte values into a string, so 0xF0 and 0xF7 become the single chars that mark a message's
// start and end.
std::string hex(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

} // namespace

TEST_F(BankLevelFiles, AnAllBanksFileOpensTheBankLoaderAndLeavesTheBanksAlone)
{
    fillBanks(0, 5, 10);
    const std::string file = RUD_FileL_Module::Save_Synth_All_Banks();
    const std::vector<Image> now = fillBanks(0, 10, 5000);

    EXPECT_TRUE(RUD_FileL_Module::Load_Synth_All(file));

    ASSERT_EQ(loads().size(), 1u);
    EXPECT_EQ(loads()[0].kind, Call::Kind::BanksToBanks);
    // The 13 bytes skipped are the "Zizud12 Data>" marker, and 506880 is 495 programs of 1024
    // bytes, so the loader gets the images without either marker.
    EXPECT_EQ(loads()[0].data, file.substr(13, 506880));
    EXPECT_EQ(loads()[0].title, "/home/user/All Banks.qvm5_synth");
    EXPECT_EQ(loads()[0].bank, -1);
    // The banks still hold the images from the refill after saving, so opening the file changed
    // nothing; bank 2 is images 198 to 296 of that refill.
    EXPECT_EQ(bankImages(2), std::vector<Image>(now.begin() + 2 * 99, now.begin() + 3 * 99));
}

TEST_F(BankLevelFiles, AllBanksFilesOfAnotherPayloadLengthDoNothingSilently)
{
    fillBanks(0, 5, 10);
    const std::string payload = RUD_FileL_Module::FormatUserBanks();
    const std::string start = "Zizud12 Data>";
    const std::string end = "<Zizud12 Data";
    // Rejected, in order: 405504 bytes (396 programs, four banks), 494 programs, 496 programs, a
    // payload with no markers, and nothing at all.
    for (const std::string& content : { start + payload.substr(0, 405504) + end, start + payload.substr(1024) + end,
             start + payload + payload.substr(0, 1024) + end, payload, std::string() }) {
        EXPECT_FALSE(RUD_FileL_Module::Load_Synth_All(content)) << content.size();
    }
    EXPECT_TRUE(loads().empty());
    EXPECT_TRUE(prompts->shown().empty());
}

TEST_F(BankLevelFiles, TheAllBanksSysexFileIsFourHundredNinetyFiveWriteMessagesThatReadBack)
{
    const std::vector<Image> user = fillBanks(0, 5, 20);
    const std::string file = RUD_FileL_Module::SaveAllBanksasSysexFile();
    // 495 programs times 1184 bytes per write message gives 586080.
    ASSERT_EQ(file.size(), 586080u);

    ASSERT_EQ(RUD_FileL_Module::SortSysexFile(file), 495);
    const std::vector<std::string>& messages = *RUD_FileL_Module::SysexCol;
    for (std::size_t m = 0; m < messages.size(); ++m) {
        ASSERT_EQ(messages[m].size(), 1184u) << m;
        // Message m carries bank m / 99 and program m % 99, so messages are in bank order with 99
        // programs each.
        EXPECT_EQ(messages[m],
            SysexMessages::programWrite(user[m], static_cast<std::int64_t>(m / 99), static_cast<std::int64_t>(m % 99)))
            << m;
        EXPECT_EQ(RUD_Zip::UnPackData(messages[m]), asText(user[m])) << m;
    }
    // Message 300 is bank 3, program 3.
    EXPECT_EQ(static_cast<int>(messages[300][10]), 3);
    EXPECT_EQ(static_cast<int>(messages[300][11]), 3);
}

TEST_F(BankLevelFiles, AnIncompleteBankIsNotWrittenAsSysex)
{
    fillBanks(0, 5, 30);
    // A program whose image is 1023 bytes, one short, is enough to refuse the whole save.
    QVM_PROG[2][50]->SetData(Image(1023, 0));
    prompts->expectMessage("Program Bank not complete!");
    EXPECT_EQ(RUD_FileL_Module::SaveAllBanksasSysexFile(), "");

    fillBanks(0, 5, 30);
    // A slot with no program in it also counts as incomplete.
    QVM_PROG[4][98].reset();
    prompts->expectMessage("Program Bank not complete!");
    EXPECT_EQ(RUD_FileL_Module::SaveAllBanksasSysexFile(), "");
}

TEST_F(BankLevelFiles, TheSplitTakesEachRunFromAnF0ToTheFirstF7AfterIt)
{
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> messages;
    };
    // A run starts at an F0 and ends at the next F7, so a second F0 inside it stays part of the
    // message. Bytes outside any run are dropped, and an F0 left without an F7 yields nothing.
    const std::vector<Case> cases = {
        { "stray bytes, an inner F0, an F0 without F7", fixture("mixed_messages.syx"),
            { hex({ 0xF0, 0x10, 0x11, 0xF7 }), hex({ 0xF0, 0xF0, 0x30, 0xF7 }) } },
        { "a second F0 stays inside", hex({ 0xF0, 0x01, 0xF0, 0x02, 0x03, 0xF7 }),
            { hex({ 0xF0, 0x01, 0xF0, 0x02, 0x03, 0xF7 }) } },
        { "text and zero bytes between messages",
            hex({ 0xF0, 0x01, 0xF7 }) + std::string("text\0\0", 6) + hex({ 0xF0, 0xF7 }),
            { hex({ 0xF0, 0x01, 0xF7 }), hex({ 0xF0, 0xF7 }) } },
        { "an F0 with no F7 after it", hex({ 0x00, 0xF0, 0x01, 0x02 }), {} },
        { "nothing", "", {} },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RUD_FileL_Module::SortSysexFile(c.content), static_cast<std::int64_t>(c.messages.size())) << c.what;
        EXPECT_EQ(*RUD_FileL_Module::SysexCol, c.messages) << c.what;
    }
}

TEST_F(BankLevelFiles, SysexWithoutProgramMessagesSaysSoAndOpensNothing)
{
    for (const std::string& content :
        { fixture("mixed_messages.syx"), hex({ 0x00, 0xF0, 0x01 }), std::string(1183, '\x01') }) {
        prompts->expectMessage("No Vovaze AS-1 Programs Data found in this file!");
        EXPECT_FALSE(RUD_FileL_Module::LoadSysexFileToBanks(content));
    }
    EXPECT_TRUE(loads().empty());
}

TEST_F(BankLevelFiles, AProgramMessageAfterOthersOpensTheBankLoaderOnTheSplit)
{
    const Image image = namedImage(40, "Third Message");
    const std::string write = SysexMessages::programWrite(image, 2, 17);
    // A 1178-byte message: a program dump as the router passes it on, led by
    // an F0 as a file holds it.
    const std::string cut = "\xF0" + write.substr(7);
    for (const std::string& program : { write, cut }) {
        bankLoader.clear();
        // Splitting this gives three messages: the F0 7E F7 run, the edit-buffer request and the
        // program. "junk" lies between runs and is dropped, so the program is message 2.
        const std::string file = hex({ 0xF0, 0x7E, 0xF7 }) + "junk" + SysexMessages::editBufferRequest() + program;
        EXPECT_TRUE(RUD_FileL_Module::LoadSysexFileToBanks(file)) << program.size();
        ASSERT_EQ(loads().size(), 1u);
        EXPECT_EQ(loads()[0].kind, Call::Kind::SysexToBanks);
        EXPECT_EQ(loads()[0].title, "/home/user/All Banks.qvm5_synth");
        EXPECT_EQ(loads()[0].bank, -1);
        ASSERT_EQ(loads()[0].messages.size(), 3u);
        EXPECT_EQ(loads()[0].messages[2].size(), program.size());
    }
}

TEST_F(BankLevelFiles, SysexForTheLibraryGoesToTheLibraryImport)
{
    std::vector<std::string> imported;
    // The hook records what it is given, which shows the file goes to the library whole and
    // unsplit, and never reaches the bank loader.
    FileHooks::importSysexToLibrary = [&](std::string_view content) { imported.emplace_back(content); };
    const std::string file = fixture("mixed_messages.syx");
    RUD_FileL_Module::LoadSysexFileToLibrary(file);
    EXPECT_EQ(imported, std::vector<std::string> { file });
    EXPECT_TRUE(loads().empty());
}
