// The recording notice on the real page, driven by NRPNs from the
// instrument through the received-parameter drain.
#include "SequencerPageFixture.h"

#include "midi/EditorChannel.h"
#include "midi/MidiService.h"
#include "midi/SysexFilter.h"
#include "model/Declaration_Module.h"
#include "model/EditorFlags.h"
#include "model/SequencerOnOff.h"
#include "model/TZ_program.h"
#include "sequencer/RecWarn.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>

using Declaration_Module::EVL_EDIT;

namespace {

// Sent bytes are compared in this hex form, with several messages joined by single spaces.
constexpr const char* kRecordingOff = "B2 63 01 B2 62 2C B2 06 00 B2 26 00";
constexpr const char* kEditBufferRequest = "F0 00 40 05 00 00 01 08 10 06 F7";

class RecordingNoticeOnPage : public SequencerPageTest {
protected:
    // The channel is set before any data arrives. receive sends on status 0xB2, which is a control
    // change on the third MIDI channel.
    RecordingNoticeOnPage() { Key_Piano_Module::MIDI_CH = 2; }

    // NRPNs from the instrument on channel 3, then one pass of the drain.
    static void receive(std::initializer_list<std::pair<int, int>> nrpns)
    {
        for (const auto& [number, value] : nrpns) {
            // Each value is split into 7-bit halves. For example, number 172 gives 1 and 44, and
            // value 0x80 | 77 = 205 gives 1 and 77. Controllers 99 and 98 carry the NRPN number,
            // and 6 and 38 carry the value.
            const auto b = [](int v) { return static_cast<std::uint8_t>(v & 0x7F); };
            MIDI_Module::SysexFilter(
                { 0xB2, 99, b(number >> 7), 0xB2, 98, b(number), 0xB2, 6, b(value >> 7), 0xB2, 38, b(value) });
        }
        // Firing the timer runs one drain pass, which applies the parameters. The DeferredDelete
        // pass then removes a notice that was closed, before notices() looks.
        MidiService::instance().fire(MidiService::instance().PArMIDITimer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static std::int64_t recordingOn() { return MidiService::instance().drain().RecordingOn; }
    // Notices are found by visibility and title among the top-level widgets, so a second notice or
    // one left open would also be counted.
    static std::vector<QDialog*> notices()
    {
        std::vector<QDialog*> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (dialog && dialog->isVisible() && dialog->windowTitle() == "Sequencer recording in progress...")
                shown.push_back(dialog);
        }
        return shown;
    }
};

TEST_F(RecordingNoticeOnPage, RecordingShowsOneNoticeAndItsEndReadsTheStepsBack)
{
    page->show();
    // Receiving 172 = 1 is expected to reset both the slider set to 25 and the grid's left edge to
    // 0.
    page->SliderL()->setValue(25);
    receive({ { 172, 1 } });
    EXPECT_EQ(page->SliderL()->value(), 0);
    EXPECT_EQ(grid().pLeft, 0);
    ASSERT_EQ(notices().size(), 1u);
    QDialog* notice = notices().front();
    EXPECT_EQ(notice, page->recordingNotice().window());
    EXPECT_EQ(notice->size(), QSize(242, 64));
    EXPECT_EQ(notice->minimumSize(), notice->maximumSize()) << "not resizable";
    EXPECT_EQ(notice->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(notice->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    const auto buttons = notice->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), "OK");
    EXPECT_EQ(buttons.front()->geometry(), QRect(87, 34, 69, 20));
    EXPECT_TRUE(buttons.front()->isDefault());
    EXPECT_TRUE(Declaration_Module::RecWarn_ON);
    // The button is drawn on the panel: its place differs from as much panel
    // beside it.
    const QImage picture = notice->grab().toImage();
    const QRect button = buttons.front()->geometry();
    // The button's area is compared with an equal strip at the panel's left edge. If the button
    // drew nothing, both would be plain panel.
    EXPECT_NE(picture.copy(button), picture.copy(button.translated(-button.left(), 0)));

    // A repeated 172 = 1 must not open a second notice.
    receive({ { 172, 1 } });
    EXPECT_EQ(notices(), std::vector<QDialog*> { notice });

    // Received data goes on being applied under the notice.
    receive({ { 320 + 5, 0x80 | 77 } });
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(5), 77);

    // Output sent so far is cleared, so the check below sees only what ending the recording sends.
    clear();
    receive({ { 168, 1 } });
    EXPECT_EQ(Vozavor_DI1_Module::Seq_ONOFF_Value, 1);
    EXPECT_TRUE(notices().empty());
    EXPECT_FALSE(Declaration_Module::RecWarn_ON);
    EXPECT_EQ(sentText(), std::string(kRecordingOff) + " " + kEditBufferRequest);
    EXPECT_EQ(recordingOn(), 0);
}

TEST_F(RecordingNoticeOnPage, OnlyTheRightEndsCloseTheNoticeAndOnlyTheInstrumentsRequest)
{
    // Each case gives the NRPNs received before clear(), whether OK is pressed, the NRPNs after
    // it, the notices expected and the exact text sent after clear().
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> before;
        bool pressOk;
        std::vector<std::pair<int, int>> then;
        std::size_t noticesLeft;
        std::string sent;
    };
    const std::string both = std::string(kRecordingOff) + " " + kEditBufferRequest;
    const std::vector<Case> cases = {
        { "168 after 172 = 3 leaves it up", { { 172, 3 } }, false, { { 168, 0 } }, 1, "" },
        { "then 172 = 0 closes and requests", { { 172, 3 }, { 168, 0 } }, false, { { 172, 0 } }, 0, both },
        { "172 = 0 without a notice requests", {}, false, { { 172, 0 } }, 0, kEditBufferRequest },
        { "OK closes and requests nothing", { { 172, 1 } }, true, {}, 0, kRecordingOff },
        { "a later 168 while recording requests", { { 172, 1 } }, true, { { 168, 0 } }, 0,
            std::string(kRecordingOff) + " " + kEditBufferRequest },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [n, v] : c.before)
            receive({ { n, v } });
        clear();
        if (c.pressOk) {
            ASSERT_EQ(notices().size(), 1u);
            notices().front()->findChild<QPushButton*>()->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        for (const auto& [n, v] : c.then)
            receive({ { n, v } });
        EXPECT_EQ(notices().size(), c.noticesLeft);
        // RecWarn_ON must be true exactly when one notice is up.
        EXPECT_EQ(Declaration_Module::RecWarn_ON, c.noticesLeft == 1);
        EXPECT_EQ(sentText(), c.sent);
        // Back to no notice and no recording for the next case.
        receive({ { 172, 0 } });
        MidiService::instance().drain().RecordingOn = 0;
    }
}

} // namespace
