/*
 * Tests Declaration_Module::PopCatMenu, which shows the 26 category names at the mouse and applies
 * the choice according to a two-letter mode. The CategoryMenu fixture sends MIDI output to an
 * in-memory instrument and loads the parameter table. It also seeds a bank-store program at bank
 * 6, program 40, and the edit buffer, both in category 2. TreeRecordingPrompts answers each pop-up
 * with a queued tag, where -1 means dismissed, and records the menu tree it was shown. After each
 * choice the tests read back the category bytes, the SysEx messages sent and the banks asked to
 * redraw.
 */
#include "widgets/CategoryMenu.h"
#include "MenuTestSupport.h"
#include "SynthOnMidiWorld.h"
#include "model/Bank_Module.h"
#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/MenuEntry.h"
#include "model/ParameterTable.h"
#include "platform/midi/MidiWorld.h"
#include "sysex/SysexHooks.h"
#include "widgets/DialogCategory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using Declaration_Module::PopCatMenu;

namespace {

using Bytes = std::vector<std::uint8_t>;

// These are offsets into the program image and into a sent message: the category byte, and the
// bank and program numbers of a program write. The two lengths tell a program write (1184 bytes)
// apart from an edit-buffer send (1182 bytes).
constexpr std::size_t kCategoryByte = 106;
constexpr std::size_t kBankByte = 10;
constexpr std::size_t kProgramByte = 11;
constexpr std::size_t kProgramWriteLength = 1184;
constexpr std::size_t kEditBufferLength = 1182;

std::shared_ptr<TZ_program> programInCategory(std::uint8_t category)
{
    // A 1024-byte image of zeros, with only the category byte set.
    auto program = std::make_shared<TZ_program>();
    program->Data = TZ_program::Image(1024, 0);
    (*program->Data)[kCategoryByte] = category;
    return program;
}

// The pop-up shows over an editor whose MIDI output goes to an in-memory
// instrument, with a bank-store program in slot (6, 40) and an edit buffer,
// both in category 2.
class CategoryMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The instrument world is installed before its output is opened, and both come before any
        // menu choice can send data.
        world = &SynthOnMidiWorld::install();
        SynthOnMidiWorld::openOutput(*world);

        Vozavor_DI1_Module::Load_DOZ_Parameters();
        Declaration_Module::QVM_PROG[6][40] = programInCategory(2);
        Declaration_Module::EVL_EDIT.Data = programInCategory(2)->Data;
        // The redraw hook captures this, so TearDown clears it before the fixture is destroyed,
        // leaving no hook that points at a dead fixture.
        Bank_Module::updateProgramBanks = [this](std::int64_t bank) { redrawnBanks.push_back(bank); };
    }

    void TearDown() override { Bank_Module::updateProgramBanks = nullptr; }

    // The SysEx messages that went out, whole, whatever pieces they travelled in.
    std::vector<Bytes> sentMessages() const
    {
        std::vector<Bytes> messages;
        // Each 0xF0 starts a new message, and a message runs until the next 0xF0 whether or not an
        // end byte arrived. Bytes before the first 0xF0 are dropped.
        for (std::uint8_t byte : world->sentBytes()) {
            if (byte == 0xF0) {
                messages.emplace_back();
            }
            if (!messages.empty()) {
                messages.back().push_back(byte);
            }
        }
        return messages;
    }

    static std::uint8_t storedCategory() { return (*Declaration_Module::QVM_PROG[6][40]->Data)[kCategoryByte]; }
    static std::uint8_t editCategory() { return (*Declaration_Module::EVL_EDIT.Data)[kCategoryByte]; }

    // This is the state SetUp leaves: both category bytes still 2, nothing sent, no bank redrawn,
    // and neither dialog holding a choice.
    void expectNothingChanged() const
    {
        EXPECT_EQ(storedCategory(), 2);
        EXPECT_EQ(editCategory(), 2);
        EXPECT_TRUE(world->sentBytes().empty());
        EXPECT_TRUE(redrawnBanks.empty());
        EXPECT_EQ(DialogCategories::renwin.categX, 0);
        EXPECT_EQ(DialogCategories::writesnd.categX, 0);
    }

    PlacedMouse mouse { QPoint(300, 200) };
    TreeRecordingPrompts prompts;
    MidiWorld* world = nullptr;
    std::vector<std::int64_t> redrawnBanks;
};

TEST_F(CategoryMenu, OffersTheCurrentNamesOfThe26CategoriesAtTheMouse)
{
    // Both pop-ups are dismissed. Label 7 is renamed between them, so the second tree shows
    // whether the menu is rebuilt from the current names on each call.
    prompts.expectPopUpMenuTree(-1).expectPopUpMenuTree(-1);
    PopCatMenu("RN", 0, 0);
    CategoryNames::Labels[7] = "Hard Sync";
    PopCatMenu("RN", 0, 0);

    ASSERT_EQ(prompts.trees.size(), 2U);
    for (const auto& tree : prompts.trees) {
        ASSERT_EQ(tree.size(), 26U);
        for (std::size_t k = 0; k < tree.size(); ++k) {
            // Each entry's tag is its index, 0 to 25, and no entry has a submenu.
            EXPECT_EQ(tree[k].tag, static_cast<int>(k));
            EXPECT_TRUE(tree[k].submenu.empty());
        }
        EXPECT_EQ(tree.front().text, "- Not Assigned -");
        EXPECT_EQ(tree.back().text, "Arpeggiator");
    }
    EXPECT_EQ(prompts.trees[0][7].text, "Sync");
    EXPECT_EQ(prompts.trees[1][7].text, "Hard Sync");
    EXPECT_EQ(prompts.shown().at(0).position, QPoint(300, 200));
    EXPECT_EQ(Declaration_Module::BaseMenu->entries.size(), 26U);
}

