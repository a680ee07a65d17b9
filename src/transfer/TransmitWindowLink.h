#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// How a transfer bank opens the Transmit window: shows it modally for the
// kind of transfer, source i written into destination i, and returns when
// it has closed. Installed at start-up; until then nothing is shown.
namespace TransmitWindowLink {

using ShowAndSend = std::function<void(
    int kind, const std::vector<std::int64_t>& sources, const std::vector<std::int64_t>& destinations, bool autostart)>;

inline ShowAndSend showAndSend;

} // namespace TransmitWindowLink
