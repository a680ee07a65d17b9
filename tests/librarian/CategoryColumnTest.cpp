// The librarian's column of category boxes as the window answers it: names
// and counts, clicks, drops, the notice label, the box menu, and renaming a
// category in place.
#include "LibrarianListsFixture.h"

#include "librarian/CatBox_Class.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "librarian/P_BANK.h"
#include "library/CatBankCont.h"
#include "library/PRBK_cont.h"
#include "library/core/Library_Class.h"
#include "model/CategoryNames.h"
#include "platform/widgets/DrawnCanvas.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ZubBut.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <memory>

namespace {

// The box's name area spans x 0 to 169 and its count area x 170 to 209.
constexpr int kNameX = 50; // inside a box's name area
constexpr int kCountX = 190; // inside its count area

class CategoryColumnTest : public LibrarianListsTest {
protected:
    Library_Class& lib() { return *NewLibrary_Module::PLIB; }
    // at() throws for an index past the label list instead of reading beyond it.
    std::string label(std::int64_t c) { return lib().Cat_Label.at(static_cast<std::size_t>(c)); }

    // A press and release at y = 10, the middle of a box, make up one click.
    void press(P_BANKWindow& w, int box, int x, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(w.CatBox(box), button, Qt::NoModifier, QPoint(x, 10));
        QTest::mouseRelease(w.CatBox(box), button, Qt::NoModifier, QPoint(x, 10));
    }

    // Chooses `place` from box c's menu and returns the menu's texts.
    QStringList menu(P_BANKWindow& w, int c, int place)
    {
        // place is the menu entry the prompt chooses, and -1 chooses none; allShown fails the test
        // if no menu appeared, in which case an empty list is returned.
        prompts.expectPopUpMenu(place);
        press(w, c, kNameX, Qt::RightButton);
        EXPECT_TRUE(prompts.allShown());
        return prompts.shown().empty() ? QStringList() : prompts.shown().back().items;
    }

    void openField(P_BANKWindow& w, int c, const QString& typed)
    {
        // Entry 6 is Rename, which opens the in-place field over box c.
        menu(w, c, 6);
        ASSERT_TRUE(w.CatText()->isVisible());
        w.CatText()->setText(typed);
    }

    void clipboard(std::initializer_list<const char*> names)
    {
        std::vector<TZ_program> programs;
        // Seeds rise from 51, so each clipboard program gets different bytes.
        unsigned seed = 50;
        for (const char* name : names)
            programs.push_back(program(name, 3, ++seed));
        lib().copy_Add_Programs(programs, true);
    }

    static void enter(QWidget* w)
    {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &event);
    }

    // The editor's banks page with its category browser.
    PRBK_cont& bankPage()
    {
        // Each call replaces the surface, and the page it owns goes with the previous one.
        surface_ = std::make_unique<QWidget>();
        surface_->resize(1100, 700);
        auto* page = new PRBK_cont(surface_.get());
        page->setBounds(20, 112, 1060, 588);
        DrawnCanvas::openAll(page);
        return *page;
    }

private:
    std::unique_ptr<QWidget> surface_;
};

QImage region(QWidget& w, QRect r)
{
    return w.grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

double meanLightness(const QImage& image)
{
    // The average HSL lightness over every pixel, from 0 for black to 1 for white.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += QColor(image.pixel(x, y)).lightnessF();
    return sum / (image.width() * image.height());
}

} // namespace

// Category 12's name is Brass; "(3)" counts its programs, and an empty category shows "-".
TEST_F(CategoryColumnTest, BoxesShowNameCountAndTheCurrentCategory)
{
    fillCategory(12, 3, "Horn ");
    lib().Current_Cat = 12;
    P_BANKWindow& w = open();
    EXPECT_EQ(w.CatBox(12)->GetCaption(), "Brass");
    EXPECT_EQ(w.CatBox(12)->getNumOfItems(), "(3)");
    EXPECT_EQ(w.CatBox(5)->getNumOfItems(), "-");
    EXPECT_EQ(w.CurCLab()->text(), "Brass");

    const QImage selected = w.CatBox(12)->grab().toImage();
    const QImage other = w.CatBox(11)->grab().toImage();
    EXPECT_EQ(selected.pixel(100, 10), 0xFF0078D7u);
    EXPECT_EQ(other.pixel(100, 10), 0xFF000000u);
    EXPECT_EQ(other.pixel(172, 1), 0xFF282828u) << "the count area takes the window's ground";
}

