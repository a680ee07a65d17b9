#pragma once

#include "model/MidiNrpnState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The MIDI state shared by the transport for the whole run: the chosen ports
// and their names, the lists of available ports, the registers of received
// controller data, the options of the MIDI settings file and a few flags the
// windows test. Every value starts at its default; start-up sets some.
// (The NRPN number registers PAR_MSB and PAR_LSB live with the data layer,
// which resets them.)
namespace MIDI_Module {

// The name lists hold at most this many ports a direction.
inline constexpr int kMaxPortsPerDirection = 128;
// Entries 0..128: entry k + 1 names endpoint k; entry 0 holds no name.
inline constexpr std::size_t kPortNameEntries = kMaxPortsPerDirection + 1;

// 0-based endpoint positions of the synthesizer input, the output and the
// controller-keyboard input; -1 for none.
inline std::int64_t MIDI_IN_NUMBER = 0;
inline std::int64_t MIDI_OUT_NUMBER = 0;
inline std::int64_t MIDI_KBD_NUMBER = 0;

// Display names of the open endpoints, empty for none; saved in the MIDI
// settings file and looked up again at the next start.
inline std::string MIDI_IN_STRING;
inline std::string MIDI_OUT_STRING;
inline std::string MIDI_KBD_STRING;

// Display names of the latest listing, 1-based.
inline std::array<std::string, kPortNameEntries> MIDIPORT_IN_NAME;
inline std::array<std::string, kPortNameEntries> MIDIPORT_OUT_NAME;
inline std::int64_t MIDIPORT_IN_COUNT = 0;
inline std::int64_t MIDIPORT_OUT_COUNT = 0;

// Received data entry (controllers 6 and 38).
inline std::int64_t VAL_MSB = 0;
inline std::int64_t VAL_LSB = 0;
// Work waiting for the received-parameter drain: 0 none, 1 queued NRPN
// pairs, 2 a bank and program selection. Each new event overwrites it.
inline constexpr std::int64_t kNothingPending = 0;
inline constexpr std::int64_t kPairsPending = 1;
inline constexpr std::int64_t kProgramPending = 2;
inline std::int64_t PAR_ON = kNothingPending;
// The SysEx message being assembled from incoming blocks; none while no
// message is open (before the first F0, and again after each message has
// been handed on or given up).
inline std::optional<std::vector<std::uint8_t>> sMIDIMes;

// Pass the controller keyboard's system messages through to the output.
inline bool ClockOn = false;
// Options that only travel through the MIDI settings file.
inline bool RealTmCnt = false;
inline bool VsysexOn = false;
// An option kept for the run only.
inline bool CCMapActive = false;

// 1 while the MIDI settings window exists.
inline std::int64_t Win_MIDI_IO = 0;
// The operating-system update, as the bytes to send.
inline std::string SYSEXSTR;

} // namespace MIDI_Module
