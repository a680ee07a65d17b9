
/*
 * Checks how the filter, arpeggiator and sequencer grid lists paint and react. Each test builds a
 * list, fills the shared template collection of its family, renders the list into an image and
 * compares single pixels or whole rows against reference drawings. The Shown fixture fixes the
 * call order these tests use: geometry, open, fill, setVisible, then the caption callback. Rows
 * from drawRow are checked against expectedRow, which repaints a 46-pixel row from the same
 * artwork, fonts and caption layout the list exposes. Input goes in as Qt events sent to the
 * widget, and scrolling and selection are read back from its model.
 */
#include "platform/PixelFont.h"
#include "sysex/Seq_Module.h"
#include "templates/ArpGridCont.h"
#include "templates/FltGridCont.h"
#include "templates/SeqGridCont.h"
#include "widgets/PickerArtwork.h"
#include "widgets/WidgetArtwork.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Family = TemplateFamilyTable::Family;

// Colours here are plain RGB without alpha, so compare them with rendered pixels only through
// opaque.
constexpr QRgb kSelectedRow = 0x4E4E4E;
constexpr QRgb kGridLine = 0x7C7C7C;
constexpr QRgb kDimmed = 0x727272;

QRgb opaque(QRgb c)
{
    // QImage::pixel returns ARGB, so the alpha byte must be set to 0xFF before comparing with the
    // RGB constants above.
    return c | 0xFF000000u;
}

void fillCollection(Family family, int count)
{
    // Every added template gets the same image; only the count matters to these tests.
    TZ_program::Image image(1024, 0);
    for (int k = 0; k < count; ++k)
        Seq_Module::addTemplate(family, image);
}

QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting transparent keeps unpainted pixels at alpha 0, which transparentColumns and the
    // closed-list check rely on.
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

std::string firstDifference(const QImage& a, const QImage& b)
{
    // Returns an empty string when the images match, so that EXPECT_EQ against "" prints the first
    // mismatching pixel on failure.
    if (a.size() != b.size())
        return "sizes differ";
    // Scans row by row, so the reported pixel is the topmost mismatch, and the leftmost within its
    // row.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first difference at " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    return {};
}

