#include "PanelTestFixture.h"

#include "controls/Group_Class.h"
#include "controls/PanelArtwork.h"
#include "controls/TopFrame.h"
#include "midi/ReceivedParameterDrain.h"
#include "model/Declaration_Module.h"
#include "model/SequencerOnOff.h"

namespace {

using PlaySwitch = PanelTest;

constexpr int kPlayNrpn = 168;
constexpr std::int64_t kArpOn = 91;

// Whether every opaque pixel of the lamp picture is in the buffer at
// (30, 30): the lamp of that state is what the panel shows.
bool lampShows(const Group_Class& panel, bool running)
{
    const QImage lamp = PanelArtwork::picture(running ? PanelArtwork::kPlayOn : PanelArtwork::kPlayOff)
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < lamp.height(); ++y) {
        for (int x = 0; x < lamp.width(); ++x) {
            const QRgb p = lamp.pixel(x, y);
            if (qAlpha(p) == 255 && panel.BUFF.pixel(x + 30, y + 30) != p) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TEST_F(PlaySwitch, APressAnywhereTogglesTheSequencerAndSendsItsStateOnce)
{
    TopFrame& frame = openTopFrame();
    Group_Class& play = *frame.ParGroupA(18);
    Group_Class& arp = *frame.ParGroupA(19);
    EXPECT_TRUE(lampShows(play, false));
    // The arpeggiator shown on, as a program would have it.
    Declaration_Module::EVL_EDIT.SetParamChange(kArpOn, 1);
    clearSent();

    struct Case {
        QPoint at;
        std::int64_t running;
    };
    const Case presses[] = { { { 0, 0 }, 1 }, { { 115, 99 }, 0 }, { { 58, 50 }, 1 }, { { 5, 5 }, 0 } };
    for (const Case& c : presses) {
        SCOPED_TRACE(testing::Message() << c.at.x() << ", " << c.at.y());
        clearSent();
        EXPECT_FALSE(play.Event_MouseDown(c.at.x(), c.at.y()));
        EXPECT_EQ(Vozavor_DI1_Module::Seq_ONOFF_Value, c.running);
        EXPECT_EQ(sentNrpns(), std::vector<Nrpn>({ { kPlayNrpn, static_cast<int>(c.running) } }));
        EXPECT_TRUE(lampShows(play, c.running == 1));
        EXPECT_FALSE(lampShows(play, c.running == 0));
        // Starting the sequencer shows the arpeggiator off, without sending
        // or storing anything for it.
        EXPECT_EQ(control(kArpOn).xValue, 0);
        EXPECT_EQ(stored(kArpOn), 1);
    }
    EXPECT_TRUE(arp.IsVisible);

    // Any running state stops.
    Vozavor_DI1_Module::Seq_ONOFF_Value = 3;
    clearSent();
    play.Event_MouseDown(50, 50);
    EXPECT_EQ(sentNrpns(), std::vector<Nrpn>({ { kPlayNrpn, 0 } }));
}

TEST_F(PlaySwitch, FollowsTheInstrumentWithoutEchoingIt)
{
    TopFrame& frame = openTopFrame();
    Group_Class& play = *frame.ParGroupA(18);
    ReceivedParameterDrain drain;

    Declaration_Module::EVL_EDIT.SetParamChange(kArpOn, 1);
    clearSent();
    drain.FirePar(kPlayNrpn, 1);
    EXPECT_TRUE(lampShows(play, true));
    EXPECT_EQ(control(kArpOn).xValue, 0);
    EXPECT_TRUE(sentNrpns().empty());

    drain.FirePar(kPlayNrpn, 0);
    EXPECT_TRUE(lampShows(play, false));

    // A running state other than 1 lights the lamp and leaves the
    // arpeggiator as shown; the next press stops the sequencer.
    Declaration_Module::EVL_EDIT.SetParamChange(kArpOn, 1);
    drain.FirePar(kPlayNrpn, 3);
    EXPECT_TRUE(lampShows(play, true));
    EXPECT_EQ(control(kArpOn).xValue, 1);
    EXPECT_TRUE(sentNrpns().empty());
    play.Event_MouseDown(10, 90);
    EXPECT_EQ(sentNrpns(), std::vector<Nrpn>({ { kPlayNrpn, 0 } }));
    EXPECT_TRUE(lampShows(play, false));
}

TEST_F(PlaySwitch, GoesOutWhenTheArpeggiatorIsSwitchedOn)
{
    TopFrame& frame = openTopFrame();
    Group_Class& play = *frame.ParGroupA(18);
    Group_Class& arp = *frame.ParGroupA(19);

    // Through the arpeggiator's own switch: its change goes out, 168 does
    // not.
    play.Event_MouseDown(50, 50);
    ASSERT_TRUE(lampShows(play, true));
    clearSent();
    const ZubVirCont& onOff = control(kArpOn);
    const int x = static_cast<int>(onOff.Left + onOff.Width / 2);
    const int y = static_cast<int>(onOff.Top + onOff.Height / 2);
    ASSERT_FALSE(x < 40 && y < 25);
    const bool taken = arp.Event_MouseDown(x, y);
    if (taken) {
        arp.Event_MouseUp(x, y);
    }
    EXPECT_EQ(stored(kArpOn), 1);
    EXPECT_EQ(sentNrpns(), std::vector<Nrpn>({ { static_cast<int>(onOff.NRPN), 1 } }));
    EXPECT_EQ(Vozavor_DI1_Module::Seq_ONOFF_Value, 0);
    EXPECT_TRUE(lampShows(play, false));

    // Pasting arpeggiator settings with the request to turn it on stops the
    // sequencer on the instrument too.
    play.Event_MouseDown(50, 50);
    ASSERT_TRUE(lampShows(play, true));
    clearSent();
    const TZ_program source = Declaration_Module::EVL_EDIT;
    Declaration_Module::EVL_EDIT.Paste_Arpegio(&source, true, false, false);
    EXPECT_TRUE(lampShows(play, false));
    const std::vector<Nrpn> sent = sentNrpns();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Nrpn(kPlayNrpn, 0)), 1);
}

TEST_F(PlaySwitch, IsRedrawnOverItsArtworkOnEveryComposition)
{
    TopFrame& frame = openTopFrame();
    Group_Class& play = *frame.ParGroupA(18);
    EXPECT_EQ(play.ParEnd, -1);
    Vozavor_DI1_Module::Seq_ONOFF_Value = 1;
    // A paint recomposes the slice and then the lamp of the current state.
    const QImage shown = play.grab().toImage();
    EXPECT_TRUE(lampShows(play, true));
    EXPECT_EQ(shown.size(), QSize(116, 100));
}
