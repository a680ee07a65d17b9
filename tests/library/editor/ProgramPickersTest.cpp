// The "Select Program" window and the quick program tiles, over the global
// settings page's real quick-program values and the in-memory MIDI world.
#include "SynthOnMidiWorld.h"

#include "base/Pref_Module.h"
#include "base/widgets/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "generators/engine/controls/ProgSelectHooks.h"
#include "globals/Glob_Con.h"
#include "globals/Global_Module.h"
#include "globals/GlobalsSetup.h"
#include "library/ProgSelClass.h"
#include "library/ProgSelect.h"
#include "library/ProgramPickTargets.h"
#include "library/ProgramPickersSetup.h"
#include "library/QProgClass.h"
#include "midi/EditorChannel.h"
#include "midi/MidiInputHooks.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "model/ProgramImageLayout.h"
#include "shell/NotePlayerHooks.h"
#include "widgets/Back_Module.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

// One call to the patch-maker source as the hook records it. The defaulted == lets whole vectors
// of calls be compared.
struct Pick {
    std::int64_t target;
    std::int64_t bank;
    std::int64_t program;
    bool operator==(const Pick&) const = default;
};

// A program on a zero-filled image with only the name and category set; the fixture fills every
// bank slot with these.
std::shared_ptr<TZ_program> namedProgram(const std::string& name, std::int64_t category)
{
    auto made = std::make_shared<TZ_program>();
    made->SetData(TZ_program::Image(ProgramImageLayout::kImageSize, 0));
    made->SetNameA(name);
    made->SetCat(category);
    return made;
}

class ProgramPickers : public ::testing::Test {
protected:
    ProgramPickers()
    {
        // The MIDI world is installed and its output opened first, so bytes sent by the picker are
        // recorded by sentHex.
        world = &SynthOnMidiWorld::install();
        SynthOnMidiWorld::openOutput(*world);
        Back_Module::SetEditBack();
        Additions_Module::KnobFilmImage
            = ControlArtwork::picture(ControlArtwork::kKnobFilm).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        Pref_Module::Pref_Control[0] = 1;
        Declarations::BuildHeader();
        GlobalsSetup::connect();
        Vozavor_DI1_Module::Load_DOZ_Parameters();
        ProgramPickersSetup::connect();
        Key_Piano_Module::MIDI_CH = 0;
        // Ten banks of 99 programs are named "  Prog b-p" with two leading blanks, which the tests
        // trim. Each gets category p % 26, so row 30 gets category 4, which the list shows as
        // "Soft Lead".
        for (std::size_t b = 0; b < 10; ++b) {
            for (std::size_t p = 0; p < 99; ++p) {
                Declaration_Module::QVM_PROG[b][p] = namedProgram(
                    "  Prog " + std::to_string(b) + "-" + std::to_string(p), static_cast<std::int64_t>(p % 26));
            }
        }
        // Key presses go to this hook instead of playing notes. It records each key's text and
        // reports the note as played.
        NotePlayerHooks::playNoteOn = [this](const std::string& key) {
            keys.push_back(key);
            return true;
        };
        // Patch-maker picks are recorded here. The destructor clears this hook and the others,
        // because their lambdas capture this fixture.
        ProgramPickTargets::patchMakerSource = [this](std::int64_t selector, std::int64_t bank, std::int64_t program) {
            patchMaker.push_back({ selector, bank, program });
        };
        // The global settings page holds the thirteen tiles. Clearing the record afterwards keeps
        // whatever the page sent while opening out of the tests' byte checks.
        page = std::make_unique<Glob_Con>();
        page->setBounds(0, 0, 1008, 634);
        page->open();
        page->show();
        world->clearRecord();
    }

    ~ProgramPickers() override
    {
        // The picker outlives a single test unless deleted here, and it would then carry its bank
        // and row into the next one.
        if (ProgSelect::exists())
            delete &ProgSelect::instance();
        page.reset();
        QuickProgramSlots::make = nullptr;
        ProgramPickTargets::quickProgram = nullptr;
        ProgramPickTargets::patchMakerSource = nullptr;
        ProgSelectHooks::ShowMe = nullptr;
        NotePlayerHooks::playNoteOn = nullptr;
    }

