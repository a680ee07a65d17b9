/*
 * Tests the ModPop program menus: the pop-up that ProgBankMenu builds for a bank slot, the
 * numbered actions of ProgramListMenu, and SetCategory. The fixture puts two programs into editor
 * slots. A helper fills the library clipboard, and scripted prompts answer each menu, file dialog
 * or message in the order it is queued. Each table case first puts back the slot and the clipboard
 * and notes how many messages and undo records exist. It then queues its prompt answers, calls the
 * menu, and checks what was sent since, the slot, the edit buffer, the undo records and any
 * dialog. Pastes are counted by cancelling each Send window as it appears.
 */
#include "ProgramDialogFixture.h"

#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/DefaultProgram.h"
#include "model/UndoClass.h"
#include "sysex/ZZZZZ.h"
#include "transfer/ProgramMenus.h"
#include "transfer/RenameDialog.h"
#include "transfer/WinPrgSend.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// The exact message expected for action codes 2 and 12, compared byte for byte.
const Bytes kEditBufferRequest = { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x06, 0xF7 };

class ProgramMenusTest : public ProgramDialogTest {
public:
    // Keeps the images that putSlot returns, so later checks compare against exactly what was
    // placed in (7, 4) and in the current slot (6, 22).
    ProgramMenusTest()
    {
        glass = putSlot(7, 4, "Glass Bells", 18, 21);
        current = putSlot(6, 22, "Current", 4, 22);
    }

    // Builds one program per name with seeds 40, 41, …, so each image differs, and hands them all
    // to the library's clipboard.
    static void clipboard(const std::vector<std::string>& names)
    {
        std::vector<TZ_program> programs;
        unsigned seed = 40;
        for (const std::string& name : names)
            programs.push_back(programNamed(name, seed++));
        NewLibrary_Module::PLIB->copy_Add_Programs(programs, true);
    }

    // Wraps an image in a TZ_program and formats it as an edit message, giving the bytes the tests
    // expect to see sent or saved for that image.
    static Bytes edited(const Bytes& image)
    {
        TZ_program program;
        program.SetData(image);
        const std::string message = ZZZZZ::Format_TRZ_program_Edit(program);
        return Bytes(message.begin(), message.end());
    }

    // The messages sent since the first `count`.
    std::vector<Bytes> sentSince(std::size_t count) const
    {
        std::vector<Bytes> found;
        const std::vector<Sent> all = sent();
        for (std::size_t k = count; k < all.size(); ++k)
            found.push_back(all[k].bytes);
        return found;
    }

    // Puts an image back into an editor slot, undoing what an earlier case, such as an
    // initialisation, left there.
    void restoreSlot(int bank, int program, const Bytes& image)
    {
        TZ_program held;
        held.SetData(image);
        fillEditorSlot(bank, program, held);
    }

    // Counts the Send windows offered for a paste, each cancelled.
    void cancelPastes()
    {
        whenShown = [this](QDialog& dialog) {
            ++pastesOffered;
            static_cast<WinPrgSend&>(dialog).PushCAN().click();
        };
    }

    QStringList menuItems() const
    {
        // Walks the shown prompts from newest to oldest and returns the items of the latest pop-up
        // menu, or an empty list if no menu was shown.
        for (auto shown = prompts->shown().rbegin(); shown != prompts->shown().rend(); ++shown) {
            if (shown->kind == ScriptedPrompts::Kind::PopUpMenu)
                return shown->items;
        }
        return {};
    }

    Bytes glass;
    Bytes current;
    int pastesOffered = 0;
};

TEST_F(ProgramMenusTest, BankProgramMenuNamesTheProgramAndOffersPasteOnlyWithAClipboard)
{
    // One -1 answer for each of the two calls below; -1 chooses nothing, so nothing is sent.
    prompts->expectPopUpMenu(-1).expectPopUpMenu(-1);
    ModPop::ProgBankMenu(name20("Glass Bells"), 7, 4);
    EXPECT_EQ(menuItems(),
        QStringList(
            { "Copy Glass Bells", "Rename Glass Bells", "-", "Save Glass Bells", "Load Program", "-", "Initialize " }));

    clipboard({ "Alpha", "Beta" });
    // The items show the name passed in, not the slot's own, with the trailing padding of this
    // 20-character name dropped.
    ModPop::ProgBankMenu("Rock & Roll         ", 7, 4);
    // With two programs on the clipboard, a Paste item joining their names with "and" appears
    // right after Copy.
    EXPECT_EQ(menuItems(),
        QStringList({ "Copy Rock & Roll", "Paste Alpha and Beta", "Rename Rock & Roll", "-", "Save Rock & Roll",
            "Load Program", "-", "Initialize " }));
    EXPECT_TRUE(sent().empty());
    // The cancelled menu leaves the two clipboard programs in place.
    EXPECT_EQ(NewLibrary_Module::PLIB->COPY_COUNT(), 2);
}

