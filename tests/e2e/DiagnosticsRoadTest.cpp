// A step edited in the sequencer note list reaches the instrument.
#include "EndToEndTest.h"
#include "diagnostics/DebSeqWindow.h"
#include "editor/ModuleNewCommands.h"
#include "model/ParameterTable.h"

#include <QSlider>
#include <QTableWidget>
#include <QTest>

namespace {

using DiagnosticsRoad = EndToEndTest;
using Nrpn = std::pair<std::int64_t, std::int64_t>;

// Step 10's note: its byte and its parameter number.
constexpr std::size_t kStepTenNote = 137;

// Column 9 of row 1 selects step index 9, the step 10 whose note lives at kStepTenNote.
TEST_F(DiagnosticsRoad, ANoteSliderEditLeavesTheInstrumentsStepEqualToTheEditors)
{
    startEditor();
    loadInstrumentsEditBuffer();
    // Opens the sequencer note list window, which DebSeq() then returns.
    ModuleNew::SendCommandMessage(0, ModuleNew::kSequencerNoteList, 0, 0);
    DebSeqWindow& window = DebSeq();
    QTableWidget& list = window.seqL();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1, 9)).center());
    ASSERT_EQ(window.Cur_Step, 9);
    const Bytes before = editorEditBuffer();
    ASSERT_TRUE(receivedBeforeMarker().empty()) << "loading a step sends nothing";

    // Toggles between 55 and 56 so the value always changes: a note at 55 becomes 56, and any
    // other becomes 55.
    window.NoteVal().setValue(window.NoteVal().value() == 55 ? 56 : 55);

    const Bytes editor = editorEditBuffer();
    ASSERT_NE(editor.at(kStepTenNote), before.at(kStepTenNote));
    const std::vector<Bytes> received = receivedBeforeMarker();
    // The expected NRPN number comes from the editor's parameter table for byte 137.
    const std::int64_t nrpn = Vozavor_DI1_Module::ParV[kStepTenNote]->NRPN;
    EXPECT_EQ(nrpnsIn(received), (std::vector<Nrpn> { { nrpn, editor.at(kStepTenNote) } })) << describe(received);
    // An NRPN is four controller messages (99, 98, 6 and 38), so four means nothing else was sent.
    EXPECT_EQ(received.size(), 4u) << "nothing but the one NRPN's controllers";
    EXPECT_EQ(instrument().editBuffer().at(kStepTenNote), editor.at(kStepTenNote));
    window.close();
}

} // namespace
