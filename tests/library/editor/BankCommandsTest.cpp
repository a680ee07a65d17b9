// The librarian's bank commands and queue builders: what they hand to the
// file manager, the Bank Loader and the transfer windows.
#include "library/BankCommands.h"
#include "RecordingBankLoader.h"
#include "ScriptedPrompts.h"
#include "SynthOnMidiWorld.h"
#include "base/DOZ_FileTypes.h"
#include "library/BankPageListsLink.h"
#include "library/LibraryHooks.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/RUD_Format.h"
#include "sysex/formats/DefaultBanks.h"

#include <gtest/gtest.h>

namespace {

// Every method here either does nothing or gives a fixed refusal or empty answer, except
// pasteToProgramBank, so a library paste ends up in the fixture's LibraryHooks::pasteToProgramBank
// recorder.
class RecordingLibraryActionsForPaste : public LibraryActionsLink {
public:
    void message(const std::string&) override { }
    bool askYesNo(const std::string&) override { return false; }
    std::int64_t popUpCategories() override { return -1; }
    bool saveLibraryFile(const ContentWriter&, const std::string&, const std::string&) override { return false; }
    std::string loadLibraryFile(const std::string&) override { return {}; }
    // An empty TextSource rather than a null pointer, so anything reading the store gets no
    // content instead of nothing to read from.
    std::unique_ptr<ByteSource> readStore() override { return std::make_unique<TextSource>(std::string_view()); }
    WriteResult writeStore(const ContentWriter&) override { return { true, {} }; }
    WriteResult keepStoreAside() override { return { true, {} }; }
    WriteResult writeBesideStore(const ContentWriter&, std::string&) override { return { true, {} }; }
    void sendEditProgram(const TZ_program&) override { }
    bool sendWriteProgram(const TZ_program&, std::int64_t, std::int64_t) override { return false; }
    void requestEditBufferToClipboard() override { }
    void pasteToProgramBank(std::int64_t bank, std::int64_t first, std::int64_t last, const std::string& title,
        const std::string& question) override
    {
        // The interface hands the bank first, while EXE_PasteToProgramBank takes it last, so the
        // argument is moved to the end.
        NewLibrary_Module::EXE_PasteToProgramBank(first, last, title, question, bank);
    }
    void updateProgramBanks(std::int64_t) override { }
    void addToTopOffspring(const TZ_program&) override { }
    void addSnapshot(const TZ_program&) override { }
    std::optional<TZ_program> snapshot(std::int64_t) override { return std::nullopt; }
    std::optional<TZ_program> loaderProgram(std::int64_t, std::int64_t) override { return std::nullopt; }
};

// A bank page that answers visible() with true and listIndex with -1, and records only the banks
// passed to action().
class RecordingBankPage : public BankPageListsLink {
public:
    std::vector<std::int64_t> actions;
    bool visible() override { return true; }
    std::int64_t listIndex(std::int64_t) override { return -1; }
    void setListIndex(std::int64_t, std::int64_t) override { }
    void showRow(std::int64_t, std::int64_t) override { }
    void action(std::int64_t bank) override { actions.push_back(bank); }
    void changeView(std::int64_t, std::int64_t) override { }
    void changeBrowserView(std::int64_t) override { }
};

class BankCommands : public ::testing::Test {
protected:
    // Installs the in-memory MIDI world and the tables and file types the commands use. It then
    // swaps five LibraryHooks for lambdas, each of which appends a one-line text entry to `calls`,
    // so the queued work can be compared as strings.
    BankCommands()
    {
        SynthOnMidiWorld::install();
        Declarations::BuildHeader();
        RUD_Format::Q_BANK_SYX.emplace();
        DOZ_FileTypes::_Initialize();
        LibraryHooks::initializeProgramsInBank
            = [this](std::int64_t bank, const std::string& line1, const std::string& line2,
                  const std::vector<std::int64_t>& slotList) {
                  // For example, bank 2 with "l1", "l2" and slots {50, 8, 77} gives "initialise 2
                  // l1|l2 50 8 77", with the slots kept in the order given.
                  std::string entry = "initialise " + std::to_string(bank) + " " + line1 + "|" + line2;
                  for (const std::int64_t slot : slotList) {
                      entry += " " + std::to_string(slot);
                  }
                  calls.push_back(entry);
              };
        LibraryHooks::pasteToProgramBank = [this](std::int64_t first, std::int64_t last, const std::string& line1,
                                               const std::string& line2, std::int64_t bank) {
            // The range and bank come first and the two question lines last, joined by "|", as in
            // "paste 10..12 bank 4 ...".
            calls.push_back("paste " + std::to_string(first) + ".." + std::to_string(last) + " bank "
                + std::to_string(bank) + " " + line1 + "|" + line2);
        };
        LibraryHooks::writeProgramsFromLib
            = [this](std::int64_t first, std::int64_t last, std::int64_t category, const std::string&,
                  const std::string&, const std::vector<std::int64_t>& rows, std::int64_t bank) {
                  // EXE_WriteProgramsFromLib(40, 42, 9, ..., {9, 2, 5}, 3) gives "library 40..42
                  // category 9 bank 3 rows 9 2 5". The two text lines are dropped.
                  std::string entry = "library " + std::to_string(first) + ".." + std::to_string(last) + " category "
                      + std::to_string(category) + " bank " + std::to_string(bank) + " rows";
                  for (const std::int64_t row : rows) {
                      entry += " " + std::to_string(row);
                  }
                  calls.push_back(entry);
              };
        LibraryHooks::transmitBank = [this](std::int64_t bank) { calls.push_back("transmit " + std::to_string(bank)); };
        LibraryHooks::showReceiveWindow
            = [this](std::int64_t number) { calls.push_back("receive " + std::to_string(number)); };
    }

