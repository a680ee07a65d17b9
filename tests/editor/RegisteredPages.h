#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Page registrations as two separate folders make them at start-up, each
// page writing its steps ("shown 5", "hidden 5", "quit 5") into one record.
// The banks folder registers page 1, the sequencer folder pages 5 and 6.
namespace BanksFolderPages {
void registerPages(std::vector<std::string>& steps);
}

namespace SequencerFolderPages {
void registerPages(std::vector<std::string>& steps);
}

// A page whose steps write into the record; for the folders above.
namespace RegisteredPages {
void registerRecordingPage(std::int64_t number, std::vector<std::string>& steps);
}
