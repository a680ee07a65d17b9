/*
 * Checks the editor window's timers on a hand-driven clock. The splash starts 200 ms after
 * creation and blocks activation. The edit-buffer request goes out 100 ms after the splash ends or
 * after each activation. The watchdog fires 1000 ms after the latest request, shows "Check
 * connection." for pending write actions and lowers their flags. The fixture counts edit-buffer
 * requests among the sent messages, and endSplash skips past start-up so a test begins with an
 * empty record.
 */
#include "EditorWindowTest.h"
#include "model/EditBufferWaits.h"
#include "sysex/PendingEditBufferActions.h"
#include "sysex/RUD_MIDI_Module.h"

#include <QWidget>

namespace {

const QString kCheckConnection = "Check connection.";

class Timers : public EditorWindowTest {
protected:
    // The window from its creation at time 0, its splash over when asked.
    EditXWindow& window = EditX();

    std::size_t requestsSent() const
    {
        std::size_t count = 0;
        for (const Bytes& message : sentMessages())
            count += message == editBufferRequest() ? 1 : 0;
        return count;
    }

    void endSplash()
    {
        // With no panel the splash ends at 200 ms; the next 100 ms lets the start-up request go
        // out, and clearing the record keeps that request out of the counts.
        passTime(200);
        ASSERT_FALSE(window.ON_Intro);
        passTime(100);
        world->clearRecord();
    }
};

TEST_F(Timers, WithoutASplashPanelTheWindowIsUnblockedWhenTheSplashWouldShow)
{
    // Activation before the splash ends sends nothing; the only request comes at 300 ms, 100 ms
    // after the splash, and none follows in the next 5000 ms.
    window.Event_Activate();
    passTime(199);
    EXPECT_TRUE(window.ON_Intro);
    EXPECT_EQ(requestsSent(), 0u);

    passTime(1);
    EXPECT_FALSE(window.ON_Intro);
    EXPECT_FALSE(window.ON_About);
    passTime(99);
    EXPECT_EQ(requestsSent(), 0u);
    passTime(1);
    EXPECT_EQ(sentMessages(), std::vector<Bytes> { editBufferRequest() });
    passTime(5000);
    EXPECT_EQ(requestsSent(), 1u);
}

TEST_F(Timers, TheSplashBlocksActivationAndItsCloseRequestsOnce)
{
    // A splash panel as the splash's own code drives it: shown over the
    // whole window, and closing by hiding itself.
    auto* splash = new QWidget;
    std::vector<std::string> shown;
    // The first callback receives the content size and raises ON_Intro; the second lowers both
    // flags and starts TimerPrgReq, which sends the request 100 ms later.
    window.setIntroPanel({ splash,
        [&](int width, int height) {
            shown.push_back(std::to_string(width) + " x " + std::to_string(height));
            window.ON_Intro = true;
            window.ON_About = false;
            splash->setGeometry(0, 0, width, height);
            splash->show();
        },
        [&] {
            window.ON_Intro = false;
            window.ON_About = false;
            window.TimerPrgReq().start();
            splash->hide();
        } });

    passTime(200);
    // Over the whole content area, below the menu bar.
    EXPECT_EQ(shown, std::vector<std::string> { "1154 x 746" });
    EXPECT_TRUE(window.ON_Intro);
    window.Event_Activate();
    passTime(1000);
    EXPECT_EQ(requestsSent(), 0u);

    // A resize ends the splash: one request 100 ms later.
    window.resize(1000, 700);
    EXPECT_FALSE(splash->isVisible());
    EXPECT_FALSE(window.ON_Intro);
    passTime(99);
    EXPECT_EQ(requestsSent(), 0u);
    passTime(1);
    EXPECT_EQ(requestsSent(), 1u);
    // Hidden, it is not closed again by the next resize.
    window.resize(1100, 700);
    passTime(500);
    EXPECT_EQ(requestsSent(), 1u);
}

TEST_F(Timers, EachActivationRequestsTheEditBuffer100MsLaterExceptUnderTheAboutPanel)
{
    endSplash();
    window.Event_Activate();
    // With the first activation at 0 and the second at 60, the request is due at 160: after 99
    // more ms (159) nothing has gone out, and at 160 one request has.
    passTime(60);
    window.Event_Activate(); // restarts the period
    passTime(99);
    EXPECT_EQ(requestsSent(), 0u);
    passTime(1);
    EXPECT_EQ(requestsSent(), 1u);

    // With ON_About set, an activation sends nothing even after 500 ms; once it is cleared, the
    // next activation sends the second request after 100 ms.
    window.ON_About = true;
    window.Event_Activate();
    passTime(500);
    EXPECT_EQ(requestsSent(), 1u);

    window.ON_About = false;
    window.Event_Activate();
    passTime(100);
    EXPECT_EQ(requestsSent(), 2u);
}

TEST_F(Timers, TheWatchdogSaysCheckConnectionOncePerGroupOfPendingActions)
{
    using namespace RUD_MIDI_Module;
    struct Case {
        std::vector<bool*> raised;
        int messages;
    };
    // The expected counts group the flags: PHAN with COPY gives one message, PHAN with SAVE gives
    // two and all five give two, so each message covers one group of raised flags, and the empty
    // case gives none.
    const std::vector<Case> cases = {
        { {}, 0 },
        { { &WRITE_ADD_toPHAN }, 1 },
        { { &WRITE_ADD_toLIB }, 1 },
        { { &WRITE_ADD_toCOPY }, 1 },
        { { &WRITE_ADD_toSAVE }, 1 },
        { { &WRITE_ADD_toWRITE }, 1 },
        { { &WRITE_ADD_toPHAN, &WRITE_ADD_toCOPY }, 1 },
        { { &WRITE_ADD_toPHAN, &WRITE_ADD_toSAVE }, 2 },
        { { &WRITE_ADD_toLIB, &WRITE_ADD_toPHAN, &WRITE_ADD_toCOPY, &WRITE_ADD_toSAVE, &WRITE_ADD_toWRITE }, 2 },
    };
    for (const Case& c : cases) {
        for (bool* flag : c.raised)
            *flag = true;
        // The expected messages are scripted before the watchdog starts, one per group.
        for (int i = 0; i < c.messages; ++i)
            prompts.expectMessage(kCheckConnection);
        const std::size_t before = prompts.shown().size();
        EditBufferWatchdog::start();
        passTime(1000);
        EXPECT_EQ(prompts.shown().size() - before, static_cast<std::size_t>(c.messages)) << c.raised.size();
        // Whatever was raised, after the watchdog fires all five flags must be down, ready for the
        // next case.
        for (bool* flag :
            { &WRITE_ADD_toLIB, &WRITE_ADD_toPHAN, &WRITE_ADD_toCOPY, &WRITE_ADD_toSAVE, &WRITE_ADD_toWRITE })
            EXPECT_FALSE(*flag);
    }
}

TEST_F(Timers, TheWatchdogCountsFromTheLatestRequest)
{
    endSplash();
    const std::int64_t start = clock.milliseconds();
    RUD_MIDI_Module::req_DUMP_toPHAN();
    passTime(600);
    // The second request restarts the watchdog. Started at 600 ms, it is due at start + 1600, so
    // at 1599 nothing is said and the flag stays up; at 1600 the message shows and the flag drops.
    RUD_MIDI_Module::req_DUMP_toPHAN();
    EXPECT_EQ(requestsSent(), 2u);
    EXPECT_EQ(window.TimerED().dueAt(), start + 1600);
    passTime(999);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(RUD_MIDI_Module::WRITE_ADD_toPHAN);

    prompts.expectMessage(kCheckConnection);
    passTime(1);
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_FALSE(RUD_MIDI_Module::WRITE_ADD_toPHAN);
}

TEST_F(Timers, ADumpInTimeLeavesTheWatchdogNothingToSay)
{
    RUD_MIDI_Module::WRITE_ADD_toSAVE = true;
    EditBufferWatchdog::start();
    passTime(400);
    // The arriving dump carries the action out and lowers its flag; the
    // watchdog still fires, silently.
    RUD_MIDI_Module::WRITE_ADD_toSAVE = false;
    passTime(600);
    // The watchdog has fired and is no longer active, and with no flag up it shows nothing.
    EXPECT_FALSE(window.TimerED().isActive());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(Timers, WithoutAWindowNoWatchdogRuns)
{
    // With the window discarded, start() arms nothing: no message appears and the COPY flag stays
    // up even after 2000 ms.
    EditXWindow::discard();
    RUD_MIDI_Module::WRITE_ADD_toCOPY = true;
    EditBufferWatchdog::start();
    passTime(2000);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(RUD_MIDI_Module::WRITE_ADD_toCOPY);
}

} // namespace
