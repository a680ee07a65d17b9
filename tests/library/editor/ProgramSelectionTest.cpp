// Choosing a program, repainting a changed bank and the list view, against
// recording lists and the in-memory MIDI world.
#include "library/ProgramSelection.h"
#include "ErrorLineCapture.h"
#include "SynthOnMidiWorld.h"
#include "library/BankPageListsLink.h"
#include "library/LibrarianListsLink.h"
#include "library/ProgSearch.h"
#include "library/VIMSearchCombo.h"
#include "library/core/BankNames.h"
#include "library/core/LibraryGlobals.h"
#include "midi/EditorChannel.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditorSurfaceLink.h"
#include "model/ParameterTable.h"
#include "model/SynthName.h"

#include "widgets/ZubBut.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Records each call the selection code makes on the bank pages as one text line, so a test can
// compare both which calls came and their order; rows keeps the selected row of each of the ten
// banks, with -1 for none.
class RecordingBankPage : public BankPageListsLink {
public:
    bool shown = true;
    // Indexed through at(), so a bank outside 0 to 9 throws std::out_of_range here instead of
    // writing past the array.
    std::array<std::int64_t, 10> rows {};
    std::vector<std::string> calls;

    RecordingBankPage() { rows.fill(-1); }

    bool visible() override { return shown; }
    std::int64_t listIndex(std::int64_t bank) override { return rows.at(static_cast<std::size_t>(bank)); }
    // Stores the row and logs it; the first selection test expects "select 2 -1" before "select 8
    // 57", so the old bank's mark is cleared before the new one is set.
    void setListIndex(std::int64_t bank, std::int64_t row) override
    {
        rows.at(static_cast<std::size_t>(bank)) = row;
        calls.push_back("select " + std::to_string(bank) + " " + std::to_string(row));
    }
    void showRow(std::int64_t bank, std::int64_t row) override
    {
        calls.push_back("show " + std::to_string(bank) + " " + std::to_string(row));
    }
    void action(std::int64_t bank) override { calls.push_back("action " + std::to_string(bank)); }
    void changeView(std::int64_t bank, std::int64_t mode) override
    {
        calls.push_back("view " + std::to_string(bank) + " " + std::to_string(mode));
    }
    void changeBrowserView(std::int64_t mode) override { calls.push_back("browser view " + std::to_string(mode)); }
};

// Logs the librarian window's calls; the tests expect it untouched unless Win_Lib_prg is true.
class RecordingLibrarian : public LibrarianListsLink {
public:
    std::vector<std::string> calls;

    void refreshBankList() override { calls.push_back("refresh"); }
    void setDefaultRowHeights(std::int64_t height) override { calls.push_back("rows " + std::to_string(height)); }
    void displayCats() override { calls.push_back("categories"); }
};

// Counts showProgram calls only; a selection that loads a program is expected to show it once.
class CountingSurface : public EditorSurfaceLink {
public:
    int shown = 0;
    void showProgram(const std::string&, const std::string&, const std::string&) override { ++shown; }
};

// Sets up the in-memory MIDI world with an open output, then the declarations, the parameters and
// the edit buffer, and only then puts the three recorders into their slots.
class ProgramSelection : public ::testing::Test {
protected:
    ProgramSelection()
    {
        world = &SynthOnMidiWorld::install();
        SynthOnMidiWorld::openOutput(*world);
        Declarations::BuildHeader();
        Vozavor_DI1_Module::Load_DOZ_Parameters();
        Declaration_Module::EVL_EDIT.INITIALIZE();
        // install returns what held the slot before; the destructor puts that back, while the bank
        // page and librarian slots are emptied to nullptr.
        previousSurface = EditorSurfaceLink::slot.install(&surface);
        BankPageListsLink::slot.install(&page);
        LibrarianListsLink::slot.install(&librarian);
    }
    ~ProgramSelection() override
    {
        BankPageListsLink::slot.install(nullptr);
        LibrarianListsLink::slot.install(nullptr);
        EditorSurfaceLink::slot.install(previousSurface);
    }

