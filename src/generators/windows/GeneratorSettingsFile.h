#pragma once

#include "app/shared/QuitSaves.h"

#include <cstdint>

class GenFilters_cont;

// The settings file of a generator page (its exclusion flags, lamps and pad
// record), kept by the page's exclusion panel's engine: read once a run when
// the page is first shown, written when the page is left and at quit once
// it was read.
namespace GeneratorSettingsFile {

// Reads the file of the page code the first time of the run and shows what
// it held on the panel; later calls do nothing.
void loadOnce(GenFilters_cont& panel, std::int64_t code);
// Writes the file when it was read this run; a failure is shown.
void saveOnLeaving(GenFilters_cont* panel, std::int64_t code);
// The quit sequence's save: nothing to write (and success) until the file
// was read this run.
QuitSaves::Outcome saveAtQuit(GenFilters_cont* panel, std::int64_t code);

} // namespace GeneratorSettingsFile
