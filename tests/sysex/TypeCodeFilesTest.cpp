/*
 * Tests Files_Module's F_LOAD and F_SAVE, which choose a file kind by an integer type code. The
 * FileFrontEndTest fixture provides scripted prompts, which answer file dialogs and messages in
 * the order they were queued, and a recording bank loader that logs every bank load. The load
 * tests cover template files, raw SysEx routed by a destination value, cancelled dialogs, unknown
 * codes, unreadable files and files over their size limit. The save tests cover which codes write
 * which content and when no dialog appears. They also cover how a missing extension is appended
 * and when replacing an existing file needs a yes. Each prompt answer must be queued before the
 * call that shows it.
 */
#include "FileFrontEndFixture.h"
#include "RecordingBankLoader.h"
#include "sysex/FileHooks.h"
#include "sysex/Files_Module.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/Seq_Module.h"
#include "sysex/formats/SysexMessages.h"

#include <QDir>
#include <QFile>

using namespace FileTestSupport;
using Call = RecordingBankLoader::Call;

namespace {

using TypeCodeFiles = FileFrontEndTest;

// Adds one template to each family, with seeds seed, seed + 1 and seed + 2 so the three images
// differ.
void addTemplates(unsigned seed)
{
    Seq_Module::SeqTemp_Add(namedImage(seed, "Seq Template"));
    Seq_Module::ArpTemp_Add(namedImage(seed + 1, "Arp Template"));
    Seq_Module::FltTemp_Add(namedImage(seed + 2, "Filter Template"));
}

// A raw SysEx file of two program messages with a stray byte between them.
std::string twoProgramMessages()
{
    // The stray "x" between the two messages checks that the loader still finds both programs; the
    // raw SysEx test asserts two messages.
    return SysexMessages::programWrite(namedImage(40, "Raw One"), 0, 1) + "x"
        + SysexMessages::programWrite(namedImage(41, "Raw Two"), 1, 2);
}

} // namespace

// A file under ten bytes is read but adds no template; a saved one-template container adds one
// more.
TEST_F(TypeCodeFiles, TheArpeggiatorTemplateDialogReadsFilesOfTenBytesOrMore)
{
    addTemplates(1);
    // Serialises the current arpeggiator collection, which holds the single template from
    // addTemplates, so loading it back duplicates that template.
    const std::string file = RUD_FileL_Module::Save_Arp_Templates();
    put("nine.qvm5_arp", "123456789");
    put("two.qvm5_arp", file);
    prompts->expectOpenFile(path("nine.qvm5_arp")).expectOpenFile(path("two.qvm5_arp"));

    // The nine-byte file is read into FILEMANData but leaves the collection at its one template.
    Files_Module::F_LOAD(16);
    EXPECT_EQ(Seq_Module::ARP_COL_count, 1);
    EXPECT_EQ(Files_Module::FILEMANData, std::string("123456789"));

    // The same code with explicit extra arguments behaves like the call with defaults: the
    // container's one template is appended.
    Files_Module::F_LOAD(16, "", 0, 0);
    EXPECT_EQ(Seq_Module::ARP_COL_count, 2);
    // The appended template equals the existing one, since the file was saved from it.
    EXPECT_EQ(*Seq_Module::ARP_COL[1]->Data, *Seq_Module::ARP_COL[0]->Data);

    // Two open dialogs were shown. The first shows the family's type name in its title and filter
    // and suggests no name.
    ASSERT_EQ(prompts->shown().size(), 2u);
    const FileDialogRequest& dialog = prompts->shown()[0].file;
    EXPECT_EQ(dialog.title, "Load Vovaze AS  Arp Templates");
    EXPECT_EQ(dialog.filter, "Vovaze AS  Arp Templates (*.qvm5_arp)");
    EXPECT_EQ(dialog.suggestedName, "");
    // After the second load, FILEMANFileName holds the path just read and DefExt holds the
    // arpeggiator extension.
    EXPECT_EQ(RUD_FileL_Module::FILEMANFileName, pathText("two.qvm5_arp"));
    EXPECT_EQ(Files_Module::DefExt, ".qvm5_arp");
}

