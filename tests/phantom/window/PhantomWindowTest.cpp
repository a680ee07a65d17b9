// The "Phantom Banks" window: opening, layout, the two views, clicks on the
// program list, renames, drags, the menu bar, closing and the look.
#include "PhantomWindowFixture.h"

#include "base/FileH.h"
#include "librarian/P_BANK.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "phantom/PhantomBankListClass.h"
#include "phantom/PhantomMenus.h"
#include "phantom/PhantomProgListClass.h"
#include "phantom/Phantom_control.h"
#include "shell/ModPop.h"
#include "shell/NotePlayerHooks.h"
#include "shell/OneShotTimer.h"
#include "sysex/ZZZZZ.h"
#include "widgets/MenuEdit.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ProgramListRows.h"
#include "widgets/ZubBut.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace PhantomTestData;
using Bytes = std::vector<std::uint8_t>;

// Collects the names of menu items whose actions are visible, in bar order, so the phantom view
// and the factory view can be compared item by item.
QStringList visibleItems(const MenuEdit& bar)
{
    QStringList names;
    for (const MenuEdit::Item& item : bar.items()) {
        if (item.action->isVisible())
            names << item.name;
    }
    return names;
}

QRgb at(const QImage& image, QPoint point)
{
    // Masks off alpha, so expectations are written as 0xRRGGBB; for example, 0xFF0080C0 compares
    // as 0x0080C0.
    return image.pixel(point) & 0xFFFFFF;
}

// The contrast ratio of two colours by their relative luminance: 1 for
// equal ones, 21 for black on white; text is easy to read from about 7.
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        // Converts an sRGB channel to linear light. A mid grey of 0.5 gives ((0.555 / 1.055) ^
        // 2.4), about 0.214, and because the three weights add up to 1 that is also the grey's
        // luminance.
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking max and min makes the ratio the same in either argument order. The grey above against
    // black gives (0.264 / 0.05), about 5.3, which is below the threshold of 7.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class PhantomWindow : public PhantomWindowTest {
protected:
    // Calls PhanSnd() each time instead of caching the window, so these accessors follow a window
    // that was closed and opened again.
    Phantom_control& panel() { return PhanSnd().PCON(); }
    PhantomProgListClass& programList() { return panel().Combo_Prog(); }
};

TEST_F(PhantomWindow, OpensOnceInThePhantomViewAndThePanelFillsTheWindow)
{
    PhanSndWindow& window = openWindow();
    EXPECT_EQ(window.windowTitle(), "Phantom Banks");
    EXPECT_TRUE(window.isVisible());
    // The panel fills the whole content area at the window's opening size of 465 x 558.
    EXPECT_EQ(window.content().size(), QSize(465, 558));
    EXPECT_EQ(window.PCON().size(), QSize(465, 558));
    EXPECT_EQ(window.minimumWidth(), 465);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(collection().ACTIVE);
    EXPECT_EQ(panel().Combo_Bank().listModel()->rowCount(), 3);
    EXPECT_EQ(programList().listModel()->rowCount(), 99);

    // After a resize, the panel keeps matching the content area.
    window.resize(500, 300);
    QApplication::processEvents();
    EXPECT_EQ(window.PCON().size(), window.content().size());

    // Later openings bring the same window forward as it was.
    panel().Combo_Bank().listModel()->select(2);
    // The test leaves the window in the factory view with bank 2 selected before reopening, to
    // show that reopening restores nothing.
    panel().SwitchPhan(false);
    EXPECT_EQ(&openWindow(), &window);
    EXPECT_FALSE(collection().ACTIVE);
    // The size set earlier survives reopening, so the same window comes back as it was left.
    EXPECT_EQ(window.size(), QSize(500, 300));
}

