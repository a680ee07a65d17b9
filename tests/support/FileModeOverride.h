#pragma once

// Root reads and writes files whatever their mode. A test that needs a file
// the user cannot read drops, for its own process, the two capabilities that
// let it do so; tests run one to a process, so nothing else is affected.
// Returns false when file modes still cannot be made to count.
namespace FileModeOverride {
bool dropForThisProcess();
} // namespace FileModeOverride