// Clicking a name makes its category current and the move target and shows it from its first row;
// clicking a count changes only the move target.
TEST_F(CategoryColumnTest, NameClickShowsTheCategoryCountClickOnlySetsTheMoveTarget)
{
    fillCategory(12, 40, "Horn ");
    fillCategory(3, 2, "Str ");
    lib().Current_Cat = 3;
    P_BANKWindow& w = open();
    // Row 1 is selected first, so the row-0 check shows the list was reset to its top.
    w.LibGrid()->setListIndex(1);

    press(w, 12, kNameX);
    EXPECT_EQ(lib().Current_Cat, 12);
    EXPECT_EQ(w.LibGrid()->Cur_MoveTo, 12);
    EXPECT_EQ(w.LibGrid()->count(), 40);
    EXPECT_EQ(w.LibGrid()->indexAt(QPoint(5, 5)).row(), 0) << "shown from its first row";
    EXPECT_EQ(w.CurCLab()->text(), "Brass");

    press(w, 5, kCountX);
    EXPECT_EQ(lib().Current_Cat, 12);
    EXPECT_EQ(w.LibGrid()->Cur_MoveTo, 5);
    EXPECT_EQ(w.LibGrid()->count(), 40);

    // Inactive: both areas do nothing.
    w.Event_Deactivate();
    // Neither current category 12 nor move target 5 may change.
    press(w, 3, kNameX);
    press(w, 7, kCountX);
    EXPECT_EQ(lib().Current_Cat, 12);
    EXPECT_EQ(w.LibGrid()->Cur_MoveTo, 5);
}

TEST_F(CategoryColumnTest, NoticeLabelNamesTheBoxADragIsOver)
{
    P_BANKWindow& w = open();
    std::unique_ptr<QMimeData> drag(ProgramDragData::make(ProgramDragData::kProgramTag));
    // The notice is "Drag to" followed by the box's category name, Vox for box 17; on exit only
    // the name stays.
    ASSERT_TRUE(w.CatBox(17)->DragEnter(drag.get(), true));
    EXPECT_EQ(w.NotifyT()->text(), "Drag to Vox");
    w.CatBox(17)->DragExit();
    EXPECT_EQ(w.NotifyT()->text(), "Vox");
    // The text stays until the next notice.
    w.CatBox(1)->DragEnter(drag.get(), true);
    EXPECT_EQ(w.NotifyT()->text(), "Drag to Keys");
}

