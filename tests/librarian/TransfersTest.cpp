// Transfers between the librarian's bank list, its library list and the
// genetics page's top offspring.
#include "LibrarianListsFixture.h"

#include "base/WindowState.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "librarian/P_BANK.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/GeneratorArrays.h"
#include "transfer/WinPrgSend.h"
#include "transfer/core/SendController.h"
#include "widgets/ArrowButton.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Clicks the centre of the arrow with the left button and no modifiers, so the button's own mouse
// handling has to start the transfer.
void click(ArrowButton& arrow)
{
    QTest::mouseClick(&arrow, Qt::LeftButton, {}, QPoint(arrow.width() / 2, arrow.height() / 2));
}

// Dereferences NewLibrary_Module::PLIB, so a library must be installed there before any helper or
// test calls it.
Library_Class& lib()
{
    return *NewLibrary_Module::PLIB;
}

// The names of the records of category c, trimmed, in order.
std::vector<std::string> namesIn(std::int64_t c)
{
    std::vector<std::string> names;
    for (std::int64_t k = 0; k < lib().getCatSize(c); ++k) {
        std::string name = lib().get_Name(c, k);
        // Strips trailing spaces from the padded name. For a name of only spaces, find_last_not_of
        // gives npos, npos + 1 wraps to 0, and the whole string is erased to "".
        name.erase(name.find_last_not_of(' ') + 1);
        names.push_back(name);
    }
    return names;
}

} // namespace

// Byte 106 of a program is its category. With one bank row selected, the right arrow files a copy
// under that category (14 here) without asking, switches the library to show it, and leaves the
// bank slot unchanged.
TEST_F(LibrarianListsTest, RightArrowWithOneRowFilesItInItsOwnCategoryWithoutAQuestion)
{
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 2;
    w.DISPLAY_BANK();
    (*slot(2, 7).Data)[106] = 14;
    const Bytes before = *slot(2, 7).Data;
    selectRows(*w.PrgGrid(), { 7 });

    click(*w.but_ARROW_toLib());

    ASSERT_EQ(lib().getCatSize(14), 1);
    EXPECT_EQ(lib().getItem(0, 14), before);
    EXPECT_EQ(lib().Current_Cat, 14) << "the library shows the program's category";
    EXPECT_EQ(w.LibGrid()->count(), 1);
    EXPECT_EQ(*slot(2, 7).Data, before);

    // No bank row: the arrow does nothing.
    w.PrgGrid()->clearSelection();
    // Clearing the selection alone is not enough: the list index is also set to -1 so that no
    // current bank row remains.
    w.PrgGrid()->setListIndex(-1);
    click(*w.but_ARROW_toLib());
    EXPECT_EQ(lib().getCatSize(14), 1);
}

// The answer to the three-button question decides the filing: 1 sorts each program by its category
// byte, 2 files every program under category 0, and 0 cancels and adds nothing.
TEST_F(LibrarianListsTest, RightArrowWithSeveralRowsAsksWhetherToSortThem)
{
    struct Case {
        int answer;
        std::vector<std::string> in0, in3, in11;
    };
    const Case cases[] = {
        // A category byte above 25 counts as 0.
        { 1, { "B0P30" }, { "B0P5" }, { "B0P6" } },
        { 2, { "B0P5", "B0P6", "B0P30" }, {}, {} },
        { 0, {}, {}, {} },
    };
    P_BANKWindow& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        lib().ClearAll();
        // Category 20 is shown, which none of the three programs uses, so the test can see that
        // filing never changes the shown category.
        lib().Current_Cat = 20;
        w.DISPLAY_CATS();
        (*slot(0, 5).Data)[106] = 3;
        (*slot(0, 6).Data)[106] = 11;
        (*slot(0, 30).Data)[106] = 40;
        const Bytes p5 = *slot(0, 5).Data, p6 = *slot(0, 6).Data;
        selectRows(*w.PrgGrid(), { 5, 6, 30 });
        // Queues the button index the next three-button prompt returns and the question text it
        // must ask.
        prompts.expectThreeButtons(c.answer, "Sort programs into corresponding library categories?");

        w.but_ARROW_toLib_Action();

        EXPECT_EQ(namesIn(0), c.in0);
        EXPECT_EQ(namesIn(3), c.in3);
        EXPECT_EQ(namesIn(11), c.in11);
        EXPECT_EQ(lib().Current_Cat, 20) << "the shown category stays";
        EXPECT_EQ(*slot(0, 5).Data, p5) << "the bank keeps its bytes";
        EXPECT_EQ(*slot(0, 6).Data, p6);
        if (c.answer == 2) {
            // The first record under category 0 is B0P5, whose bank byte is 3. The library still
            // reports category 0 for it.
            EXPECT_EQ(lib().get_Cat(0, 0), 0);
            EXPECT_EQ((*slot(0, 30).Data)[106], 40) << "NO never reads the programs' categories";
        }
    }
    EXPECT_TRUE(prompts.allShown());
}