bool transparentColumns(const QImage& image, int from, int to)
{
    for (int y = 0; y < image.height(); ++y) {
        // Both bounds are inclusive and must lie inside the image width.
        for (int x = from; x <= to; ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

void mousePress(QWidget& widget, QPoint at, Qt::MouseButton button)
{
    // The press carries the button in its buttons state and the release carries none, as a real
    // click would.
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

void keyPress(QWidget& widget, int key)
{
    // Only the press is sent; no key release follows.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void wheelTurn(QWidget& widget, int angleDeltaY)
{
    // The wheel always points at (50, 50), inside the rows of a 341-wide list; a positive
    // angleDelta turns toward the first rows, as the sequencer input test checks.
    const QPointF at(50, 50);
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// A list of the given size, opened, showing `rows` templates of its family,
// recording every caption asked for.
struct Shown {
    // The default width of 341 leaves 321 pixels for the rows and frame, plus a 20-pixel strip for
    // the gap and the bar.
    Shown(TemplateGridCont& list, int rows, int height, int width = 341)
        : list(list)
    {
        list.setGeometry(0, 0, width, height);
        list.open();
        // The collection is filled after open and before setVisible, and the caption hook is
        // installed last, so only paints made afterwards are recorded.
        fillCollection(list.family().family, rows);
        list.setVisible();
        // The lambda captures this, so a Shown must stay where it was built for as long as the
        // list can paint.
        list.GetCaption = [this](int row, int column) {
            asked.emplace_back(row, column);
            // With no captions set, every cell gets an empty caption, which draws nothing.
            return captions ? captions(row, column) : QString();
        };
    }
    TemplateGridCont& list;
    std::vector<std::pair<int, int>> asked;
    std::function<QString(int, int)> captions;
};

// A row as it must look: the artwork or the selected grey, one caption in
// one colour, the separator.
QImage expectedRow(const TemplateGridCont& list, bool selected, int column, const QString& text, QRgb colour)
{
    // Rows span the list width minus the 20-pixel strip kept for the gap and the bar, which is 321
    // for the default 341-wide list.
    const int w = list.width() - 20;
    QImage row(w, 46, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    QPainter p(&row);
    if (selected) {
        p.fillRect(0, 0, w, 46, QColor::fromRgb(kSelectedRow));
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Unselected rows stretch the 208x45 artwork region with smooth scaling to the full row,
        // 321x46 by default.
        p.drawImage(QRect(0, 0, w, 46), PickerArtwork::picture(PickerArtwork::kGridRow), QRect(0, 0, 208, 45));
    }
    if (!text.isEmpty()) {
        const auto c = static_cast<std::size_t>(column);
        // The font size, left edge and baseline come from the list's per-column tables, indexed by
        // column; the selected flag is passed on to the font.
        p.setFont(PixelFont::system(list.TextSizes[c], selected));
        p.setPen(QColor::fromRgb(colour));
        PixelFont::drawAtBaseline(p, list.TextLefts[c], list.TextTops[c], text);
    }
    p.setPen(QColor::fromRgb(kGridLine));
    // The separator is the row's last pixel line, y 45, drawn over the background and the caption.
    p.drawLine(0, 45, w, 45);
    return row;
}

} // namespace

TEST(TemplateGridCont, AShortListDrawsItsRowsThenTheBackgroundInsideTheFrame)
{
    FltGridCont list;
    // Two 46-pixel rows fill y 0 to 91 of a 276-high list, and the rest is background.
    Shown shown(list, 2, 276);
    const QImage shot = render(list);

    // Captions are asked row by row, five columns each, and only for the two rows that exist.
    EXPECT_EQ(shown.asked,
        (std::vector<std::pair<int, int>> {
            { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 1, 3 }, { 1, 4 } }));
    EXPECT_EQ(shot.pixel(150, 45), opaque(kGridLine)); // row 0's separator
    EXPECT_EQ(shot.pixel(150, 91), opaque(kGridLine)); // row 1's
    // Below the rows the background is opaque black.
    for (int y : { 92, 200, 274 })
        EXPECT_EQ(shot.pixel(150, y), opaque(0x000000)) << y;
    // The frame lies at x 0 and 320, the edges of the 321-pixel row area, and at y 0 and 275.
    for (int y : { 0, 100, 275 }) {
        EXPECT_EQ(shot.pixel(0, y), opaque(kGridLine)) << y;
        EXPECT_EQ(shot.pixel(320, y), opaque(kGridLine)) << y;
    }
    EXPECT_EQ(shot.pixel(150, 0), opaque(kGridLine));
    EXPECT_EQ(shot.pixel(150, 275), opaque(kGridLine));
    // PPP is the row area: 341 - 20 wide and the full height.
    EXPECT_EQ(list.PPP.size(), QSize(321, 276));
    // Two rows fit: no bar, and nothing in the strip or the gap.
    EXPECT_TRUE(transparentColumns(shot, 321, 340));
}

TEST(TemplateGridCont, APaintComposesOneRowMoreThanFitsAndNoneBeyondTheRows)
{
    FltGridCont list;
    // Since 322 / 46 = 7, exactly seven rows fit; with 12 rows a paint composes rows 0 to 7, so 8
    // rows × 5 columns give 40 caption requests.
    Shown shown(list, 12, 322);
    (void)render(list);
    ASSERT_EQ(shown.asked.size(), 40u);
    EXPECT_EQ(shown.asked.front(), std::make_pair(0, 0));
    EXPECT_EQ(shown.asked.back(), std::make_pair(7, 4)); // row 7 lies wholly below the picture

    // Scrolled down, then the collection shrank to two.
    list.model().SetPosition(4);
    Seq_Module::clearTemplates(Family::Filter);
    fillCollection(Family::Filter, 2);
    list.setVisible();
    shown.asked.clear();
    // The top index is left at 4 with only 2 rows, so no row is shown, no caption is asked and the
    // top stays background.
    const QImage shot = render(list);
    EXPECT_TRUE(shown.asked.empty());
    EXPECT_EQ(shot.pixel(150, 10), opaque(0x000000));
}

TEST(TemplateGridCont, TheSelectedRowIsGreyWithBoldCaptionsAndOthersShowTheRowArtwork)
{
    FltGridCont list;
    Shown shown(list, 3, 322);
    // ListIndex(1) selects row 1 from the program side, so row 0 stays unselected.
    list.ListIndex(1);

    // Without captions: the backgrounds and separators alone.
    EXPECT_EQ(firstDifference(list.drawRow(0), expectedRow(list, false, 0, {}, 0)), "");
    const QImage selected = list.drawRow(1);
    EXPECT_EQ(firstDifference(selected, expectedRow(list, true, 0, {}, 0)), "");
    // Inside the selected row the fill is kSelectedRow, and y 45 still carries the separator.
    EXPECT_EQ(selected.pixel(200, 20), opaque(kSelectedRow));
    EXPECT_EQ(selected.pixel(200, 45), opaque(kGridLine));

    shown.captions = [](int, int column) { return column == 1 ? QStringLiteral("Bright Lead") : QString(); };
    // Column 1 captions use 0xEFEFEF in ordinary rows and white when the row is selected.
    EXPECT_EQ(firstDifference(list.drawRow(0), expectedRow(list, false, 1, "Bright Lead", 0xEFEFEF)), "");
    EXPECT_EQ(firstDifference(list.drawRow(1), expectedRow(list, true, 1, "Bright Lead", 0xFFFFFF)), "");

    // A selection left past the rows marks no row.
    list.model().Row = 3;
    // With 3 rows, Row 3 is past the end; the checked points y 20, 66 and 112 are the middles of
    // rows 0, 1 and 2 (20 + 46k).
    const QImage shot = render(list);
    for (int y : { 20, 66, 112 })
        EXPECT_NE(shot.pixel(300, y), opaque(kSelectedRow)) << y;
}

TEST(TemplateGridCont, StarColumnsDimTheirMarkedCaptionsAndOtherColumnsDrawTheStar)
{
    // Each case names a family and a column, the caption handed back, whether row 0 is selected,
    // and the text and colour the row must show.
    struct Case {
        Family family;
        int column;
        const char* caption;
        bool selected;
        const char* drawn;
        QRgb colour;
    };
    // A leading star is removed and the rest dimmed in arpeggiator columns 3 and 4, filter column
    // 4 and sequencer column 4, whatever the selection. Only one star goes, so "**x" draws "*x",
    // and "*" alone draws nothing. Filter column 3, sequencer column 2 and unstarred captions keep
    // their text and the column colour, which is white when selected.
    const Case cases[] = {
        { Family::Arpeggiator, 3, "*95 BPM  : 1/8 Full", false, "95 BPM  : 1/8 Full", kDimmed },
        { Family::Arpeggiator, 3, "*95 BPM  : 1/8 Full", true, "95 BPM  : 1/8 Full", kDimmed },
        { Family::Arpeggiator, 4, "*Mode: Up", false, "Mode: Up", kDimmed },
        { Family::Arpeggiator, 3, "95 BPM  : 1/8 Full", false, "95 BPM  : 1/8 Full", 0xF0D6B3 },
        { Family::Arpeggiator, 4, "*", false, "", 0 },
        { Family::Arpeggiator, 4, "**x", true, "*x", kDimmed },
        { Family::Filter, 3, "*Route: Flt 1", false, "*Route: Flt 1", 0xF0D6B3 },
        { Family::Filter, 3, "*Route: Flt 1", true, "*Route: Flt 1", 0xFFFFFF },
        { Family::Filter, 4, "*Mix: S: 27 P: 100", false, "Mix: S: 27 P: 100", kDimmed },
        { Family::Sequencer, 4, "*x", false, "x", kDimmed },
        { Family::Sequencer, 2, "*Bass", false, "*Bass", 0x61D0DA },
    };
    for (const Case& c : cases) {
        FltGridCont filter;
        ArpGridCont arp;
        SeqGridCont sequencer;
        // All three lists exist on each pass, but only the one matching the case's family is shown
        // and drawn.
        TemplateGridCont& list = c.family == Family::Filter ? static_cast<TemplateGridCont&>(filter)
            : c.family == Family::Arpeggiator               ? static_cast<TemplateGridCont&>(arp)
                                                            : static_cast<TemplateGridCont&>(sequencer);
        Shown shown(list, 2, 322);
        shown.captions = [&c](int, int column) { return column == c.column ? QString(c.caption) : QString(); };
        // Selecting row 1 leaves row 0 unselected, so row 0 is the row under test either way.
        list.ListIndex(c.selected ? 0 : 1);
        // The family's list name and the caption go into the failure message.
        EXPECT_EQ(firstDifference(list.drawRow(0), expectedRow(list, c.selected, c.column, c.drawn, c.colour)), "")
            << list.family().listName << " " << c.caption << (c.selected ? " selected" : "");
    }
}

TEST(TemplateGridCont, TheBarIsDrawnOnlyWhenShownAndFollowsTheRowsOfTheSamePaint)
{
    FltGridCont list;
    // Seven rows of 46 pixels fill all 322, so no bar is drawn and the strip from x 321 to 340
    // stays transparent.
    Shown shown(list, 7, 322);
    EXPECT_TRUE(transparentColumns(render(list), 321, 340));

    // More rows, and the very next paint has its bar.
    fillCollection(Family::Filter, 13);
    list.setVisible();
    const QImage shot = render(list);
    EXPECT_TRUE(list.model().scrollVisible);
    EXPECT_TRUE(transparentColumns(shot, 321, 324)); // the gap
    const QImage thumb = WidgetArtwork::picture(WidgetArtwork::kScrollThumb);
    // The bar occupies x 325 to 340: a 16-pixel top arrow at y 0, the 42-pixel thumb just below it
    // at y 16 because the list is unscrolled, and the bottom arrow at y 306, which is 322 - 16.
    EXPECT_EQ(
        firstDifference(shot.copy(325, 16, 16, 42), thumb.convertToFormat(QImage::Format_ARGB32_Premultiplied)), "");
    EXPECT_EQ(
        firstDifference(shot.copy(325, 0, 16, 16),
            WidgetArtwork::picture(WidgetArtwork::kScrollTop).convertToFormat(QImage::Format_ARGB32_Premultiplied)),
        "");
    EXPECT_EQ(
        firstDifference(shot.copy(325, 306, 16, 16),
            WidgetArtwork::picture(WidgetArtwork::kScrollBottom).convertToFormat(QImage::Format_ARGB32_Premultiplied)),
        "");
    // The track between the thumb and the bottom arrow is 0x454545 inside, with 0x858585 edges at
    // x 325 and 340 and on its last line, y 305.
    EXPECT_EQ(shot.pixel(330, 200), opaque(0x454545));
    EXPECT_EQ(shot.pixel(325, 200), opaque(0x858585));
    EXPECT_EQ(shot.pixel(340, 200), opaque(0x858585));
    EXPECT_EQ(shot.pixel(330, 305), opaque(0x858585));
}

TEST(TemplateGridCont, InputArrivesThroughTheCanvasAndNothingReactsBeforeTheListOpens)
{
    // Unopened list: the geometry is set and the model's row count is filled in by hand, but open
    // is never called.
    SeqGridCont closed;
    closed.setGeometry(0, 0, 341, 322);
    fillCollection(Family::Sequencer, 12);
    closed.model().Rows = 12;
    int events = 0;
    // events counts both value changes and caption requests, so any reaction of the closed list
    // shows up.
    closed.ValueChanged = [&](int) { ++events; };
    closed.GetCaption = [&](int, int) {
        ++events;
        return QString();
    };
    mousePress(closed, { 50, 50 }, Qt::LeftButton);
    keyPress(closed, Qt::Key_Down);
    wheelTurn(closed, 120);
    const QImage unopened = render(closed);
    // A click, a key and a wheel turn, followed by a paint, leave no selection and draw nothing at
    // all.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(closed.model().Row, -1);
    EXPECT_TRUE(transparentColumns(unopened, 0, 340));

    closed.open();
    closed.setVisible();
    std::vector<std::tuple<int, int, int, int>> menus;
    closed.Pop_Menu = [&](int row, int column, int x, int y) { menus.emplace_back(row, column, x, y); };
    // A right press at y 100 lies in row 2 (100 / 46 = 2) and column 2; it asks for the menu with
    // the press point but leaves the selection alone.
    mousePress(closed, { 250, 100 }, Qt::RightButton);
    EXPECT_EQ(menus, (std::vector<std::tuple<int, int, int, int>> { { 2, 2, 250, 100 } }));
    EXPECT_EQ(closed.model().Row, -1);
    // The left press selects row 2 and Down moves to row 3; these two selection changes account
    // for both counted events.
    mousePress(closed, { 50, 100 }, Qt::LeftButton);
    EXPECT_EQ(closed.model().Row, 2);
    keyPress(closed, Qt::Key_Down);
    EXPECT_EQ(closed.model().Row, 3);
    EXPECT_EQ(events, 2);

    closed.model().SetPosition(5);
    // From a top of 5, +120 scrolls up one row to 4, and Value moves with it.
    wheelTurn(closed, 120); // towards the first rows
    EXPECT_EQ(closed.model().TopIndex, 4);
    EXPECT_EQ(closed.model().Value, 4);
}

// How the three lists look in their windows is in the windows' stored
// renders; here each list alone, drawn with captions of its own family.
TEST(TemplateGridCont, TheThreeListsShowTheSelectionTheCategoriesAndTheDimmedArpeggiators)
{
    // captionsOf builds a per-family caption hook: a row number, a padded name, a fixed category,
    // then family-specific columns 3 and 4. Arpeggiator captions on rows 1, 4 and 7 start with a
    // star, so those cells draw dimmed.
    const auto captionsOf = [](Family family) {
        return [family](int row, int column) -> QString {
            static const char* const names[]
                = { "Warm Pad", "Acid Line", "Glass Bells", "Deep Bass", "Pluck Arp", "Sweep Lead", "Choir", "Drone" };
            switch (column) {
            case 0:
                return QString::number(row + 1);
            case 1:
                // leftJustified pads the name with spaces to 20 characters.
                return QString(names[row % 8]).leftJustified(20);
            case 2:
                return QStringLiteral("Synth Pad");
            case 3:
                if (family == Family::Filter)
                    return QStringLiteral("Route: Osc Split");
                if (family == Family::Arpeggiator)
                    return QString(row % 3 == 1 ? "*" : "") + QString::number(90 + row) + " BPM  : 1/8 Full";
                return {};
            case 4:
                if (family == Family::Filter)
                    return QStringLiteral("Mix: S: 27 P: 100");
                if (family == Family::Arpeggiator)
                    return QString(row % 3 == 1 ? "*" : "") + "Mode: Up + Down";
                return {};
            default:
                return {};
            }
        };
    };
    FltGridCont filter;
    ArpGridCont arp;
    SeqGridCont sequencer;
    for (TemplateGridCont* list : { static_cast<TemplateGridCont*>(&filter), static_cast<TemplateGridCont*>(&arp),
             static_cast<TemplateGridCont*>(&sequencer) }) {
        // Since 276 / 46 = 6 rows fit, 8 templates give more rows than fit, and the bar shows.
        list->setGeometry(0, 0, 341, 276);
        list->open();
        fillCollection(list->family().family, 8);
        list->setVisible();
        list->GetCaption = captionsOf(list->family().family);
        list->ListIndex(2);
        const QImage shot = render(*list);
        // The first 7 characters of the list name serve only as a failure label.
        const QString name = QString::fromLatin1(list->family().listName.data(), 7);
        EXPECT_EQ(shot.size(), QSize(341, 276));
        EXPECT_TRUE(list->model().scrollVisible);
        // The selected row is grey, its neighbours are not.
        int selected[3] = {};
        int category = 0;
        int dimmed = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < 321; ++x) {
                // Rows 0 to 2 span y 0 to 137, so y / 46 picks the row whose selected-grey pixels
                // are counted, within the row area x < 321.
                if (y < 138 && shot.pixel(x, y) == opaque(kSelectedRow))
                    ++selected[y / 46];
                category += shot.pixel(x, y) == opaque(0x61D0DA);
                dimmed += shot.pixel(x, y) == opaque(kDimmed);
            }
        }
        // Row 2 must be mostly grey, with over 5000 of its roughly 321 × 46 pixels, while rows 0
        // and 1 have nearly none.
        EXPECT_GT(selected[2], 5000);
        EXPECT_LT(selected[1], 100);
        EXPECT_LT(selected[0], 100);
        // Every list must show the 0x61D0DA category colour, and only the arpeggiator list shows
        // dimmed pixels, from its starred captions.
        EXPECT_GT(category, 20);
        EXPECT_EQ(dimmed > 20, list == &arp) << name.toStdString();
    }
}
