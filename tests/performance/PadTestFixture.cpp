/*
 * Builds the X-Y pad fixture. The constructor sets up start-up state in a fixed order, shows the
 * pad in a host widget and clears the MIDI record. sentNrpns turns that record back into (number,
 * value) pairs and stored reads the edit buffer. The pointer helpers aim press, drag, wheel and
 * click events at the pad's drawing area or at a child widget.
 */
#include "PadTestFixture.h"

#include "base/Pref_Module.h"
#include "base/Prefer_Module.h"
#include "base/widgets/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "controls/ParameterControls.h"
#include "generators/engine/controls/GeneratorEngineSetup.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "performance/PadControl.h"
#include "platform/widgets/Artwork.h"
#include "shell/OneShotTimer.h"
#include "sysex/InstrumentHooksSetup.h"
#include "widgets/Back_Module.h"
#include "widgets/ZubBut.h"

#include <QWheelEvent>

namespace {

constexpr std::size_t kNrpnLength = 12;

} // namespace

PadTest::PadTest()
{
    // The start-up order: backgrounds, controls, definitions, the knob film
    // strip, the edit buffer.
    Back_Module::SetEditBack();
    ParameterControls::connect();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Pref_Module::Pref_Control[0] = 1;
    const QImage strip = Artwork::picture(QLatin1String(ControlArtwork::kKnobFilm));
    Additions_Module::KnobFilmImage = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Declaration_Module::EVL_EDIT.INITIALIZE();
    InstrumentHooksSetup::connect();
    GeneratorEngineSetup::connect();
    Prefer_Module::ButStyle_app = ZubBut::kStyleApplication;
    Declarations::MACX = true;
    OneShotTimer::driveByHand(true);
    prompts = std::make_unique<ScriptedPrompts>();

    host = std::make_unique<QWidget>();
    host->resize(PadControl::kWidth, PadControl::kHeight);
    pad = new PadControl(host.get());
    pad->setGeometry(0, 0, PadControl::kWidth, 360);
    host->show();
    DrawnCanvas::openAll(host.get());
    // Cleared last, after the pad has opened, so the bytes that sentNrpns and sent() see begin
    // with the test's own actions.
    world.clearRecord();
}

PadTest::~PadTest()
{
    // Hands the timers back to normal driving, so tests outside this fixture are not left with
    // hand-driven timers.
    OneShotTimer::driveByHand(false);
}

std::vector<PadTest::Nrpn> PadTest::sentNrpns() const
{
    const std::vector<std::uint8_t> bytes = world.sentBytes();
    std::vector<Nrpn> changes;
    // Reads only whole twelve-byte groups, as four three-byte messages, and takes the third byte
    // of each. The first two give the number as high*128+low and the last two give the value, so
    // bytes 2 and 5 holding 1 and 3 make the number 131. A short tail is skipped here and caught
    // by the check below.
    for (std::size_t at = 0; at + kNrpnLength <= bytes.size(); at += kNrpnLength)
        changes.emplace_back(bytes[at + 2] * 128 + bytes[at + 5], bytes[at + 8] * 128 + bytes[at + 11]);
    // A non-fatal check, so the whole groups are still returned: 26 bytes give two changes and a
    // failure.
    EXPECT_EQ(bytes.size() % kNrpnLength, 0U) << "something other than NRPN changes was sent";
    return changes;
}

int PadTest::stored(std::int64_t byte)
{
    return Declaration_Module::EVL_EDIT.image().at(static_cast<std::size_t>(byte));
}

void PadTest::pressPad(QPoint at)
{
    press(pad->P_A_D(), at);
}

void PadTest::dragPad(QPoint at)
{
    drag(pad->P_A_D(), at);
}

void PadTest::wheel(QWidget& widget, int notches, bool sideways)
{
    // The platform's sign: a positive angle turns up, away from the user.
    const QPoint angle
        = sideways ? QPoint(-DrawnCanvas::kWheelNotch, 0) : QPoint(0, -notches * DrawnCanvas::kWheelNotch);
    // A sideways turn ignores notches and always carries one notch towards negative x, with no
    // vertical part.
    QWheelEvent event(QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

void PadTest::click(QWidget& widget)
{
    press(widget, { 5, 5 });
    release(widget, { 5, 5 });
}