TEST_F(CategoryMenu, RenameAndWriteDialogsOnlyTakeTheChoice)
{
    prompts.expectPopUpMenuTree(13).expectPopUpMenuTree(25);
    PopCatMenu("RN", 0, 0);
    // The RN mode puts both the index and the name of the choice into the rename dialog and leaves
    // the write dialog at 0.
    EXPECT_EQ(DialogCategories::renwin.categX, 13);
    EXPECT_EQ(DialogCategories::renwin.Categ, "Instruments");
    EXPECT_EQ(DialogCategories::writesnd.categX, 0);

    PopCatMenu("WR", 0, 0);
    EXPECT_EQ(DialogCategories::writesnd.categX, 25);
    EXPECT_EQ(DialogCategories::writesnd.Categ, "Arpeggiator");
    EXPECT_EQ(DialogCategories::renwin.categX, 13);

    // Neither dialog mode touches the stored program, the edit buffer or the instrument.
    EXPECT_EQ(storedCategory(), 2);
    EXPECT_EQ(editCategory(), 2);
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_TRUE(redrawnBanks.empty());
}

TEST_F(CategoryMenu, BankModeRecategorisesTheSlotAndWritesItToTheInstrument)
{
    prompts.expectPopUpMenuTree(9);
    PopCatMenu("BN", 6, 40);

    EXPECT_EQ(storedCategory(), 9);
    // Only bank 6, the bank holding the changed slot, is asked to redraw.
    EXPECT_EQ(redrawnBanks, std::vector<std::int64_t> { 6 });
    const auto messages = sentMessages();
    ASSERT_EQ(messages.size(), 1U);
    ASSERT_EQ(messages[0].size(), kProgramWriteLength);
    // Bank 6 and program 40 (0x28) travel in bytes 10 and 11 of the write.
    EXPECT_EQ(messages[0][kBankByte], 0x06);
    EXPECT_EQ(messages[0][kProgramByte], 0x28);
    // The edit buffer is also in category 2, yet it is left alone.
    EXPECT_EQ(editCategory(), 2);
}

TEST_F(CategoryMenu, EditModeRecategorisesTheEditBufferShowsAndSendsIt)
{
    prompts.expectPopUpMenuTree(21);
    PopCatMenu("ED", 0, 0);

    EXPECT_EQ(editCategory(), 21);
    // The editor's parameter for the category byte must hold the new value too.
    EXPECT_EQ(Vozavor_DI1_Module::ParV[kCategoryByte]->xValue, 21) << "the edit buffer is shown";
    const auto messages = sentMessages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].size(), kEditBufferLength);
    EXPECT_EQ(storedCategory(), 2);
    EXPECT_TRUE(redrawnBanks.empty());
}

TEST_F(CategoryMenu, DismissedUnknownModeOrNoInstrumentSlotChangesNothing)
{
    // Four dismissals, one for each mode, must leave everything as SetUp made it.
    prompts.expectPopUpMenuTree(-1).expectPopUpMenuTree(-1).expectPopUpMenuTree(-1).expectPopUpMenuTree(-1);
    PopCatMenu("BN", 6, 40);
    PopCatMenu("ED", 0, 0);
    PopCatMenu("RN", 0, 0);
    PopCatMenu("WR", 0, 0);
    expectNothingChanged();

    // Shown, but a mode in lower case (or unknown) does nothing with the choice.
    prompts.expectPopUpMenuTree(9).expectPopUpMenuTree(9).expectPopUpMenuTree(9);
    PopCatMenu("bn", 6, 40);
    PopCatMenu("ed", 0, 0);
    PopCatMenu("", 6, 40);
    expectNothingChanged();

    // Slots the instrument does not have, and an empty slot: the store's
    // programs there keep their category and nothing is sent.
    Declaration_Module::QVM_PROG[10][0] = programInCategory(2);
    Declaration_Module::QVM_PROG[0][99] = programInCategory(2);
    prompts.expectPopUpMenuTree(9).expectPopUpMenuTree(9).expectPopUpMenuTree(9).expectPopUpMenuTree(9);
    PopCatMenu("BN", 10, 0);
    PopCatMenu("BN", 0, 99);
    PopCatMenu("BN", -1, 40);
    PopCatMenu("BN", 3, 3);
    EXPECT_EQ((*Declaration_Module::QVM_PROG[10][0]->Data)[kCategoryByte], 2);
    EXPECT_EQ((*Declaration_Module::QVM_PROG[0][99]->Data)[kCategoryByte], 2);
    expectNothingChanged();
}

} // namespace
