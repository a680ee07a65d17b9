#pragma once

#include <functional>
#include <string_view>

// Every line the editor writes to standard error goes through here, so they
// all carry the program's name and read alike: what failed (or what was done
// instead), then why.
namespace ErrorReport {

inline constexpr std::string_view kPrefix = "as1-editor: ";

// Receives each whole line, prefix and newline included.
using Sink = std::function<void(std::string_view line)>;

// Writes "as1-editor: <what>: <why>" as one line. Never throws, so a handler
// that is already failing can still say why.
void failed(std::string_view what, std::string_view why) noexcept;

// Makes `replacement` the receiver of every line (an empty one: standard
// error again) and returns the one it replaces. Safe against lines written
// from other threads meanwhile (MIDI and JACK report on their own threads).
Sink installSink(Sink replacement);

} // namespace ErrorReport
