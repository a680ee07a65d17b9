/*
 * Tests what a template window shows and how it behaves. The cell captions come from each
 * template's bytes and from the category names at the moment they are asked for. The fixed design
 * gives way to list heights of whole rows once the height changes. The Auto Send label is painted
 * white beside its check box, and closing only hides the window. Templates go straight into the
 * collections through Seq_Module. TemplateWindows keeps one window per family, so each call
 * returns the same window with the state a test gave it.
 */
#include "TemplateWindowFixture.h"

#include "model/CategoryNames.h"
#include "shell/NotePlayerHooks.h"
#include "sysex/Seq_Module.h"
#include "templates/TemplateGridCont.h"
#include "templates/TemplateWindows.h"
#include "widgets/Back_Module.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using Family = TemplateFamilyTable::Family;
constexpr Family kFamilies[] = { Family::Filter, Family::Arpeggiator, Family::Sequencer };

// The widget is rendered into a transparent ARGB image, so pixels it does not paint stay clear.
QImage grab(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

} // namespace

TEST_F(TemplateWindowTest, CellTextsComeFromTheTemplatesCurrentBytesAndCategoryNames)
{
    struct Case {
        Family family;
        std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
        int column;
        const char* text;
    };
    // Byte 85 picks the routing name and byte 86 the mix. Both mix cases fit S = 127 minus the
    // byte: 100 gives 27 and 200 gives -73. Routing 9 and clock 10 leave the text after their
    // label empty. Byte 91 at 0 prefixes an asterisk. Sequencer templates show nothing in columns
    // 3 and 4.
    const Case cases[] = {
        { Family::Filter, { { 85, 3 }, { 86, 100 } }, 3, "Route: Osc Split" },
        { Family::Filter, { { 85, 3 }, { 86, 100 } }, 4, "Mix: S: 27 P: 100" },
        { Family::Filter, { { 85, 2 }, { 86, 0 } }, 3, "Route:  F1 + F2" },
        { Family::Filter, { { 85, 9 } }, 3, "Route: " },
        { Family::Filter, { { 86, 200 } }, 4, "Mix: S: -73 P: 200" },
        { Family::Arpeggiator, { { 87, 95 }, { 92, 3 }, { 89, 4 }, { 91, 1 } }, 3, "95 BPM  : 1/8 Full" },
        { Family::Arpeggiator, { { 87, 95 }, { 92, 3 }, { 89, 4 }, { 91, 1 } }, 4, "Mode: Assign" },
        { Family::Arpeggiator, { { 87, 95 }, { 92, 3 }, { 89, 4 }, { 91, 0 } }, 3, "*95 BPM  : 1/8 Full" },
        { Family::Arpeggiator, { { 89, 4 }, { 91, 0 } }, 4, "*Mode: Assign" },
        { Family::Arpeggiator, { { 87, 120 }, { 92, 10 }, { 91, 1 } }, 3, "120 BPM  : " },
        { Family::Sequencer, {}, 3, "" },
        { Family::Sequencer, {}, 4, "" },
    };
    for (const Case& c : cases) {
        // Clearing the collection first makes the one added template row 0, which is the row asked
        // for.
        Seq_Module::clearTemplates(c.family);
        Image image = templateImage(4, "Unused");
        for (const auto& [at, value] : c.bytes)
            image[at] = value;
        Seq_Module::addTemplate(c.family, image);
        EXPECT_EQ(window(c.family).GetCaption(0, c.column).toStdString(), c.text);
    }

    for (Family family : kFamilies) {
        SCOPED_TRACE(static_cast<int>(family));
        TemplateWindow& w = window(family);
        Seq_Module::clearTemplates(family);
        Image first = templateImage(1, "First Template");
        first[106] = 40; // past the categories: shown and kept as category 0
        Seq_Module::addTemplate(family, first);
        Seq_Module::addTemplate(family, templateImage(2, "Second"));
        EXPECT_EQ(w.GetCaption(0, 0), "1");
        EXPECT_EQ(w.GetCaption(1, 0), "2");
        // The name column is padded to 20 characters: 14 of name plus 6 spaces.
        EXPECT_EQ(w.GetCaption(0, 1), "First Template      ");
        EXPECT_EQ(w.GetCaption(0, 2).toStdString(), CategoryNames::Labels[0]);
        EXPECT_EQ(Seq_Module::templateAt(family, 0)->Data->at(106), 0);
        // The category caption is looked up on each call, so a renamed label shows at once. The
        // defaults are put back so later cases and tests see them.
        CategoryNames::Labels[0] = "Renamed";
        EXPECT_EQ(w.GetCaption(0, 2), "Renamed");
        CategoryNames::Labels = CategoryNames::defaultLabels();
        // Past the columns and past the collection: nothing.
        EXPECT_EQ(w.GetCaption(0, 5), "");
        EXPECT_EQ(w.GetCaption(2, 0), "");
        EXPECT_EQ(w.GetCaption(-1, 1), "");
    }
}

