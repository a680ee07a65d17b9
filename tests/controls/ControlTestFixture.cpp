/*
 * Builds the shared starting state for each control test and gives helpers that read it back. The
 * constructor installs the in-memory MIDI world and opens its output, runs the start-up steps in
 * their set order, and replaces prompts with scripted ones. It then routes undo captions into
 * undoCaptions and clears the MIDI record, so sentNrpns sees only bytes the test itself causes.
 * sentNrpns turns the raw record into (number, value) pairs, stored reads the edit buffer, and the
 * picture helpers compare pixels.
 */
#include "ControlTestFixture.h"
#include "SynthOnMidiWorld.h"

#include "base/Pref_Module.h"
#include "base/widgets/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "controls/ParameterControls.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"
#include "model/UndoClass.h"
#include "platform/widgets/Artwork.h"
#include "sysex/InstrumentHooksSetup.h"
#include "widgets/Back_Module.h"
#include "widgets/ValueMenusSetup.h"

#include <QPainter>

namespace {

// Each NRPN change takes twelve bytes of the record, read as four three-byte MIDI messages. The
// last byte of each message carries, in turn, the number's high and low seven bits and the value's
// high and low seven bits.
constexpr std::size_t kNrpnLength = 12;

} // namespace

ControlTest::ControlTest()
{
    world = &SynthOnMidiWorld::install();
    SynthOnMidiWorld::openOutput(*world);

    // The start-up order: backgrounds, controls, definitions, the wheel
    // default, the knob film strip, the edit buffer.
    Back_Module::SetEditBack();
    ParameterControls::connect();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    // Sets the wheel direction. A test that writes -1 here sees the wheel step the other way.
    Pref_Module::Pref_Control[0] = 1;
    const QImage strip = Artwork::picture(QLatin1String(ControlArtwork::kKnobFilm));
    Additions_Module::KnobFilmImage = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Declaration_Module::EVL_EDIT.INITIALIZE();
    InstrumentHooksSetup::connect();
    ValueMenusSetup::connect();

    prompts = std::make_unique<ScriptedPrompts>();
    // The hook captures this fixture. Each new fixture replaces it, so captions always land in the
    // test running now.
    UndoClass::setUndoCaption = [this](const std::string& caption) { undoCaptions.push_back(caption); };
    // Start-up may already have sent bytes. Clearing them here means a test's first sentNrpns
    // shows only its own edits.
    world->clearRecord();
}

ControlTest::~ControlTest() = default;

ZubVirCont& ControlTest::control(std::int64_t index)
{
    ZubVirCont* found = ParameterControls::controlAt(index);
    // An index that is not a control fails the test with a message instead of handing back a null
    // reference.
    if (!found) {
        throw std::logic_error("element " + std::to_string(index) + " is no control");
    }
    return *found;
}

std::vector<Nrpn> ControlTest::sentNrpns() const
{
    const std::vector<std::uint8_t> bytes = world->sentBytes();
    std::vector<Nrpn> changes;
    // Only whole twelve-byte groups are decoded. With 25 bytes, two changes come back and the one
    // byte left over makes the check below fail.
    for (std::size_t at = 0; at + kNrpnLength <= bytes.size(); at += kNrpnLength) {
        // Seven-bit halves recombine by high*128+low, so high 0 and low 124 give number 124.
        const int number = bytes[at + 2] * 128 + bytes[at + 5];
        const int value = bytes[at + 8] * 128 + bytes[at + 11];
        changes.emplace_back(number, value);
    }
    EXPECT_EQ(bytes.size() % kNrpnLength, 0U) << "something other than NRPN changes was sent";
    return changes;
}

void ControlTest::clearSent()
{
    world->clearRecord();
}

int ControlTest::stored(std::int64_t index)
{
    // The index goes through at(), so one outside the buffer throws. A negative one, cast to
    // size_t, becomes huge and throws too.
    return Declaration_Module::EVL_EDIT.image().at(static_cast<std::size_t>(index));
}

std::vector<QPoint> ControlTest::differingPixels(const QImage& a, const QImage& b)
{
    std::vector<QPoint> points;
    if (a.size() != b.size()) {
        // Pictures of different sizes record a failure and return no points. An empty result alone
        // therefore does not prove the pictures equal.
        ADD_FAILURE() << "pictures of different sizes";
        return points;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

bool ControlTest::sameIn(const QImage& a, const QImage& b, const QRect& area)
{
    // QRect's bottom and right are inclusive, hence <=. The area must lie within both pictures,
    // because nothing here checks bounds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}