    // Fills a 1024-byte image with fill, names it "Slot <bank> <program>" and stores it in
    // QVM_PROG. The returned pointer lets a test rename the slot or compare the edit buffer with
    // its bytes; for example, fill 3 makes byte 0 of slot 8/57 equal 3.
    static std::shared_ptr<TZ_program> putSlot(std::int64_t bank, std::int64_t program, std::uint8_t fill)
    {
        auto slot = std::make_shared<TZ_program>();
        slot->Data = TZ_program::Image(1024, fill);
        slot->SetNameA("Slot " + std::to_string(bank) + " " + std::to_string(program));
        Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)] = slot;
        return slot;
    }

    MidiWorld* world = nullptr;
    RecordingBankPage page;
    RecordingLibrarian librarian;
    CountingSurface surface;
    EditorSurfaceLink* previousSurface = nullptr;
};

// Banks count from 0: banks 0 to 4 are user banks and 5 onward factory, so bank 3 reads U-4, bank
// 8 reads F-4 (8 − 5 + 1) and bank 10 reads F-6; programs are shown one-based, 40 as 41.
TEST(BankNames, NameBanksAndSlotsWithoutLeadingZeros)
{
    using namespace NewLibrary_Module;
    EXPECT_EQ(Bank_Name_Short(3), "U-4");
    EXPECT_EQ(Bank_Name_Short(8), "F-4");
    EXPECT_EQ(Bank_Name_Short(10), "F-6");
    EXPECT_EQ(Bank_Name_Long(2), "User 3");
    EXPECT_EQ(Bank_Name_Long(9), "Factory 5");
    EXPECT_EQ(Bank_Name_Long(10), "Factory 6");
    EXPECT_EQ(Bank_Name_Buttons(4), "USER 5");
    EXPECT_EQ(Bank_Name_Buttons(5), "FACT 1");
    EXPECT_EQ(Bank_Prog_Name_Short(6, 40), "F-2: 41");
    EXPECT_EQ(Bank_Prog_Name_Short(1, 9), "U-2: 10");
    EXPECT_EQ(Format_BankProg(4, 0), "U-5 1");
    EXPECT_EQ(Format_BankProg(8, 70), "F-4 71");
    EXPECT_EQ(std::string(SYNTH_NAME), "Vovaze AS-1");
    // Also fixes the starting values of two globals that other tests in this file change.
    EXPECT_FALSE(Win_Lib_prg);
    EXPECT_EQ(RowsHeight, 48);
}

TEST_F(ProgramSelection, AChoiceLoadsACopyMarksTheListsAndSelectsOnTheInstrument)
{
    const auto slot = putSlot(8, 57, 3);
    // Bank 2 starts with row 14 marked, so the call log shows that mark removed.
    page.rows[2] = 14;
    Key_Piano_Module::MIDI_CH = 11;

    NewLibrary_Module::SelectBankProgram(8, 57, true);

    const Bytes expected = { 0xBB, 0x20, 0x08, 0xCB, 0x39, 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x05,
        0x08, 0x39, 0xF7 };
    // The whole byte sequence is compared, so any extra or missing byte fails the test.
    EXPECT_EQ(world->sentBytes(), expected);
    EXPECT_EQ(Program_Module::Cur_SBn, 8);
    EXPECT_EQ(Program_Module::Cur_SPr, 57);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), *slot->Data);
    // Writing into the edit image and finding the slot's byte 0 still 3 shows the edit buffer got
    // a copy, not the slot's own image.
    Declaration_Module::EVL_EDIT.image()[0] = 99;
    EXPECT_EQ((*slot->Data)[0], 3) << "the slot is not shared";
    EXPECT_EQ(surface.shown, 1);
    EXPECT_EQ(page.calls, (std::vector<std::string> { "select 2 -1", "select 8 57" }));
}

// send=false and an active ReceivedDataGuard each keep the bytes in, but the selection itself
// still happens, updating Cur_SBn and the list marks.
TEST_F(ProgramSelection, WithoutSendOrWhileReceivedDataIsAppliedNothingGoesOut)
{
    putSlot(2, 10, 1);
    NewLibrary_Module::SelectBankProgram(2, 10, false);
    {
        // The guard holds only for this block.
        Declarations::ReceivedDataGuard applying;
        NewLibrary_Module::SelectBankProgram(6, 0, true);
    }
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_EQ(Program_Module::Cur_SBn, 6);
    // Bank 2's mark from the first selection is cleared when bank 6 is selected.
    EXPECT_EQ(page.rows[2], -1);
    EXPECT_EQ(page.rows[6], 0);
}