// Byte 106 of each of the 99 slots is set to p % 30, so every category from 0 to 29 occurs,
// including values above 25.
TEST_F(LibrarianListsTest, LoadFromBankDataAddsTheWholeShownBankAfterOneQuestion)
{
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 5;
    w.DISPLAY_BANK();
    for (std::int64_t p = 0; p < 99; ++p)
        (*slot(5, p).Data)[106] = static_cast<std::uint8_t>(p % 30);
    lib().Current_Cat = 7;
    const QString question = "Sort bank programs into corresponding library categories?";

    prompts.expectThreeButtons(0, question);
    // Answer 0 cancels: the call returns false and the library stays empty.
    EXPECT_FALSE(w.LibGrid()->fun_Add_BankToLib());
    EXPECT_FALSE(lib().hasData());

    prompts.expectThreeButtons(2, question);
    EXPECT_TRUE(w.LibGrid()->fun_Add_BankToLib());
    ASSERT_EQ(lib().getCatSize(0), 99);
    EXPECT_EQ(namesIn(0).front(), "B5P0");
    EXPECT_EQ(namesIn(0).back(), "B5P98") << "in slot order";
    EXPECT_EQ((*slot(5, 27).Data)[106], 27) << "NO leaves the bank's bytes";
    EXPECT_EQ(lib().Current_Cat, 7);

    lib().ClearAll();
    prompts.expectThreeButtons(1, question);
    EXPECT_TRUE(w.LibGrid()->fun_Add_BankToLib());
    // Programs 0, 26..29, 30, 56..59, 60, 86..89 and 90 land in 0.
    EXPECT_EQ(lib().getCatSize(0), 16);
    // Only p % 30 == 25 gives category 25, that is programs 25, 55 and 85.
    EXPECT_EQ(lib().getCatSize(25), 3);
    EXPECT_EQ(namesIn(25), (std::vector<std::string> { "B5P25", "B5P55", "B5P85" }));
    EXPECT_EQ(lib().Current_Cat, 7);
    // The category label keeps showing category 7's name, not a category the bank was sorted into.
    EXPECT_EQ(w.CurCLab()->text(), QString::fromStdString(lib().Cat_Label[7]));
    EXPECT_TRUE(prompts.allShown());
}

