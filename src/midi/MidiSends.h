#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Every byte the editor sends to the synthesizer goes through these four.
// Sending is fire-and-forget: nothing is acknowledged, queued or retried.
namespace MIDI_Module {

// SysEx pacing towards the synthesizer: short messages (the requests) go out
// whole; longer ones in small pieces, each followed by a blocking pause.
inline constexpr std::size_t kSysexWholeBelow = 50;
inline constexpr std::size_t kSysexPieceSize = 3;
// Outputs whose name begins with these two letters (any case) take larger
// pieces.
inline constexpr std::string_view kLargePieceOutputPrefix = "ob";
inline constexpr std::size_t kSysexLargePieceSize = 12;
inline constexpr double kSysexPieceSeconds = 0.001;
// On the device back end: sent whole up to this length, else in pieces of
// kDeviceSysexPieceSize with no pause.
inline constexpr std::size_t kDeviceSysexWholeUpTo = 256;
inline constexpr std::size_t kDeviceSysexPieceSize = 128;
// A program change is the first two bytes of its buffer.
inline constexpr std::size_t kProgramChangeLength = 2;

// The controllers of one NRPN change, in the order they are sent.
inline constexpr int kNrpnNumberHighController = 99;
inline constexpr int kNrpnNumberLowController = 98;
inline constexpr int kDataEntryHighController = 6;
inline constexpr int kDataEntryLowController = 38;
inline constexpr int kControlChangeStatus = 0xB0;
// Values above this (and negative ones) are sent as 0.
inline constexpr std::int64_t kNrpnHighestValue = 511;

// A three-byte channel message: the status as its low 8 bits, each data byte
// as its low 7 bits, so that no data position ever holds a status byte.
void Send_CC(std::int64_t status, std::int64_t data1, std::int64_t data2);
// A two-byte channel message (program change), masked as Send_CC.
void Send_PR(std::int64_t status, std::int64_t data);
// One NRPN change on the editor's channel: controllers 99, 98, 6, 38.
void Send_NRPN(std::int64_t number, std::int64_t value);
// A SysEx message (the caller supplies F0 and F7), whole or paced. Blocks the
// user-interface thread while the pieces go out; a failed piece ends the
// message and is thrown to the caller as MidiError.
//
// With no output open nothing can reach an instrument, so nothing waits on
// it either: the message goes out whole, unpaced, as the channel messages
// do, and a missing port or destination is not the caller's failure.
//
// On the device back end, with no output open, the four send nothing and
// light nothing; a failed send of the output is thrown to the caller (so an
// NRPN ends at its failing controller). A SysEx message of up to 256 bytes
// lights no lamp there.
//
// True when an output was open for the message. An output can go between a
// look at OutputOpen and the send (a MIDI server that dies meanwhile); a
// write that only counts once its bytes went out asks this answer as well.
bool Send_sysex(std::string_view message);

// True while the back end in use has an output connected to a destination
// that is still listed. The channel sends report nothing when there is none
// (and a SysEx send only once it has gone out), so whatever must only count
// as done once the bytes went out (a write into a slot, a transfer, "Check
// connection.") asks this first.
bool OutputOpen();

// For a send the user asked for (an audition, a program sent, a request for
// the instrument's program): true while an output is open; otherwise
// "Check connection." is shown and the answer is false, so the caller
// changes nothing that would assume the instrument heard it. Sends that only
// follow an edit or the choice of a row (an automatic audition) ask
// OutputOpen instead: without an output they are left out quietly.
bool OutputOpenOrSay();

// The piece size for the output now open.
std::size_t SysexPieceSize();

} // namespace MIDI_Module
