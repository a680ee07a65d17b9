#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The texts shown for parameter values: what the instrument's front panel
// calls each value of each value-text code. Every function answers the empty
// text for a code or value it has no text for and never throws, except that
// the LFO frequency text needs the parameter table (it reads the LFO sync
// switch) and raises MissingObjectError before the table exists.
namespace Vozavor_DI1_Module {

// Value-text codes with a rule of their own.
inline constexpr std::int64_t kTextNumber = 0;
inline constexpr std::int64_t kTextNone = 1;
inline constexpr std::int64_t kTextArpMode = 2;
inline constexpr std::int64_t kTextArpOctaves = 3;
inline constexpr std::int64_t kTextBelowFour = 4;
inline constexpr std::int64_t kTextArpTimeSignature = 5;
inline constexpr std::int64_t kTextBpm = 6;
inline constexpr std::int64_t kTextDestination = 7;
inline constexpr std::int64_t kTextDelaySync = 8;
inline constexpr std::int64_t kTextGlideMode = 9;
inline constexpr std::int64_t kTextLfoFrequency = 10;
inline constexpr std::int64_t kTextLfoShape = 11;
inline constexpr std::int64_t kTextOnOff = 12;
inline constexpr std::int64_t kTextNoteName = 13;
inline constexpr std::int64_t kTextOscShape = 14;
inline constexpr std::int64_t kTextOscWave = 15;
inline constexpr std::int64_t kTextPitchBendRange = 16;
inline constexpr std::int64_t kTextSource = 17;
inline constexpr std::int64_t kTextNothing = 18;
inline constexpr std::int64_t kTextUnisonKeyAssign = 19;
inline constexpr std::int64_t kTextVoices = 20;
inline constexpr std::int64_t kTextCentre127 = 21;
inline constexpr std::int64_t kTextCentre50 = 22;
inline constexpr std::int64_t kTextCentre64 = 23;
inline constexpr std::int64_t kTextGateSource = 24;
inline constexpr std::int64_t kTextSerialParallel = 25;
inline constexpr std::int64_t kTextFilterRoute = 26;
inline constexpr std::int64_t kTextLongShort = 27;
inline constexpr std::int64_t kTextPlayMode = 28;
inline constexpr std::int64_t kTextPlaySource = 29;
inline constexpr std::int64_t kTextDirection = 30;
inline constexpr std::int64_t kTextPlusOne = 31;
inline constexpr std::int64_t kTextKeyMode = 32;
inline constexpr std::int64_t kTextFx1Type = 40;
inline constexpr std::int64_t kTextFx2Type = 41;
inline constexpr std::int64_t kTextOscShapePoint = 55;
inline constexpr std::int64_t kTextFx1Param1 = 420;
inline constexpr std::int64_t kTextFx1Param2 = 421;
inline constexpr std::int64_t kTextFx2Param1 = 422;
inline constexpr std::int64_t kTextFx2Param2 = 423;
inline constexpr std::int64_t kTextEffectSync = 4201;

// The byte whose descriptor holds the LFO "SYNC" switch, read by the LFO
// frequency text.
inline constexpr std::size_t kLfoSyncDescriptor = 61;

// The text of a value under a value-text code.
std::string SndValDes(std::int64_t code, std::int64_t value);

// The vocabularies, one per code; values outside a table read as the empty text.
std::string ValDes_arpmode(std::int64_t value); // 2
std::string ValDes_arpTimeSig(std::int64_t value); // 5
std::string ValDes_DlyTmSync(std::int64_t value); // 8
std::string ValDes_GlideMode(std::int64_t value); // 9
std::string ValDes_LfoFrqSync(std::int64_t value); // 10
std::string ValDes_LfoShape(std::int64_t value); // 11
std::string ValDes_OscShape(std::int64_t value); // 14
std::string ValDes_OscWaveLR(std::int64_t value); // 15
std::string ValDes_PitchBR(std::int64_t value); // 16
std::string ValDes_uKeyAss(std::int64_t value); // 19
std::string ValDes_GateSource(std::int64_t value); // 24
std::string ValDes_PlayMode(std::int64_t value); // 28
std::string ValDes_PlaySource(std::int64_t value); // 29
std::string ValDes_KeyMode(std::int64_t value); // 32
std::string ValDes_FX1(std::int64_t value); // 40
std::string ValDes_FX2(std::int64_t value); // 41
std::string ValDes_FX1_Par1(std::int64_t value); // 420
std::string ValDes_FX1_Par2(std::int64_t value); // 421
std::string ValDes_FX2_Par1(std::int64_t value); // 422
std::string ValDes_FX2_Par2(std::int64_t value); // 423
std::string Val_Des_BBDSync(std::int64_t value); // 4201

// Three-letter abbreviations of the effect types for program rows and the
// library's effect columns, one table per effect: effect 1 (byte 44) and
// effect 2 (byte 45) number their types differently.
std::string ValDes_small_FX1(std::int64_t value);
std::string ValDes_small_FX2(std::int64_t value);

} // namespace Vozavor_DI1_Module