TEST_F(TemplateWindowTest, TheDesignHoldsUntilTheFirstHeightChangeThenTheListShowsWholeRows)
{
    Seq_Module::addTemplate(Family::Filter, templateImage(1, "One"));
    TemplateWindow& w = window(Family::Filter);
    w.show();
    TemplateGridCont& list = *w.Grid();
    EXPECT_EQ(w.size(), QSize(414, 314));
    EXPECT_EQ(w.minimumSize(), QSize(414, 100));
    EXPECT_EQ(list.geometry(), QRect(6, 32, 321, 244));
    EXPECT_EQ(w.ButSend()->geometry(), QRect(339, 258, 63, 18));
    EXPECT_EQ(w.ButLoad()->geometry(), QRect(6, 2, 78, 18));
    EXPECT_EQ(w.ButAdd()->geometry(), QRect(86, 2, 78, 18));
    EXPECT_EQ(w.ButEdit()->geometry(), QRect(166, 2, 78, 18));
    EXPECT_EQ(w.ButSave()->geometry(), QRect(246, 2, 78, 18));
    EXPECT_EQ(w.CheckAuto()->geometry(), QRect(329, 4, 15, 15));
    EXPECT_EQ(w.ButLoad()->toolTip(), "Load to Templates");
    EXPECT_EQ(w.ButAdd()->toolTip(), "Add current Filter Settings");
    EXPECT_EQ(w.ButSave()->toolTip(), "Save Templates");
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(w.windowTitle(), "Filter Templates");

    // A width alone moves nothing.
    w.resize(600, 314);
    QApplication::processEvents();
    EXPECT_EQ(list.geometry(), QRect(6, 32, 321, 244));

    struct Case {
        int height;
        int list;
        int sendTop;
    };
    // The list shows whole rows of 46 px. Its height is height − 32 rounded down to a multiple of
    // 46, and Send's bottom lines up with the list's bottom, 14 px below the list's height. For
    // example, 124 gives 92 (two rows, Send at 106), while 123 gives 91, which rounds down to 46.
    for (const Case& c : { Case { 200, 138, 152 }, Case { 500, 460, 474 }, Case { 100, 46, 60 }, Case { 123, 46, 60 },
             Case { 124, 92, 106 }, Case { 314, 276, 290 } }) {
        w.resize(600, c.height);
        QApplication::processEvents();
        EXPECT_EQ(list.geometry(), QRect(6, 32, 321, c.list)) << c.height;
        EXPECT_EQ(w.ButSend()->geometry(), QRect(339, c.sendTop, 63, 18)) << c.height;
        EXPECT_TRUE(list.isVisible());
    }

    // An empty collection keeps its list hidden through any resize.
    TemplateWindow& empty = window(Family::Sequencer);
    empty.show();
    // Unlike the filter window, the sequencer window is not a tool window.
    EXPECT_FALSE(empty.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(empty.windowTitle(), "Step Sequencer Templates");
    EXPECT_EQ(empty.ButAdd()->toolTip(), "Add current Sequence");
    EXPECT_EQ(empty.CheckAuto()->geometry(), QRect(333, 4, 15, 15));
    for (int height : { 200, 500, 100 }) {
        empty.resize(414, height);
        QApplication::processEvents();
        EXPECT_FALSE(empty.Grid()->isVisible()) << height;
    }
    // The check box's x differs by family: 329 for filter, 331 for arpeggiator, 333 for sequencer.
    EXPECT_EQ(window(Family::Arpeggiator).CheckAuto()->x(), 331);
    EXPECT_EQ(window(Family::Arpeggiator).ButAdd()->toolTip(), "Add current Arp");
}

TEST_F(TemplateWindowTest, TheLabelIsPaintedWhiteAndAClickOnItLeavesTheCheckBox)
{
    Back_Module::SetEditBack();
    for (Family family : kFamilies) {
        TemplateWindow& w = window(family);
        w.show();
        const QImage shot = grab(w);
        // "Auto Send" starts 20 px right of the box, on the baseline 12 below
        // its top: white pixels there, none left of it.
        const int left = w.CheckAuto()->x() + 20;
        int white = 0;
        int leftOfIt = 0;
        // The scan covers rows 4 to 19, from 4 px before the label to 50 px into it. Each whitish
        // pixel adds one to the counter for its side.
        for (int y = 4; y <= 19; ++y) {
            for (int x = left - 4; x < left + 50; ++x) {
                const QRgb p = shot.pixel(x, y);
                const bool whitish = qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
                (x < left ? leftOfIt : white) += whitish;
            }
        }
        EXPECT_GT(white, 20);
        EXPECT_EQ(leftOfIt, 0);

        // A press 10 px into the label, not on the box, must leave both the box and AutoSend off.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(left + 10, 10), w.mapToGlobal(QPointF(left + 10, 10)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
        EXPECT_FALSE(w.CheckAuto()->isChecked());
        EXPECT_FALSE(w.AutoSend);
    }
}

TEST_F(TemplateWindowTest, ClosingOnlyHidesTheWindowWhichKeepsItsStateAndTypedKeysPlayNotes)
{
    std::vector<std::string> played;
    // The hook records each key it is given and reports it as handled.
    NotePlayerHooks::playNoteOn = [&](const std::string& key) {
        played.push_back(key);
        return true;
    };
    for (int k = 0; k < 3; ++k)
        Seq_Module::addTemplate(Family::Arpeggiator, templateImage(static_cast<unsigned>(k + 1), "Arp"));
    TemplateWindow& w = TemplateWindows::show(Family::Arpeggiator);
    w.Grid()->ListIndex(2);
    // close returns false. The window is hidden, not destroyed, and show brings back the same
    // object with its selection still at row 2.
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(&TemplateWindows::show(Family::Arpeggiator), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Grid()->model().Row, 2);

    QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // A typed letter sent to the window goes to the note hook and is left unaccepted.
    QApplication::sendEvent(&w, &typed);
    EXPECT_EQ(played, std::vector<std::string> { "a" });
    EXPECT_FALSE(typed.isAccepted());

    // An arrow key with the list focused moves its selection instead.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(w.Grid(), &up);
    EXPECT_EQ(w.Grid()->model().Row, 1);
    EXPECT_EQ(played.size(), 1u);
    // The hook captures the local played by reference, so it is cleared before that vector goes
    // out of scope.
    NotePlayerHooks::playNoteOn = nullptr;
}