// Each entry of the menu, chosen, runs its action on the slot (7, 4).
TEST_F(ProgramMenusTest, BankProgramMenuChoicesActOnTheirSlot)
{
    // `answer` is the index of the chosen menu item, `script` queues any further prompt answers,
    // and `check` verifies the result.
    struct Case {
        int answer;
        std::function<void()> script;
        std::function<void()> check;
    };
    const QString saved = folder.root() + "/saved.syx";
    // With a two-program clipboard the items are 0 Copy, 1 Paste, 2 Rename, 3 "-", 4 Save, 5 Load,
    // 6 "-", 7 Initialize. The two separators are not tried.
    const std::vector<Case> cases = {
        { 0, [] {},
            [&] {
                // Copy leaves a clipboard holding only the slot's program, in place of Alpha and
                // Beta.
                ASSERT_EQ(NewLibrary_Module::PLIB->COPY_COUNT(), 1);
                EXPECT_EQ(NewLibrary_Module::PLIB->COPY[0].GetData(), glass);
            } },
        // The Send window asks before it writes the clipboard into the bank.
        { 1, [] {}, [&] { EXPECT_EQ(pastesOffered, 1); } },
        { 2, [] {},
            [] {
                ASSERT_TRUE(renameDialogExists());
                EXPECT_EQ(renwin().Typex, "BN");
                EXPECT_EQ(renwin().BankX, 7);
                EXPECT_EQ(renwin().ProgX, 4);
                renwin().close();
            } },
        { 4, [&] { prompts->expectSaveFile(saved); },
            [&] {
                QFile file(saved);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), edited(glass));
            } },
        { 5, [&] { prompts->expectOpenFile(std::nullopt); }, [] {} },
        { 7, [] {},
            [&] {
                EXPECT_EQ(slot(7, 4), DefaultProgram::image());
                EXPECT_EQ(writes().back(), std::make_pair(7, 4));
            } },
        { -1, [] {}, [] {} },
    };
    cancelPastes();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.answer);
        // Clipboard and slot are reset for each case, so a Copy or Initialize from an earlier case
        // cannot affect a later one.
        pastesOffered = 0;
        clipboard({ "Alpha", "Beta" });
        restoreSlot(7, 4, glass);
        prompts->expectPopUpMenu(entry.answer);
        entry.script();
        ModPop::ProgBankMenu(name20("Glass Bells"), 7, 4);
        entry.check();
        EXPECT_TRUE(prompts->allShown());
        settle();
    }
    // Only the initialisation wrote anything.
    EXPECT_EQ(writes(), (std::vector<std::pair<int, int>> { { 7, 4 } }));
}

