/*
 * Renders the MIDI port list off screen and checks it pixel by pixel: fixed-height rows filled
 * from the module's 1-based port-name tables, a highlighted selected row with bold text, a
 * stretched strip picture behind the other rows, and plain black where no row is. Each test fills
 * the name tables and calls Set_Ports_In or Set_Ports_Out, may select a row with SetListIndex,
 * then grabs the viewport. Selection changes are reported through the list's Change callback.
 */
#include "midi/windows/MidiListClass.h"
#include "midi/MIDI_Module.h"
#include "midi/windows/MidiListArtwork.h"
#include "platform/widgets/Artwork.h"

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr int kRow = MidiListClass::kRowHeight;

class MidiListClassTest : public ::testing::Test {
protected:
    MidiListClassTest()
    {
        // Lets the widget lay out and paint without a window appearing, so grab() works in
        // headless runs.
        list.setAttribute(Qt::WA_DontShowOnScreen);
        list.resize(270, 100);
        list.show();
    }

    void listInputs(const std::vector<std::string>& names)
    {
        // Entry 0 of the name table is never written here; names go to entries 1 to count, as the
        // back end fills them.
        MIDI_Module::MIDIPORT_IN_COUNT = static_cast<std::int64_t>(names.size());
        for (std::size_t i = 0; i < names.size(); ++i)
            MIDI_Module::MIDIPORT_IN_NAME[i + 1] = names[i];
        list.Set_Ports_In();
    }

    QImage shown()
    {
        // Pending paint and layout events run first, so the grab shows the state just set.
        QApplication::processEvents();
        return list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static bool near(QRgb a, QRgb b, int tolerance)
    {
        return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
            && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
    }

    // How many pixels of this colour (within the tolerance for each
    // component) lie in the rectangle.
    static int count(const QImage& image, const QRect& area, QRgb colour, int tolerance = 0)
    {
        int found = 0;
        const QRect inside = area.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                found += near(image.pixel(x, y), colour, tolerance) ? 1 : 0;
        return found;
    }

    // Drops the alpha byte so results compare with plain 0xRRGGBB values.
    static QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

    MidiListClass list;
};

TEST_F(MidiListClassTest, RowsAreNumberedAndNamedInEndpointOrder)
{
    listInputs({ "Synth:In", "Hub:Port 2", "Keys:In" });
    ASSERT_EQ(list.count(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(list.item(r)->text().isEmpty()) << "the name lives in PortName only";
        EXPECT_EQ(list.visualItemRect(list.item(r)).height(), kRow);
        EXPECT_EQ(list.visualItemRect(list.item(r)).top(), r * kRow);
    }
    EXPECT_EQ(list.PortName[0], QStringLiteral("Synth:In"));
    EXPECT_EQ(list.PortName[2], QStringLiteral("Keys:In"));

    MIDI_Module::MIDIPORT_OUT_COUNT = 1;
    MIDI_Module::MIDIPORT_OUT_NAME[1] = "Synth:Out";
    list.Set_Ports_Out();
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.PortName[0], QStringLiteral("Synth:Out"));
}

TEST_F(MidiListClassTest, SelectedRowIsHighlightedAndTheOthersSitOnTheDisplayStrip)
{
    listInputs({ "Port", "Port", "Port" });
    list.SetListIndex(1);
    const QImage image = shown();
    const int w = image.width();
    const QImage strip = Artwork::picture(QLatin1String(MidiListArtwork::kRowPicture));

    struct Case {
        const char* name;
        int top;
        bool selected;
    };
    const Case rows[] = { { "row 1", 0, false }, { "row 2, selected", kRow, true }, { "row 3", 2 * kRow, false } };
    int selectedInk = 0;
    int plainInk = 0;
    for (const Case& c : rows) {
        SCOPED_TRACE(c.name);
        // Columns 0 to 27 hold the row number and x 30 onward the name; kRow - 1 stops short of
        // the separator on the row's last pixel line.
        const QRect number(0, c.top, 28, kRow - 1);
        const QRect name(30, c.top, w - 30, kRow - 1);
        for (const int y : { 1, 10, kRow - 3 }) {
            if (c.selected) {
                EXPECT_EQ(at(image, w - 3, c.top + y), 0xB3A439u) << "y " << y;
            } else {
                // Stretched from the picture, which is the same in every column.
                EXPECT_TRUE(near(image.pixel(w - 3, c.top + y), strip.pixel(0, y), 2)) << "y " << y;
            }
        }
        EXPECT_EQ(at(image, w / 2, c.top + kRow - 1), 0x8F8F8Fu) << "separator";
        // The text is smoothed; its fully inked pixels carry the colour.
        EXPECT_GT(count(image, number, c.selected ? 0xF0C646 : 0xECB613, 12), 0) << "number colour";
        EXPECT_EQ(count(image, number, c.selected ? 0xECB613 : 0xF0C646, 12), 0);
        const int ink = count(image, name, c.selected ? 0xFFFFFE : 0xF4F4F4);
        EXPECT_GT(ink, 0) << "name colour";
        (c.selected ? selectedInk : plainInk) = ink;
    }
    // All three names are the same string, so more ink in the selected row can only come from the
    // heavier weight.
    EXPECT_GT(selectedInk, plainInk) << "the selected name is bold";

    // On the plain fill of the selected row the text's place shows: the
    // number from x 4, the name from x 30, both standing on baseline 15.
    const auto inkBox = [&](QRgb colour) {
        // Bounding box, in row-local coordinates, of every pixel near the colour within the
        // selected row, leaving out its separator line.
        QRect box;
        for (int y = kRow; y < 2 * kRow - 1; ++y)
            for (int x = 0; x < w; ++x)
                if (near(image.pixel(x, y), colour, 12))
                    box |= QRect(x, y - kRow, 1, 1);
        return box;
    };
    const QRect number = inkBox(0xF0C646);
    const QRect name = inkBox(0xFFFFFE);
    EXPECT_GE(number.left(), 4);
    EXPECT_LT(number.right(), 30);
    EXPECT_GE(name.left(), 30);
    EXPECT_LE(number.bottom(), 15);
    EXPECT_LE(name.bottom(), 15);
    EXPECT_GE(name.bottom(), 13);
    EXPECT_EQ(at(image, 5, 3 * kRow + 4), 0x000000u) << "black below the last row";
}

TEST_F(MidiListClassTest, EmptyListIsBlackAndARefillLeavesNoStaleRow)
{
    listInputs({});
    QImage image = shown();
    // With no rows, every viewport pixel must be exactly black.
    EXPECT_EQ(count(image, image.rect(), 0x000000), image.width() * image.height());

    listInputs({ "A:1", "B:2", "C:3" });
    list.SetListIndex(2);
    // Shrinking from three rows to two must repaint where the third row was, checked below as
    // black from y 2 * kRow down.
    listInputs({ "A:1", "C:3" });
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.ListIndex(), -1) << "a refill selects nothing";
    image = shown();
    EXPECT_EQ(count(image, QRect(0, 2 * kRow, image.width(), image.height() - 2 * kRow), 0x000000),
        image.width() * (image.height() - 2 * kRow));
}

TEST_F(MidiListClassTest, SelectionChangesReachTheOwnerAndRowsOutsideSelectNothing)
{
    listInputs({ "A:1", "B:2" });
    int changes = 0;
    list.Change = [&] { ++changes; };
    list.SetListIndex(1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(changes, 1);
    list.SetListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    // Index 2 is past the two rows, so nothing is selected.
    list.SetListIndex(2);
    EXPECT_EQ(list.ListIndex(), -1);
}

} // namespace
