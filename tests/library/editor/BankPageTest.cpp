// The banks page: its layout and buttons, the ten bank lists with their
// clicks and dropped files, and the category browser, over the editor's
// bank store and the in-memory MIDI world.
#include "ErrorLineCapture.h"
#include "ScriptedPrompts.h"
#include "SynthOnMidiWorld.h"
#include "base/DOZ_FileTypes.h"
#include "base/Prefer_Module.h"
#include "library/BankLista_cont.h"
#include "library/BankPageListsLink.h"
#include "library/BankPageSetup.h"
#include "library/CatBankCont.h"
#include "library/LibraryHooks.h"
#include "library/PRBK_cont.h"
#include "library/ProgramSelection.h"
#include "library/VIMSearchCombo.h"
#include "library/core/LibraryGlobals.h"
#include "midi/EditorChannel.h"
#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "model/ProgramImageLayout.h"
#include "shell/ModPop.h"
#include "shell/NotePlayerHooks.h"
#include "sysex/BankLoaderLink.h"
#include "sysex/formats/FiveBankLayout.h"
#include "sysex/formats/SysexMessages.h"
#include "sysex/formats/TaggedContainerLayout.h"
#include "widgets/HorScrollClass.h"
#include "widgets/ZubBut.h"
#include "widgets/Zub_ProgListCont.h"

#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Declaration_Module::QVM_PROG;
using Image = TZ_program::Image;

// A full-size zeroed image with its name set to "Bank b Prog p" and its category byte set. Tests
// later tell slots apart by this name, for example "Bank 5 Prog 44".
Image slotImage(std::int64_t bank, std::int64_t program, std::uint8_t category)
{
    TZ_program p;
    p.Data = Image(ProgramImageLayout::kImageSize, 0);
    p.SetNameA("Bank " + std::to_string(bank) + " Prog " + std::to_string(program));
    (*p.Data)[ProgramImageLayout::kCategoryByte] = category;
    return *p.Data;
}

// Records only which load was asked for and its title; the data and bank arguments are dropped.
class RecordingLoader : public BankLoaderLink {
public:
    std::vector<std::string> calls;
    void Load_BanksToBanks(std::string_view, const std::string& title, std::int64_t) override
    {
        calls.push_back("banks " + title);
    }
    void Load_SysexToBanks(const std::string& title, std::int64_t) override { calls.push_back("sysex " + title); }
};