// Five invalid pairs: no row (-1), bank 10 and bank -1 outside the banks, program 99 past the last
// program 98, and program -2. None may send, move the current bank or program, touch the edit
// buffer or mark a list.
TEST_F(ProgramSelection, NoRowOrASlotTheInstrumentLacksChangesNothing)
{
    putSlot(3, 0, 1);
    // Non-default values, so a change by any of the calls would show.
    Program_Module::Cur_SBn = 1;
    Program_Module::Cur_SPr = 2;
    const Bytes edit = Declaration_Module::EVL_EDIT.GetData();
    ErrorLineCapture errors;
    for (const auto& [bank, program] :
        std::vector<std::pair<std::int64_t, std::int64_t>> { { 3, -1 }, { 10, 0 }, { -1, 0 }, { 3, 99 }, { 3, -2 } }) {
        NewLibrary_Module::SelectBankProgram(bank, program, true);
    }
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
    EXPECT_EQ(Program_Module::Cur_SPr, 2);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), edit);
    EXPECT_TRUE(page.calls.empty());
    // Four of the five calls write an error line; one of them is turned away silently.
    EXPECT_EQ(errors.lines().size(), 4u);
}

// UpdateProgramBanks reaches the bank page only while it is visible, and the librarian only while
// Win_Lib_prg is true.
TEST_F(ProgramSelection, ARefreshRepaintsOnlyTheListsThatShowTheBank)
{
    page.shown = false;
    NewLibrary_Module::UpdateProgramBanks(4);
    EXPECT_TRUE(page.calls.empty());
    EXPECT_TRUE(librarian.calls.empty());

    page.shown = true;
    NewLibrary_Module::UpdateProgramBanks(4);
    EXPECT_EQ(page.calls, std::vector<std::string> { "action 4" });
    EXPECT_TRUE(librarian.calls.empty());

    NewLibrary_Module::Win_Lib_prg = true;
    NewLibrary_Module::UpdateProgramBanks(7);
    EXPECT_EQ(librarian.calls, std::vector<std::string> { "refresh" });
}

// Change_List_View_Mode sets RowsHeight from the mode (0 gives 48, 1 gives 20, 2 and 5 give 32).
// It then passes the mode to the view of all ten banks in order 0 to 9 and finally to the browser:
// eleven calls.
TEST_F(ProgramSelection, OneSwitchSetsTheRowStyleOfEveryList)
{
    struct Case {
        std::int64_t mode;
        std::int64_t rows;
    };
    for (const Case& c : { Case { 0, 48 }, Case { 1, 20 }, Case { 2, 32 }, Case { 5, 32 } }) {
        page.calls.clear();
        NewLibrary_Module::Change_List_View_Mode(c.mode);
        EXPECT_EQ(NewLibrary_Module::RowsHeight, c.rows);
        ASSERT_EQ(page.calls.size(), 11u);
        EXPECT_EQ(page.calls.front(), "view 0 " + std::to_string(c.mode));
        // Index 9 is the tenth call, bank 9's view, just before the browser.
        EXPECT_EQ(page.calls[9], "view 9 " + std::to_string(c.mode));
        EXPECT_EQ(page.calls.back(), "browser view " + std::to_string(c.mode));
    }
    EXPECT_TRUE(librarian.calls.empty());
    NewLibrary_Module::Win_Lib_prg = true;
    NewLibrary_Module::Change_List_View_Mode(1);
    // With the librarian open, it first gets the new row height and then redraws the categories.
    EXPECT_EQ(librarian.calls, (std::vector<std::string> { "rows 20", "categories" }));
}

// The Search window on the same lists and world.
class ProgramSearch : public ProgramSelection {
protected:
    // Two slots share the name "Hollow Reed", the one in bank 7 behind leading blanks; slot 0/0
    // has an all-blank name and 4/50 is "Glass".
    ProgramSearch()
    {
        putSlot(2, 17, 1)->SetNameA("Hollow Reed");
        putSlot(7, 3, 2)->SetNameA("  Hollow Reed");
        putSlot(0, 0, 3)->SetNameA("   ");
        putSlot(4, 50, 4)->SetNameA("Glass");
        Key_Piano_Module::MIDI_CH = 0;
    }

    // PROG_SEARCH() hands back the same window each time, which is why a box taken before a close
    // is still checked after reopening; clearing the record leaves only bytes sent after opening.
    ProgSearch& open()
    {
        ProgSearch& window = PROG_SEARCH();
        window.show();
        world->clearRecord();
        return window;
    }

