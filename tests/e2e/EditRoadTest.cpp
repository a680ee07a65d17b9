// One edit each way: a change made in the editor reaches the instrument as
// one NRPN; a knob turned on the instrument reaches the edit buffer and is
// not sent back.
#include "EndToEndTest.h"
#include "base/Pref_Module.h"
#include "controls/EditACon.h"
#include "controls/Group_Class.h"
#include "controls/ParameterControls.h"
#include "controls/ZubVirCont.h"
#include "editor/EditXWindow.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"
#include "model/UndoClass.h"
#include "sysex/ModuleNew.h"

#include <QTest>

namespace {

using EditRoad = EndToEndTest;
using NrpnPairs = std::vector<std::pair<std::int64_t, std::int64_t>>;

constexpr std::int64_t kStoreAndSend = 1;
// "OSC 1" of the mixer panel: a knob 0..127 carried by NRPN 2.
constexpr std::size_t kOscillator1Level = 7;
constexpr std::int64_t kMixerGroup = 4;
// The knob-mode preference: vertical drags count one value a pixel.
constexpr std::size_t kKnobModeEntry = 1;
constexpr std::int64_t kVerticalKnobs = 1;
constexpr std::int64_t kKnobCentre = 27;

// NRPN numbers as the parameter definitions list them, stated here so that
// a fault in the editor's tables shows.
struct ParameterRow {
    std::size_t byte;
    std::int64_t nrpn;
    std::int64_t value;
    const char* what;
};
const ParameterRow kParameters[] = {
    { 27, 62, 100, "program volume" },
    { 19, 45, 164, "low-pass cutoff at its top" },
    { 0, 0, 37, "oscillator 1 frequency, NRPN 0" },
    { 2, 6, 200, "oscillator 2 fine, above 127" },
    { 87, 167, 250, "tempo" },
    { 95, 170, 63, "sequence length" },
    { 91, 160, 1, "arpeggiator on: the sequencer is marked off without a message" },
    { 128, 256, 72, "note of step 1" },
    { 317, 445, 9, "slew of step 62" },
};

TEST_F(EditRoad, ParameterChangeReachesTheInstrumentAsOneNrpnOfItsNumber)
{
    startEditor();
    for (const ParameterRow& row : kParameters) {
        SCOPED_TRACE(row.what);
        const ParameterDescriptor& descriptor = *Vozavor_DI1_Module::ParV.at(row.byte);
        ModuleNew::SendParamChange(
            kStoreAndSend, static_cast<std::int64_t>(row.byte), descriptor.Param, descriptor.NRPN, row.value, true);

        EXPECT_TRUE(waitFor([&] { return instrument().editBuffer()[row.byte] == row.value; }));
        const std::vector<Bytes> sent = receivedBeforeMarker();
        EXPECT_EQ(sent.size(), 4u) << "four controllers and nothing else:" << describe(sent);
        EXPECT_EQ(nrpnsIn(sent), (NrpnPairs { { row.nrpn, row.value } }));
        EXPECT_EQ(editorEditBuffer()[row.byte], row.value);
    }
}

TEST_F(EditRoad, OneStepDragOfAVoicePageKnobReachesTheInstrumentAsOneNrpn)
{
    startEditor();
    // The controls show the instrument's program, as after the splash.
    loadInstrumentsEditBuffer();
    auto* page = dynamic_cast<EditACon*>(EditX().EdP());
    ASSERT_NE(page, nullptr);
    Group_Class* mixer = page->ParGroupA(kMixerGroup);
    ASSERT_NE(mixer, nullptr);

    Pref_Module::Pref_Control[kKnobModeEntry] = kVerticalKnobs;
    ZubVirCont& knob = *ParameterControls::controlAt(kOscillator1Level);
    const std::int64_t before = knob.xValue;
    ASSERT_EQ(before, editorEditBuffer()[kOscillator1Level]);
    // One value step, up unless the knob stands at its top.
    const std::int64_t step = before < knob.Max ? 1 : -1;
    const std::int64_t after = before + step;
    // Pressed on the knob, one pixel up (or down), released.
    const QPoint at(static_cast<int>(knob.Left + knob.Width / 2), static_cast<int>(knob.Top + knob.Height / 2));
    const QPoint to = at - QPoint(0, static_cast<int>(step));
    QTest::mousePress(mixer, Qt::LeftButton, {}, at);
    QTest::mouseMove(mixer, to);
    QTest::mouseRelease(mixer, Qt::LeftButton, {}, to);

    EXPECT_EQ(knob.xValue, after);
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer()[kOscillator1Level] == after; }));
    EXPECT_EQ(editorEditBuffer()[kOscillator1Level], after);
    const std::vector<Bytes> sent = receivedBeforeMarker();
    EXPECT_EQ(sent.size(), 4u) << "four controllers and nothing else:" << describe(sent);
    EXPECT_EQ(nrpnsIn(sent), (NrpnPairs { { 2, after } }));
}

