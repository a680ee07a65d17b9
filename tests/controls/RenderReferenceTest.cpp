#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "InstrumentContents.h"
#include "editor/EditXWindow.h"
#include "model/Declaration_Module.h"
#include "model/DescriptorValues.h"
#include "model/ParameterTable.h"
#include "model/SequencerOnOff.h"

#include <functional>

// The editor's pictures must stay the same, pixel for pixel, whatever is
// done to draw them faster. Each case brings one program into the edit
// buffer of the main window that start-up built and the event loop shows,
// and compares what the window shows then with a render stored in
// tests/data/renders.

namespace {

TZ_program::Image eachByte(const std::function<std::int64_t(const ParameterDescriptor&)>& pick)
{
    TZ_program::Image image = Declaration_Module::EVL_EDIT.image();
    for (std::size_t k = 0; k < image.size(); ++k) {
        image[k] = static_cast<std::uint8_t>(pick(Vozavor_DI1_Module::descriptorAt(static_cast<std::int64_t>(k))));
    }
    return image;
}

struct ProgramCase {
    const char* name;
    std::function<TZ_program::Image()> image;
    bool sequencerRunning;
};

const ProgramCase kPrograms[] = {
    { "default-program", [] { return Declaration_Module::EVL_EDIT.image(); }, false },
    { "all-minimum", [] { return eachByte([](const ParameterDescriptor& d) { return d.Min; }); }, false },
    { "all-maximum", [] { return eachByte([](const ParameterDescriptor& d) { return d.Max; }); }, true },
    { "instrument-first-program",
        [] {
            const InstrumentContents::Bytes bytes = InstrumentContents::slotImage(0, 0);
            return TZ_program::Image(bytes.begin(), bytes.end());
        },
        false },
};

void PrintTo(const ProgramCase& program, std::ostream* out)
{
    *out << program.name;
}

class RenderReference : public MainWindowRender, public ::testing::WithParamInterface<ProgramCase> { };

} // namespace

TEST_P(RenderReference, TheMainWindowShowsTheProgramAsStored)
{
    const ProgramCase& program = GetParam();
    EditXWindow& window = startEditor();
    shown(window);

    // As a program arrives from the instrument while the sequencer runs or
    // stands (its state came earlier, as a received parameter of its own):
    // the image into the edit buffer, then the whole program shown. With the
    // sequencer running, a program whose arpeggiator is on shows both lit.
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    edit.SetData(program.image());
    edit.SetNameA(program.name);
    Vozavor_DI1_Module::Set_Sequencer_OnOff(program.sequencerRunning ? 1 : 0, false);
    edit.Display_Sound();

    EXPECT_TRUE(RenderComparison::matchesStored(shown(window), QString::fromLatin1(program.name)));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, RenderReference, ::testing::ValuesIn(kPrograms), [](const ::testing::TestParamInfo<ProgramCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '-') {
                c = '_';
            }
        }
        return name;
    });