TEST_F(PhantomWindow, ThePanelHeightDecidesTheProgramRowsAndNothingElse)
{
    openWindow();
    struct Case {
        int panelHeight;
        int listHeight;
    };
    // The expected list heights shrink with the panel; at 170 the list is 2 pixels high and at 100
    // it is clamped to 0 rather than going negative.
    for (const Case c : { Case { 700, 508 }, Case { 300, 112 }, Case { 170, 2 }, Case { 100, 0 } }) {
        SCOPED_TRACE(c.panelHeight);
        panel().resize(465, c.panelHeight);
        // Only the program list's height changes; its top stays at 180 and the bank list and label
        // stay where they are.
        EXPECT_EQ(programList().geometry(), QRect(10, 180, 445, c.listHeight));
        EXPECT_EQ(panel().Combo_Bank().geometry(), QRect(10, 70, 445, 90));
        EXPECT_EQ(panel().LabelP().y(), 160);
    }
}

TEST_F(PhantomWindow, TheFactoryViewShowsTheFiveFactoryBanksAndHidesTheCollectionItems)
{
    PhanSndWindow& window = openWindow();
    MenuEdit& bar = PhantomMenus::bar();
    const QStringList phantomView = visibleItems(bar);
    // Factory bank 3 is selected before the switch, but the switch selects factory bank 0 again.
    panel().FacList().listModel()->select(3);

    // Changed() runs the button's handler, as a click would.
    panel().But_Factory().Changed();

    EXPECT_FALSE(collection().ACTIVE);
    EXPECT_TRUE(panel().Combo_Bank().isHidden());
    EXPECT_TRUE(panel().FacList().isVisible());
    EXPECT_EQ(panel().FacList().geometry(), QRect(10, 70, 445, 90));
    EXPECT_EQ(panel().FacList().listModel()->cell(0, 1), "Factory Bank FACT 1");
    EXPECT_EQ(panel().FacList().listModel()->cell(4, 1), "Factory Bank FACT 5");
    EXPECT_EQ(panel().FacList().listModel()->selectedIndex(), 0);
    EXPECT_EQ(collection().factoryBankShown(), 0);
    // The items hidden by the switch are the phantom view's visible items minus those still
    // visible. Sorting both lists makes the check ignore menu order.
    QStringList hidden = phantomView;
    for (const QString& name : visibleItems(bar))
        hidden.removeOne(name);
    QStringList expected;
    for (const char* name : PhantomMenus::kPhantomOnly)
        expected << QString::fromLatin1(name);
    hidden.sort();
    expected.sort();
    EXPECT_EQ(hidden, expected);

    const std::string firstFactory = programList().listModel()->cell(0, 1);
    panel().FacList().listModel()->select(2);
    EXPECT_EQ(collection().factoryBankShown(), 2);

    // Activation leaves the factory view alone.
    window.Event_Activate();
    EXPECT_EQ(collection().factoryBankShown(), 2);

    panel().Combo_Bank().listModel()->select(1);
    // Switching back shows the bank chosen in the phantom list (1, "Lead"), and the menu bar
    // returns to exactly its phantom-view items.
    panel().ButPhantomBanks().Changed();
    EXPECT_TRUE(collection().ACTIVE);
    EXPECT_EQ(visibleItems(bar), phantomView);
    EXPECT_EQ(programList().listModel()->cell(0, 1).substr(0, 6), "Lead 1");
    EXPECT_NE(programList().listModel()->cell(0, 1), firstFactory);
}