class PanelEdit : public EndToEndTest, public ::testing::WithParamInterface<std::size_t> { };

TEST_P(PanelEdit, ReachesTheEditBufferAndIsNotSentBack)
{
    startEditor();
    instrument().setSplit(GetParam());
    struct Row {
        std::int64_t nrpn;
        std::size_t byte;
        std::int64_t value;
    };
    for (const Row& row : { Row { 62, 27, 99 }, Row { 45, 19, 150 }, Row { 6, 2, 201 }, Row { 261, 133, 64 } }) {
        SCOPED_TRACE("NRPN " + std::to_string(row.nrpn));
        ASSERT_NE(editorEditBuffer()[row.byte], row.value);
        instrument().turnKnob(row.nrpn, row.value);

        EXPECT_TRUE(waitFor([&] { return editorEditBuffer()[row.byte] == row.value; }));
        EXPECT_EQ(ParameterControls::controlAt(static_cast<std::int64_t>(row.byte))->xValue, row.value);
        EXPECT_EQ(instrument().editBuffer()[row.byte], row.value);
        if (!overJack())
            passTime(100);
        const std::vector<Bytes> sent = receivedBeforeMarker();
        EXPECT_TRUE(sent.empty()) << "echoed:" << describe(sent);
    }
}

INSTANTIATE_TEST_SUITE_P(Packets, PanelEdit, ::testing::Values(std::size_t { 0 }, std::size_t { 3 }),
    [](const ::testing::TestParamInfo<std::size_t>& info) {
        return info.param == 0 ? std::string("OnePacket") : std::string("FourPackets");
    });

TEST_F(EditRoad, PanelEditOfAParameterBelowIndex100LeavesAnUndoRecord)
{
    startEditor();

    // The controls show the instrument's program, as after the splash.
    loadInstrumentsEditBuffer();

    UndoClass& undo = DI1_Module::UNDO_PAR;
    const std::int64_t records = undo.Count;
    const std::int64_t old = editorEditBuffer()[27];
    const std::int64_t value = old == 99 ? 98 : 99;
    instrument().turnKnob(62, value);
    ASSERT_TRUE(waitFor([&] { return editorEditBuffer()[27] == value; }));
    ASSERT_EQ(undo.Count, records + 1);
    const UndoRecord& top = undo.Records.at(static_cast<std::size_t>(undo.Count));
    EXPECT_EQ(top.ActionType, UndoClass::kParameter);
    EXPECT_EQ(top.Action, 27);
    EXPECT_EQ(top.Value, old);

    instrument().turnKnob(256, 60); // step 1's note, index 128
    ASSERT_TRUE(waitFor([&] { return editorEditBuffer()[128] == 60; }));
    EXPECT_EQ(undo.Count, records + 1) << "sequencer steps get no undo record";
}

} // namespace
