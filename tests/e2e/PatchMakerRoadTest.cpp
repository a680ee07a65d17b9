// Assembling a program in the patch maker and hearing it on the instrument.
#include "EndToEndTest.h"
#include "editor/EditXWindow.h"
#include "generators/windows/PM_lock_Class.h"
#include "generators/windows/PatchMakerSelector.h"
#include "generators/windows/PatchMakerWindow.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"

namespace {

using PatchMakerRoad = EndToEndTest;
using Bytes = EndToEndTest::Bytes;

// Index of the arpeggiator in the program image, also used as its index into ParV.
constexpr std::size_t kArpeggiatorByte = 91;

TEST_F(PatchMakerRoad, AVoiceReachesTheInstrumentAsTheEditBufferWithTheLockedArpeggiatorKept)
{
    startEditor();
    ASSERT_EQ(EditX().menuHandlers().invoke(u"SoundGeneratorsPatchMaker"), std::optional<bool>(true));
    ASSERT_TRUE(PatchMakerWindow::exists());
    PatchMakerWindow& window = PatchMaker();
    // With the arpeggiator lock on, loading a program should keep the editor's current arpeggiator
    // value, captured next as `kept`.
    window.ARPX_L().setON(true);
    const auto kept = static_cast<std::uint8_t>(Vozavor_DI1_Module::ParV[kArpeggiatorByte]->xValue);
    TZ_program& source = *Declaration_Module::QVM_PROG[2][7];
    // Sets the source's arpeggiator byte to anything but `kept` (1 when kept is 0, else 0), so
    // only the lock can bring it back.
    source.image()[kArpeggiatorByte] = kept == 0 ? 1 : 0;

    window.GroupPrgA(0)->SelectItem(2, 7);
    // Right after the selection, the editor's buffer still carries the source's arpeggiator value;
    // the locked value is restored later.
    EXPECT_NE(editorEditBuffer()[kArpeggiatorByte], kept);
    // In the in-memory world, 150 ms of simulated time is not enough for the instrument to get the
    // new buffer. Over a real cable the timing is not controlled, so this check is skipped.
    if (!overJack()) {
        passTime(150);
        EXPECT_NE(instrument().editBuffer(), editorEditBuffer());
    }
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer() == editorEditBuffer(); }));
    EXPECT_EQ(instrument().editBuffer(), editorEditBuffer());
    EXPECT_EQ(editorEditBuffer()[kArpeggiatorByte], kept);
    // The expected buffer is the source image with bytes 106 to 126 taken from the editor, so they
    // are not compared, and the arpeggiator byte is the kept value.
    Bytes expected = *source.Data;
    for (std::size_t k = 106; k <= 126; ++k)
        expected[k] = editorEditBuffer()[k];
    expected[kArpeggiatorByte] = kept;
    EXPECT_EQ(editorEditBuffer(), expected);
    // Closes the patch maker so later tests start without it.
    PatchMakerWindow::discard();
}

} // namespace