TEST_F(CategoryColumnTest, DropsAddProgramsOrMoveLibraryRecords)
{
    fillCategory(3, 4, "Str ");
    lib().Current_Cat = 3;
    P_BANKWindow& w = open();
    auto drop = [&w](int box, const char* tag) {
        // true marks the drag data as coming from this application.
        std::unique_ptr<QMimeData> data(ProgramDragData::make(QString::fromLatin1(tag)));
        w.CatBox(box)->Drop(data.get(), true);
    };

    // Bank programs: appended to the box's category, which becomes current.
    lib().drag_Add_Programs({ program("Drop A", 1, 1), program("Drop B", 2, 2), program("Drop C", 30, 3) }, true);
    drop(21, ProgramDragData::kProgramTag);
    EXPECT_EQ(lib().getCatSize(21), 3);
    EXPECT_EQ(lib().get_Name(21, 2), name20("Drop C"));
    EXPECT_EQ(lib().get_Cat(21, 2), 21);
    EXPECT_EQ(lib().Current_Cat, 21);
    EXPECT_EQ(lib().DRAG_COUNT(), 0);
    EXPECT_EQ(w.CatBox(21)->getNumOfItems(), "(3)");

    // Library rows: moved; on their own category nothing happens; one row is
    // followed.
    w.CatBox(3)->MouseDown_Name();
    w.LibGrid()->item(0)->setSelected(true);
    w.LibGrid()->item(2)->setSelected(true);
    drop(3, ProgramDragData::kLibraryTag);
    EXPECT_EQ(lib().getCatSize(3), 4);
    // Two rows moved to category 8 arrive in order as Str 0 and Str 2, and the current category
    // stays 3.
    drop(8, ProgramDragData::kLibraryTag);
    EXPECT_EQ(lib().getCatSize(3), 2);
    EXPECT_EQ(lib().getCatSize(8), 2);
    EXPECT_EQ(lib().get_Name(8, 0), name20("Str 0"));
    EXPECT_EQ(lib().get_Name(8, 1), name20("Str 2"));
    EXPECT_EQ(lib().Current_Cat, 3);
    // Category 3 now holds Str 1 and Str 3, so row 1 is Str 3; when a single row is moved, its new
    // category becomes current.
    w.LibGrid()->setListIndex(1);
    drop(9, ProgramDragData::kLibraryTag);
    EXPECT_EQ(lib().get_Name(9, 0), name20("Str 3"));
    EXPECT_EQ(lib().Current_Cat, 9);

    // Other drags change nothing; files and plain text are not taken at all.
    lib().drag_Add_Programs({ program("Stale", 1, 9) }, true);
    // A bank-tag drop adds nothing, even with the drag list filled.
    drop(4, ProgramDragData::kBankTag);
    EXPECT_EQ(lib().getCatSize(4), 0);
    QMimeData file;
    file.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/a.qvm5_lib")) });
    QMimeData text;
    text.setText(QStringLiteral("Obj_Program"));
    EXPECT_FALSE(w.CatBox(4)->DragEnter(&file, true));
    EXPECT_FALSE(w.CatBox(4)->DragEnter(&text, true));
    w.CatBox(4)->Drop(&text, true);
    EXPECT_EQ(lib().getCatSize(4), 0);
}

// The menu has eight places, blank where they do not apply: 1 is Paste, 2 Clear, 6 Rename and 7
// Reset.
TEST_F(CategoryColumnTest, BoxMenuOffersWhatAppliesAndResetReachesTheCategoryBrowser)
{
    // The banks page is built first so its browser button for category 12 can be checked after
    // each rename.
    PRBK_cont& page = bankPage();
    fillCategory(12, 2, "Horn ");
    P_BANKWindow& w = open();
    w.RenameCategory(QStringLiteral("Horn Section"), 12);
    EXPECT_EQ(page.CatBank()->ButC(12)->Caption, "Horn Section");
    clipboard({ "Lead 1", "Lead 2", "Lead 3" });

    // Entry 7 resets category 12 to its default Brass in the library, the box and the browser, and
    // keeps its two programs.
    const QStringList full = menu(w, 12, 7);
    EXPECT_EQ(full,
        (QStringList { "", "Paste: Lead 1 ... Lead 3", "Clear Horn Section Category", "", "", "",
            "Rename -Horn Section- Category", "Reset Category Name to -Brass-" }));
    EXPECT_EQ(label(12), "Brass");
    EXPECT_EQ(w.CatBox(12)->GetCaption(), "Brass");
    EXPECT_EQ(page.CatBank()->ButC(12)->Caption, "Brass");
    EXPECT_EQ(lib().getCatSize(12), 2);

    // An empty, default-named category with an empty clipboard: Rename only.
    lib().COPY.clear();
    EXPECT_EQ(menu(w, 4, -1), (QStringList { "", "", "", "", "", "", "Rename -Soft Lead- Category", "" }));
    // A name differing from its default only in letter case is no rename.
    w.RenameCategory(QStringLiteral("SOFT lead"), 4);
    EXPECT_EQ(label(4), "SOFT lead");
    EXPECT_EQ(menu(w, 4, -1), (QStringList { "", "", "", "", "", "", "Rename -SOFT lead- Category", "" }));
    // Category 0 can be given its default back too.
    w.RenameCategory(QStringLiteral("From a file"), 0);
    // Category 0's default "- Not Assigned -" appears in the menu between its own dashes.
    EXPECT_EQ(menu(w, 0, 7).value(7), "Reset Category Name to -- Not Assigned --");
    EXPECT_EQ(label(0), "- Not Assigned -");

    // A contextual click on a count shows nothing (an unexpected menu fails).
    press(w, 12, kCountX, Qt::RightButton);
    // The count stays at four menus: the full one, box 4 twice and box 0.
    EXPECT_EQ(prompts.shown().size(), 4u);
}

