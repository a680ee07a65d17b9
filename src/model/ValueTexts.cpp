/*
 * Turns a parameter value into the text the front panel shows for it, chosen by a value-text code.
 * SndValDes switches on the code and either formats the number itself (plain, with a unit, or
 * shifted by a centre) or indexes one of the fixed tables below through lookUp, which gives the
 * empty text for any value outside its table. The one outside state read is the parameter table's
 * LFO sync descriptor, which decides whether the LFO frequency reads as a number or as a
 * clock-division band. Shifts use overflow-checked arithmetic, so a sum outside the 64-bit range
 * gives the empty text instead of a wrapped number.
 */
#include "model/ValueTexts.h"

#include "model/MissingObjectError.h"
#include "model/ModulationLists.h"
#include "model/NoteNames.h"
#include "model/ParameterTable.h"

#include <array>
#include <string_view>

namespace Vozavor_DI1_Module {

namespace {

// Each table is indexed by the value itself from 0, so an entry's position is the value that shows
// it; inserting or reordering entries changes the text of every later value.
constexpr auto kArpModes = std::to_array<std::string_view>({ "Up", "Down", "Up + Down", "Random", "Assign" });

constexpr auto kArpTimeSignatures = std::to_array<std::string_view>({ "Half Note", "1/4 Note", "1/8 D", "1/8 Full",
    "1/8 Swing", "1/8 Triplet", "1/16 Full", "1/16 Swing", "1/16 Triplet", "1/32" });

constexpr auto kDelaySyncTimes = std::to_array<std::string_view>(
    { "64th", "32nd", "32nd.", "16th", "16th.", "8th", "8th.", "1/4", "Dotted 1/4.", "1/2", "1/2.", "Whole" });

constexpr auto kGlideModes = std::to_array<std::string_view>({ "FixRate", "FixTime", "FixRate A", "FixTime A" });

constexpr auto kLfoShapes = std::to_array<std::string_view>({ "Triangle", "Rev. Saw", "Sawtooth", "Square", "Random" });

// The panel's own spellings, "Super Shrll", "SuperBuzzz" and "SuperMeh" among
// them.
constexpr auto kOscShapes = std::to_array<std::string_view>({ "Off", "Sawtooth", "Super Saw", "Pulse", "Triangle",
    "Sine", "Tines", "Mellow", "Church", "Muted", "Nasal", "Boing", "Gothic", "Ahhh", "Shrill", "Ohhhh", "Buzzzz",
    "Meh", "Super Tines", "Super Mellow", "Super Church", "Super Muted", "Super Nasal", "Super Boing", "Super Gothic",
    "Super Ahhh", "Super Shrll", "Super Ohhh", "SuperBuzzz", "SuperMeh", "Red Noise", "White Noise", "Violet Noise" });

constexpr auto kOscWaves = std::to_array<std::string_view>(
    { "Tines", "Mellow", "Church", "Muted", "Nasal", "Boing", "Gothic", "Ahhh", "Shrill", "Ohhhh", "Buzzzz", "Meh" });

constexpr auto kUnisonKeyAssign
    = std::to_array<std::string_view>({ "Low Note", "High Note", "Last Note", "Paraphonic" });

constexpr auto kGateSources
    = std::to_array<std::string_view>({ "Keyboard", "Ext Audio", "CV 1", "CV 2", "CV 3", "CV 4" });

constexpr auto kPlayModes = std::to_array<std::string_view>({ "Normal", "Step", "Play Once" });

constexpr auto kPlaySources
    = std::to_array<std::string_view>({ "Sequencer", "Key", "Ext In", "CV 1", "CV 2", "CV 3", "CV 4" });

constexpr auto kKeyModes
    = std::to_array<std::string_view>({ "Low", "High", "Last", "Low Retrig", "High Retrig", "Last Retrig" });

constexpr auto kFx1Types = std::to_array<std::string_view>({ "OFF", "BB DELAY", "DISTORT", "RING MOD" });

constexpr auto kFx2Types = std::to_array<std::string_view>({ "OFF", "CHORUS", "PHASER H", "PHASER L", "PHASER M" });

constexpr auto kEffectSyncTimes = std::to_array<std::string_view>(
    { "64th", "32nd", "1/32D", "16th", "1/16D", "8th", "8thD", "Qrtr", "QrtrD", "Half", "HalfD", "Whole" });

// Index for index the same length as kFx1Types, so value 1 reads "BBD DELAY" in full and "bbd" in
// short.
constexpr auto kFx1Abbreviations = std::to_array<std::string_view>({ "OFF", "bbd", "DIS", "rin" });

// Index for index the same length as kFx2Types.
constexpr auto kFx2Abbreviations = std::to_array<std::string_view>({ "OFF", "CHO", "PH1", "PH2", "PH3" });

constexpr auto kArpOctaves = std::to_array<std::string_view>({ "1 Octave", "2 Octaves", "3 Octaves" });

constexpr auto kOnOff = std::to_array<std::string_view>({ "OFF", "ON" });

// " F1 + F2" is shown with its leading blank.
constexpr auto kFilterRoutes = std::to_array<std::string_view>({ "Flt 1", "Filt 2", " F1 + F2", "Osc Split" });

constexpr auto kLongShort = std::to_array<std::string_view>({ "Long", "Short" });

constexpr auto kDirections = std::to_array<std::string_view>({ "Forward", "Reverse" });

// The LFO clock divisions with sync on: a value below a band's bound reads the
// band's text, bands tested from the bottom. The bands are 14 values wide
// except around 85, where the instrument's own table puts the edge: "3 Qrtr "
// (with its trailing blank) holds 70..84 and "1/2 Note" 85..97.
struct LfoBand {
    // Exclusive bound: a value equal to it falls to the next band.
    std::int64_t below;
    std::string_view text;
};

constexpr auto kLfoBands = std::to_array<LfoBand>({
    { 14, "32 Qrtr" },
    { 28, "16 Qrtr" },
    { 42, "8 Qrtr" },
    { 56, "6 Qrtr" },
    { 70, "4 Qrtr" },
    { 85, "3 Qrtr " },
    { 98, "1/2 Note" },
    { 112, "1 Dot" },
    { 126, "1" },
    { 140, "1 Trip" },
    { 154, "8  Dot" },
    { 168, "8th" },
    { 182, "8th Trip" },
    { 196, "16th Dot" },
    { 210, "16th" },
    { 224, "16th Trip" },
    { 238, "32nd" },
});
// Read for every value of 238 and above, once no band's bound exceeds it.
constexpr std::string_view kLfoTopBand = "32nd Trip";

// Oscillator shape: three named points; every other value is its distance
// from the centre.
constexpr std::int64_t kShapeTriangle = 0;
// Saw and centre share 127, so the centre reads "SAW" and never "0".
constexpr std::int64_t kShapeSaw = 127;
constexpr std::int64_t kShapePulse = 254;
constexpr std::int64_t kShapeCentre = 127;

constexpr std::int64_t kPitchBendOctave = 12;
constexpr std::int64_t kVoicesChord = 6;
constexpr std::int64_t kSerialParallelTop = 127;

// N is the table's length, taken from its type, so each table needs no separate count.
template <std::size_t N> std::string lookUp(const std::array<std::string_view, N>& table, std::int64_t value)
{
    // Negative values are caught here, so the size_t cast below cannot wrap to a huge index.
    if (value < 0 || value >= static_cast<std::int64_t>(N)) {
        return {};
    }
    return std::string(table[static_cast<std::size_t>(value)]);
}

std::string decimal(std::int64_t value)
{
    return std::to_string(value);
}

// value + delta in decimal; a sum past the integer range has no text.
std::string shifted(std::int64_t value, std::int64_t delta)
{
    std::int64_t sum = 0;
    // The GCC/Clang builtin stores the sum and returns true when it does not fit in 64 bits.
    if (__builtin_add_overflow(value, delta, &sum)) {
        return {};
    }
    return decimal(sum);
}

// Example: 0 reads "TRI", 254 "PULSE", 127 "SAW", 100 reads "-27" and 200 reads "73".
std::string oscShapePoint(std::int64_t value)
{
    if (value == kShapeTriangle) {
        return "TRI";
    }
    if (value == kShapePulse) {
        return "PULSE";
    }
    // Tested after the two ends, and before the shift, because 127 would otherwise read "0".
    if (value == kShapeSaw) {
        return "SAW";
    }
    return shifted(value, -kShapeCentre);
}

// Example: 0 reads "1 Voice", 3 reads "4 Voices", 6 reads "Chord", and 7 or any negative reads
// empty.
std::string voices(std::int64_t value)
{
    if (value == 0) {
        return "1 Voice";
    }
    if (value >= 1 && value < kVoicesChord) {
        return decimal(value + 1) + " Voices";
    }
    if (value == kVoicesChord) {
        return "Chord";
    }
    return {};
}

// The two parts always add up to 127: value 27 reads "S: 100 P: 27".
std::string serialParallel(std::int64_t value)
{
    std::int64_t serial = 0;
    // Only a value far below zero can overflow 127 minus the value; that case reads empty.
    if (__builtin_sub_overflow(kSerialParallelTop, value, &serial)) {
        return {};
    }
    return "S: " + decimal(serial) + " P: " + decimal(value);
}

} // namespace

std::string ValDes_arpmode(std::int64_t value)
{
    return lookUp(kArpModes, value);
}

std::string ValDes_arpTimeSig(std::int64_t value)
{
    return lookUp(kArpTimeSignatures, value);
}

std::string ValDes_DlyTmSync(std::int64_t value)
{
    return lookUp(kDelaySyncTimes, value);
}

std::string ValDes_GlideMode(std::int64_t value)
{
    return lookUp(kGlideModes, value);
}

// Reads the switch from the live parameter table, so the same value can read differently once the
// switch is flipped.
std::string ValDes_LfoFrqSync(std::int64_t value)
{
    // The switch as the panel shows it, not a program image: the text
    // belongs to the control being drawn next to that switch.
    if (ParV.size() <= kLfoSyncDescriptor || !ParV[kLfoSyncDescriptor]) {
        // A short table or an empty descriptor slot both raise here, before any text is made.
        throw MissingObjectError("the LFO frequency text needs the parameter table");
    }
    // A switch value of 0 shows the raw value with no band lookup.
    if (ParV[kLfoSyncDescriptor]->xValue == 0) {
        return decimal(value);
    }
    // Bands are tested from the bottom and the first bound above the value wins: 84 passes 14..70
    // and stops at 85, reading "3 Qrtr "; 85 reads "1/2 Note". A negative value reads "32 Qrtr".
    for (const LfoBand& band : kLfoBands) {
        if (value < band.below) {
            return std::string(band.text);
        }
    }
    return std::string(kLfoTopBand);
}

std::string ValDes_LfoShape(std::int64_t value)
{
    return lookUp(kLfoShapes, value);
}

std::string ValDes_OscShape(std::int64_t value)
{
    return lookUp(kOscShapes, value);
}

std::string ValDes_OscWaveLR(std::int64_t value)
{
    return lookUp(kOscWaves, value);
}

// Example: 0 reads "OFF", 5 reads "5 Semitones", 12 reads "1 Octave", and 13 reads empty.
std::string ValDes_PitchBR(std::int64_t value)
{
    if (value == 0) {
        return "OFF";
    }
    // The panel says "1 Semitones" too.
    if (value >= 1 && value < kPitchBendOctave) {
        return decimal(value) + " Semitones";
    }
    if (value == kPitchBendOctave) {
        return "1 Octave";
    }
    return {};
}

std::string ValDes_uKeyAss(std::int64_t value)
{
    return lookUp(kUnisonKeyAssign, value);
}

std::string ValDes_GateSource(std::int64_t value)
{
    return lookUp(kGateSources, value);
}

std::string ValDes_PlayMode(std::int64_t value)
{
    return lookUp(kPlayModes, value);
}

std::string ValDes_PlaySource(std::int64_t value)
{
    return lookUp(kPlaySources, value);
}

std::string ValDes_KeyMode(std::int64_t value)
{
    return lookUp(kKeyModes, value);
}

std::string ValDes_FX1(std::int64_t value)
{
    return lookUp(kFx1Types, value);
}

std::string ValDes_FX2(std::int64_t value)
{
    return lookUp(kFx2Types, value);
}

// The effect parameters read as plain numbers whatever effect type is chosen.
std::string ValDes_FX1_Par1(std::int64_t value)
{
    return decimal(value);
}

std::string ValDes_FX1_Par2(std::int64_t value)
{
    return decimal(value);
}

std::string ValDes_FX2_Par1(std::int64_t value)
{
    return decimal(value);
}

std::string ValDes_FX2_Par2(std::int64_t value)
{
    return decimal(value);
}

std::string Val_Des_BBDSync(std::int64_t value)
{
    return lookUp(kEffectSyncTimes, value);
}

std::string ValDes_small_FX1(std::int64_t value)
{
    return lookUp(kFx1Abbreviations, value);
}

std::string ValDes_small_FX2(std::int64_t value)
{
    return lookUp(kFx2Abbreviations, value);
}

// Codes not named in the switch, the gaps between 32 and 40 among them, fall to the default and
// read empty.
std::string SndValDes(std::int64_t code, std::int64_t value)
{
    switch (code) {
    case kTextNumber:
        return decimal(value);
    case kTextArpMode:
        return ValDes_arpmode(value);
    case kTextArpOctaves:
        return lookUp(kArpOctaves, value);
    case kTextBelowFour:
        // Negative values pass this test and read as decimals as well; 4 and above read empty.
        return value < 4 ? decimal(value) : std::string();
    case kTextArpTimeSignature:
        return ValDes_arpTimeSig(value);
    case kTextBpm:
        // Example: 120 reads "120 bpm"; no range is checked.
        return decimal(value) + " bpm";
    case kTextDestination:
        return ValDes_Destination(value);
    case kTextDelaySync:
        return ValDes_DlyTmSync(value);
    case kTextGlideMode:
        return ValDes_GlideMode(value);
    case kTextLfoFrequency:
        return ValDes_LfoFrqSync(value);
    case kTextLfoShape:
        return ValDes_LfoShape(value);
    case kTextOnOff:
        return lookUp(kOnOff, value);
    case kTextNoteName:
        return CaptionModule::KeyListCol(value);
    case kTextOscShape:
        return ValDes_OscShape(value);
    case kTextOscWave:
        return ValDes_OscWaveLR(value);
    case kTextPitchBendRange:
        return ValDes_PitchBR(value);
    case kTextSource:
        return ValDes_Sources(value);
    case kTextUnisonKeyAssign:
        return ValDes_uKeyAss(value);
    case kTextVoices:
        return voices(value);
    // The three centre codes differ only in the offset: under code 23, 70 reads "6" and 64 reads
    // "0".
    case kTextCentre127:
        return shifted(value, -127);
    case kTextCentre50:
        return shifted(value, -50);
    case kTextCentre64:
        return shifted(value, -64);
    case kTextGateSource:
        return ValDes_GateSource(value);
    case kTextSerialParallel:
        return serialParallel(value);
    case kTextFilterRoute:
        return lookUp(kFilterRoutes, value);
    case kTextLongShort:
        return lookUp(kLongShort, value);
    case kTextPlayMode:
        return ValDes_PlayMode(value);
    case kTextPlaySource:
        return ValDes_PlaySource(value);
    case kTextDirection:
        return lookUp(kDirections, value);
    case kTextPlusOne:
        // Shows the value counted from 1: 0 reads "1".
        return shifted(value, 1);
    case kTextKeyMode:
        return ValDes_KeyMode(value);
    case kTextFx1Type:
        return ValDes_FX1(value);
    case kTextFx2Type:
        return ValDes_FX2(value);
    case kTextOscShapePoint:
        return oscShapePoint(value);
    case kTextFx1Param1:
        return ValDes_FX1_Par1(value);
    case kTextFx1Param2:
        return ValDes_FX1_Par2(value);
    case kTextFx2Param1:
        return ValDes_FX2_Par1(value);
    case kTextFx2Param2:
        return ValDes_FX2_Par2(value);
    case kTextEffectSync:
        return Val_Des_BBDSync(value);
    // Listed so that these two codes are visibly meant to have no text.
    case kTextNone:
    case kTextNothing:
    default:
        return {};
    }
}

} // namespace Vozavor_DI1_Module