    // Every key that leaves the text equal to a name selects again (typing on
    // over an inline completion does), so what went out is that selection,
    // once or more.
    static bool onlySelections(const Bytes& sent, const Bytes& selection)
    {
        // A record that is empty, or not a whole number of selections, fails; 36 bytes against an
        // 18-byte selection are checked as two copies.
        if (sent.empty() || sent.size() % selection.size() != 0) {
            return false;
        }
        for (std::size_t at = 0; at < sent.size(); at += selection.size()) {
            if (!std::equal(selection.begin(), selection.end(), sent.begin() + static_cast<std::ptrdiff_t>(at))) {
                return false;
            }
        }
        return true;
    }

    // Bank and program each go into two places; every other byte is fixed.
    static Bytes selected(std::uint8_t bank, std::uint8_t program)
    {
        return { 0xB0, 0x20, bank, 0xC0, program, 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x05, bank,
            program, 0xF7 };
    }
};

// The list holds 990 rows, 99 programs for each of ten banks. Bank b program p sits at row b*99+p,
// e.g. 2*99+17 = 215 for the first Hollow Reed.
TEST_F(ProgramSearch, TheWindowOpensFilledWithTheBankProgramsAndAnEmptyText)
{
    ProgSearch& window = open();
    EXPECT_EQ(window.windowTitle(), "Search");
    EXPECT_EQ(window.size(), QSize(320, 116));
    EXPECT_EQ(window.STAT().text(), "Search for Program:");
    EXPECT_EQ(window.STAT().geometry(), QRect(36, 14, 250, 20));
    EXPECT_EQ(window.SearchBox_prg().geometry(), QRect(36, 46, 250, 20));
    EXPECT_EQ(window.ButSend().geometry(), QRect(223, 87, 63, 18));
    VIMSearchCombo& box = window.SearchBox_prg();
    ASSERT_EQ(box.count(), 990);
    EXPECT_EQ(box.ListUBound, 989);
    EXPECT_EQ(box.itemText(2 * 99 + 17), "Hollow Reed");
    // The leading blanks of the bank 7 name are gone from its list row.
    EXPECT_EQ(box.itemText(7 * 99 + 3), "Hollow Reed");
    // ENO maps a row back to its slot; the row for bank 7 program 3 reads 7003.
    EXPECT_EQ(box.ENO[7 * 99 + 3], 7003);
    EXPECT_EQ(box.currentText(), "");

    // Text left in the box at closing is cleared on reopening. The list is rebuilt too, so a slot
    // named while the window was closed shows up at its row, 9*99+98 = 989, the last one.
    box.setEditText("leftover");
    window.close();
    putSlot(9, 98, 5)->SetNameA("Late");
    open();
    EXPECT_EQ(box.currentText(), "");
    EXPECT_EQ(box.itemText(989), "Late");
}

// Typed text matches names regardless of case and picks the earliest bank, 2/17 before 7/3. The
// label shows the bank and a two-digit one-based program, 17 as "18" and 3 as "04".
TEST_F(ProgramSearch, TypingAWholeNameSelectsTheFirstInBankOrderAndTheListChoosesAnother)
{
    ProgSearch& window = open();
    VIMSearchCombo& box = window.SearchBox_prg();
    box.setFocus();
    QTest::keyClicks(&box, "hollow reed");
    EXPECT_TRUE(onlySelections(world->sentBytes(), selected(2, 17)));
    EXPECT_EQ(window.STAT().text(), "U-3 P 18   Hollow Reed");
    // A hit keeps the window open.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Program_Module::Cur_SBn, 2);

    world->clearRecord();
    const int row = 7 * 99 + 3;
    // Setting the index and emitting activated, as a pick from the list does, selects that row's
    // program even though its name also matches an earlier slot.
    box.setCurrentIndex(row);
    emit box.activated(row);
    EXPECT_EQ(Program_Module::Cur_SBn, 7);
    EXPECT_EQ(Program_Module::Cur_SPr, 3);
    EXPECT_EQ(window.STAT().text(), "F-3 P 04   Hollow Reed");
}