// Loads the same raw SysEx file with four destination values and counts bank loads and library
// imports.
TEST_F(TypeCodeFiles, RawSysexGoesWhereTheDestinationSaysAndStaysForTheCaller)
{
    const std::string file = twoProgramMessages();
    put("raw.syx", file);
    std::vector<std::string> imported;
    // Replaces the library hook so imports are recorded instead of performed.
    FileHooks::importSysexToLibrary = [&](std::string_view content) { imported.emplace_back(content); };

    struct Case {
        std::int64_t destination;
        std::size_t bankLoads;
        std::size_t libraryImports;
    };
    // Neither record is cleared, so the counts are running totals. Destination 98 adds the one
    // bank load and 99 adds the one library import, while 0 and 97 add neither. Every case still
    // leaves the whole file in FILEMANData.
    const std::vector<Case> cases = { { 98, 1, 0 }, { 99, 1, 1 }, { 0, 1, 1 }, { 97, 1, 1 } };
    for (const Case& c : cases) {
        prompts->expectOpenFile(path("raw.syx"));
        Files_Module::F_LOAD(15, "", c.destination);
        EXPECT_EQ(bankLoader.calls().size(), c.bankLoads) << c.destination;
        EXPECT_EQ(imported.size(), c.libraryImports) << c.destination;
        EXPECT_EQ(Files_Module::FILEMANData, file) << c.destination;
    }
    // The single bank load, from the 98 case, is titled with the file's path and split into the
    // two program messages despite the stray byte.
    const Call& load = bankLoader.calls().front();
    EXPECT_EQ(load.kind, Call::Kind::SysexToBanks);
    EXPECT_EQ(load.title, pathText("raw.syx"));
    ASSERT_EQ(load.messages.size(), 2u);
    // The library import receives the file text unchanged.
    EXPECT_EQ(imported.front(), file);
    EXPECT_EQ(prompts->shown().front().file.title, "Load Raw SysEx Data");
}

// A cancel clears FILEMANData to an empty string and keeps the suggested name. Unknown codes only
// write an error line each and show no dialog.
TEST_F(TypeCodeFiles, ACancelledDialogOrAnUnknownCodeLoadsNothing)
{
    fillBanks(0, 5, 1);
    put("all.qvm5_synth", RUD_FileL_Module::Save_Synth_All_Banks());
    // A leftover value makes the cancel's reset visible.
    Files_Module::FILEMANData = std::string("left from before");
    prompts->expectOpenFile(std::nullopt);

    Files_Module::F_LOAD(6, "Suggested");
    EXPECT_EQ(Files_Module::FILEMANData, std::string());
    EXPECT_EQ(RUD_FileL_Module::FILEMANFileName, "Suggested");

    testing::internal::CaptureStderr();
    // Neither this call nor the next queues a prompt; each must fail before opening a dialog,
    // leaving the dialog count at the one cancelled open.
    Files_Module::F_LOAD(7);
    Files_Module::F_LOAD(3, "", 98);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
    EXPECT_NE(errors.find("code 7"), std::string::npos) << errors;

    EXPECT_TRUE(bankLoader.calls().empty());
    EXPECT_EQ(prompts->shown().size(), 1u);
}

// A directory with a file extension is returned by the dialog. The read fails, FILEMANData becomes
// nullopt rather than empty, and a message quotes the path.
TEST_F(TypeCodeFiles, AFileThatCannotBeReadIsNamedToTheUser)
{
    // mkpath creates a directory under this name, so the path exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(path("folder.qvm5_synth")));
    prompts->expectOpenFile(path("folder.qvm5_synth")).expectMessage();
    testing::internal::CaptureStderr();

    Files_Module::F_LOAD(6);

    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Files_Module::FILEMANData, std::nullopt);
    EXPECT_TRUE(bankLoader.calls().empty());
    ASSERT_EQ(prompts->shown().size(), 2u);
    const QString message = prompts->shown()[1].text;
    EXPECT_TRUE(message.startsWith("\"" + path("folder.qvm5_synth") + "\" could not be read: "))
        << message.toStdString();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

