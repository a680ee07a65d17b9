#pragma once

// Registers the sequencer page as page 5 of the main window: made with the
// window, handed to the window's editor surface (its controls and its
// length group), shown through its ShowMe.
namespace SequencerPageSetup {

void registerPage();

} // namespace SequencerPageSetup
