/*
 * Checks the librarian window on its own. The fixture fills ten banks of 99 slots with blank named
 * images, starts an empty library and connects the librarian, with prompts scripted and MIDI
 * recorded. Tests open the window through ModPop::AccessPRO. They then check that there is a
 * single instance, the button places and captions, the layout under resizing, the bank selector,
 * activation, key handling, the close-and-quit life cycle and the warning that asks to save before
 * a reset. Most tests also check that none of this sends MIDI.
 */
#include "ScriptedPrompts.h"
#include "SynthOnMidiWorld.h"

#include "base/DOZ_FileTypes.h"
#include "base/Migration_Module.h"
#include "librarian/CatBox_Class.h"
#include "librarian/LibrarianSetup.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "librarian/P_BANK.h"
#include "library/ProgramSelection.h"
#include "library/core/LibraryGlobals.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "shell/ModPop.h"
#include "shell/NotePlayerHooks.h"
#include "widgets/ArrowButton.h"
#include "widgets/LedCheckClassLb.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TZ_program namedProgram(const std::string& name, std::uint8_t category)
{
    // Unlike the list fixture's seeded programs, this image is all zeros apart from the name and
    // the category byte at 106, so these programs differ only by name.
    TZ_program p;
    p.Data = TZ_program::Image(1024, 0);
    p.SetNameA(name);
    (*p.Data)[106] = category;
    return p;
}

// The editor's banks filled, an empty library, prompts scripted and the MIDI
// output on the in-memory world, with the librarian connected as start-up
// connects it.
class LibrarianWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Not quitting, so closing the window hides it. TearDown sets it to quitting before
        // closing, so the window goes away.
        Migration_Module::QUITED = false;
        DOZ_FileTypes::_Initialize();
        world = &SynthOnMidiWorld::install();
        SynthOnMidiWorld::openOutput(*world);
        world->clearRecord();
        for (std::size_t b = 0; b < 10; ++b) {
            for (std::size_t p = 0; p < 99; ++p) {
                Declaration_Module::QVM_PROG[b][p]
                    = std::make_shared<TZ_program>(namedProgram('B' + std::to_string(b) + "P" + std::to_string(p), 1));
            }
        }
        // The library exists before LibrarianSetup::connect() runs, as in the list fixture.
        NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
        LibrarianSetup::connect();
    }
    void TearDown() override
    {
        Migration_Module::QUITED = true;
        if (P_BANKExists())
            P_BANK().close();
        QApplication::processEvents();
    }

    P_BANKWindow& open()
    {
        ModPop::AccessPRO(ModPop::kLibrarianWindow, 0, 0);
        // EXPECT rather than ASSERT, since the helper has to return a reference.
        EXPECT_TRUE(P_BANKExists());
        return P_BANK();
    }

    // A whole left click, as press then release, at one point inside the widget, (5, 5) by
    // default.
    void click(QWidget* w, QPoint at = { 5, 5 })
    {
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    }

    ScriptedPrompts prompts;
    MidiWorld* world = nullptr;
};

} // namespace

// Refresh paths that run before the window exists must not create it. AccessPRO creates it once,
// and when called again while it is lowered it returns the same object without sending MIDI.
TEST_F(LibrarianWindowTest, WindowCodeCreatesOneWindowAndRefreshesNeverDo)
{
    NewLibrary_Module::UpdateProgramBanks(0);
    NewLibrary_Module::Change_List_View_Mode(1);
    NewLibrary_Module::Change_List_View_Mode(0);
    EXPECT_FALSE(P_BANKExists());
    EXPECT_FALSE(NewLibrary_Module::Win_Lib_prg);

    P_BANKWindow& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Program Bank Manager");
    // The content is 1020 x 760 below the menu bar's strip.
    EXPECT_EQ(window.size(), QSize(1020, 760 + window.contentTop()));
    EXPECT_EQ(window.minimumSize(), QSize(400, 200 + window.contentTop()));
    EXPECT_TRUE(NewLibrary_Module::Win_Lib_prg);

    window.lower();
    ModPop::AccessPRO(ModPop::kLibrarianWindow, 0, 0);
    EXPECT_EQ(&P_BANK(), &window);
    EXPECT_TRUE(world->sentBytes().empty());
}

