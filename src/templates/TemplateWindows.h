#pragma once

#include "sysex/formats/TemplateFamilyTable.h"

class TemplateWindow;

// The three template windows, each created the first time it is asked for
// and kept (hidden when closed) until the application quits. A created
// window's store is written in the quit sequence.
namespace TemplateWindows {

// The family's window, created, filled from its store and shown on first
// use; later only shown and raised.
TemplateWindow& show(TemplateFamilyTable::Family family);
// The family's window, created (and its store read) when missing, not shown.
TemplateWindow& window(TemplateFamilyTable::Family family);
bool exists(TemplateFamilyTable::Family family);

// The names the window accessors have elsewhere.
TemplateWindow& Flt_Lib_Win();
TemplateWindow& Arp_Lib_Win();
TemplateWindow& Seq_Lib_Win();

// Serves the Templates menu items of every window's menu bar.
void registerMenuCommands();

// Deletes every window at once, without writing a store (tests, end of run).
void discardAll();

} // namespace TemplateWindows
