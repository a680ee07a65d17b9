#pragma once

#include "StepEditFixture.h"

#include "sequencer/SeqEditCon.h"

#include <QImage>
#include <QRgb>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

// The real sequencer page at 1100 x 700 on the step members, opened, with
// an empty sequence of 64 steps, NRPNs on MIDI channel 1 and the edit-buffer
// request timer noted in the log.
class SequencerPageTest : public StepEditTest {
public:
    static constexpr std::size_t kNote = 128;
    static constexpr std::size_t kVelocity = 192;
    static constexpr std::size_t kSlew = 256;

    SequencerPageTest();
    ~SequencerPageTest() override;

    SqS_Surface_Control& grid() { return *page->SqS_Surf(); }

    // A mouse event at a point of the widget; a move carries the buttons held.
    static void mouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButtons held);
    void press(int x, int y) { mouse(&grid(), QEvent::MouseButtonPress, x, y, Qt::LeftButton); }
    void drag(int x, int y) { mouse(&grid(), QEvent::MouseMove, x, y, Qt::LeftButton); }
    void release(int x, int y) { mouse(&grid(), QEvent::MouseButtonRelease, x, y, Qt::NoButton); }
    void click(int x, int y)
    {
        press(x, y);
        release(x, y);
    }
    // A note of one velocity byte (active flag included) on steps
    // first..last, the first untied.
    static void note(std::int64_t first, std::int64_t last, std::uint8_t pitch, std::uint8_t velocity);
    // The sequencer undo stack as "type step value text".
    static std::vector<std::string> seqRecords();
    // The messages sent and the request timers started, in order.
    std::vector<std::string> sentLines() const;
    // One NRPN as the four controller messages on channel 1.
    static std::vector<std::string> nrpn(const char* msb, const char* lsb, const char* high, const char* low);
    QRgb pixel(int x, int y) { return grid().picture().pixel(x, y) & 0xFFFFFF; }

    std::unique_ptr<SeqEditCon> page;
};
