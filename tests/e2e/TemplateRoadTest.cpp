// A template sent from its window reaches the instrument: the sequencer's
// as one edit-buffer dump, the filter's as parameter changes.
#include "EndToEndTest.h"
#include "editor/EditXWindow.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"
#include "shell/MenuHandlers.h"
#include "sysex/Seq_Module.h"
#include "templates/TemplateGridCont.h"
#include "templates/TemplateWindow.h"
#include "templates/TemplateWindows.h"

namespace {

using TemplateRoad = EndToEndTest;
using Family = TemplateFamilyTable::Family;

// Opens the window by invoking the menu item by name, records a failure if no window of that
// family exists, and returns that family's window.
TemplateWindow& openFromTheMenu(const char* item, Family family)
{
    EditX().menuHandlers().invoke(QString::fromLatin1(item));
    EXPECT_TRUE(TemplateWindows::exists(family));
    return TemplateWindows::window(family);
}

// The edit buffer with each byte at `at` one step away, within its range:
// values the instrument takes as they are.
TZ_program::Image steppedAt(const std::vector<std::size_t>& at)
{
    // Starts from a copy of the editor's edit buffer and uses each byte's Min and Max from the
    // descriptor at the same index.
    TZ_program::Image image = *Declaration_Module::EVL_EDIT.Data;
    for (std::size_t k : at) {
        const ParameterDescriptor& d = *Vozavor_DI1_Module::ParV.at(k);
        // A byte below Max goes up by one and a byte at Max wraps to Min. For example, with Min 0
        // and Max 3, a 1 becomes 2 and a 3 becomes 0. A duplicate index is stepped twice.
        image[k] = static_cast<std::uint8_t>(image[k] < d.Max ? image[k] + 1 : d.Min);
    }
    return image;
}

// These fourteen offsets are the filter bytes that are stepped and then looked for on the
// instrument.
const std::vector<std::size_t> kFilterBytes = { 23, 24, 25, 26, 30, 19, 20, 29, 22, 21, 35, 37, 39, 41 };

std::vector<std::size_t> stepBytes()
{
    std::vector<std::size_t> bytes;
    // This covers the 192 bytes from 128 through 319.
    for (std::size_t k = 128; k < 320; ++k)
        bytes.push_back(k);
    return bytes;
}

TEST_F(TemplateRoad, ASentSequencerTemplateLeavesTheInstrumentsEditBufferEqualToTheEditors)
{
    startEditor();
    loadInstrumentsEditBuffer();
    // While the splash shows the item does nothing.
    EditX().ON_Intro = true;
    // While the splash shows, invoking the item still reports true, but no window opens.
    EXPECT_EQ(EditX().menuHandlers().invoke(QStringLiteral("FileSequencerTemplates")), true);
    EXPECT_FALSE(TemplateWindows::exists(Family::Sequencer));
    EditX().ON_Intro = false;
    TemplateWindow& w = openFromTheMenu("FileSequencerTemplates", Family::Sequencer);
    const TZ_program::Image steps = steppedAt(stepBytes());
    // The stepped image becomes the first sequencer template, and ListIndex(0) below selects it
    // for Send.
    Seq_Module::SeqTemp_Add(steps);
    w.Grid()->setVisible();
    w.Grid()->ListIndex(0);
    w.Send();

    const Bytes& edit = *Declaration_Module::EVL_EDIT.Data;
    // The editor's buffer is checked without waiting: it holds the template's bytes as soon as
    // Send returns.
    for (std::size_t k : stepBytes())
        ASSERT_EQ(edit[k], steps[k]) << k;
    // The instrument must match the whole editor buffer, because the sequencer template goes out
    // as one edit-buffer dump.
    EXPECT_TRUE(waitFor([this] { return instrument().editBuffer() == editorEditBuffer(); }));
    TemplateWindows::discardAll();
}

TEST_F(TemplateRoad, ASentFilterTemplateLeavesTheInstrumentsFilterBytesEqualToTheTemplates)
{
    startEditor();
    loadInstrumentsEditBuffer();
    TemplateWindow& w = openFromTheMenu("FileFilterTemplates", Family::Filter);
    const TZ_program::Image filter = steppedAt(kFilterBytes);
    Seq_Module::FltTemp_Add(filter);
    w.Grid()->setVisible();
    w.Grid()->ListIndex(0);
    w.Send();

    // Only the filter offsets are compared, since this template reaches the instrument as separate
    // parameter changes.
    EXPECT_TRUE(waitFor([&] {
        const Bytes held = instrument().editBuffer();
        for (std::size_t k : kFilterBytes) {
            if (held[k] != filter[k])
                return false;
        }
        return true;
    }));
    TemplateWindows::discardAll();
}

} // namespace