TEST_F(PhantomWindow, TheSendCellSendsItsRowAloneAndTheStatusClearsAfterASecond)
{
    openWindow();
    programList().listModel()->select(3);
    world->clearRecord();

    // CellClick returns false for a handled send click, and the row becomes the only selected one.
    ASSERT_FALSE(programList().CellClick(7, PhantomProgListClass::kSendColumn));

    EXPECT_EQ(programList().listModel()->selectedRows(), (std::vector<std::int64_t> { 7 }));
    // The sent row's program also becomes the editor's program.
    EXPECT_EQ(Declaration_Module::EVL_EDIT.trimName(), "Bass 8");
    const std::vector<Bytes> sent = sentPackets();
    ASSERT_FALSE(sent.empty());
    const std::string edit = ZZZZZ::Format_TRZ_program_Edit(collection().working(7));
    Bytes stream;
    // The packets are joined into one stream because the sysex message may be split across several
    // packets.
    for (const Bytes& packet : sent)
        stream.insert(stream.end(), packet.begin(), packet.end());
    // The edit message must be followed by at least 48 bytes: one three-byte controller message
    // for each of the 16 channels.
    ASSERT_GE(stream.size(), edit.size() + 16 * 3);
    EXPECT_EQ(Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(edit.size())),
        Bytes(edit.begin(), edit.end()));
    for (int channel = 0; channel < 16; ++channel) {
        // Channel 2, for example, starts at edit.size() + 6 and must read 0xB2 123 0, which is
        // controller 123 (All Notes Off in MIDI) on that channel.
        const std::size_t k = edit.size() + static_cast<std::size_t>(channel) * 3;
        EXPECT_EQ(
            Bytes(stream.begin() + static_cast<std::ptrdiff_t>(k), stream.begin() + static_cast<std::ptrdiff_t>(k + 3)),
            (Bytes { static_cast<std::uint8_t>(0xB0 + channel), 123, 0 }));
    }
    EXPECT_EQ(panel().Stat().text(), "Sent: " + QString::fromStdString(collection().working(7).Name()));

    // A second message restarts the second; the line clears when it ends.
    programList().CellClick(8, PhantomProgListClass::kSendColumn);
    EXPECT_TRUE(panel().TimerStat().isActive());
    panel().TimerStat().fire();
    EXPECT_EQ(panel().Stat().text(), "");

    // Received data being applied: nothing is sent.
    world->clearRecord();
    // GONOT is set only around this click and reset straight after, so later tests send as usual.
    Declarations::GONOT = 1;
    programList().CellClick(9, PhantomProgListClass::kSendColumn);
    Declarations::GONOT = 0;
    EXPECT_TRUE(sentPackets().empty());
}

TEST_F(PhantomWindow, TheCategoryCellOffersTheMenuOnlyInThePhantomViewAndEmptyRowsIgnoreClicks)
{
    openWindow();
    // The menu is scripted to be dismissed; the click still selects row 12 before the menu shows.
    prompts.expectPopUpMenuTree(-1);
    programList().CellClick(12, PhantomProgListClass::kCategoryColumn);
    EXPECT_EQ(programList().listModel()->selectedIndex(), 12);
    EXPECT_TRUE(prompts.allShown());

    panel().SwitchPhan(false);
    // In the factory view the category click only selects the row, and the count of shown prompts
    // stays at one.
    programList().CellClick(20, PhantomProgListClass::kCategoryColumn);
    EXPECT_EQ(programList().listModel()->selectedIndex(), 20);
    EXPECT_EQ(prompts.shown().size(), 1u);

    programList().listModel()->setCell(30, 1, "");
    // A row with an empty name returns true and leaves the selection on row 20.
    EXPECT_TRUE(programList().CellClick(30, PhantomProgListClass::kSendColumn));
    EXPECT_EQ(programList().listModel()->selectedIndex(), 20);
}

TEST_F(PhantomWindow, RenamesInPlaceStoreEveryKeystroke)
{
    openWindow();
    programList().listModel()->select(4);
    programList().DoubleClick();
    auto* editor = qobject_cast<QLineEdit*>(programList().nameEditor());
    ASSERT_NE(editor, nullptr);
    editor->clear();
    // Every keystroke is stored at once: after "Wob" both the stored bank and the working copy
    // hold the name, with no commit step.
    QTest::keyClicks(editor, "Wob");
    EXPECT_EQ(nameAt(0, 4), "Wob");
    EXPECT_EQ(collection().working(4).trimName(), "Wob");

    // A factory caption changes, the collection's banks do not.
    panel().SwitchPhan(false);
    panel().FacList().DoubleClick();
    auto* caption = qobject_cast<QLineEdit*>(panel().FacList().nameEditor());
    ASSERT_NE(caption, nullptr);
    // End moves past the caption text, so the typed X is appended to "Factory Bank FACT 1".
    QTest::keyClick(caption, Qt::Key_End);
    QTest::keyClicks(caption, "X");
    EXPECT_EQ(panel().FacList().listModel()->cell(0, 1), "Factory Bank FACT 1X");
    EXPECT_EQ(collection().BANK_NAME, (std::vector<std::string> { "Bass", "Lead", "Pad" }));

    // A slot that is not a whole program is not renamed.
    panel().SwitchPhan(true);
    // A 10-byte image is not a whole program, so the double-click opens no name editor.
    collection().working(5).SetData(TZ_program::Image(10, 0));
    programList().listModel()->select(5);
    programList().DoubleClick();
    EXPECT_EQ(programList().nameEditor(), nullptr);
}