class BankPage : public ::testing::Test {
protected:
    // Fills banks 0 to 10 with named category-1 images, builds the page inside a 1100 × 700
    // surface, and puts a recording Bank Loader in place, keeping the previous one. Program
    // context menus are recorded as "name|bank|slot".
    BankPage()
    {
        world = &SynthOnMidiWorld::install();
        // The output is opened because selecting a row sends the program to the instrument, and
        // the tests read back those bytes.
        SynthOnMidiWorld::openOutput(*world);
        Declarations::BuildHeader();
        Vozavor_DI1_Module::Load_DOZ_Parameters();
        Declaration_Module::EVL_EDIT.INITIALIZE();
        // Eleven banks are filled: the ten shown lists and bank 10, which the browser test uses as
        // the scratch bank.
        for (std::int64_t b = 0; b <= 10; ++b) {
            for (std::int64_t p = 0; p < 99; ++p) {
                auto slot = std::make_shared<TZ_program>();
                slot->SetData(slotImage(b, p, 1));
                QVM_PROG[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)] = slot;
            }
        }
        // File types are set up only once, however many fixtures are built.
        if (!DOZ_FileTypes::TRZ_ProgramBank())
            DOZ_FileTypes::_Initialize();
        // The application's button style, as start-up sets it.
        Prefer_Module::ButStyle_app = ZubBut::kStyleApplication;
        BankPageSetup::registerPage();
        // The main window's content area, 1100 x 700.
        surface.resize(1100, 700);
        page = new PRBK_cont(&surface);
        page->setBounds(20, 112, 1060, 588);
        DrawnCanvas::openAll(page);
        page->show();
        surface.show();
        // The loader that was installed before is kept so the destructor can put it back.
        previousLoader = BankLoaderLink::slot.install(&loader);
        LibraryHooks::programContextMenu = [this](const std::string& name, std::int64_t bank, std::int64_t p) {
            menus.push_back(name + "|" + std::to_string(bank) + "|" + std::to_string(p));
        };
    }
    ~BankPage() override
    {
        BankLoaderLink::slot.install(previousLoader);
        // Clears the page-lists slot so nothing reaches this page after it is destroyed.
        BankPageListsLink::slot.install(nullptr);
    }

    BankLista_cont& holder() const { return *page->BankHolder(); }
    Zub_ProgListCont& list(int i) const { return *holder().PBGrid(i); }
    CatBankCont& browser() const { return *page->CatBank(); }
    // Where list i stands in the page.
    QPoint listAt(int i) const { return holder().pos() + list(i).pos(); }

    // Presses row `row` of the list (scrolled to show it at the top).
    static void pressRow(Zub_ProgListCont& l, int row, Qt::MouseButton button = Qt::LeftButton, int x = 40, int dy = 5)
    {
        // Scrolls row `row` to the top of the list, so a click `dy` pixels below the list's top
        // falls in that row as long as `dy` is less than one row height.
        l.setTopIndex(row);
        QTest::mouseClick(&l, button, Qt::NoModifier, QPoint(x, dy));
    }

    std::vector<std::uint8_t> sentBytes() const { return world->sentBytes(); }

    MidiWorld* world = nullptr;
    QWidget surface;
    PRBK_cont* page = nullptr;
    RecordingLoader loader;
    BankLoaderLink* previousLoader = nullptr;
    std::vector<std::string> menus;
};

} // namespace

TEST_F(BankPage, LaysOutItsButtonsScrollerAndPanels)
{
    const struct {
        ZubBut* button;
        QRect place;
        const char* caption;
    } buttons[] = {
        { page->BUT_VIEW(), { 6, 4, 49, 17 }, "VIEW" },
        { page->BUT_UB(), { 56, 4, 94, 17 }, "USER" },
        { page->BUT_FB(), { 151, 4, 94, 17 }, "FACTORY" },
        { page->BUT_CT(), { 246, 4, 94, 17 }, "CATEGORY" },
        { page->BUT_LB(), { 341, 4, 94, 17 }, "LIBRARIAN" },
        { page->BUT_PH(), { 436, 4, 94, 17 }, "PHANTOM" },
        { page->BUT_SEARCH(), { 531, 4, 94, 17 }, "SEARCH" },
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->geometry(), b.place) << b.caption;
        EXPECT_EQ(b.button->Caption, QString::fromLatin1(b.caption));
        EXPECT_TRUE(b.button->isVisible()) << b.caption;
    }
    EXPECT_EQ(page->geometry(), QRect(20, 112, 1060, 588));
    HorScrollClass& scroller = *page->BankScr();
    EXPECT_EQ(scroller.geometry(), QRect(627, 5, 433, 15));
    EXPECT_EQ(scroller.Max, 7);
    EXPECT_EQ(scroller.LargeChange, 2);
    EXPECT_EQ(holder().pos(), QPoint(4, 25));
    EXPECT_EQ(holder().height(), 561);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(list(i).geometry(), QRect(240 * i, 20, 230, 528)) << i;
        EXPECT_EQ(list(i).Rows, 99);
        EXPECT_EQ(list(i).Index, i);
    }
    EXPECT_FALSE(browser().isVisible());

    // The scroller runs from x 627 to the page's right edge. A 700-wide page leaves it 73 px; 647
    // leaves 20 px and it stays shown; 646 would leave 19 px and it is hidden.
    page->setBounds(20, 112, 700, 588);
    EXPECT_TRUE(scroller.isVisible());
    EXPECT_EQ(scroller.width(), 73);
    page->setBounds(20, 112, 646, 588);
    EXPECT_FALSE(scroller.isVisible());
    page->setBounds(20, 112, 647, 588);
    EXPECT_TRUE(scroller.isVisible());
    EXPECT_EQ(scroller.width(), 20);
}

