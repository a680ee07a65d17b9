#pragma once

// The entry points of the splash and About panel, which lives in the main
// window.
namespace Splach_Support {

// Shows the splash over the main window's content area. The main window's
// start timer is its only caller.
void ShowSplash();

// Shows the About panel over the main window's content area, whatever the
// window's state; the main window's About item tests its own flags first.
void ShowAbout();

} // namespace Splach_Support