TEST_F(PhantomWindow, LettersPlayNotesWhileArrowsStillMoveTheSelection)
{
    openWindow();
    std::vector<std::string> played;
    // The hook records each key it is given. It captures the local vector, so it is cleared at the
    // end of the test before that vector goes away.
    NotePlayerHooks::playNoteOn = [&played](const std::string& key) {
        played.push_back(key);
        return false;
    };
    programList().listModel()->select(3);
    programList().setFocus();

    // Letter keys go to the note hook and leave the selection on 3, while the arrow key still
    // moves it to 4.
    QTest::keyClicks(&programList(), "zx");
    EXPECT_EQ(played, (std::vector<std::string> { "z", "x" }));
    EXPECT_EQ(programList().listModel()->selectedIndex(), 3);
    QTest::keyClick(&programList(), Qt::Key_Down);
    EXPECT_EQ(programList().listModel()->selectedIndex(), 4);

    // Inside a rename cell letters are text.
    programList().DoubleClick();
    auto* editor = qobject_cast<QLineEdit*>(programList().nameEditor());
    ASSERT_NE(editor, nullptr);
    // Inside the name editor the letter becomes text: no note is added and the row's name becomes
    // "q".
    QTest::keyClicks(editor, "q");
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(collection().working(4).trimName(), "q");
    NotePlayerHooks::playNoteOn = nullptr;
}

TEST_F(PhantomWindow, ContextClicksAndDragsActOnTheRowsSelectedAtThePress)
{
    PhanSndWindow& window = openWindow();
    programList().listModel()->select(-1);
    // With nothing selected, a context click shows no menu and there is nothing to drag.
    programList().ContextClick(QPoint(5, 5));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(programList().DragRows(), nullptr);

    selectRows({ 2, 5, 9 });
    prompts.expectPopUpMenuTree(-1);
    programList().ContextClick(QPoint(5, 6));
    ASSERT_EQ(prompts.shown().size(), 1u);
    // The menu opens at the click point offset by the list's position and the window's top-left
    // corner.
    EXPECT_EQ(prompts.shown()[0].position,
        QPoint(window.geometry().left() + programList().x() + 5, window.geometry().top() + programList().y() + 6));

    std::unique_ptr<QMimeData> data(programList().DragRows());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(ProgramDragData::tagOf(data.get(), true), "Obj_Program");
    Library_Class& library = *NewLibrary_Module::PLIB;
    ASSERT_EQ(library.DRAG_COUNT(), 3);
    // Rows 2, 5 and 9 hold programs 3, 6 and 10, so the drag list runs from "Bass 3" to "Bass 10".
    EXPECT_EQ(library.DRAG[0].trimName(), "Bass 3");
    EXPECT_EQ(library.DRAG[2].trimName(), "Bass 10");

    // Its own drop changes nothing; the next drop is taken.
    const std::vector<PhantomStore::Bank> before = collection().DATA;
    programList().listModel()->select(50);
    // A drop made while the list's own drag is running is ignored and clears the dragging flag.
    // The yes/no answer is only scripted afterwards, so this first drop asked nothing.
    programList().DropObject(data.get(), true);
    prompts.expectYesNo(true);
    EXPECT_EQ(collection().DATA, before);
    EXPECT_FALSE(programList().dragging);
    programList().DropObject(data.get(), true);
    // The second drop writes the three programs into consecutive rows from the selected row 50, so
    // "Bass 10" lands at 52 and the gaps between the source rows are not kept.
    EXPECT_EQ(nameAt(0, 50), "Bass 3");
    EXPECT_EQ(nameAt(0, 52), "Bass 10");
    EXPECT_FALSE(panel().Combo_Bank().acceptDrops());
}