    // Puts a zero-filled 1024-byte program into each of the 99 slots of one bank. The first test
    // shows that a bank without these makes the save stop with "Program Bank not complete!".
    static void fillBank(std::int64_t bank)
    {
        for (std::size_t slot = 0; slot < 99; ++slot) {
            auto program = std::make_shared<TZ_program>();
            program->Data = TZ_program::Image(1024, 0);
            Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][slot] = program;
        }
    }

    ScriptedPrompts prompts;
    std::vector<std::string> calls;
    RecordingBankLoader bankLoader;
};

TEST_F(BankCommands, FileCommandsGoThroughTheFileManagersDialogs)
{
    // Bank 3 is still empty here, so the save ends at the message and opens no dialog.
    prompts.expectMessage("Program Bank not complete!");
    NewLibrary_Module::ProgLib_Save_Bank(3);

    fillBank(3);
    prompts.expectSaveFile(std::nullopt);
    NewLibrary_Module::ProgLib_Save_Bank(3);
    EXPECT_EQ(prompts.shown().back().file.title, "Save Vovaze AS-1 Program Bank");
    // Bank index 3 is offered as "U-4": the name counts banks from one.
    EXPECT_EQ(prompts.shown().back().file.suggestedName, "AS-1 Bank U-4");

    prompts.expectOpenFile(std::nullopt);
    NewLibrary_Module::ProgLib_Load_Bank(6);
    EXPECT_EQ(prompts.shown().back().file.title, "Load Vovaze AS-1 Program Bank");

    // Two dialogs are scripted, both cancelled. The load below uses the open dialog, and the
    // save-all further down uses the save dialog.
    prompts.expectOpenFile(std::nullopt).expectSaveFile(std::nullopt);
    NewLibrary_Module::ProgLib_Load_ALL_Data();
    EXPECT_TRUE(prompts.shown().back().file.filter.contains("qvm5_synth"))
        << prompts.shown().back().file.filter.toStdString();
    // With bank 3 filled above, banks 0 to 4 all hold full programs before everything is saved.
    fillBank(0);
    fillBank(1);
    fillBank(2);
    fillBank(4);
    NewLibrary_Module::ProgLib_Save_All_Data();
    EXPECT_TRUE(prompts.shown().back().file.filter.contains("qvm5_synth"));
    // File commands go only through the prompts; none of the recorded hooks fire.
    EXPECT_TRUE(calls.empty());
}

TEST_F(BankCommands, FactoryPresetsOpenTheBankLoaderOnTheFiveDefaultBanks)
{
    NewLibrary_Module::ProgLib_Load_Factory_Presets();
    const auto& loads = bankLoader.calls();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].title, "Factory Presets");
    // Index 5 is where the factory lists begin. The data is 5 banks × 99 slots × 1024 bytes,
    // matching the default images joined in order.
    EXPECT_EQ(loads[0].bank, 5);
    EXPECT_EQ(loads[0].data.size(), 5u * 99u * 1024u);
    std::string images;
    for (const auto& image : DefaultBanks::images()) {
        images.append(image.begin(), image.end());
    }
    EXPECT_EQ(loads[0].data, images);
}

TEST_F(BankCommands, TransmitAndReceiveOpenTheirWindowsForTheBank)
{
    RecordingBankPage page;
    // The page is installed so transmit's list refresh reaches it, and removed again before the
    // checks.
    BankPageListsLink::slot.install(&page);
    NewLibrary_Module::ProgLib_Receive_Bank(9);
    NewLibrary_Module::ProgLib_Transmit_Bank(4);
    BankPageListsLink::slot.install(nullptr);
    // Receiving bank 9 opens receive window 10, one higher than the bank index, while transmit
    // keeps the index 4.
    EXPECT_EQ(calls, (std::vector<std::string> { "receive 10", "transmit 4" }));
    EXPECT_EQ(page.actions, std::vector<std::int64_t> { 4 }) << "the bank's lists follow the transmit";
}

TEST_F(BankCommands, QueueBuildersCarryTheBankTheQuestionNames)
{
    NewLibrary_Module::EXE_Initialize_Programs_In_Bank(2, "l1", "l2", { 50, 8, 77 });
    NewLibrary_Module::EXE_WriteProgramsFromLib(40, 42, 9, "l1", "l2", { 9, 2, 5 }, 3);

    RecordingLibraryActionsForPaste actions;
    Library_Class::actionsSlot.install(&actions);
    Library_Class library;
    // Three default programs are added, so a paste at slot 10 covers 10 to 12.
    library.copy_Add_Programs(std::vector<TZ_program>(3, TZ_program()), true);
    Program_Module::Cur_SBn = 0;
    // Bank 4 and slot 10 become range 10..12, and the question names them one-based as "U-5 11 . .
    // . U-5 13".
    library.copy_PasteToBank(4, 10);
    Library_Class::actionsSlot.install(nullptr);

    EXPECT_EQ(calls,
        (std::vector<std::string> { "initialise 2 l1|l2 50 8 77", "library 40..42 category 9 bank 3 rows 9 2 5",
            "paste 10..12 bank 4 Write/Replace Programs: |U-5 11  . . . U-5 13 in the Bank?" }));
}

} // namespace
