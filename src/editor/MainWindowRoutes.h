#pragma once

// The main window's own entries of the routers (shell/ModPop.h): the named
// commands that talk to the instrument, save or show its pages, and the
// window codes of the generator pages and the snapshot. "Write", "Piano"
// and "Load All" come from the folders of their windows.
namespace MainWindowRoutes {

// Registers them; again replaces them with the same.
void add();

} // namespace MainWindowRoutes