TEST_F(PhantomWindow, ProgramDragsCarryTheLibrarysDragPicture)
{
    openWindow();
    PhantomProgListClass& list = programList();
    Library_Class& library = *NewLibrary_Module::PLIB;
    const int width = list.width();
    ASSERT_GT(width, 0);

    // One program: its own row at the list's width and row height.
    selectRows({ 4 });
    std::unique_ptr<QMimeData> one(list.DragRows());
    ASSERT_NE(one, nullptr);
    const QImage picture = list.DragPicture(4).toImage();
    // A single dragged row gives a picture at the list's width and the row height, drawn the same
    // way as the library's program drag picture.
    EXPECT_EQ(picture.size(), QSize(width, PhantomListView::kRowHeight));
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
        ProgramListRows::Drag_Program(library.DRAG.front(), -1, -1, width, PhantomListView::kRowHeight)
            .convertToFormat(QImage::Format_RGB32));

    // Several: a strip 48 high, whatever the row height.
    selectRows({ 2, 5, 9 });
    std::unique_ptr<QMimeData> several(list.DragRows());
    ASSERT_NE(several, nullptr);
    // With several rows the picture is a strip 48 pixels high, whatever the row height.
    EXPECT_EQ(list.DragPicture(2).size(), QSize(width, 48));
}

TEST_F(PhantomWindow, TheMenuBarReadsAsTheTableAndItsFamiliesNameTheirBank)
{
    openWindow();
    MenuEdit& bar = PhantomMenus::bar();
    QStringList rows;
    for (const MenuEdit::Item& item : bar.items()) {
        // Only top-level items, those without a family index, are listed; each row is name|text,
        // plus |shortcut when there is one.
        if (item.index != MenuTable::kNoIndex)
            continue;
        QString row = item.name + "|" + item.action->text();
        if (!item.action->shortcut().isEmpty())
            row += "|" + item.action->shortcut().toString(QKeySequence::PortableText);
        rows << row;
    }
    EXPECT_EQ(rows,
        QStringList({ "FileMenu|&File", "EditNewCollection|New Collection",
            "FileLoadBankCollectionFile|Load Bank Collection File|Ctrl+L",
            "FileSaveBankCollectionFile|Save Bank Collection File As|Ctrl+S", "sepMenu0|",
            "FileLoadBankFrom|Load Banks From", "LoadBankFromFromFile|From File...", "UntitledSeparator0|",
            "LoadFromProgramBank|User Bank", "LoadBanksFromFactoryBank|Factory Bank", "UntitledMenu1|",
            "LoadFromGeneticsTopOffSpring|Genetics Top OffSpring|Ctrl+G",
            "FileExportBankasSysExFile|Export Bank as SysEx File ", "ExportBankasSysExFileUserBank|User Bank",
            "ExportBankasSysExFileFactoryBank|Factory Bank", "UntitledSeparator|", "FileClose|Close|Ctrl+W",
            "EditMenu|&Edit", "EditCopyX|Copy Program|Ctrl+C", "EditPaste|Paste Program|Ctrl+V",
            "EditAddCurrentProgram|Add Current Program|Ctrl+A", "EditInitialize|Initialize|Ctrl+I",
            "UntitledSeparator1|", "EditWriteProgram|Write Program", "sepMenu1|", "EditClearBank|Remove Bank",
            "EditAddIntializedbank|Add Initialized bank", "MIDIMenu|MIDI", "MIDIDumptoUser|Dump to User",
            "MIDIDumptoFactory|Dump to Factory" }));
    for (const char* family :
        { PhantomMenus::kLoadBankFamily, PhantomMenus::kExportFamily, PhantomMenus::kDumpFamily }) {
        // In each family, index 0 is "Bank U-1", index 9 is "Bank F-5", and index 4 sits in the
        // same submenu as index 0, so indices 0 to 4 are the user banks.
        EXPECT_EQ(bar.item(QString::fromLatin1(family), 0)->text(), "Bank U-1") << family;
        EXPECT_EQ(bar.item(QString::fromLatin1(family), 9)->text(), "Bank F-5") << family;
        EXPECT_EQ(
            bar.item(QString::fromLatin1(family), 4)->parent(), bar.item(QString::fromLatin1(family), 0)->parent());
    }

    // Load Banks From > Factory Bank > "Bank F-4" takes editor bank 8.
    for (std::size_t p = 0; p < 99; ++p) {
        // Fills editor bank 8 with 99 programs named "F4 0" to "F4 98", so loading that bank has
        // distinct data to copy.
        auto program = std::make_shared<TZ_program>();
        program->SetData(programNamed("F4 " + std::to_string(p)));
        Declaration_Module::QVM_PROG[8][p] = program;
    }
    bar.item(QString::fromLatin1(PhantomMenus::kLoadBankFamily), 8)->trigger();
    // Loading family index 8 adds a fourth bank: uCount becomes 3 and the bank list grows to four
    // rows.
    ASSERT_EQ(collection().uCount, 3);
    EXPECT_EQ(collection().BANK_NAME[3], "Vovaze AS-1 Bank FACTORY 4");
    EXPECT_EQ(panel().Combo_Bank().listModel()->rowCount(), 4);

    // Export > User Bank > "Bank U-5" suggests the name for bank 4.
    prompts.expectSaveFile(std::nullopt);
    bar.item(QString::fromLatin1(PhantomMenus::kExportFamily), 4)->trigger();
    ASSERT_EQ(prompts.shown().size(), 1u);
    // Export index 4 names user bank U-5, and the suggestion is the bank name followed by "(U-5)".
    EXPECT_EQ(prompts.shown()[0].file.suggestedName, "Vovaze AS-1 Bank FACTORY 4 (U-5)");

    // "Close" hides; reopening keeps the view and the selection.
    const std::int64_t bank = panel().Combo_Bank().listModel()->selectedIndex();
    // Close only hides the window; reopening keeps the bank selection and the phantom view.
    bar.item(u"FileClose")->trigger();
    EXPECT_FALSE(PhanSnd().isVisible());
    openWindow();
    EXPECT_EQ(panel().Combo_Bank().listModel()->selectedIndex(), bank);
    EXPECT_TRUE(collection().ACTIVE);
}