TEST_F(BankPage, ButtonsAndScrollerBringABankOrTheBrowserIntoView)
{
    HorScrollClass& scroller = *page->BankScr();
    // USER and FACTORY scroll the lists so bank 0 or bank 5 sits at x 6, but the scroller's Value
    // stays 0.
    page->BUT_UB_Changed();
    EXPECT_EQ(holder().pos(), QPoint(6, 26));
    EXPECT_EQ(listAt(0).x(), 6);
    page->BUT_FB_Changed();
    EXPECT_EQ(listAt(5).x(), 6);
    EXPECT_EQ(scroller.Value, 0); // the scroller keeps its own value

    // Position 3 puts lists 3 to 6 at x 6, 246, 486 and 726: 240 px apart from the left edge.
    scroller.SetPosition(3);
    for (int i = 3; i <= 6; ++i)
        EXPECT_EQ(listAt(i).x(), 6 + 240 * (i - 3)) << i;

    scroller.SetPosition(2);
    page->BUT_FB_Changed();
    // The scroller steps from its own value, 2, to 3, not from list 5 that FACTORY showed. So list
    // 3 (U-4) comes to the edge, not list 6 (F-2).
    scroller.Increase(1);
    EXPECT_EQ(listAt(3).x(), 6); // U-4, not F-2

    page->BUT_CT_Changed();
    EXPECT_TRUE(browser().isVisible());
    EXPECT_FALSE(holder().isVisible());
    EXPECT_EQ(browser().pos(), QPoint(0, 26));
    EXPECT_EQ(browser().height(), 561);
    // Any scroller move hides the browser and shows the lists again, here from 3 to 4.
    scroller.Increase(1);
    EXPECT_FALSE(browser().isVisible());
    EXPECT_TRUE(holder().isVisible());
    EXPECT_EQ(listAt(4).x(), 6);

    // The buttons are momentary: none shows a selected state.
    for (ZubBut* b : { page->BUT_UB(), page->BUT_FB(), page->BUT_CT() })
        EXPECT_FALSE(b->Value);
}

