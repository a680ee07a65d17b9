/*
 * Turns a global value into its display text from fixed tables chosen by value format. Table
 * lookups check both ends of their range and give empty text outside it; numeric formats print the
 * value, some after moving it by a centre or an offset.
 */
#include "globals/GlobalValueTexts.h"

#include <array>
#include <string_view>

namespace Global_Module {

namespace {

// Alternate tunings 0..16, in the order MasterScale indexes them.
constexpr std::array<std::string_view, 17> kTunings { "Equal Temperam.", "HrmA1-60", "HrmA-12T", "Meantone",
    "1/4 Tone Equal Temp.", "19 Tone Equal Temp.", "31 Tone Equal Temp.", "Pythagorean C", "JI A7/5D", "3-5 Latt A",
    "3-7 Latt A", "7 Lim Blk C", "Pel Slen B", "JI Maj Yam", "JI Min Yam", "Partch 11", "Arabian C" };

constexpr std::array<std::string_view, 22> kScales { "Normal", "Ionian", "Dorian", "Phrygian", "Lydian", "Mixolydian",
    "Aeolian", "Locrian", "MajPenta", "MinPenta", "WholeTone", "Diminished", "ComboDim", "Altered", "MajBlues",
    "MinBlues", "RegaB.", "RegaG.", "RegaT.", "Hawaiian", "Ryukyu", "JP Miyakob" };

constexpr std::array<std::string_view, 5> kClockModes { "OFF", "Out Master", "Slave", "Slave Thru", "Slave No S/S" };
constexpr std::array<std::string_view, 2> kPortOrUsb { "MIDI port", "USB" };
constexpr std::array<std::string_view, 3> kParameterModes { "OFF", "CC", "NRPN" };
constexpr std::array<std::string_view, 2> kOnOffTexts { "ON", "OFF" };
constexpr std::array<std::string_view, 2> kMidiOrUsb { "MIDI", "USB" };
constexpr std::array<std::string_view, 3> kOutSelectTexts { "MIDI", "USB", "MIDI/USB" };
constexpr std::array<std::string_view, 3> kPotModes { "Relative", "PassThru", "Jump" };
constexpr std::array<std::string_view, 4> kJackModes { "Pedal", "Trigger", "Gate", "Gate+Trigger" };
constexpr std::array<std::string_view, 2> kPolarity { "Normal", "Reverse" };
constexpr std::array<std::string_view, 2> kStereoMono { "Stereo", "Mono" };
constexpr std::array<std::string_view, 2> kOutThruTexts { "Out", "Thru" };

// Key sensitivity shows 1..10.
constexpr std::int64_t kKeySensSteps = 10;
// Stored coarse tune 12 shows 0; 0 shows -12 and 24 shows 12.
constexpr std::int64_t kCoarseCentre = 12;
// Stored fine tune 50 shows 0; 0 shows -50.
constexpr std::int64_t kFineCentre = 50;
// Channels 1..16 get a text; 17 and above give empty text.
constexpr std::int64_t kChannelAfterLast = 17;

// Bounds checked at both ends, so a value of -1 or N gives empty text instead of reading outside
// the table.
template <std::size_t N> std::string row(const std::array<std::string_view, N>& texts, std::int64_t value)
{
    if (value < 0 || value >= static_cast<std::int64_t>(N))
        return {};
    return std::string(texts[static_cast<std::size_t>(value)]);
}

} // namespace

std::string MasterScale(std::int64_t n)
{
    return row(kTunings, n);
}

std::string MainValDes(std::int64_t format, std::int64_t value)
{
    using namespace ValueFormat;
    switch (format) {
    // The decimal formats print any value, with no range check.
    case kDecimal:
    case kDecimalSpare:
    case kDecimalSpareToo:
        return std::to_string(value);
    case kCoarseTune:
        return std::to_string(value - kCoarseCentre);
    case kFineTune:
        return std::to_string(value - kFineCentre);
    case kMidiChannel:
        // 0 shows "All Channels", 5 shows "Channel 5", 17 the empty text.
        if (value == 0)
            return "All Channels";
        return value < kChannelAfterLast ? "Channel " + std::to_string(value) : std::string();
    case kClockMode:
        return row(kClockModes, value);
    case kClockCable:
        return row(kPortOrUsb, value);
    case kParameterSend:
    case kParameterReceive:
        return row(kParameterModes, value);
    case kOnOff:
        return row(kOnOffTexts, value);
    case kSysexCable:
        return row(kMidiOrUsb, value);
    case kOutSelect:
        return row(kOutSelectTexts, value);
    case kPotMode:
        return row(kPotModes, value);
    case kJackMode:
        return row(kJackModes, value);
    case kPedalPolarity:
        return row(kPolarity, value);
    case kMonoStereo:
        return row(kStereoMono, value);
    case kAlternateTuning:
        return MasterScale(value);
    case kOutThru:
        return row(kOutThruTexts, value);
    case kScaleMode:
        return row(kScales, value);
    case kKeySensitivity:
        // Stored 0..9 shows 1..10: 9 gives "10", 10 the empty text.
        return value < kKeySensSteps ? std::to_string(value + 1) : std::string();
    // Every format without a table, the quick-bank and quick-program formats among them, gives
    // empty text.
    default:
        return {};
    }
}

} // namespace Global_Module