// Each file is one past its type's limit or far beyond it. Each is rejected from its size alone
// with a message that quotes the path and gives the byte count.
TEST_F(TypeCodeFiles, AFileLargerThanItsTypeAllowsIsNamedWithItsSizeAndNotRead)
{
    struct Case {
        std::int64_t code;
        std::int64_t destination;
        const char* name;
        std::int64_t size;
    };
    constexpr std::int64_t kMiB = 1024 * 1024;
    // 506907 is one byte over the 506906-byte all-banks file checked at the end; the others are
    // one byte past 64 MiB or far over.
    const Case cases[] = {
        { 6, 0, "big.qvm5_synth", 506907 },
        { 6, 0, "huge.qvm5_synth", 20 * kMiB },
        { 15, Files_Module::kToBanks, "huge.syx", 64 * kMiB + 1 },
        { 12, 0, "huge.qvm5_seq", 64 * kMiB + 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sparse: the size is there, the bytes are not written.
        QFile file(path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize sets the length without writing data, so the rejection cannot depend on the
        // file's content.
        ASSERT_TRUE(file.resize(c.size));
        file.close();
        prompts->expectOpenFile(path(c.name)).expectMessage();
        testing::internal::CaptureStderr();

        Files_Module::F_LOAD(c.code, {}, c.destination);

        // The captured error output is discarded; only the message shown to the user is checked.
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Files_Module::FILEMANData, std::nullopt);
        const QString message = prompts->shown().back().text;
        EXPECT_TRUE(message.startsWith(
            "\"" + path(c.name) + "\" was not loaded: it is " + QString::number(c.size) + " bytes, more than the "))
            << message.toStdString();
    }
    EXPECT_TRUE(bankLoader.calls().empty());
    // No rejected file reached the bank loader or the sequencer collection.
    EXPECT_EQ(Seq_Module::SEQ_COL_count, 0);

    // The largest valid all-banks file is read.
    fillBanks(0, 5, 900);
    // This fill produces an all-banks file of exactly 506906 bytes, one below the first case. It
    // is accepted and gives one bank load.
    const std::string all = RUD_FileL_Module::Save_Synth_All_Banks();
    ASSERT_EQ(all.size(), 506906u);
    put("all.qvm5_synth", all);
    prompts->expectOpenFile(path("all.qvm5_synth"));
    Files_Module::F_LOAD(6);
    EXPECT_EQ(bankLoader.calls().size(), 1u);
    // Every queued answer, including the five messages, was used.
    EXPECT_TRUE(prompts->allShown());
}

// Codes with nothing to save open no dialog. With content, each code writes the content of its own
// Save function.
TEST_F(TypeCodeFiles, SavesWriteTheCodesDataAndNothingToSaveOpensNoDialog)
{
    // Nothing to save: empty template lists and the main-settings code.
    for (const std::int64_t code : { 12, 16, 17, 5, 7 }) {
        Files_Module::F_SAVE(code, "", 0, "");
    }
    EXPECT_TRUE(prompts->shown().empty());

    addTemplates(10);
    fillBanks(0, 5, 100);
    // Five save answers, queued in the order of the F_SAVE calls; the names have no extension, so
    // each family's extension is appended.
    prompts->expectSaveFile(path("s"))
        .expectSaveFile(path("all"))
        .expectSaveFile(path("raw"))
        .expectSaveFile(path("a"))
        .expectSaveFile(path("f"));
    Files_Module::F_SAVE(12);
    // The suggested name "Pad 1/2: Brass" becomes "Pad 1 2  Brass": the slash and the colon each
    // become a space, leaving two spaces before Brass.
    Files_Module::F_SAVE(6, "Pad 1/2: Brass");
    Files_Module::F_SAVE(15);
    Files_Module::F_SAVE(16);
    Files_Module::F_SAVE(17);

    // Each file equals what the matching Save function returns for the current templates and
    // banks.
    EXPECT_EQ(contentOf("s.qvm5_seq"), RUD_FileL_Module::Save_Sequencer_Templates());
    EXPECT_EQ(contentOf("all.qvm5_synth"), RUD_FileL_Module::Save_Synth_All_Banks());
    EXPECT_EQ(contentOf("raw.syx"), RUD_FileL_Module::SaveAllBanksasSysexFile());
    EXPECT_EQ(contentOf("a.qvm5_arp"), RUD_FileL_Module::Save_Arp_Templates());
    EXPECT_EQ(contentOf("f.qvm5_filter"), RUD_FileL_Module::Save_Flt_Templates());
    EXPECT_EQ(RUD_FileL_Module::FILEMANFileName, pathText("f.qvm5_filter"));

    const std::vector<ScriptedPrompts::Shown>& shown = prompts->shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].file.title, "Save Vovaze AS  Sequencer Templates As");
    EXPECT_EQ(shown[0].file.filter, "Vovaze AS  Sequencer Templates (*.qvm5_seq)");
    EXPECT_EQ(shown[0].file.defaultSuffix, "qvm5_seq");
    EXPECT_EQ(shown[1].file.title, "Save Vovaze AS  All Banks Data As");
    EXPECT_EQ(shown[1].file.suggestedName, "Pad 1 2  Brass");
    EXPECT_EQ(shown[2].file.title, "Save Raw SysEx Data As");
    EXPECT_EQ(shown[2].file.defaultSuffix, "syx");
}