TEST_F(LibrarianWindowTest, EveryDrawnButtonHasItsPlaceCaptionStyleAndTip)
{
    P_BANKWindow& w = open();
    const struct {
        ZubBut* button;
        QRect place;
        const char* caption;
        const char* tip;
    } cases[] = {
        { w.but_Bank_LOAD(), { 6, 3, 60, 18 }, "Load", "Load Bank" },
        { w.but_Bank_SAVE(), { 70, 3, 60, 18 }, "Save", "Save User 1 Bank" },
        { w.but_Bank_REC(), { 134, 3, 60, 18 }, "Receive", "Receive User 1 Bank" },
        { w.but_Bank_TRAN(), { 198, 3, 60, 18 }, "Transmit", "Send User 1 Bank to Vovaze AS-1" },
        { w.PushEdB(), { 322, 3, 60, 18 }, "Edit", "Edit Program from the Bank" },
        { w.ButB(0), { 6, 42, 72, 18 }, "USER 1", "" },
        { w.ButB(4), { 310, 42, 72, 18 }, "USER 5", "" },
        { w.ButB(5), { 6, 64, 72, 18 }, "FACT 1", "" },
        { w.ButB(9), { 310, 64, 72, 18 }, "FACT 5", "" },
        { w.but_Lib_AddCur(), { 463, 3, 140, 18 }, "Add Current Program", "Add current program to Library" },
        { w.but_Lib_NEW(), { 690, 3, 56, 18 }, "New", "New Library" },
        { w.but_Lib_LOAD(), { 751, 3, 56, 18 }, "Load", "Load Library File" },
        { w.but_Lib_SAVE(), { 812, 3, 56, 18 }, "Save", "Save Library File" },
        { w.but_Lib_IMPORT(), { 872, 3, 56, 18 }, "Import", "Import/Add programs from files" },
        { w.PushEdL(), { 932, 3, 56, 18 }, "Edit", "Edit Program from Library" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Places are given in content coordinates and shifted down by contentTop, the menu strip's
        // height: Save at (70, 3) sits at (70, 3 + top).
        EXPECT_EQ(c.button->geometry(), c.place.translated(0, w.contentTop()));
        EXPECT_EQ(c.button->Caption, c.caption);
        EXPECT_EQ(c.button->Style, ZubBut::kStyleSilver18);
        EXPECT_EQ(c.button->CommandFlag, ZubBut::kRaiseChanged);
        EXPECT_EQ(c.button->toolTip(), c.tip);
    }
    // Both LED check boxes start off, with white text at size 10.
    for (LedCheckClassLb* box : { w.AutoBLD(), w.AutoLAA() }) {
        EXPECT_FALSE(box->Value);
        EXPECT_EQ(box->fcolor, 0xFFFFFFu);
        EXPECT_EQ(box->tSize, 10);
    }
    EXPECT_EQ(w.AutoBLD()->Caption, "Use Loaded Data");
    EXPECT_EQ(w.AutoLAA()->Caption, "Auto Audition");

    // "Banks:" in #EBEBEB with its baseline at (6, 36), on the dark ground.
    const QImage image = w.grab(QRect(0, w.contentTop(), w.width(), 760)).toImage();
    int lit = 0;
    // Rows 26 to 36, the text above the baseline at 36, must hold some #EBEBEB pixels, and row 37
    // must hold none.
    for (int y = 26; y <= 36; ++y)
        for (int x = 6; x < 50; ++x)
            lit += image.pixel(x, y) == qRgb(0xEB, 0xEB, 0xEB) ? 1 : 0;
    EXPECT_GT(lit, 5);
    for (int x = 6; x < 50; ++x)
        EXPECT_NE(image.pixel(x, 37), qRgb(0xEB, 0xEB, 0xEB)) << "nothing below the baseline at x " << x;
    // A point away from any widget shows the background colour.
    EXPECT_EQ(image.pixel(300, 30), qRgb(0x28, 0x28, 0x28));
}

TEST_F(LibrarianWindowTest, OpeningLaysOutTheColumnAndOnlyHeightsFollowTheWindow)
{
    // Forty records are enough to make the library list reach its cap.
    for (int i = 0; i < 40; ++i) {
        auto record = namedProgram("Lib" + std::to_string(i), 0);
        NewLibrary_Module::PLIB->AddItem(*record.Data, 0);
    }
    P_BANKWindow& w = open();
    const int top = w.contentTop();
    EXPECT_EQ(w.but_ARROW_toLib()->geometry(), QRect(398, 87 + top, 34, 141));
    EXPECT_EQ(w.but_ARROW_toBank()->geometry(), QRect(398, 245 + top, 34, 141));
    EXPECT_EQ(w.but_ARROW_toLib()->Facing, ArrowButton::kFacingRight);
    EXPECT_EQ(w.but_ARROW_toBank()->Facing, ArrowButton::kFacingLeft);
    // Only 26 category boxes show, 23 px apart starting at y 87: box 25 sits at 87 + 575 = 662
    // below the strip, and boxes 26 to 29 stay hidden.
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        if (i < 26) {
            EXPECT_EQ(w.CatBox(i)->geometry(), QRect(448, 87 + top + 23 * i, 210, 20));
            EXPECT_TRUE(w.CatBox(i)->isVisible());
        } else {
            EXPECT_FALSE(w.CatBox(i)->isVisible());
        }
    }
    EXPECT_EQ(w.LibGrid()->x(), 674);
    EXPECT_EQ(w.CurCLab()->x(), 674);
    // The bank list runs from 87 to 740, which is 653 px.
    EXPECT_EQ(w.PrgGrid()->geometry(), QRect(6, 87 + top, 376, 653));
    EXPECT_EQ(w.LibGrid()->height(), 760 - 70 - 20) << "40 rows of 48 px are capped at the window";

    // Cutting the content from 760 to 500 takes 260 px off both lists: the bank list goes from 653
    // to 393 and the library list from 670 to 410.
    w.resize(1020, 500 + top);
    EXPECT_EQ(w.PrgGrid()->height(), 393);
    EXPECT_EQ(w.LibGrid()->height(), 500 - 70 - 20);

    const auto places = [&w] {
        std::vector<QRect> all;
        // The menu bar's strip spans the window; nothing else moves.
        for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->objectName() != QLatin1String("Menu_Bank"))
                all.push_back(child->geometry());
        }
        return all;
    };
    const std::vector<QRect> before = places();
    // Widening the window moves or resizes no direct child except the menu strip.
    w.resize(1400, 500 + top);
    EXPECT_EQ(places(), before);

    // Few records: the library list fits its rows.
    NewLibrary_Module::PLIB->ClearCat(0);
    auto one = namedProgram("One", 0);
    NewLibrary_Module::PLIB->AddItem(*one.Data, 0);
    w.DISPLAY_CATS();
    // One record gives one 48 px row plus 4.
    EXPECT_EQ(w.LibGrid()->height(), 48 + 4);
}