    // The window as ShowMe leaves it while it waits, without the wait.
    static ProgSelect& open(std::int64_t mode, std::int64_t slot)
    {
        // present sets the mode and the slot; show and processEvents then display the window
        // without entering the wait loop.
        ProgSelect& window = ProgSelect::instance();
        window.present(mode, slot);
        window.show();
        QApplication::processEvents();
        return window;
    }

    static QTableWidget& list() { return ProgSelect::instance().ProgSel().PrGrid(); }

    // Scrolls the row into view before clicking, because visualRect gives no usable point for a
    // row outside the viewport. The click lands on the centre of the name column.
    static void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTableWidget& rows = list();
        rows.scrollToItem(rows.item(row, 0));
        const QRect cell = rows.visualRect(rows.model()->index(row, 1));
        QTest::mouseClick(rows.viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    static void clickButton(ZubBut& button)
    {
        // The point (10, 9) lies inside every 49×18 button of the panel.
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
    }

    static std::vector<int> selectedRows()
    {
        std::vector<int> rows;
        for (const QModelIndex& index : list().selectionModel()->selectedRows())
            rows.push_back(index.row());
        return rows;
    }

    std::string sentHex() const
    {
        // The bytes come out as uppercase hex pairs separated by spaces, the form the expected
        // strings use.
        const std::vector<std::uint8_t> bytes = world->sentBytes();
        const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
        return raw.toHex(' ').toUpper().toStdString();
    }

    // The page gives a tile as its base type; the dynamic_cast throws std::bad_cast if that widget
    // is not a QProgClass.
    QProgClass& tile(int slot) const { return dynamic_cast<QProgClass&>(*page->QProg(slot)); }

    MidiWorld* world = nullptr;
    std::unique_ptr<Glob_Con> page;
    std::vector<std::string> keys;
    std::vector<Pick> patchMaker;
};

// The exact bytes sent when quick slot 9 gets row 30 of bank button 7. Picking row 4 instead
// changes only the final byte, as the next test shows.
constexpr const char* kSlot9Pick = "B0 63 08 B0 62 30 B0 06 00 B0 26 07 B0 63 08 B0 62 23 B0 06 00 B0 26 1E";

TEST_F(ProgramPickers, TheWindowIsLaidOutAsTheFixedPicker)
{
    ProgSelect& window = open(1, 9);
    const QRect usable = QGuiApplication::screens().front()->availableGeometry();
    EXPECT_EQ(window.windowTitle(), "Select Program");
    EXPECT_EQ(window.size(), QSize(404, 452));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.isModal());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The left edge is centred on the screen's available width: (width − 404) / 2.
    EXPECT_EQ(window.x(), (usable.width() - 404) / 2);

