#pragma once

// The Edit menu's section commands on the edit buffer. The main window's
// menu items (and its handler for pasting the arpeggiator) call these.
namespace EditMenuSections {

// "Copy Arp": the edit buffer's arpeggiator values into their buffer.
void CopyArp();
// "Paste Arp": the copied values into the edit buffer, one NRPN each, then
// the edit buffer is shown and sent whole. Does nothing until a complete
// arpeggiator copy exists.
void PasteArp();
// "Copy Sequencer": the edit buffer onto the sequencer clipboard.
void CopySequencer();
// "Paste Sequencer": the copied sequence into the edit buffer, which is shown
// and sent whole; the sequencer/arpeggiator switch stays as it is. Does
// nothing before the first sequencer copy.
void PasteSequencer();

} // namespace EditMenuSections