// Choosing bank 8 changes the shown bank and switches the bank tooltips and menu texts to "Factory
// 4". It keeps the slot at 61, leaves no bank button set and sends nothing.
TEST_F(LibrarianWindowTest, BankSelectorChangesTheShownBankAndItsNamesOnly)
{
    P_BANKWindow& w = open();
    Program_Module::Cur_SPr = 61;
    w.Event_Activate();
    ASSERT_EQ(w.PrgGrid()->ListIndex(), 61);
    world->clearRecord();

    click(w.ButB(8));
    EXPECT_EQ(Program_Module::Cur_SBn, 8);
    EXPECT_EQ(w.PrgGrid()->bank(), 8);
    EXPECT_EQ(Program_Module::Cur_SPr, 61);
    EXPECT_EQ(w.PrgGrid()->ListIndex(), 61);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(w.ButB(i)->Value) << i;
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_EQ(w.but_Bank_LOAD()->toolTip(), "Load Bank");
    EXPECT_EQ(w.but_Bank_SAVE()->toolTip(), "Save Factory 4 Bank");
    EXPECT_EQ(w.but_Bank_REC()->toolTip(), "Receive Factory 4 Bank");
    EXPECT_EQ(w.but_Bank_TRAN()->toolTip(), "Send Factory 4 Bank to Vovaze AS-1");
    EXPECT_EQ(w.menuText("Bank_LoadUserBank"), "Load to Bank Factory 4");
    EXPECT_EQ(w.menuText("Librarian_LoadFromUserBank"), "Load From Factory 4 Bank Data");

    // Save offers the bank's file name and nothing else happens.
    prompts.expectSaveFile(std::nullopt);
    // Save with bank 8 shown proposes "AS-1 Bank F-4". The dialog is cancelled, so nothing more
    // happens.
    click(w.but_Bank_SAVE());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].file.suggestedName, "AS-1 Bank F-4");
    EXPECT_TRUE(world->sentBytes().empty());
}