// Pasting one program makes its category current, pasting several does not, and Clear empties a
// category without asking.
TEST_F(CategoryColumnTest, PasteAddsCopiesAndShowsOneClearAsksNothing)
{
    fillCategory(7, 1, "Sync ");
    fillCategory(3, 2, "Str ");
    lib().Current_Cat = 3;
    P_BANKWindow& w = open();

    clipboard({ "Solo" });
    menu(w, 7, 1);
    EXPECT_EQ(lib().getCatSize(7), 2);
    EXPECT_EQ(lib().get_Name(7, 1), name20("Solo"));
    EXPECT_EQ(lib().get_Cat(7, 1), 7);
    EXPECT_EQ(lib().Current_Cat, 7);
    EXPECT_EQ(w.LibGrid()->count(), 2);
    ASSERT_EQ(lib().COPY_COUNT(), 1);
    // The pasted copy is recorded in category 7 while the clipboard entry is unchanged.
    EXPECT_EQ((*lib().COPY[0].Data)[106], 3) << "the clipboard keeps its bytes";

    w.CatBox(3)->MouseDown_Name();
    clipboard({ "One", "Two", "Three" });
    // Two pastes of three programs give 2 + 3 + 3 = 8, with Three last at index 7.
    menu(w, 7, 1);
    menu(w, 7, 1);
    EXPECT_EQ(lib().getCatSize(7), 8);
    EXPECT_EQ(lib().get_Name(7, 7), name20("Three"));
    EXPECT_EQ(lib().Current_Cat, 3);
    EXPECT_EQ(lib().COPY_COUNT(), 3);
    EXPECT_EQ(w.CatBox(7)->getNumOfItems(), "(8)");

    // Clearing the shown category empties the list at once.
    menu(w, 3, 2);
    EXPECT_EQ(lib().getCatSize(3), 0);
    EXPECT_EQ(w.LibGrid()->count(), 0);
    EXPECT_EQ(w.CatBox(3)->getNumOfItems(), "-");
    EXPECT_EQ(lib().getCatSize(7), 8);
}

TEST_F(CategoryColumnTest, RenameFieldOpensOverTheBoxSelectedAndFocused)
{
    P_BANKWindow& w = open();
    QApplication::setActiveWindow(&w);
    menu(w, 9, 6);
    QLineEdit* field = w.CatText();
    EXPECT_EQ(w.CatToChange, 9);
    EXPECT_TRUE(field->isVisible());
    // The field sits at x 448 and 23 pixels lower for each box below 87 plus the content top; for
    // box 9 that is 87 + contentTop + 207.
    EXPECT_EQ(field->geometry(), QRect(448, 87 + w.contentTop() + 23 * 9, 170, 20));
    EXPECT_EQ(field->text(), "Bright Bass");
    EXPECT_EQ(field->selectedText(), "Bright Bass");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->font().pixelSize(), 11);
    const QImage look = field->grab().toImage();
    EXPECT_EQ(look.pixel(165, 10), 0xFF000000u) << "black ground past the text";

    // Escape cancels nothing, and Rename on another box moves the field and
    // drops what was typed for the first.
    field->setText(QStringLiteral("Lost"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->text(), "Lost");
    // Moving to box 11 loads Sub Bass into the field; "Lost" is never saved to box 9.
    menu(w, 11, 6);
    EXPECT_EQ(field->geometry().topLeft(), QPoint(448, 87 + w.contentTop() + 23 * 11));
    EXPECT_EQ(field->text(), "Sub Bass");
    EXPECT_EQ(label(9), "Bright Bass");

    // Box 0 opens no field; an open one is committed to its own category.
    field->setText(QStringLiteral("Deep Bass"));
    // Box 0 cannot be renamed: its Rename closes the field, commits Deep Bass to box 11 and sets
    // CatToChange to 0.
    menu(w, 0, 6);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(label(11), "Deep Bass");
    EXPECT_EQ(label(0), "- Not Assigned -");
    EXPECT_EQ(w.CatToChange, 0);
}