    ProgSelClass& panel = window.ProgSel();
    EXPECT_EQ(panel.geometry(), QRect(0, 0, 404, 452));
    const struct {
        int bank;
        QRect box;
        const char* caption;
    } buttons[] = { { 0, { 6, 8, 49, 18 }, "U- 1" }, { 4, { 206, 8, 49, 18 }, "U- 5" },
        { 5, { 6, 28, 49, 18 }, "F- 1" }, { 9, { 206, 28, 49, 18 }, "F- 5" } };
    for (const auto& b : buttons) {
        EXPECT_EQ(panel.ButB(b.bank).geometry(), b.box) << b.caption;
        EXPECT_EQ(panel.ButB(b.bank).Caption, b.caption);
        EXPECT_EQ(panel.ButB(b.bank).Style, 202);
    }
    QTableWidget& rows = panel.PrGrid();
    EXPECT_EQ(rows.geometry(), QRect(6, 53, 394, 359));
    EXPECT_EQ(rows.columnWidth(0), 60);
    EXPECT_EQ(rows.columnWidth(1), 200);
    EXPECT_EQ(rows.columnWidth(2), 200);
    EXPECT_EQ(rows.horizontalHeaderItem(2)->text(), "Category");
    EXPECT_EQ(rows.rowHeight(40), 18);
    EXPECT_EQ(rows.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(rows.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(panel.PushOK().geometry(), QRect(314, 422, 64, 18));
    EXPECT_EQ(panel.PushOK().Caption, "OK");
    EXPECT_EQ(panel.PushOK().toolTip(), "Edit Program from the Bank");

    // The top is kept after the first showing; the left is centred anew.
    window.hide();
    // The window is moved and shown again: its top stays at 17 and its left returns to centre.
    window.move(5, 17);
    open(2, 0);
    EXPECT_EQ(window.pos(), QPoint((usable.width() - 404) / 2, 17));
}

TEST_F(ProgramPickers, ARowPickedForAQuickSlotSendsTheBankThenTheProgramAndStaysOpen)
{
    open(1, 9);
    QTableWidget& rows = list();
    // Bank U-1 lists rows 0 to 98, labelled "P 01" to "P 99" (row index + 1).
    ASSERT_EQ(rows.rowCount(), 99);
    EXPECT_EQ(rows.item(0, 0)->text(), "U-1 P 01");
    EXPECT_EQ(rows.item(98, 0)->text(), "U-1 P 99");
    EXPECT_TRUE(selectedRows().empty());
    EXPECT_EQ(sentHex(), "") << "opening applies nothing";

    // Button 7 is F-3, counting from F-1 at button 5.
    clickButton(ProgSelect::instance().ProgSel().ButB(7));
    EXPECT_EQ(rows.item(30, 0)->text(), "F-3 P 31");
    EXPECT_EQ(rows.item(30, 1)->text().trimmed(), "Prog 7-30");
    EXPECT_EQ(rows.item(30, 2)->text(), "Soft Lead");
    EXPECT_EQ(sentHex(), "") << "a bank button applies nothing";
    clickRow(30);
    EXPECT_EQ(sentHex(), kSlot9Pick);
    // The bank goes to control 33 + slot and the program to control 20 + slot: 42 and 29 for slot
    // 9, and 35 and 22 for slot 2 in the next test.
    EXPECT_EQ(Global_Module::control(42)->xValue, 7);
    EXPECT_EQ(Global_Module::control(29)->xValue, 30);
    EXPECT_TRUE(ProgSelect::instance().isVisible());

    world->clearRecord();
    // A second row for the same slot sends again, leaving the window open.
    clickRow(4);
    EXPECT_EQ(sentHex(), "B0 63 08 B0 62 30 B0 06 00 B0 26 07 B0 63 08 B0 62 23 B0 06 00 B0 26 04");
}

TEST_F(ProgramPickers, OkHidesAndTheNextShowingKeepsBankAndRowUntilTheCloseBox)
{
    open(1, 9);
    clickButton(ProgSelect::instance().ProgSel().PushOK());
    EXPECT_FALSE(ProgSelect::instance().isVisible());
    EXPECT_EQ(sentHex(), "") << "OK with nothing chosen only hides";

    open(1, 9);
    clickButton(ProgSelect::instance().ProgSel().ButB(7));
    clickRow(30);
    world->clearRecord();
    // OK sends nothing: the pick was already applied when the row was clicked.
    clickButton(ProgSelect::instance().ProgSel().PushOK());
    EXPECT_EQ(sentHex(), "");

    // Reopened for slot 2: F-3 with the same row; choosing it again is no
    // change, another row applies to slot 2.
    ProgSelect& again = open(1, 2);
    // The window keeps bank F-3 and the selected row 30 across showings; a new slot does not reset
    // them.
    EXPECT_EQ(list().item(0, 0)->text(), "F-3 P 01");
    EXPECT_EQ(selectedRows(), std::vector<int>({ 30 }));
    clickRow(30);
    EXPECT_EQ(sentHex(), "");
    clickRow(31);
    EXPECT_EQ(Global_Module::control(35)->xValue, 7);
    EXPECT_EQ(Global_Module::control(22)->xValue, 31);

    // The close box ends the window: the next one starts at U-1 with nothing
    // chosen.
    again.close();
    // close leaves deletion to a posted DeferredDelete event, so it is flushed here before
    // checking that the window is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ProgSelect::exists());
    open(1, 3);
    EXPECT_EQ(list().item(0, 0)->text(), "U-1 P 01");
    EXPECT_TRUE(selectedRows().empty());
    EXPECT_EQ(ProgSelect::instance().ProgSel().cur_bank, 0);
}

TEST_F(ProgramPickers, ADoubleClickAppliesItsRowAndHides)
{
    open(1, 0);
    QTableWidget& rows = list();
    const QPoint at = rows.visualRect(rows.model()->index(5, 1)).center();
    // The single click selects row 5. Together with the double click it sends one pick sequence
    // for slot 0, and the window is hidden.
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(rows.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(ProgSelect::instance().isVisible());
    EXPECT_EQ(sentHex(), "B0 63 08 B0 62 27 B0 06 00 B0 26 00 B0 63 08 B0 62 1A B0 06 00 B0 26 05");
}

TEST_F(ProgramPickers, WhileReceivedDataIsAppliedASelectionAppliesNothing)
{
    open(1, 9);
    {
        // While the guard lives, the click still moves the selection but sends nothing and leaves
        // control 29 at 0.
        Declarations::ReceivedDataGuard receiving;
        clickRow(12);
    }
    EXPECT_EQ(selectedRows(), std::vector<int>({ 12 }));
    EXPECT_EQ(sentHex(), "");
    EXPECT_EQ(Global_Module::control(29)->xValue, 0);
}

TEST_F(ProgramPickers, KeysInTheListPlayNotesAndNeverMoveTheSelection)
{
    open(1, 9);
    clickRow(10);
    world->clearRecord();
    QTableWidget& rows = list();
    rows.setFocus();
    const struct {
        Qt::Key key;
        const char* text;
    } typed[] = { { Qt::Key_A, "a" }, { Qt::Key_Down, "" }, { Qt::Key_PageDown, "" }, { Qt::Key_End, "" } };
    for (const auto& k : typed) {
        // Letters carry their text and navigation keys an empty one. The list hands each key to
        // the note hook and accepts it, so the selection stays on row 10.
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString::fromLatin1(k.text));
        QApplication::sendEvent(&rows, &press);
        EXPECT_TRUE(press.isAccepted()) << "consumed: " << k.key;
    }
    EXPECT_EQ(keys, std::vector<std::string>({ "a", "", "", "" }));
    EXPECT_EQ(selectedRows(), std::vector<int>({ 10 }));
    EXPECT_EQ(sentHex(), "");

    // Typed elsewhere in the window: played, then left to the window.
    keys.clear();
    // A key sent to the window itself is played too, but is left unaccepted.
    QKeyEvent elsewhere(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    QApplication::sendEvent(&ProgSelect::instance(), &elsewhere);
    EXPECT_EQ(keys, std::vector<std::string>({ "s" }));
    EXPECT_FALSE(elsewhere.isAccepted());
}

TEST_F(ProgramPickers, APatchMakerPickGoesToItsSelectorOnlyInModeTwo)
{
    open(2, 5);
    // In mode 2, a pick goes to the patch-maker source as (slot, bank, row), here (5, 5, 2), and
    // the quick slots stay untouched.
    clickButton(ProgSelect::instance().ProgSel().ButB(5));
    clickRow(2);
    EXPECT_EQ(patchMaker, std::vector<Pick>({ { 5, 5, 2 } }));
    EXPECT_EQ(sentHex(), "") << "the quick slots are not touched";

    for (const std::int64_t mode : { 0, 3, -1 }) {
        ProgSelect::instance().hide();
        open(mode, 5);
        // Rows 10, 13 and 9 are clicked for modes 0, 3 and -1. None of these reaches the patch
        // maker or sends anything.
        clickRow(static_cast<int>(10 + mode));
    }
    EXPECT_EQ(patchMaker.size(), 1u);
    EXPECT_EQ(sentHex(), "");

    // A target nobody connected ends the handler and changes nothing.
    ProgramPickTargets::patchMakerSource = nullptr;
    ProgSelect::instance().hide();
    open(2, 5);
    clickRow(40);
    EXPECT_EQ(patchMaker.size(), 1u);
}

TEST_F(ProgramPickers, ShowMeWaitsUntilTheWindowIsHidden)
{
    bool seenVisible = false;
    // The zero-delay timer fires inside ShowMe's wait. It sees the window shown, picks row 3 and
    // presses OK; ShowMe returns only after that hide, with pick (7, 0, 3) from the fresh window's
    // bank U-1.
    QTimer::singleShot(0, [&] {
        seenVisible = ProgSelect::instance().isVisible();
        clickRow(3);
        clickButton(ProgSelect::instance().ProgSel().PushOK());
    });
    ProgSelectHooks::ShowMe(2, 7);
    EXPECT_TRUE(seenVisible);
    EXPECT_EQ(patchMaker, std::vector<Pick>({ { 7, 0, 3 } }));
}

TEST_F(ProgramPickers, TheTilesStandAsAnOctaveAndStayBlankUntilTheirFirstPick)
{
    // The five black-key positions of a piano octave among the thirteen tiles.
    const std::set<int> black = { 1, 3, 6, 8, 10 };
    for (int s = 0; s < 13; ++s) {
        QProgClass& t = tile(s);
        const QuickProgramSlots::Place place = QuickProgramSlots::kPlaces[static_cast<std::size_t>(s)];
        EXPECT_EQ(t.geometry(), QRect(place.left, place.top, 120, 64)) << s;
        EXPECT_EQ(t.Black, black.count(s) == 1) << s;
        EXPECT_EQ(t.parentWidget(), page.get());
    }
    EXPECT_EQ(tile(0).geometry().topLeft(), QPoint(10, 403));
    EXPECT_EQ(tile(12).geometry().topLeft(), QPoint(879, 403));

    // Blank before the first SelectItem: nothing painted into the picture
    // (the page's own open shows the received values at once).
    QWidget panel;
    // A tile made and opened on its own shows nothing until its first SelectItem: its picture
    // stays fully transparent.
    QProgClass fresh(&panel, 9);
    fresh.open();
    QImage clear(QSize(120, 64), fresh.BUFF.format());
    clear.fill(Qt::transparent);
    EXPECT_EQ(fresh.BUFF, clear);

    const struct {
        int slot;
        QRgb fill;
        QRgb frame;
    } looks[] = { { 0, 0x404040, 0x666666 }, { 1, 0x000000, 0x4D4D4D }, { 10, 0x000000, 0x4D4D4D },
        { 12, 0x404040, 0x666666 } };
    // White-key tiles fill with 0x404040 and black-key tiles with black. The frame covers x 0, x
    // 118 and y 62 but not the last column or row.
    for (const auto& look : looks) {
        QProgClass& t = tile(look.slot);
        t.SelectItem(look.slot, 0, 0, false);
        EXPECT_EQ(t.BUFF.pixel(3, 60) & 0xFFFFFF, look.fill) << look.slot;
        EXPECT_EQ(t.BUFF.pixel(0, 30) & 0xFFFFFF, look.frame) << look.slot;
        EXPECT_EQ(t.BUFF.pixel(118, 30) & 0xFFFFFF, look.frame) << look.slot;
        EXPECT_EQ(t.BUFF.pixel(60, 62) & 0xFFFFFF, look.frame) << look.slot;
        EXPECT_EQ(t.BUFF.pixel(119, 30) & 0xFFFFFF, look.fill) << "the frame is one pixel short";
        EXPECT_EQ(t.BUFF.pixel(60, 63) & 0xFFFFFF, look.fill) << "the frame is one pixel short";
    }
}

// Near enough to a text colour to be the core of a smoothed glyph.
bool near(QRgb pixel, QRgb colour)
{
    // Sums the three channel differences, so 0xF0F0F0 is near 0xF5F5F5 (5 + 5 + 5 = 15 < 60).
    // Smoothed glyph edges far from the colour fail the test.
    return std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour))
        + std::abs(qBlue(pixel) - qBlue(colour))
        < 60;
}

// The columns inked in the band above a baseline, inside the frame.
std::pair<int, int> textSpan(const QImage& image, int baseline)
{
    // The fill is read at (2, 2), inside the frame. The band runs from 11 rows above the baseline
    // to 2 below, and columns from 1 to width − 3. With no ink the result is (width, -1).
    const QRgb fill = image.pixel(2, 2);
    int first = image.width();
    int last = -1;
    for (int y = baseline - 11; y <= baseline + 2; ++y) {
        for (int x = 1; x < image.width() - 2; ++x) {
            if (image.pixel(x, y) != fill) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return { first, last };
}

// Whether a pixel of the band is near the colour.
bool shows(const QImage& image, int baseline, QRgb colour)
{
    // Reports whether any pixel of the band lies within the near() distance of the colour.
    for (int y = baseline - 11; y <= baseline + 2; ++y)
        for (int x = 1; x < image.width() - 2; ++x)
            if (near(image.pixel(x, y), colour))
                return true;
    return false;
}

TEST_F(ProgramPickers, APickedTileShowsItsPlaceNameAndCategoryCentred)
{
    Declaration_Module::QVM_PROG[7][30]->SetNameA("Pad");
    Declaration_Module::QVM_PROG[7][30]->SetCat(24);
    open(1, 9);
    clickButton(ProgSelect::instance().ProgSel().ButB(7));
    clickRow(30);
    const QImage& picture = tile(9).BUFF;
    const struct {
        int baseline;
        QRgb colour;
        const char* what;
    } lines[] = { { 16, 0xF5F5F5, "F-3: 31" }, { 36, 0xF5F5F5, "Pad" }, { 56, 0xFFCE9D, "Pads" } };
    for (const auto& line : lines) {
        const auto [first, last] = textSpan(picture, line.baseline);
        ASSERT_LT(first, last) << line.what;
        // On a 120-wide tile a centred span has first + last close to 119 (twice 59.5); a
        // tolerance of 4 allows for glyph edges.
        EXPECT_NEAR(first + last, 119, 4) << line.what << " is centred by its own width";
        EXPECT_TRUE(shows(picture, line.baseline, line.colour)) << line.what;
    }
    // The trimmed name: trailing blanks would push it left.
    const auto [nameFirst, nameLast] = textSpan(picture, 36);
    // The trimmed "Pad" sits within columns 46 to 74. With trailing blanks counted in its width it
    // would start further left.
    EXPECT_GT(nameFirst, 45);
    EXPECT_LT(nameLast, 75);
    EXPECT_FALSE(shows(picture, 36, 0xFFCE9D)) << "no category colour on the name line";
    EXPECT_FALSE(shows(picture, 56, 0xF5F5F5)) << "the category in its own colour";
}

TEST_F(ProgramPickers, APressOnATileOpensThePickerForItAndTakesNoDrag)
{
    for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton }) {
        std::int64_t seenMode = -1;
        std::int64_t seenItem = -1;
        // mousePress runs ShowMe and waits. This timer reads the picker's mode and item inside
        // that wait, then hides the window so the press returns.
        QTimer::singleShot(0, [&] {
            seenMode = ProgSelect::instance().ProgSel().TypeX;
            seenItem = ProgSelect::instance().ProgSel().Item;
            ProgSelect::instance().hide();
        });
        QTest::mousePress(&tile(6), button, Qt::NoModifier, QPoint(30, 30));
        // Both the left and right buttons open the picker in mode 1 for the pressed tile's slot.
        EXPECT_EQ(seenMode, 1);
        EXPECT_EQ(seenItem, 6);
        QTest::mouseRelease(&tile(6), button, Qt::NoModifier, QPoint(30, 30));
    }
    EXPECT_EQ(sentHex(), "");
}

TEST_F(ProgramPickers, ReceivedQuickProgramsRedrawTheTilesAndSendNothing)
{
    // NRPN 1059 = 12 as the drain hands it on.
    Global_Module::MAIN_PAR[Global_Module::kQuickBankBase + 9] = 7;
    const QImage nineBefore = tile(9).BUFF.copy();
    const QImage eightBefore = tile(8).BUFF.copy();
    // A received quick program sets control 29 to 12 and redraws only tile 9, without sending
    // anything back.
    MidiInputHooks::showQuickProgram(9, 7, 12);
    EXPECT_EQ(Global_Module::control(29)->xValue, 12);
    EXPECT_NE(tile(9).BUFF, nineBefore);
    EXPECT_EQ(tile(8).BUFF, eightBefore);

    // A global dump redraws all thirteen.
    for (std::size_t s = 0; s < 13; ++s) {
        // Banks s % 10 and programs s × 7 give every slot its own values for the dump.
        Global_Module::MAIN_PAR[Global_Module::kQuickBankBase + s] = static_cast<std::int64_t>(s % 10);
        Global_Module::MAIN_PAR[Global_Module::kQuickProgramBase + s] = static_cast<std::int64_t>(s * 7);
    }
    std::vector<QImage> before;
    for (int s = 0; s < 13; ++s)
        before.push_back(tile(s).BUFF.copy());
    // Display_Main redraws the tiles from MAIN_PAR and sets each slot's program control 20 + s,
    // sending nothing.
    page->Display_Main();
    for (int s = 1; s < 13; ++s) {
        EXPECT_NE(tile(s).BUFF, before[static_cast<std::size_t>(s)]) << s;
        EXPECT_EQ(Global_Module::control(20 + s)->xValue, s * 7);
    }
    EXPECT_EQ(sentHex(), "");
}

// What the user's picks change, region by region: the chosen row in the
// window, and each tile its pick.
TEST_F(ProgramPickers, PicksShowInTheWindowAndOnTheTiles)
{
    Declaration_Module::QVM_PROG[7][30]->SetNameA("Warm Pad");
    ProgSelect& window = open(1, 9);
    clickButton(window.ProgSel().ButB(7));
    list().scrollToItem(list().item(30, 0));
    const QRect rowArea = list().visualRect(list().model()->index(30, 1));
    // Grabs only row 30's name cell, so the comparison shows the selection's own change.
    const auto row = [&] { return list().viewport()->grab(rowArea).toImage(); };
    const QImage rowBefore = row();
    clickRow(30);
    EXPECT_NE(row(), rowBefore) << "the chosen row shows it";
    EXPECT_EQ(window.grab().size(), QSize(404, 452));

    for (int s = 0; s < 13; ++s) {
        const QImage before = page->grab(tile(s).geometry()).toImage();
        // Each tile gets its own bank and row, so every tile's picture changes.
        tile(s).SelectItem(s, s % 10, 30 + s, false);
        EXPECT_NE(page->grab(tile(s).geometry()).toImage(), before) << s;
    }
    // The grab starts at y 320, so a tile's row 60 sits at 403 − 320 + 60 = 143 for the white keys
    // and 333 − 320 + 60 = 73 for the black ones.
    const QImage keysPicture = page->grab(QRect(0, 320, 1008, 160)).toImage();
    // A black key and a white key, side by side, plainly different.
    const QRgb whiteKey = keysPicture.pixel(12, 403 - 320 + 60) & 0xFFFFFF;
    const QRgb blackKey = keysPicture.pixel(73, 333 - 320 + 60) & 0xFFFFFF;
    EXPECT_EQ(whiteKey, 0x404040u);
    EXPECT_EQ(blackKey, 0x000000u);
}

} // namespace
