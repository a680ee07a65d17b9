// The global settings over the cable: the page brings the instrument's
// globals, the channel picked on it moves the instrument and the editor
// together, and a global turned on the instrument shows without an echo.
#include "EndToEndTest.h"
#include "editor/EditXWindow.h"
#include "globals/Glob_Con.h"
#include "globals/Global_Module.h"
#include "midi/EditorChannel.h"
#include "shell/ModPop.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

namespace {

using GlobalRoad = EndToEndTest;
using NrpnPairs = std::vector<std::pair<std::int64_t, std::int64_t>>;

constexpr std::size_t kChannelEntry = 2;
constexpr std::size_t kFineEntry = 1;
constexpr std::size_t kTuningEntry = 12;

TEST_F(GlobalRoad, PageFollowsTheInstrumentAndItsChannelPickMovesBothSides)
{
    startEditor();
    instrument().setGlobal(kChannelEntry, 3);
    instrument().setGlobal(kFineEntry, 50);

    ModPop::EditorsListMenu("Global");
    auto* page = dynamic_cast<Glob_Con*>(EditX().GlbC());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    ASSERT_TRUE(waitFor([] { return Global_Module::MAIN_PAR[kChannelEntry] == 3; }));
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 2);
    EXPECT_EQ(Global_Module::control(2)->xCaption, "Channel 3");
    EXPECT_EQ(Global_Module::control(1)->xValue, 50);
    instrument().clearReceived();

    // "Channel 11" picked from the channel box's pop-up.
    prompts->expectPopUpMenuTree(11);
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(380, 40));
    EXPECT_TRUE(waitFor([&] { return instrument().globals()[kChannelEntry] == 11; }));
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 10);
    std::vector<Bytes> sent = receivedBeforeMarker();
    ASSERT_EQ(sent.size(), 4u) << describe(sent);
    EXPECT_EQ(sent.front()[0], 0xB2);
    EXPECT_EQ(nrpnsIn(sent), (NrpnPairs { { 1026, 11 } }));

    // One wheel step toward the user over "Fine" reaches it on channel 11.
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 80), page->mapToGlobal(QPointF(130, 80)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page, &move);
    QWheelEvent wheel(QPointF(130, 80), page->mapToGlobal(QPointF(130, 80)), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page, &wheel);
    EXPECT_TRUE(waitFor([&] { return instrument().globals()[kFineEntry] == 51; }));
    sent = receivedBeforeMarker();
    ASSERT_EQ(sent.size(), 4u) << describe(sent);
    EXPECT_EQ(sent.front()[0], 0xBA);
    EXPECT_EQ(nrpnsIn(sent), (NrpnPairs { { 1024, 51 } }));

    // A global changed on the instrument shows on the page and is not sent back.
    instrument().turnKnob(1044, 3);
    EXPECT_TRUE(waitFor([] { return Global_Module::MAIN_PAR[kTuningEntry] == 3; }));
    EXPECT_EQ(Global_Module::control(12)->xCaption, "Meantone");
    if (!overJack())
        passTime(100);
    sent = receivedBeforeMarker();
    EXPECT_TRUE(sent.empty()) << "echoed:" << describe(sent);
}

} // namespace
