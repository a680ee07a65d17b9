/*
 * Builds the sequencer-page test bed on the step-edit base. The constructor makes the real page,
 * hangs it on the surface, sizes it to 1100 x 700, logs each edit-buffer request timer and empties
 * a 64-step sequence. Helpers drive the grid with mouse events, write notes into the edit-buffer
 * image, and read back the undo stack and the sent lines.
 */
#include "SequencerPageFixture.h"

#include "midi/EditorChannel.h"
#include "model/EditBufferWaits.h"
#include "model/UndoClass.h"

#include <QApplication>
#include <QMouseEvent>

SequencerPageTest::SequencerPageTest()
{
    // Index 0 overrides the base's index 3, so each controller message goes out as B0.
    Key_Piano_Module::MIDI_CH = 0;
    page = std::make_unique<SeqEditCon>();
    surface.attachSequencerPage(page.get(), page.get());
    DrawnCanvas::openAll(page.get());
    page->setBounds(0, 0, 1100, 700);
    // The hook captures this, so the destructor has to clear it.
    EditBufferRequestTimer::start = [this] { log.push_back("request timer"); };
    emptySequence(63);
}

SequencerPageTest::~SequencerPageTest()
{
    EditBufferRequestTimer::start = nullptr;
}

void SequencerPageTest::mouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButtons held)
{
    const QPointF at(x, y);
    QMouseEvent event(
        type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void SequencerPageTest::note(std::int64_t first, std::int64_t last, std::uint8_t pitch, std::uint8_t velocity)
{
    // The tie flag is the note byte's 0x80 bit, so tie(first + 1, last) leaves the first step
    // untied.
    at(kNote + static_cast<std::size_t>(first)) = pitch;
    at(kVelocity + static_cast<std::size_t>(first)) = velocity;
    tie(first + 1, last);
}

std::vector<std::string> SequencerPageTest::seqRecords()
{
    std::vector<std::string> lines;
    for (const UndoRecord& r : DI1_Module::UNDO_SEQ.Records)
        lines.push_back(std::to_string(r.ActionType) + " " + std::to_string(r.Action) + " " + std::to_string(r.Value)
            + " " + r.Description);
    return lines;
}

std::vector<std::string> SequencerPageTest::sentLines() const
{
    std::vector<std::string> sent;
    for (const std::string& l : log) {
        if (l.rfind("sent", 0) == 0 || l == "request timer")
            sent.push_back(l);
    }
    return sent;
}

std::vector<std::string> SequencerPageTest::nrpn(const char* msb, const char* lsb, const char* high, const char* low)
{
    // Controllers 0x63, 0x62, 0x06 and 0x26 are the NRPN number MSB and LSB, then data entry MSB
    // and LSB.
    return { std::string("sent B0 63 ") + msb, std::string("sent B0 62 ") + lsb, std::string("sent B0 06 ") + high,
        std::string("sent B0 26 ") + low };
}
