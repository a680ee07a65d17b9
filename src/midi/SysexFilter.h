#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The dispatcher of every block of bytes from the synthesizer's input port,
// on the user-interface thread, one block handled to the end before the
// next. It assembles SysEx messages across blocks and hands each complete one
// to the receive router, assembles NRPN changes from controllers 99, 98, 6
// and 38 and queues them, notes bank select and program change, mirrors
// notes on the on-screen keyboard, passes start and stop to the sequencer and
// lights the IN lamp. Queued work is applied by the drain 10 ms later; the
// dispatcher itself applies no parameter and sends nothing.
namespace MIDI_Module {

// Byte values of the input.
inline constexpr std::uint8_t kFirstStatus = 0x80;
inline constexpr std::uint8_t kSysexStart = 0xF0;
inline constexpr std::uint8_t kSysexEnd = 0xF7;
inline constexpr std::uint8_t kFirstRealTime = 0xF8;
inline constexpr std::uint8_t kTimingClock = 0xF8;
inline constexpr std::uint8_t kStart = 0xFA;
inline constexpr std::uint8_t kStop = 0xFC;
inline constexpr std::uint8_t kActiveSensing = 0xFE;

// The controllers the input acts on.
inline constexpr int kBankSelectController = 32;

// What start and stop are handed on as.
inline constexpr std::int64_t kSequencerStartCode = 11;
inline constexpr std::int64_t kSequencerStopCode = 10;

// A SysEx message still open at this length is not from the instrument (its
// longest is a little over a kilobyte): it is given up rather than let grow.
inline constexpr std::size_t kLongestAssembledSysex = 65536;

// The last bank select named a bank the instrument does not have: it was
// ignored, and so are the program changes that would name a slot of it.
inline bool BankSelectRefused = false;

// One block from the synthesizer's input port. A block that arrives while
// another is being handled (its handler turned the event loop) waits, and is
// handled after it, in arrival order; input is never handled inside input.
void SysexFilter(const std::uint8_t* bytes, std::size_t length);
void SysexFilter(const std::vector<std::uint8_t>& block);

// Blocks numbered in arrival order, from 1: how many have arrived so far, and
// which one is being handled (0 when none is), so a receiver can tell what
// arrived while it had a box open.
std::uint64_t InputBlocksArrived();
std::uint64_t InputBlockBeingHandled();

// A block of several messages that begins with a control change: each
// message is applied by its own status byte; no lamp is lit.
void SepMess(const std::uint8_t* bytes, std::size_t length);

// Start (11) and stop (10) from the instrument; nothing acts on them.
void Seq_Start_Stop(std::int64_t code);

} // namespace MIDI_Module