TEST_F(PhantomWindow, TheMenuBarWearsTheLibrarysColoursAndItsCaptionsStandOut)
{
    openWindow();
    MenuEdit& bar = PhantomMenus::bar();
    ASSERT_EQ(PhanSnd().menuWidget(), &bar);
    const QImage shown = grab(bar);
    ASSERT_FALSE(shown.isNull());

    // The ground where no caption is, and the caption pixel that stands out
    // most from it.
    const QColor ground = shown.pixelColor(shown.width() - 2, shown.height() / 2);
    QColor caption = ground;
    // Every pixel is scanned and the one with the highest contrast against the ground is kept, so
    // anti-aliased edges cannot lower the result.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            if (contrast(pixel, ground) > contrast(caption, ground))
                caption = pixel;
        }
    }
    EXPECT_GE(contrast(caption, ground), 7.0) << caption.name().toStdString() << " on " << ground.name().toStdString();

    // The same colours as the librarian's bar.
    EXPECT_EQ(ground.name().toStdString(), QColor(P_BANKWindow::kBackground).name().toStdString());
    // All three text roles must use the editor's text colour, so captions look the same whichever
    // role a style paints them with.
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text }) {
        EXPECT_EQ(bar.palette().color(role).name().toStdString(), QColor(MenuEdit::kEditorText).name().toStdString())
            << role;
    }
}

TEST_F(PhantomWindow, TheTitleBarCloseEndsTheWindowAndTheNextOneStartsInThePhantomView)
{
    PhanSndWindow& first = openWindow();
    const std::shared_ptr<PhantomListModel> programs = programList().listModel();
    panel().SwitchPhan(false);
    first.close();
    QApplication::processEvents();
    // Flushing deferred deletes lets the close finish destroying the window, so exists() becomes
    // false before the next open.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(PhanSndWindow::exists());

    openWindow();
    EXPECT_TRUE(collection().ACTIVE);
    // The new window reuses the same list model object, and the menu bar is attached to it again
    // with the phantom-only Paste item visible.
    EXPECT_EQ(programList().listModel(), programs);
    EXPECT_EQ(PhanSnd().menuWidget(), &PhantomMenus::bar());
    EXPECT_TRUE(PhantomMenus::bar().item(u"EditPaste")->isVisible());
}

