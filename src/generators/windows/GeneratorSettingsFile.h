#pragma once

#include "base/QuitSavesLink.h"

#include <cstdint>

class GenFilters_cont;
class PadControl;

// The settings file of a generator page (its exclusion flags, lamps and pad
// record), kept by the page's exclusion panel's engine: read once a run when
// the page is first shown, written when the page is left and at quit once
// it was read.
namespace GeneratorSettingsFile {

// The page's parts the file is kept from: its exclusion panel and its pad.
struct PageParts {
    GenFilters_cont* panel = nullptr;
    PadControl* pad = nullptr;
};

// Reads the file of the page code the first time of the run and shows what
// it held on the panel and the pad; later calls do nothing.
void loadOnce(PageParts page, std::int64_t code);
// Writes the file, with the pad's current record, when it was read this
// run; a failure is shown.
void saveOnLeaving(PageParts page, std::int64_t code);
// The quit sequence's save: nothing to write (and success) until the file
// was read this run.
QuitSavesLink::Outcome saveAtQuit(PageParts page, std::int64_t code);

} // namespace GeneratorSettingsFile