TEST_F(LibrarianWindowTest, ActivationSelectsTheCurrentRowQuietlyAndDeactivationDisablesTheLists)
{
    P_BANKWindow& w = open();
    int changes = 0;
    // GONOT must be 1 while activation changes the row, so that change happens quietly; afterwards
    // GONOT is back to 0.
    QObject::connect(w.PrgGrid(), &QListWidget::currentRowChanged, [&changes](int) {
        EXPECT_EQ(Declarations::GONOT, 1);
        ++changes;
    });
    Program_Module::Cur_SPr = 45;
    world->clearRecord();
    w.Event_Activate();
    EXPECT_EQ(w.PrgGrid()->ListIndex(), 45);
    // Exactly one row change, to slot 45.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Declarations::GONOT, 0);
    EXPECT_TRUE(world->sentBytes().empty());

    w.CatText()->show();
    // Deactivation hides the category text box and disables both lists; activation enables them
    // again.
    w.Event_Deactivate();
    EXPECT_FALSE(w.CatText()->isVisible());
    EXPECT_FALSE(w.PrgGrid()->isEnabled());
    EXPECT_FALSE(w.LibGrid()->isEnabled());
    w.Event_Activate();
    EXPECT_TRUE(w.PrgGrid()->isEnabled());
    EXPECT_TRUE(w.LibGrid()->isEnabled());
}

TEST_F(LibrarianWindowTest, LetterKeysGoToTheNotePlayerAndAreHandled)
{
    P_BANKWindow& w = open();
    std::vector<std::string> played;
    // The hook returns false, yet the window still accepts the key.
    NotePlayerHooks::playNoteOn = [&played](const std::string& key) {
        played.push_back(key);
        return false;
    };
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&w, &key);
    EXPECT_TRUE(key.isAccepted());
    EXPECT_EQ(played, std::vector<std::string> { "a" });
    // Cleared so the hook does not outlive the test's local vector.
    NotePlayerHooks::playNoteOn = nullptr;
}

TEST_F(LibrarianWindowTest, ACloseHidesAndKeepsEverythingUntilTheApplicationQuits)
{
    P_BANKWindow& w = open();
    // State set before closing: bank 3, and both check boxes on.
    click(w.ButB(3));
    w.AutoBLD()->SetValue(true);
    w.AutoLAA()->SetValue(true);
    // With QUITED false, a close only hides the window.
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(P_BANKExists());
    EXPECT_TRUE(NewLibrary_Module::Win_Lib_prg);

    Program_Module::Cur_SPr = 12;
    ModPop::AccessPRO(ModPop::kLibrarianWindow, 0, 0);
    EXPECT_EQ(&P_BANK(), &w);
    EXPECT_TRUE(w.isVisible());
    // Activation keeps bank 3 and the check boxes, but selects the slot set while the window was
    // hidden, 12.
    w.Event_Activate();
    EXPECT_EQ(w.PrgGrid()->bank(), 3);
    EXPECT_TRUE(w.AutoBLD()->Value);
    EXPECT_TRUE(w.AutoLAA()->Value);
    EXPECT_EQ(w.PrgGrid()->ListIndex(), 12);

    // Once quitting, close destroys the window. The deferred delete is flushed so that its
    // destruction clears Win_Lib_prg and P_BANKExists().
    Migration_Module::QUITED = true;
    w.close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(NewLibrary_Module::Win_Lib_prg);
    EXPECT_FALSE(P_BANKExists());
}

TEST_F(LibrarianWindowTest, BankWarningResetsOnlyAfterADeclinedOrWrittenSave)
{
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 8;
    const QString folder = QDir::tempPath() + QStringLiteral("/librarian-bank-warning");
    // Starts from an empty folder, so the save check sees only this test's file.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    // OKSelect is the answer Bank_Warning acts on: 0 returns false, and 2 returns true without any
    // prompt.
    Declaration_Module::OKSelect = 0;
    EXPECT_FALSE(w.Bank_Warning());
    Declaration_Module::OKSelect = 2;
    EXPECT_TRUE(w.Bank_Warning());
    EXPECT_TRUE(prompts.shown().empty());

    Declaration_Module::OKSelect = 1;
    // Answer 1 opens the save dialog with the bank's name, Factory 4, and cancelling returns
    // false.
    prompts.expectSaveFile(std::nullopt);
    EXPECT_FALSE(w.Bank_Warning()) << "a cancelled dialog";
    EXPECT_EQ(prompts.shown().back().file.suggestedName, "Factory 4");

    // A chosen file returns true. The check accepts the name with its extension or any file in the
    // folder.
    prompts.expectSaveFile(folder + QStringLiteral("/bank8"));
    EXPECT_TRUE(w.Bank_Warning());
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/bank8.qvm5_bank")).isFile()
        || !QDir(folder).entryList(QDir::Files).isEmpty());

    // A slot with no program makes the warning report an incomplete bank and return false.
    Declaration_Module::QVM_PROG[8][40].reset();
    prompts.expectMessage(QStringLiteral("Program Bank not complete!"));
    EXPECT_FALSE(w.Bank_Warning());
    QDir(folder).removeRecursively();
}
