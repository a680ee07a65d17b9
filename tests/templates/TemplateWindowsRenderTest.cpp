/*
 * Opens each template window from the editor's menu with an earlier run's store of eight
 * templates, and compares the picture with a stored render. The test is parameterised over the
 * three families. Each case names the menu command, the family, its store file and the render to
 * compare with, and the command also names the test.
 */
#include "InstrumentContents.h"
#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"
#include "sysex/formats/TemplateFileLayout.h"
#include "templates/TemplateGridCont.h"
#include "templates/TemplateListModel.h"
#include "templates/TemplateWindow.h"
#include "templates/TemplateWindows.h"

#include <QByteArray>
#include <QTest>
#include <ostream>

namespace {

using Family = TemplateFileLayout::Family;

// Byte offsets in a program image that the captions read. Each template below gets its own values
// at these offsets.
constexpr std::size_t kRouting = 85;
constexpr std::size_t kMix = 86;
constexpr std::size_t kTempo = 87;
constexpr std::size_t kArpMode = 89;
constexpr std::size_t kArpSwitch = 91;
constexpr std::size_t kClock = 92;

struct WindowCase {
    const char* command;
    Family family;
    const char* store;
    const char* render;
};

constexpr WindowCase kWindows[] = {
    { "FileFilterTemplates", Family::Filter, TemplateFileLayout::kFilterStore, "filter-templates" },
    { "FileArpTemplates", Family::Arpeggiator, TemplateFileLayout::kArpStore, "arp-templates" },
    { "FileSequencerTemplates", Family::Sequencer, TemplateFileLayout::kSequencerStore, "sequencer-templates" },
};

// A store of eight templates kept by an earlier run, each a program of the
// instrument's first bank whose filter routing and mix, and arpeggiator
// tempo, mode, clock and switch, differ from template to template.
QByteArray storeOfEight(Family family)
{
    const TemplateFileLayout::Markers markers = TemplateFileLayout::markersOf(family);
    QByteArray store(markers.start.data(), static_cast<qsizetype>(markers.start.size()));
    for (int k = 0; k < 8; ++k) {
        // Slots 0, 7, … 49 of bank 0 are used. Routing is k % 4, mix is 20 + 13k (20 to 111),
        // tempo is 90 + 5k (90 to 125), mode is k % 5, the switch is off for k = 1, 4 and 7, and
        // clock is k % 10.
        InstrumentContents::Bytes image = InstrumentContents::slotImage(0, k * 7);
        image[kRouting] = static_cast<std::uint8_t>(k % 4);
        image[kMix] = static_cast<std::uint8_t>(20 + 13 * k);
        image[kTempo] = static_cast<std::uint8_t>(90 + 5 * k);
        image[kArpMode] = static_cast<std::uint8_t>(k % 5);
        image[kArpSwitch] = k % 3 == 1 ? 0 : 1;
        image[kClock] = static_cast<std::uint8_t>(k % 10);
        store.append(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    }
    store.append(markers.end.data(), static_cast<qsizetype>(markers.end.size()));
    return store;
}

// Names a case by its command in gtest output.
void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.command;
}

class TemplateWindowRender : public MainWindowRender, public ::testing::WithParamInterface<WindowCase> { };

TEST_P(TemplateWindowRender, TheWindowWithItsStoredTemplatesLooksAsStored)
{
    const WindowCase& c = GetParam();
    folder.put(QString::fromLatin1(c.store), storeOfEight(c.family));
    EditXWindow& window = startEditorAndWaitForTheMenus();
    choose(window, QString::fromLatin1(c.command));
    // The other shown window must be the one TemplateWindows keeps for this family.
    QWidget* shownTemplates = theOtherShownWindow();
    ASSERT_EQ(shownTemplates, &TemplateWindows::window(c.family));
    // The second template chosen with a click.
    TemplateGridCont& list = *TemplateWindows::window(c.family).Grid();
    // A click one row height plus 20 px down the list selects the second row before the picture is
    // taken.
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(60, TemplateListModel::kRowHeight + 20));
    EXPECT_TRUE(RenderComparison::matchesStored(shown(*shownTemplates), QString::fromLatin1(c.render)));
}

INSTANTIATE_TEST_SUITE_P(Families, TemplateWindowRender, ::testing::ValuesIn(kWindows),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.command); });

} // namespace
