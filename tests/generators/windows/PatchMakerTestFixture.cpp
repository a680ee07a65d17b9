/*
 * Sets up the patch maker tests and gives them helpers for time, mouse input and sent traffic. The
 * constructor puts the one-shot timers under manual control, registers the control artwork, loads
 * the knob film, sets two control preferences to 1, shows the edit buffer in the editor and clears
 * the traffic. The destructor discards the window and hands the timers back. Tests move time with
 * passTime and read the NRPN changes that follow the last SysEx message.
 */
#include "PatchMakerTestFixture.h"

#include "base/Pref_Module.h"
#include "base/widgets/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "generators/windows/PatchMakerWindow.h"
#include "model/Declaration_Module.h"
#include "platform/widgets/Artwork.h"
#include "platform/widgets/DrawnCanvas.h"
#include "shell/OneShotTimer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// One NRPN change takes 12 bytes. The parser reads the number from offsets 2 and 5 and the value
// from offsets 8 and 11.
constexpr std::size_t kNrpnLength = 12;

} // namespace

PatchMakerTest::PatchMakerTest()
{
    OneShotTimer::driveByHand(true);
    ControlArtwork::registerPictures();
    Additions_Module::KnobFilmImage = Artwork::picture(QLatin1String(ControlArtwork::kKnobFilm))
                                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Pref_Module::Pref_Control[0] = 1;
    Pref_Module::Pref_Control[1] = 1;
    Declaration_Module::EVL_EDIT.Display_Sound();
    clearSent();
}

PatchMakerTest::~PatchMakerTest()
{
    PatchMakerWindow::discard();
    OneShotTimer::driveByHand(false);
}

PatchMakerWindow& PatchMakerTest::window()
{
    return PatchMaker();
}

void PatchMakerTest::passTime(int milliseconds)
{
    // The clock moves first, so fireDue judges each timer against the new time.
    clock.advance(milliseconds);
    OneShotTimer::fireDue();
}

std::vector<PatchMakerTest::Nrpn> PatchMakerTest::nrpnsAfterLastDump() const
{
    const Bytes bytes = world->sentBytes();
    std::size_t at = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // 0xF7 ends a SysEx message, so at stops just past the last one, or stays 0 when there is
        // none.
        if (bytes[i] == 0xF7)
            at = i + 1;
    }
    std::vector<Nrpn> changes;
    for (; at + kNrpnLength <= bytes.size(); at += kNrpnLength)
        changes.emplace_back(bytes[at + 2] * 128 + bytes[at + 5], bytes[at + 8] * 128 + bytes[at + 11]);
    // Any leftover shorter than 12 bytes stops the loop early and fails here.
    EXPECT_EQ(at, bytes.size()) << "something other than NRPN changes follows the last dump";
    return changes;
}

void PatchMakerTest::rightPress(QWidget& widget, QPoint at)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::RightButton,
        Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void PatchMakerTest::drag(QWidget& widget, QPoint to)
{
    QMouseEvent event(
        QEvent::MouseMove, QPointF(to), widget.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

bool PatchMakerTest::wheel(QWidget& widget, QPoint at, int notches)
{
    // Qt counts a notch towards the user (down) as negative.
    QWheelEvent event(QPointF(at), widget.mapToGlobal(QPointF(at)), QPoint(),
        QPoint(0, -notches * DrawnCanvas::kWheelNotch), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}