TEST_F(BankPage, ViewMenuSetsEveryListsRowsAndTheHeightsFollowAtTheNextResize)
{
    {
        ScriptedPrompts prompts;
        // The first menu is answered with -1 and changes nothing, leaving rows at 48 px. The
        // second picks index 1, "Names and Categories", which gives 32 px.
        prompts.expectPopUpMenu(-1).expectPopUpMenu(1);
        page->BUT_VIEW_Changed();
        EXPECT_EQ(list(0).RowHeight, 48);
        page->BUT_VIEW_Changed();
        EXPECT_EQ(prompts.shown().at(0).items, (QStringList { "Names only ", "Names and Categories", "Expanded" }));
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(list(i).RowHeight, 32) << i;
    EXPECT_EQ(browser().PrGD()->RowHeight, 32);
    EXPECT_EQ(NewLibrary_Module::RowsHeight, 32);
    EXPECT_EQ(list(0).height(), 528); // not refitted yet
    // The height changes so that a resize really happens. Then list 9 is refitted to 512 px, which
    // is 16 rows of 32; before, 528 px held 11 rows of 48.
    holder().resize(holder().width(), 560);
    holder().resize(holder().width(), 561);
    EXPECT_EQ(list(9).height(), 512);

    ScriptedPrompts prompts;
    // Index 0 gives 20-px rows and index 2 gives 48-px rows.
    prompts.expectPopUpMenu(0).expectPopUpMenu(2);
    page->BUT_VIEW_Changed();
    EXPECT_EQ(list(3).RowHeight, 20);
    page->BUT_VIEW_Changed();
    EXPECT_EQ(list(3).RowHeight, 48);
}

TEST_F(BankPage, WindowButtonsSearchAndKeys)
{
    std::vector<std::int64_t> opened;
    // AccessPRO with 501 is called before any opener is registered, and nothing is opened. After
    // registering, LIBRARIAN opens 501 and PHANTOM opens 508.
    ModPop::AccessPRO(501, 0, 0); // nothing registered: nothing happens
    ModPop::windowOpeners.add(501, [&] { opened.push_back(501); });
    ModPop::windowOpeners.add(508, [&] { opened.push_back(508); });
    QTest::mouseClick(page->BUT_LB(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    QTest::mouseClick(page->BUT_PH(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    EXPECT_EQ(opened, (std::vector<std::int64_t> { 501, 508 }));

    int searches = 0;
    // showSearch is a static hook, so it is reset after the click to keep it out of later tests.
    PRBK_cont::showSearch = [&] { ++searches; };
    QTest::mouseClick(page->BUT_SEARCH(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    PRBK_cont::showSearch = nullptr;
    EXPECT_EQ(searches, 1);

    std::vector<std::string> keys;
    // Each typed key reaches the note player once, with its text; both events end up not accepted.
    NotePlayerHooks::playNoteOn = [&](const std::string& key) {
        keys.push_back(key);
        return true;
    };
    QKeyEvent onPage(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(page, &onPage);
    // A key typed on a list reaches the page, and the note player, once.
    QKeyEvent onLists(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    QApplication::sendEvent(&list(2), &onLists);
    NotePlayerHooks::playNoteOn = nullptr;
    EXPECT_EQ(keys, (std::vector<std::string> { "a", "s" }));
    EXPECT_FALSE(onPage.isAccepted());
    EXPECT_FALSE(onLists.isAccepted());
}

TEST_F(BankPage, RowClicksSelectRecategoriseAndOpenTheProgramMenu)
{
    // The channel is set before the click, because selecting a slot sends the program to the
    // instrument.
    Key_Piano_Module::MIDI_CH = 3;
    // List 2 gets a selected row first, so the test can show that pressing a row in another list
    // clears it to -1.
    list(2).ListIndex(7);
    // Pressing row 44 of list 5 selects bank 5 slot 44, loads it into the edit buffer and sends
    // it.
    pressRow(list(5), 44);
    EXPECT_EQ(Program_Module::Cur_SBn, 5);
    EXPECT_EQ(Program_Module::Cur_SPr, 44);
    EXPECT_EQ(list(5).Row, 44);
    EXPECT_EQ(list(2).Row, -1);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.trimName(), "Bank 5 Prog 44");
    EXPECT_EQ(sentBytes(),
        (std::vector<std::uint8_t> {
            0xB3, 0x20, 5, 0xC3, 44, 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x05, 5, 44, 0xF7 }));

    // The category area: right-most 70 px, more than 20 px into the row.
    {
        ScriptedPrompts prompts;
        prompts.expectPopUpMenuTree(-1);
        // At x 200 and 30 px down, the press lands in the right-most 70 px of the 230-px list and
        // more than 20 px into the 48-px row. That pops up the category tree instead of selecting.
        // The tree is answered with -1, so list 5 keeps row 44.
        pressRow(list(1), 30, Qt::LeftButton, 200, 30);
        EXPECT_TRUE(prompts.shown().at(0).items.contains(QStringLiteral("Pads")));
    }
    EXPECT_EQ(list(1).Row, -1);
    EXPECT_EQ(list(5).Row, 44);

    // A context click opens the slot's menu and leaves the selection.
    pressRow(list(3), 12, Qt::RightButton);
    // The name comes back padded with blanks to 20 characters, followed by the bank and slot.
    EXPECT_EQ(menus, (std::vector<std::string> { "Bank 3 Prog 12      |3|12" }));
    EXPECT_EQ(list(3).Row, -1);
    EXPECT_EQ(list(5).Row, 44);
}

TEST_F(BankPage, ASearchHitScrollsItsListAndThePageToTheFoundRow)
{
    VIMSearchCombo box(&surface);
    box.PREPARESEARCH(VIMSearchCombo::kBankPrograms);
    page->BUT_UB_Changed();
    // 528 pixels of 48-pixel rows: rows 0 to 10 are whole in sight.
    ASSERT_EQ(list(0).visibleRows(), 11);
    // True when the row lies between TopIndex and TopIndex + visibleRows - 1, and the whole list
    // lies within the page's width.
    const auto whollyInSight = [this](int bank, int row) {
        const Zub_ProgListCont& l = list(bank);
        const QRect onPage(listAt(bank), l.size());
        return row >= l.TopIndex && row < l.TopIndex + l.visibleRows() && onPage.left() >= 0
            && onPage.right() < page->width();
    };
    struct Case {
        const char* name;
        int bank, row;
        int top; // the list's first row after the hit
        int firstList; // the list at the page's left edge
    };
    // The cases run in order, each starting from the scroll the one before left. Row 20 needs top
    // 10 (rows 10 to 20); row 3 then moves to the top; row 8 already lies in 3 to 13; row 98 needs
    // 98 - 10 = 88. Banks 9 and 8 leave the scroller at its Max of 7.
    const std::vector<Case> cases = {
        { "Bank 0 Prog 20", 0, 20, 10, 0 }, // as little as brings it to the bottom
        { "Bank 0 Prog 3", 0, 3, 3, 0 }, // up again, to the top
        { "Bank 0 Prog 8", 0, 8, 3, 0 }, // in sight: nothing moves
        { "Bank 2 Prog 98", 2, 98, 88, 0 },
        { "Bank 6 Prog 40", 6, 40, 30, 6 }, // a list out of sight comes to the left edge
        { "Bank 1 Prog 50", 1, 50, 40, 1 },
        { "Bank 9 Prog 0", 9, 0, 0, 7 }, // the last lists fill the page
        { "Bank 8 Prog 1", 8, 1, 0, 7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.setEditText(QString::fromLatin1(c.name));
        EXPECT_EQ(Program_Module::Cur_SBn, c.bank);
        EXPECT_EQ(list(c.bank).Row, c.row);
        EXPECT_EQ(list(c.bank).TopIndex, c.top);
        EXPECT_EQ(listAt(c.firstList).x(), PRBK_cont::kListsLeft);
        EXPECT_EQ(page->BankScr()->Value, c.firstList);
        EXPECT_TRUE(whollyInSight(c.bank, c.row));
    }

    // With the category browser shown, the lists scroll and the panel stays.
    page->BUT_CT_Changed();
    // 60 - 10 gives top 50. The scroller keeps the 7 left by the last case, so the hidden lists do
    // not move the page.
    box.setEditText(QStringLiteral("Bank 4 Prog 60"));
    EXPECT_TRUE(browser().isVisible());
    EXPECT_FALSE(holder().isVisible());
    EXPECT_EQ(list(4).TopIndex, 50);
    EXPECT_EQ(page->BankScr()->Value, 7);
}

TEST_F(BankPage, DroppedFilesGoToTheFileManagerByKindAndTarget)
{
    QTemporaryDir folder;
    auto put = [&](const QString& name, const std::string& content) {
        QFile f(folder.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content.data(), static_cast<qint64>(content.size()));
        return folder.filePath(name);
    };
    // Program-write messages for bank 9 names in category 4, so slots loaded from the file can be
    // told apart from the fixture's.
    auto bankFile = [](int count) {
        std::string file;
        for (int p = 0; p < count; ++p)
            file += SysexMessages::programWrite(slotImage(9, p, 4), 0, p);
        return file;
    };
    auto files = [](const QString& path) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({ QUrl::fromLocalFile(path) });
        return data;
    };
    // A full 99-program bank, a 98-program bank, and the same 99 programs under a .txt name.
    const QString bank = put("u3.qvm5_bank", bankFile(99));
    const QString short98 = put("short.qvm5_bank", bankFile(98));
    const QString text = put("notes.txt", bankFile(99));
    // FiveBankLayout::kPrograms images between the container's start and end markers: an all-banks
    // file.
    std::string payload;
    for (std::size_t i = 0; i < FiveBankLayout::kPrograms; ++i) {
        const Image image = slotImage(0, static_cast<std::int64_t>(i % 99), 2);
        payload.append(image.begin(), image.end());
    }
    const QString synth = put("all.qvm5_synth",
        std::string(TaggedContainerLayout::kBankDataStart) + payload
            + std::string(TaggedContainerLayout::kBankDataEnd));

    // Taken before any drop, so the refused drops can be shown to leave every bank as it was.
    const auto before = QVM_PROG;
    ScriptedPrompts prompts;

    // Refused before anything is read.
    QMimeData plain;
    plain.setText(QStringLiteral("Obj_Program"));
    QMimeData remote;
    remote.setUrls({ QUrl(QStringLiteral("https://example.invalid/u3.qvm5_bank")) });
    // Refused are the .txt file even though it holds bank data, a remote URL, plain text, factory
    // list 6, and a single bank dropped on the container (-1).
    EXPECT_FALSE(holder().acceptsDrop(files(text).get(), 2));
    EXPECT_FALSE(holder().acceptsDrop(&remote, 2));
    EXPECT_FALSE(holder().acceptsDrop(&plain, 2));
    EXPECT_FALSE(holder().acceptsDrop(files(bank).get(), 6)); // a factory list
    EXPECT_FALSE(holder().acceptsDrop(files(bank).get(), -1));
    holder().DropObject(files(text).get(), 2);
    holder().DropObject(&remote, 2);
    holder().DropObject(&plain, 2);
    holder().DropObject(files(bank).get(), 6);
    EXPECT_EQ(QVM_PROG, before);
    EXPECT_TRUE(loader.calls.empty());

    // A whole bank on user list 2 replaces U-3 at once, asks and sends nothing.
    EXPECT_TRUE(holder().acceptsDrop(files(bank).get(), 2));
    holder().DropObject(files(bank).get(), 2);
    for (int p = 0; p < 99; ++p)
        ASSERT_EQ(*QVM_PROG[2][static_cast<std::size_t>(p)]->Data, slotImage(9, p, 4)) << p;
    // Only U-3 is replaced: bank 1 still holds its fixture image.
    EXPECT_EQ(*QVM_PROG[1][0]->Data, *before[1][0]->Data);
    EXPECT_TRUE(sentBytes().empty());

    const auto loaded = QVM_PROG;
    // 98 programs are not a whole bank, so the drop ends at the message and bank 1 keeps what it
    // held.
    prompts.expectMessage(QStringLiteral("Program Bank not complete!"));
    holder().DropObject(files(short98).get(), 1);
    EXPECT_EQ(QVM_PROG[1], loaded[1]);

    // An all-banks file, on the container or a list, goes to the Bank Loader.
    EXPECT_TRUE(holder().acceptsDrop(files(synth).get(), -1));
    // Only the count of loader calls is checked; the loader receives the request rather than the
    // banks being written here.
    holder().DropObject(files(synth).get(), -1);
    EXPECT_EQ(loader.calls.size(), 1u);
}

TEST_F(BankPage, CategoryBrowserListsByCategoryOrBankAndChoosesSlots)
{
    CatBankCont& b = browser();
    Zub_ProgListCont& l = *b.PrGD();
    // Before any button is pressed, the browser lists no rows and its status reads "-".
    EXPECT_EQ(l.Rows, 0);
    EXPECT_EQ(b.Stat()->text(), QStringLiteral("-"));
    EXPECT_EQ(b.ButC(14)->geometry(), QRect(464, 229, 86, 18));
    EXPECT_EQ(b.ButB(3)->geometry(), QRect(447, 33, 50, 18));
    EXPECT_EQ(b.ButB(3)->Caption, QStringLiteral("U - 4"));
    EXPECT_EQ(b.ButB(7)->Caption, QStringLiteral("F - 3"));
    EXPECT_EQ(b.ButC(0)->Caption, QStringLiteral("- Not Assigned -"));

    (*QVM_PROG[6][2]->Data)[ProgramImageLayout::kCategoryByte] = 24;
    (*QVM_PROG[0][5]->Data)[ProgramImageLayout::kCategoryByte] = 24;
    (*QVM_PROG[2][90]->Data)[ProgramImageLayout::kCategoryByte] = 24;
    (*QVM_PROG[10][3]->Data)[ProgramImageLayout::kCategoryByte] = 24; // the scratch bank
    (*QVM_PROG[2][4]->Data)[ProgramImageLayout::kCategoryByte] = 33;

    page->BUT_CT_Changed();
    QTest::mouseClick(b.ButC(24), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    // Matches come in bank-then-slot order, and bank 10 is left out even though its slot carries
    // category 24.
    EXPECT_EQ(l.BN, (std::vector<std::int64_t> { 0, 2, 6 }));
    EXPECT_EQ(l.PR, (std::vector<std::int64_t> { 5, 90, 2 }));
    EXPECT_EQ(b.Stat()->text(), QStringLiteral("Caregory: Pads   (3)"));

    // Listing "Not Assigned" brings up bank 2 slot 4 first; the 33 written into its byte above
    // reads 0 afterwards.
    b.ButC_Changed(0);
    EXPECT_EQ(l.BN.at(0), 2);
    EXPECT_EQ(l.PR.at(0), 4);
    EXPECT_EQ((*QVM_PROG[2][4]->Data)[ProgramImageLayout::kCategoryByte], 0);

    // A bank button lists all 99 slots of that bank: index 3 is "U - 4".
    b.ButB_Changed(3);
    EXPECT_EQ(l.Rows, 99);
    EXPECT_EQ(l.PR.back(), 98);
    EXPECT_EQ(b.Stat()->text(), QStringLiteral("Bank: U - 4   (99)"));

    // A row click selects the row's slot; a click below the last row
    // reaches nothing.
    b.ButC_Changed(24);
    // With 48-px rows, y 53 lies in row 1, the second match: bank 2 slot 90. The click at y 154
    // lies in row 3, past the three matches, so nothing is sent and the selection stays.
    QTest::mouseClick(&l, Qt::LeftButton, Qt::NoModifier, QPoint(40, 48 + 5));
    EXPECT_EQ(Program_Module::Cur_SBn, 2);
    EXPECT_EQ(Program_Module::Cur_SPr, 90);
    EXPECT_EQ(l.Row, 1);
    const auto sent = sentBytes().size();
    QTest::mouseClick(&l, Qt::LeftButton, Qt::NoModifier, QPoint(40, 3 * 48 + 10));
    EXPECT_EQ(sentBytes().size(), sent);
    EXPECT_EQ(Program_Module::Cur_SPr, 90);

    // A context click opens the slot's menu.
    QTest::mouseClick(&l, Qt::RightButton, Qt::NoModifier, QPoint(40, 2 * 48 + 5));
    // y 101 lies in row 2, bank 6 slot 2.
    EXPECT_EQ(menus, (std::vector<std::string> { "Bank 6 Prog 2       |6|2" }));

    // A rename in the librarian shows on the button at once and in the
    // status at the next press.
    CategoryNames::Labels[14] = "Renamed";
    // The button shows the new caption as soon as SetCaption is called. The status reads Labels
    // when the category is pressed, and shows a count of 0 because no slot is in category 14.
    b.ButC(14)->SetCaption(QStringLiteral("Renamed"));
    EXPECT_EQ(b.ButC(14)->Caption, QStringLiteral("Renamed"));
    b.ButC_Changed(14);
    EXPECT_EQ(b.Stat()->text(), QStringLiteral("Caregory: Renamed   (0)"));
}