// The last N characters of the chosen name, where N is the length of the code's extension, are
// tested against the recognised extensions ignoring case. The code's extension is appended only
// when that tail is not recognised or the name is shorter than N.
TEST_F(TypeCodeFiles, TheDefaultExtensionIsJudgedByATailAsLongAsItself)
{
    addTemplates(20);
    fillBanks(0, 5, 200);
    struct Case {
        std::int64_t code;
        const char* chosen;
        const char* written;
    };
    // For code 6 (".qvm5_synth", 11 characters), "x.syx" has only 5 characters, so the extension
    // is appended, while "y.QVM5_Synth" ends in a recognised tail and is kept. For code 16,
    // "a.qvm5_seq" is kept because its 9-character tail is recognised, even though it is not the
    // arpeggiator extension.
    const std::vector<Case> cases = {
        { 17, "f.qvm5_synth", "f.qvm5_synth.qvm5_filter" },
        { 16, "a.qvm5_seq", "a.qvm5_seq" },
        { 12, "s", "s.qvm5_seq" },
        { 15, "c.SYX", "c.SYX" },
        { 12, "l.qvm5_lib", "l.qvm5_lib" },
        { 15, "m.qvm5_lib", "m.qvm5_lib.syx" },
        { 6, "x.syx", "x.syx.qvm5_synth" },
        { 6, "y.QVM5_Synth", "y.QVM5_Synth" },
    };
    for (const Case& c : cases) {
        prompts->expectSaveFile(path(c.chosen));
        Files_Module::F_SAVE(c.code);
        EXPECT_TRUE(exists(c.written)) << c.chosen;
        EXPECT_EQ(RUD_FileL_Module::FILEMANFileName, pathText(c.written)) << c.chosen;
    }
    // Exactly eight files exist, so no save also wrote a file under the name as chosen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), static_cast<qsizetype>(cases.size()));
}

// When appending an extension produces a name that already exists, the file is replaced only after
// a yes; a no writes nothing at either name.
TEST_F(TypeCodeFiles, AnExtendedNameThatExistsIsReplacedOnlyAfterAYes)
{
    addTemplates(30);
    put("f.qvm5_synth.qvm5_filter", "old");
    const QString question = "\"f.qvm5_synth.qvm5_filter\" already exists. Do you want to replace it?";
    prompts->expectSaveFile(path("f.qvm5_synth")).expectYesNo(false, question);

    Files_Module::F_SAVE(17);
    EXPECT_EQ(contentOf("f.qvm5_synth.qvm5_filter"), "old");
    EXPECT_FALSE(exists("f.qvm5_synth"));

    prompts->expectSaveFile(path("f.qvm5_synth")).expectYesNo(true, question);
    Files_Module::F_SAVE(17);
    EXPECT_EQ(contentOf("f.qvm5_synth.qvm5_filter"), RUD_FileL_Module::Save_Flt_Templates());

    // A name the dialog gave back as it is was covered by its own question.
    put("g.qvm5_filter", "old");
    // The name already ends in the filter extension, so no yes/no question is queued, and the
    // existing file is overwritten.
    prompts->expectSaveFile(path("g.qvm5_filter"));
    Files_Module::F_SAVE(17);
    EXPECT_EQ(contentOf("g.qvm5_filter"), RUD_FileL_Module::Save_Flt_Templates());
}

// Eight extensions are recognised with any letter case. The leading dot is required, a trailing
// space fails, and near names such as ".qvm5_bankcol" fail, so matches are exact.
TEST_F(TypeCodeFiles, TheRecognisedExtensionsAreEightAndIgnoreLetterCase)
{
    for (const char* extension : { ".syx", ".TRZ_program", ".qvm5_bank", ".qvm5_lib", ".qvm5_arp", ".qvm5_filter",
             ".qvm5_seq", ".qvm5_synth", ".SYX", ".trz_PROGRAM" }) {
        EXPECT_TRUE(Files_Module::CheckExtensions(extension)) << extension;
    }
    for (const char* text : { ".qvm5_m", ".qvm5_prg", ".qvm5_bankcol", "syx", "", ".syx " }) {
        EXPECT_FALSE(Files_Module::CheckExtensions(text)) << text;
    }
}
