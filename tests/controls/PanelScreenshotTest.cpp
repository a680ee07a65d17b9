#include "PanelTestFixture.h"

#include "controls/Group_Class.h"
#include "controls/OLEDClass.h"
#include "controls/TopFrame.h"
#include "controls/Wood_Class.h"
#include "controls/ZoneKeyClass_V.h"
#include "midi/windows/MIDIIndicator.h"
#include "model/Declaration_Module.h"
#include "model/On_line_module.h"
#include "model/ParameterGroups.h"
#include "model/SequencerOnOff.h"

#include <QApplication>
#include <QPainter>

namespace {

using PanelScreenshots = PanelTest;

constexpr QRgb kWindowColour = 0x202124;

int pixelsNear(const QImage& image, const QRect& area, QRgb colour, int tolerance = 30)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += std::abs(qRed(p) - qRed(colour)) <= tolerance && std::abs(qGreen(p) - qGreen(colour)) <= tolerance
                && std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
        }
    }
    return count;
}

double meanGreen(const QImage& image, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += qGreen(image.pixel(x, y)) - (qRed(image.pixel(x, y)) + qBlue(image.pixel(x, y))) / 2.0;
        }
    }
    return sum / (area.width() * area.height());
}

// A spread of values, so that knobs, lamps, switches and strips of every
// kind show something.
void showAProgram()
{
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    edit.SetNameA("Warm Pad");
    const std::pair<std::int64_t, std::int64_t> values[] = { { 0, 24 }, { 1, 31 }, { 2, 160 }, { 3, 60 }, { 5, 200 },
        { 7, 110 }, { 8, 64 }, { 9, 30 }, { 11, 1 }, { 16, 1 }, { 19, 120 }, { 20, 80 }, { 23, 20 }, { 21, 1 },
        { 25, 2 }, { 27, 100 }, { 44, 1 }, { 54, 1 }, { 56, 7 }, { 62, 3 }, { 67, 1 }, { 82, 1 }, { 86, 3 },
        { 87, 120 }, { 89, 2 }, { 90, 1 }, { 91, 1 }, { 92, 7 }, { 15, 2 }, { 45, 2 } };
    for (const auto& [byte, value] : values) {
        edit.image()[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(value);
    }
    edit.Display_Sound();
}

} // namespace

// How the editor looks as a whole is in the main window's stored renders;
// here what they leave unsaid: where the window colour may show, the play
// lamp lit and unlit, and the display's colours.
TEST_F(PanelScreenshots, TheWholeEditorSurfaceReadsAsOnePanel)
{
    // The main window's layout at 1154 x 746: the top frame centred, the side
    // panels at the edges, the voice page under the frame in arrangement 0.
    host->resize(1154, 746);
    host->setAutoFillBackground(true);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kWindowColour));
    host->setPalette(palette);

    TopFrame& frame = openTopFrame();
    const QRect frameBounds = TopFrame::boundsInWindow(20, 1114, 1154);
    frame.setBounds(frameBounds.x(), frameBounds.y(), frameBounds.width(), frameBounds.height());
    Wood_Class left(host.get());
    Wood_Class right(host.get());
    right.OpenMe = [&right] { right.woodType = Wood_Class::kRightPanel; };
    left.open();
    right.open();
    left.ScaleMe();
    right.ScaleMe();
    left.show();
    right.show();

    QWidget voicePage(host.get());
    voicePage.setGeometry(20, TopFrame::kHeight, 1114, 746 - TopFrame::kHeight);
    std::vector<std::unique_ptr<Group_Class>> voice;
    for (const std::int64_t group : EditorSurfaceLink::kVoicePanels) {
        auto panel = std::make_unique<Group_Class>(group, &voicePage);
        panel->open();
        panel->setPosition(Vozavor_DI1_Module::GrpLEFT.at(group), Vozavor_DI1_Module::GrpTOP.at(group));
        panel->ShowMe();
        surface.attachPanel(group, panel.get());
        voice.push_back(std::move(panel));
    }
    voicePage.show();
    On_line_module::ON_LINE = true;
    showAProgram();
    frame.M_INDI()->Trigger_IN();
    QApplication::processEvents();

    const QImage editor = host->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(editor.size(), QSize(1154, 746));
    // The window colour shows only where nothing stands: down to the last
    // row of groups the frame, the side panels and the groups cover it.
    EXPECT_LT(pixelsNear(editor, QRect(0, 0, 1154, 712), kWindowColour, 0), 1154 * 4);

    // The voice page scrolled out of the way shows the frame and cheeks over
    // the window colour, and the play lamp both ways.
    const QImage stopped = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Vozavor_DI1_Module::Set_Sequencer_OnOff(1, false);
    QApplication::processEvents();
    const QImage running = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(stopped.size(), QSize(1110, 112));
    // The lamp stands at (30, 30) of group 18, which is at (740, 14).
    const QRect lamp(740 + 30 + 8, 14 + 30 + 8, 40, 24);
    EXPECT_GT(meanGreen(running, lamp) - meanGreen(stopped, lamp), 20.0);

    // The display's texts in their colours: the location and name lines,
    // and the category on its bar.
    const QRect display = frame.OLED()->geometry();
    EXPECT_GT(pixelsNear(stopped, QRect(display.x() + 8, display.y() + 4, 200, 16), OLEDClass::kTextColour), 20);
    EXPECT_GT(pixelsNear(stopped, QRect(display.x() + 8, display.y() + 22, 200, 16), OLEDClass::kTextColour), 20);
    EXPECT_GT(pixelsNear(stopped, QRect(display.x() + 70, display.y() + 43, 120, 12), 0x000000, 40), 10);
    EXPECT_GT(pixelsNear(stopped, QRect(display.x() + 10, display.y() + 42, 220, 14), OLEDClass::kBarColour, 2), 500);
}

TEST_F(PanelScreenshots, AVoicePanelASidePanelAndTheKeyZoneStrip)
{
    host->show();
    Group_Class& lowPass = openPanel(11);
    lowPass.ShowMe();
    Declaration_Module::EVL_EDIT.SetParamChange(19, 120);
    Declaration_Module::EVL_EDIT.SetParamChange(21, 1);
    Declaration_Module::EVL_EDIT.SetParamChange(22, 1);
    QApplication::processEvents();
    const QImage panel = lowPass.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(panel.size(), QSize(432, 100));

    Wood_Class side(host.get());
    side.open();
    side.setGeometry(0, 0, 20, 700);
    side.show();
    const QImage cheek = side.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(cheek.size(), QSize(20, 700));

    QImage zone(290, 40, QImage::Format_RGB32);
    zone.fill(QColor::fromRgb(kWindowColour));
    {
        QPainter g(&zone);
        ZoneKeyClass_V strip;
        strip.Constructor(10, 11, 0, 0, true);
        strip.Set_KeyZone(36, 64, g, 1.0F);
        EXPECT_EQ(strip.ImageX.size(), QSize(269, 18));
    }
    // No panel shows the strip, so no stored render does: it is drawn over
    // the ground, and its lit and unlit naturals differ.
    QImage ground(269, 18, QImage::Format_RGB32);
    ground.fill(QColor::fromRgb(kWindowColour));
    EXPECT_NE(zone.copy(10, 11, 269, 18), ground);
    EXPECT_NE(zone.pixel(10 + 80, 11 + 15), zone.pixel(10 + 20, 11 + 15));
}