// Part of a name, a name with a trailing blank, an empty text and a lone blank select nothing.
// Typing "gla" completes to "glass" and selects 4/50, and the all-blank slot can only be picked
// from the list.
TEST_F(ProgramSearch, PartsOfNamesAndTrailingBlanksSelectNothingButACompletionDoes)
{
    ProgSearch& window = open();
    VIMSearchCombo& box = window.SearchBox_prg();
    for (const char* text : { "Hollow", "Hollow Reed ", "", " " }) {
        box.setEditText(QString::fromLatin1(text));
    }
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_EQ(box.FindSelected(""), -1) << "an all-blank name is never matched by text";

    box.setEditText({});
    box.setFocus();
    QTest::keyClicks(&box, "gla");
    EXPECT_EQ(box.currentText().toLower(), "glass");
    EXPECT_TRUE(onlySelections(world->sentBytes(), selected(4, 50)));

    world->clearRecord();
    box.setCurrentIndex(0);
    emit box.activated(0);
    EXPECT_EQ(world->sentBytes(), selected(0, 0)) << "an all-blank row can be chosen from the list";

    world->clearRecord();
    // No row, so nothing is sent.
    box.SEARCH(-1);
    EXPECT_TRUE(world->sentBytes().empty());
}

// No name begins with "qz", so the label says so, nothing goes out and the window stays open.
TEST_F(ProgramSearch, TheWindowSaysWhenNoProgramMatchesAndAHitIsShownInItsList)
{
    ProgSearch& window = open();
    VIMSearchCombo& box = window.SearchBox_prg();
    box.setFocus();
    QTest::keyClicks(&box, "qz");
    EXPECT_EQ(box.currentText(), "qz");
    EXPECT_EQ(window.STAT().text(), "No program found.");
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_TRUE(window.isVisible());

    // The label follows the text: a beginning of a name may still become
    // one; a whole name is a hit, shown in its list.
    struct Case {
        const char* text;
        const char* label;
    };
    const std::vector<Case> cases = {
        { "Hollow", "Search for Program:" },
        { "Hollowx", "No program found." },
        { "", "Search for Program:" },
        { "x", "No program found." },
        { "GLASS", "U-5 P 51   Glass" },
        { "Glass ", "No program found." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        page.calls.clear();
        box.setEditText(QString::fromLatin1(c.text));
        EXPECT_EQ(window.STAT().text(), c.label);
        // Only the hit marks bank 4's row 50 and then scrolls it into view.
        if (std::string(c.label).starts_with("U-5")) {
            EXPECT_EQ(page.calls, (std::vector<std::string> { "select 4 50", "show 4 50" }));
        } else {
            EXPECT_TRUE(page.calls.empty());
        }
    }

    // Opened again, the window no longer speaks of the old text; a hit
    // still stands, as its program does in the editor.
    window.close();
    open();
    EXPECT_EQ(window.STAT().text(), "Search for Program:");
    // Glass is a hit, so its label survives the close and reopen below.
    box.setEditText("Glass");
    window.close();
    open();
    EXPECT_EQ(window.STAT().text(), "U-5 P 51   Glass");
}

TEST_F(ProgramSearch, ClosingKeysCloseTheWindowWithoutEditingTheText)
{
    // Each key closes the window and leaves "Hollo" as it was, so even Backspace and Delete remove
    // no character.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Delete }) {
        ProgSearch& window = open();
        VIMSearchCombo& box = window.SearchBox_prg();
        box.setEditText("Hollo");
        QTest::keyClick(&box, key);
        EXPECT_FALSE(window.isVisible()) << key;
        EXPECT_EQ(box.currentText(), "Hollo") << key;
    }
    ProgSearch& window = open();
    // Escape goes to the window itself, not to the box.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ProgramSearch, AfterAHitTheWindowShowsTheEditorsDarkLook)
{
    ProgSearch& window = open();
    window.SearchBox_prg().setEditText("Glass");
    const QImage picture = window.grab().toImage();
    QTemporaryDir dir;
    // The file only has to be written; the checks below read the grabbed image.
    ASSERT_TRUE(picture.save(dir.filePath("search.png")));
    EXPECT_EQ(picture.size(), QSize(320, 116));
    // Two far-apart points, near the top-left and the bottom-right corners, share the background
    // colour 0x202124.
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(0x20, 0x21, 0x24));
    EXPECT_EQ(picture.pixelColor(300, 100), QColor(0x20, 0x21, 0x24));
    std::set<QRgb> colours;
    // Samples every second pixel in each direction; more than eight distinct colours means the
    // widgets were painted over the background.
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            colours.insert(picture.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 8u) << "the label, the box and the button are drawn";
}

} // namespace