TEST_F(PhantomWindow, BothViewsLookLikeTheInstrumentsDisplay)
{
    PhanSndWindow& window = openWindow();
    panel().Combo_Bank().listModel()->select(1);
    programList().listModel()->select(2);
    const QImage phantom = grab(window.PCON());
    ASSERT_EQ(phantom.size(), QSize(465, 558));

    const QPoint bankList = panel().Combo_Bank().geometry().topLeft();
    const QPoint programs = programList().geometry().topLeft();
    // Each list row is 22 pixels high; the points below are placed by multiples of this height.
    constexpr int row = 22;
    // Selected bank row 1, its number cell; row 3 past the last bank.
    EXPECT_EQ(at(phantom, bankList + QPoint(30, row + 3)), 0x0080C0u);
    // The point y = 66 + 10 = 76 falls in row 3, below the last of the three banks, where the list
    // ground is black.
    EXPECT_EQ(at(phantom, bankList + QPoint(300, 3 * row + 10)), 0x000000u);
    // Program rows: even, odd, and the highlighted row across all its
    // cells: number, name, category and the send key's cell.
    EXPECT_EQ(at(phantom, programs + QPoint(2, 2)), 0x353535u);
    EXPECT_EQ(at(phantom, programs + QPoint(2, row + 2)), 0x242424u);
    for (const int x : { 2, 270, 300, 400 })
        EXPECT_EQ(at(phantom, programs + QPoint(x, 2 * row + 2)), 0x0093D9u) << x;
    EXPECT_EQ(at(phantom, programs + QPoint(400, 3 * row + 2)), 0x242424u);
    EXPECT_EQ(at(phantom, QPoint(460, 5)), 0x0B0B0Bu);
    // The category is written in black on it, as the name is.
    const auto hasBlackText = [&](const QImage& image, int left, int right, int y) {
        for (int x = left; x < right; ++x) {
            // dy runs from 4 to 17, keeping clear of the row's top and bottom edges, so only the
            // text counts as a hit.
            for (int dy = 4; dy < row - 4; ++dy) {
                if (at(image, programs + QPoint(x, y + dy)) == 0x000000u)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hasBlackText(phantom, 280, 370, 2 * row));
    EXPECT_FALSE(hasBlackText(phantom, 280, 370, 3 * row));

    // The button of the view shown stays pressed in: its face is darker.
    const auto face = [](const QImage& image, const ZubBut& button) {
        // Reads the lightness a few pixels inside the button's top-left corner, on its face.
        return image.pixelColor(button.geometry().topLeft() + QPoint(4, 3)).lightness();
    };
    EXPECT_TRUE(panel().ButPhantomBanks().Value);
    EXPECT_FALSE(panel().But_Factory().Value);
    EXPECT_LT(face(phantom, panel().ButPhantomBanks()), face(phantom, panel().But_Factory()));
    // The unpressed view button looks the same as the Edit button, so only the pressed one
    // differs.
    EXPECT_EQ(face(phantom, panel().But_Factory()), face(phantom, panel().But_Edit()));

    panel().SwitchPhan(false);
    const QImage factory = grab(window.PCON());
    EXPECT_EQ(at(factory, bankList + QPoint(30, 3)), 0x0080C0u);
    EXPECT_EQ(at(factory, programs + QPoint(270, 2)), 0x0093D9u);
    EXPECT_EQ(at(factory, programs + QPoint(300, 2)), 0x0093D9u);
    EXPECT_FALSE(panel().ButPhantomBanks().Value);
    EXPECT_TRUE(panel().But_Factory().Value);
    EXPECT_LT(face(factory, panel().But_Factory()), face(factory, panel().ButPhantomBanks()));
    EXPECT_EQ(face(factory, panel().ButPhantomBanks()), face(factory, panel().But_Edit()));

    // A dark palette: the panel leaves its background to the window.
    QPalette dark = window.PCON().palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    // With the dark palette the corner pixel is no longer 0x0B0B0B, so the panel does not paint
    // that colour itself.
    window.PCON().setPalette(dark);
    const QImage darkLook = grab(window.PCON());
    EXPECT_NE(at(darkLook, QPoint(460, 5)), 0x0B0B0Bu);
}

} // namespace
