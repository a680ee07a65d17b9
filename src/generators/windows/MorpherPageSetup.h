#pragma once

#include "base/QuitSavesLink.h"

class MorpherCont;

// Page 3 of the main window: registered at start-up, shown and hidden by the
// page switch, and its settings file kept at page changes and at quit.
namespace MorpherPageSetup {

void registerPage();

// The hosted morpher page, or null.
MorpherCont* page();

// The first showing sets the page up; every showing lays it out over the
// edit rectangle, and the first of the run loads its settings file.
void showMorpher();
// Keeps the settings (pad record included) once they were loaded this run.
void hideMorpher();

// The quit sequence's save of the settings file: nothing to write (and
// success) until the page has loaded its settings this run.
QuitSavesLink::Outcome saveSettings();

} // namespace MorpherPageSetup