// Every action code on slot (2, 8), with the current slot (6, 22).
TEST_F(ProgramMenusTest, ActionCodesTable)
{
    const Bytes other = putSlot(2, 8, "Lead/Solo.2", 5, 23);
    // A program the file loader takes as the instrument's.
    const Bytes fileProgram = [] {
        TZ_program program;
        program.INITIALIZE();
        program.SetNameA("From File");
        return program.GetData();
    }();
    const QString loadPath = folder.root() + "/program.syx";
    {
        QFile file(loadPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const Bytes message = edited(fileProgram);
        file.write(reinterpret_cast<const char*>(message.data()), static_cast<qint64>(message.size()));
    }
    struct Case {
        std::int64_t code;
        std::function<void()> script;
        std::function<void()> check;
    };
    // Reset before each case and read through the lambdas by reference, so every check sees only
    // its own case's messages and undo records.
    std::size_t before = 0;
    std::int64_t undoBefore = 0;
    const auto sentNow = [&] { return sentSince(before); };
    const std::vector<Case> cases = {
        { 1, [] {},
            [&] {
                ASSERT_EQ(NewLibrary_Module::PLIB->COPY_COUNT(), 1);
                EXPECT_EQ(NewLibrary_Module::PLIB->COPY[0].GetData(), other);
            } },
        { 2, [] {}, [&] { EXPECT_EQ(sentNow(), std::vector<Bytes> { kEditBufferRequest }); } },
        { 3, [] {},
            [&] { EXPECT_EQ(sentNow(), std::vector<Bytes> { edited(NewLibrary_Module::PLIB->COPY[0].GetData()) }); } },
        { 4, [] {}, [&] { EXPECT_EQ(pastesOffered, 1); } },
        { 5, [&] { prompts->expectSaveFile(std::nullopt); },
            [&] { EXPECT_EQ(prompts->shown().back().file.suggestedName, "Lead Solo 2"); } },
        { 6, [&] { prompts->expectOpenFile(loadPath); },
            [&] {
                EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), fileProgram);
                EXPECT_EQ(slot(2, 8), other);
            } },
        { 15, [&] { prompts->expectOpenFile(loadPath); },
            [&] {
                EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), fileProgram);
                EXPECT_EQ(slot(2, 8), other);
            } },
        { 7, [] {},
            [&] {
                // Code 7 resets the slot and sends one 1184-byte message carrying bank 2 and
                // program 8 at bytes 10 and 11. It also adds one undo record holding the old
                // image, with action 2008.
                EXPECT_EQ(slot(2, 8), DefaultProgram::image());
                ASSERT_EQ(sentNow().size(), 1u);
                EXPECT_EQ(sentNow()[0].size(), 1184u);
                EXPECT_EQ(sentNow()[0][10], 2);
                EXPECT_EQ(sentNow()[0][11], 8);
                ASSERT_EQ(undoRecords(), undoBefore + 1);
                EXPECT_EQ(DI1_Module::UNDO_DATA.Records.back().Image, other);
                EXPECT_EQ(DI1_Module::UNDO_DATA.Records.back().Action, 2008);
            } },
        { 8, [] {},
            [&] {
                // Code 8 resets only the edit buffer, sends it as an edit message and adds no undo
                // record.
                EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), DefaultProgram::image());
                EXPECT_EQ(sentNow(), std::vector<Bytes> { edited(DefaultProgram::image()) });
                EXPECT_EQ(undoRecords(), undoBefore);
            } },
        { 9, [] {},
            [] {
                ASSERT_TRUE(renameDialogExists());
                EXPECT_EQ(renwin().Typex, "BN");
                EXPECT_EQ(renwin().EText().text(), "Lead/Solo.2");
                renwin().close();
            } },
        // The current selection, not the slot given.
        { 11, [] {},
            [&] {
                EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), current);
                EXPECT_EQ(sentNow(), std::vector<Bytes> { edited(current) });
            } },
        { 12, [] {}, [&] { EXPECT_EQ(sentNow(), std::vector<Bytes> { kEditBufferRequest }); } },
    };
    cancelPastes();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.code);
        pastesOffered = 0;
        clipboard({ "Alpha", "Beta" });
        restoreSlot(2, 8, other);
        // A known edit buffer per case, so changes by codes 6, 8, 11 and 15 show.
        Declaration_Module::EVL_EDIT = programNamed("Deep Drone", 3);
        undoBefore = undoRecords();
        // Taken after the setup, so the setup's own messages are not counted.
        before = sent().size();
        entry.script();
        ModPop::ProgramListMenu(entry.code, 2, 8);
        entry.check();
        EXPECT_TRUE(prompts->allShown());
        settle();
    }

    // Codes without an action, and slots the instrument lacks.
    const Bytes edit = Declaration_Module::EVL_EDIT.GetData();
    before = sent().size();
    undoBefore = undoRecords();
    // These codes must do nothing. Initialize and rename must also refuse bank 10, program 99 and
    // bank -1.
    for (const std::int64_t code : { 0, 10, 13, 14, 16, -1 })
        ModPop::ProgramListMenu(code, 2, 8);
    for (const auto& [bank, number] : { std::pair { 10, 0 }, std::pair { 0, 99 }, std::pair { -1, 0 } }) {
        ModPop::ProgramListMenu(ModPop::kInitializeSlot, bank, number);
        ModPop::ProgramListMenu(ModPop::kRenameSlot, bank, number);
    }
    EXPECT_TRUE(sentNow().empty());
    EXPECT_FALSE(renameDialogExists());
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), edit);
    EXPECT_EQ(slot(2, 8), other);
    EXPECT_EQ(undoRecords(), undoBefore);
}

TEST_F(ProgramMenusTest, InitialisingASlotWithoutAnOutputChangesNothing)
{
    // With the output gone, initialising shows "Check connection." and leaves the slot, the undo
    // records and the sent messages untouched.
    world->unplug(synth);
    prompts->expectMessage("Check connection.");
    ModPop::ProgramListMenu(ModPop::kInitializeSlot, 7, 4);
    EXPECT_EQ(slot(7, 4), glass);
    EXPECT_EQ(undoRecords(), 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(ProgramMenusTest, SetCategoryAnswersTheChosenCategoryOrMinusOne)
{
    // SetCategory returns the tree menu's answer directly: -1 when nothing is chosen, otherwise
    // the chosen index. The tree offered 26 items.
    prompts->expectPopUpMenuTree(-1).expectPopUpMenuTree(25);
    EXPECT_EQ(ModPop::SetCategory(), -1);
    EXPECT_EQ(ModPop::SetCategory(), 25);
    ASSERT_EQ(prompts->shown().size(), 2u);
    EXPECT_EQ(prompts->shown()[0].items.size(), 26);
}

} // namespace