TEST_F(CategoryColumnTest, EveryWayOfLeavingTheFieldCommitsIt)
{
    const struct {
        const char* way;
        std::function<void(P_BANKWindow&)> leave;
    } ways[] = {
        { "Return", [](P_BANKWindow& w) { QTest::keyClick(w.CatText(), Qt::Key_Return); } },
        { "Enter", [](P_BANKWindow& w) { QTest::keyClick(w.CatText(), Qt::Key_Enter); } },
        { "name of its own box", [this](P_BANKWindow& w) { press(w, 9, kNameX); } },
        { "name of another box", [this](P_BANKWindow& w) { press(w, 2, kNameX); } },
        { "count of a box", [this](P_BANKWindow& w) { press(w, 20, kCountX); } },
        { "notice label", [](P_BANKWindow& w) { enter(w.NotifyT()); } },
        { "bank list", [](P_BANKWindow& w) { enter(w.PrgGrid()); } },
        { "library list", [](P_BANKWindow& w) { enter(w.LibGrid()); } },
        { "deactivation", [](P_BANKWindow& w) { w.Event_Deactivate(); } },
    };
    PRBK_cont& page = bankPage();
    P_BANKWindow& w = open();
    int n = 0;
    for (const auto& way : ways) {
        // The window is activated each round, since an inactive window ignores box clicks and
        // deactivation is one of the ways.
        w.Event_Activate();
        // The text differs each round, "Typed 1" to "Typed 9", so a commit left over from an
        // earlier round cannot pass.
        const QString typed = QStringLiteral("Typed %1").arg(++n);
        openField(w, 9, typed);
        way.leave(w);
        EXPECT_FALSE(w.CatText()->isVisible()) << way.way;
        EXPECT_EQ(QString::fromStdString(label(9)), typed) << way.way;
        EXPECT_EQ(w.CatBox(9)->GetCaption(), typed) << way.way;
        EXPECT_EQ(page.CatBank()->ButC(9)->Caption, typed) << way.way;
    }
    // Closed already: another leaving renames nothing.
    lib().Cat_Label[9] = "Kept";
    w.CatText_Hide();
    enter(w.NotifyT());
    EXPECT_EQ(label(9), "Kept");
}

