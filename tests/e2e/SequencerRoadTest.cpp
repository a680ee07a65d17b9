// Step data each way: a length change made in the editor reaches the
// instrument and the edit buffer is read back after it; a slew switched on
// the instrument reaches the edit buffer and the sequencer page, and is not
// sent back.
#include "EndToEndTest.h"
#include "RecordingSequencerPage.h"
#include "editor/EditXWindow.h"
#include "model/Declaration_Module.h"
#include "model/TZ_program.h"

#include <QObject>

namespace {

using SequencerRoad = EndToEndTest;
using NrpnPairs = std::vector<std::pair<std::int64_t, std::int64_t>>;

constexpr std::size_t kLengthByte = 95;
constexpr std::int64_t kLengthNrpn = 170;

std::size_t editBufferRequests(const std::vector<EndToEndTest::Bytes>& messages)
{
    const EndToEndTest::Bytes request = { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x06, 0xF7 };
    std::size_t count = 0;
    for (const auto& m : messages)
        count += m == request ? 1 : 0;
    return count;
}

TEST_F(SequencerRoad, ALengthChangeReachesTheInstrumentAndTheEditBufferIsReadBack)
{
    startEditor();
    loadInstrumentsEditBuffer();
    ASSERT_NE(instrument().editBuffer()[kLengthByte], 23);

    Declaration_Module::EVL_EDIT.Change_and_Send_Seq_Length(23);
    const std::vector<Bytes> atOnce = receivedBeforeMarker();
    EXPECT_EQ(nrpnsIn(atOnce), (NrpnPairs { { kLengthNrpn, 23 } })) << describe(atOnce);
    EXPECT_EQ(editBufferRequests(atOnce), 0u) << "the request waits";

    if (!overJack()) {
        // A second change 40 ms later moves the request to 100 ms after it.
        passTime(40);
        Declaration_Module::EVL_EDIT.Change_and_Send_Seq_Length(23);
        passTime(99);
        EXPECT_EQ(editBufferRequests(instrument().received()), 0u);
        passTime(1);
    }
    ASSERT_TRUE(waitFor([&] { return editBufferRequests(instrument().received()) > 0; }));
    // The dump that answers is taken as the edit buffer.
    ASSERT_TRUE(waitFor([&] { return editorEditBuffer() == instrument().editBuffer(); }));
    EXPECT_EQ(editorEditBuffer()[kLengthByte], 23);
    EXPECT_EQ(instrument().editBuffer()[kLengthByte], 23);
    if (!overJack()) {
        passTime(1000);
        // One for the burst; showing its answer moves the sequencer page's
        // length scroller, whose handler asks once more, and then no more.
        EXPECT_EQ(editBufferRequests(receivedBeforeMarker()), 2u);
    }
}

TEST_F(SequencerRoad, ASlewTurnedOnAtTheInstrumentReachesThePageAndIsNotSentBack)
{
    startEditor();
    loadInstrumentsEditBuffer();
    QObject owner;
    RecordingSequencerPage page;
    EditX().panelsSurface().attachSequencerPage(&owner, &page);
    const std::size_t step = 18;
    const std::uint8_t before = editorEditBuffer()[256 + step];
    const std::uint8_t after = before == 1 ? 0 : 1;

    instrument().turnKnob(384 + static_cast<std::int64_t>(step), after);
    ASSERT_TRUE(waitFor([&] { return editorEditBuffer()[256 + step] == after; }));
    EXPECT_EQ(page.linesStartingWith("slews Set_SlewValue"),
        std::vector<std::string> { "slews Set_SlewValue 18 " + std::to_string(after) + " 0 1" });
    const std::vector<Bytes> echoed = receivedBeforeMarker();
    EXPECT_TRUE(echoed.empty()) << describe(echoed);
    EditX().panelsSurface().attachSequencerPage(nullptr, nullptr);
}

} // namespace
