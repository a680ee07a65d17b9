// Playing the instrument from the screen and the computer keyboard.
#include "EndToEndTest.h"
#include "midi/Key_Play_Module.h"
#include "performance/GrandPiano_Class.h"
#include "performance/VPianoWindow.h"
#include "platform/widgets/KeyState.h"
#include "shell/ModPop.h"
#include "shell/NotePlayerHooks.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using PerformanceRoad = EndToEndTest;
using Bytes = EndToEndTest::Bytes;

void mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The key position of "n" on a US layout.
constexpr int kNPosition = 45;

TEST_F(PerformanceRoad, KeyboardClickTypedNoteAndSpaceReachTheInstrumentInOrder)
{
    startEditor();
    ModPop::EditorsListMenu(ModPop::kPianoCommand);
    GrandPiano_Class& keys = VPiano().GrandP();

    // Key 12 at the opening shift of three octaves: note 48.
    mouse(keys, QEvent::MouseButtonPress, { 126 + 5, 80 }, Qt::LeftButton);
    mouse(keys, QEvent::MouseButtonRelease, { 126 + 5, 80 }, Qt::NoButton);

    // "n" at the start octave (note 69), let go before the scan's tick.
    const KeyState::Key n { Qt::Key_N, 0, kNPosition };
    KeyState::press(n);
    EXPECT_TRUE(NotePlayerHooks::playNoteOn("n"));
    KeyState::release(n);
    EXPECT_TRUE(waitFor([] { return !Key_Play_Module::NOTE_KEY[kNPosition]; }));

    const std::vector<Bytes> notes = receivedBeforeMarker();
    const std::vector<Bytes> expectedNotes
        = { { 0x90, 48, 100 }, { 0x80, 48, 0 }, { 0x90, 69, 100 }, { 0x80, 69, 100 } };
    EXPECT_EQ(notes, expectedNotes) << describe(notes);

    // Space: All Notes Off on every channel. The marker is one of them, so
    // the instrument's record is read whole.
    EXPECT_TRUE(NotePlayerHooks::playNoteOn(" "));
    std::vector<Bytes> silence;
    for (std::uint8_t channel = 0; channel < 16; ++channel)
        silence.push_back({ static_cast<std::uint8_t>(0xB0 + channel), 123, 0 });
    EXPECT_TRUE(waitFor([&] { return instrument().received().size() >= silence.size(); }));
    EXPECT_EQ(instrument().received(), silence) << describe(instrument().received());
}

} // namespace
