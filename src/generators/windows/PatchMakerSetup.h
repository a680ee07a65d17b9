#pragma once

// The patch maker's connections at start-up: the main window's "Patch Maker"
// item, and the "Select Program" window's deliveries to its source selectors.
namespace PatchMakerSetup {

void connect();

} // namespace PatchMakerSetup
