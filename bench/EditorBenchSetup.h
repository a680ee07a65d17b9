#pragma once

class MidiWorld;

#include <cstdint>
#include <vector>

// What the drawing benchmarks share: the editor's controls prepared as
// start-up leaves them, and program images to show on them.
namespace EditorBenchSetup {

// Backgrounds, the parameter table of drawn controls, the knob film strip and
// the edit buffer; the second and later calls do nothing.
void prepareControls();

// An output open on a fresh in-memory MIDI world, whose sends record the
// bytes and never wait; the macOS back end in use.
MidiWorld& openMemoryOutput();

// Two different 1024-byte programs from a fixed seed, each byte masked, so
// that every round of a benchmark changes the values shown.
std::vector<std::vector<std::uint8_t>> programs(unsigned seed, std::uint8_t mask);

// The 990 programs of banks 0..9 in the bank store, categories and
// arpeggiators spread over them; a few category bytes out of range, as a
// damaged copy leaves them.
void fillBankStore();

} // namespace EditorBenchSetup