TEST_F(CategoryColumnTest, RenameKeepsTwoToTwentyBytesAndRefusesWhatTheFileWouldMisread)
{
    const std::string twenty = "Twenty Byte Name Ok!";
    // An empty stored name marks a refusal: "A" is one byte and the empty string none; é is two
    // bytes and passes; 25 letters are cut to 20; € is three bytes, so 18 letters + € = 21 bytes
    // keeps 18; CATEGORY followed by two digits is refused anywhere in the name, while one digit
    // or lower case passes.
    const struct {
        QString typed;
        std::string stored; // empty: the old name stays
    } cases[] = {
        { QStringLiteral("A"), "" },
        { QString(), "" },
        { QStringLiteral("ab"), "ab" },
        { QStringLiteral("  "), "  " },
        { QString::fromUtf8("\xC3\xA9"), "\xC3\xA9" },
        { QStringLiteral(" Warm Pads "), " Warm Pads " },
        { QStringLiteral("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrst" },
        { QString::fromStdString(twenty), twenty },
        // A cut inside a character stops before it: 19 letters and a
        // two-byte character keep 19 bytes, 18 letters keep 20.
        { QString::fromUtf8("abcdefghijklmnopqrs\xC3\xA9"), "abcdefghijklmnopqrs" },
        { QString::fromUtf8("abcdefghijklmnopqr\xC3\xA9z"), "abcdefghijklmnopqr\xC3\xA9" },
        { QString::fromUtf8("abcdefghijklmnopqr\xE2\x82\xAC"), "abcdefghijklmnopqr" },
        { QStringLiteral("CATEGORY07"), "" },
        { QStringLiteral("My CATEGORY12 set"), "" },
        { QStringLiteral("CATEGORY1 Pads"), "CATEGORY1 Pads" },
        { QStringLiteral("Category12"), "Category12" },
    };
    PRBK_cont& page = bankPage();
    P_BANKWindow& w = open();
    for (const auto& c : cases) {
        // Each case starts from Old Name and untouched displays, so a refusal shows as nothing
        // changing.
        lib().Cat_Label[5] = "Old Name";
        page.CatBank()->ButC(5)->SetCaption(QStringLiteral("untouched"));
        lib().Current_Cat = 5;
        w.CurCLab()->setText(QStringLiteral("untouched"));
        w.RenameCategory(c.typed, 5);
        const std::string expected = c.stored.empty() ? "Old Name" : c.stored;
        EXPECT_EQ(label(5), expected) << c.typed.toStdString();
        // Refused: nothing is refreshed either.
        const QString shown = c.stored.empty() ? QStringLiteral("untouched") : QString::fromStdString(c.stored);
        EXPECT_EQ(w.CurCLab()->text(), shown) << c.typed.toStdString();
        EXPECT_EQ(page.CatBank()->ButC(5)->Caption, shown) << c.typed.toStdString();
    }

    // A typed name, blanks and all, goes into the library file whole and
    // comes back from it.
    fillCategory(13, 1, "Rec ");
    // The typed name has é and inner and trailing blanks; file_Collect must write it unchanged
    // between the CATEGORY13 and CATEGORY14 markers.
    const std::string typed = "Caf\xC3\xA9  Keys ";
    w.RenameCategory(QString::fromStdString(typed), 13);
    const std::string file = lib().file_Collect();
    EXPECT_NE(file.find("CATEGORY13" + typed + "CATEGORY14"), std::string::npos);
    // Changing the label before loading shows the name really comes back from the file.
    lib().Cat_Label[13] = "Other";
    ASSERT_TRUE(lib().file_Load(file));
    EXPECT_EQ(label(13), typed);
    EXPECT_EQ(w.CatBox(13)->GetCaption(), QString::fromUtf8("Caf\xC3\xA9  Keys "));
}

TEST_F(CategoryColumnTest, CopyInTheFieldCopiesItsTextNotTheBankCopy)
{
    P_BANKWindow& w = open();
    QApplication::setActiveWindow(&w);
    // The window's own Copy shares the key; the field takes it first.
    QAction* copy = w.menuItem(u"Bank_Copy");
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    int windowCopies = 0;
    QObject::connect(copy, &QAction::triggered, [&windowCopies] { ++windowCopies; });

    // Opening the field selects "Synth" and gives it focus, so Ctrl+C copies the whole name.
    menu(w, 16, 6);
    ASSERT_TRUE(w.CatText()->hasFocus());
    QApplication::clipboard()->clear();
    QTest::keyClick(w.CatText(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Synth");
    EXPECT_EQ(windowCopies, 0);

    // Outside the field the key is the window's again.
    QTest::keyClick(w.CatText(), Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(windowCopies, 1);
}

// The column on the window's dark ground: a drag over a box and the rename
// field each change what it shows.
TEST_F(CategoryColumnTest, TheColumnShowsADragOverABoxAndTheRenameField)
{
    fillCategory(1, 4, "Key ");
    fillCategory(12, 12, "Horn ");
    fillCategory(24, 120, "Pad ");
    lib().Current_Cat = 12;
    P_BANKWindow& w = open();
    // The rectangle covers the whole column of category boxes.
    const QRect column(440, 36, 226, 650);
    const QImage before = region(w, column);
    std::unique_ptr<QMimeData> drag(ProgramDragData::make(ProgramDragData::kProgramTag));
    w.CatBox(17)->DragEnter(drag.get(), true);

    const QImage boxes = region(w, column);
    EXPECT_EQ(boxes.size(), column.size());
    EXPECT_NE(boxes, before) << "the drag shows over the box";
    // An average lightness below 0.3 shows the column stays dark while the drag is shown.
    EXPECT_LT(meanLightness(boxes), 0.3);

    // The strip covers boxes 3 to 7, starting 87 + 23 * 3 down, and includes box 5, where the
    // field opens.
    const QRect around(440, 87 + 23 * 3, 226, 23 * 5);
    const QImage unedited = region(w, around);
    menu(w, 5, 6);
    w.CatText()->setText(QStringLiteral("Bright Lead Stack"));
    const QImage field = region(w, around);
    EXPECT_EQ(field.size(), around.size());
    EXPECT_NE(field, unedited) << "the rename field shows";
    EXPECT_LT(meanLightness(field), 0.3);
}