TEST_F(LibrarianListsTest, LeftArrowQueuesTheSelectedRecordsFromTheSelectedSlot)
{
    fillCategory(4, 8, "Lib");
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 4;
    w.DISPLAY_BANK();
    lib().Current_Cat = 4;
    w.DISPLAY_CATS();
    // Snapshots the eight records before any transfer, to check at the end that sending never
    // alters the library.
    const std::vector<Bytes> records = [] {
        std::vector<Bytes> all;
        for (int k = 0; k < 8; ++k)
            all.push_back(lib().getItem(k, 4));
        return all;
    }();

    // Six records from slot 96 on: four fit.
    w.PrgGrid()->setListIndex(95);
    // The rows are given out of order. List index 95 is the one-based slot 96, and only slots 96
    // to 99 remain, so four records fit. The rows are taken ascending (1, 2, 3, 5), giving Lib1
    // first and Lib5 last.
    selectRows(*w.LibGrid(), { 6, 1, 2, 7, 3, 5 });
    whenSendShows([](WinPrgSend& window) {
        EXPECT_EQ(window.Label_A().text(), "Write/Replace Programs: ");
        EXPECT_EQ(window.Label_B().text(), "U-5 96  . . . U-5 99 in the Bank?");
        const auto& entries = window.controller().entries();
        ASSERT_EQ(entries.size(), 4u);
        const std::vector<std::int64_t> written { entries[0].slot, entries[1].slot, entries[2].slot, entries[3].slot };
        EXPECT_EQ(written, (std::vector<std::int64_t> { 95, 96, 97, 98 }));
        EXPECT_EQ(entries[0].caption, "Transmitting... U-5: 96  " + name20("Lib1"));
        EXPECT_EQ(entries[3].caption, "Transmitting... U-5: 99  " + name20("Lib5")) << "rows in ascending order";
        // Cancelling the send window means nothing is written to the bank.
        window.PushCAN().click();
    });
    click(*w.but_ARROW_toBank());
    EXPECT_EQ(sendWindowsShown, 1);

    // One record into slot 61: the singular title and the slot's own name.
    w.PrgGrid()->setListIndex(60);
    selectRows(*w.LibGrid(), { 0 });
    whenSendShows([](WinPrgSend& window) {
        EXPECT_EQ(window.Label_A().text(), "Write/Replace Program: ");
        // Index 60 shows as slot 61, and the label names the program currently in that slot.
        EXPECT_EQ(window.Label_B().text(), "U-5 61 B4P60 in the Bank?");
        window.PushCAN().click();
    });
    w.but_ARROW_toBank_Action();
    EXPECT_EQ(sendWindowsShown, 2);

    // The last slot takes the first record only, under the singular title.
    w.PrgGrid()->setListIndex(98);
    // Index 98 is the last slot, so only the first selected row (2) fits.
    selectRows(*w.LibGrid(), { 2, 3, 4 });
    whenSendShows([](WinPrgSend& window) {
        EXPECT_EQ(window.Label_A().text(), "Write/Replace Program: ");
        EXPECT_EQ(window.Label_B().text(), "U-5 99 B4P98 in the Bank?");
        ASSERT_EQ(window.controller().entries().size(), 1u);
        window.PushCAN().click();
    });
    w.but_ARROW_toBank_Action();
    EXPECT_EQ(sendWindowsShown, 3);

    // Without a bank row or without a library row nothing shows.
    w.PrgGrid()->setListIndex(-1);
    w.but_ARROW_toBank_Action();
    // A bank row is current, but the library selection is cleared, so there is still nothing to
    // send.
    w.PrgGrid()->setListIndex(10);
    w.LibGrid()->clearSelection();
    w.but_ARROW_toBank_Action();
    EXPECT_EQ(sendWindowsShown, 3);

    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(lib().getItem(k, 4), records[static_cast<std::size_t>(k)]) << "the library never changes";
}

// Each offspring has category byte 30. Win_GENE set to 0 stands for a genetics page that never
// opened, and pasting then only shows a message.
TEST_F(LibrarianListsTest, TopOffspringJoinTheShownCategoryOnceTheGeneticsPageOpened)
{
    P_BANKWindow& w = open();
    lib().Current_Cat = 21;
    w.DISPLAY_CATS();
    for (const char* name : { "Kid A", "Kid B", "Kid C" })
        ASSERT_TRUE(Declaration_Module::StoreTopKid(program(name, 30)));

    // Before the genetics page ever opened.
    Declaration_Module::Win_GENE = 0;
    prompts.expectMessage("Nothing to paste!");
    w.CopyFromTopToLib();
    EXPECT_FALSE(lib().hasData());

    Declaration_Module::Win_GENE = 1;
    // The window is hidden first so the visibility check proves the paste brings it forward.
    w.hide();
    w.CopyFromTopToLib();
    EXPECT_EQ(namesIn(21), (std::vector<std::string> { "Kid A", "Kid B", "Kid C" }));
    // A pasted record takes the shown category (21), while the offspring themselves keep byte 30.
    EXPECT_EQ(lib().get_Cat(21, 2), 21);
    EXPECT_EQ((*Declaration_Module::TopKids[0]->Data)[106], 30) << "the offspring keep their bytes";
    EXPECT_EQ(lib().Current_Cat, 21);
    EXPECT_EQ(w.LibGrid()->count(), 3);
    EXPECT_TRUE(w.isVisible()) << "the librarian comes forward";

    // An empty top list says the same.
    Declaration_Module::TopKidsCount = 0;
    // With TopKidsCount at 0 the same message appears and category 21 keeps its three records.
    prompts.expectMessage("Nothing to paste!");
    w.CopyFromTopToLib();
    EXPECT_EQ(lib().getCatSize(21), 3);
    EXPECT_TRUE(prompts.allShown());
}
