#pragma once

#include "base/QuitSavesLink.h"

class SndMutCont;

// Page 4 of the main window: registered at start-up, shown and hidden by the
// page switch, its settings file kept at page changes and at quit.
namespace GeneticsPageSetup {

void registerPage();

// The hosted genetics page, or null.
SndMutCont* page();

void showGenerator();
void hideGenerator();
// File > Quit while the page or one of its controls has the focus: the page
// hides itself before the main window asks its question.
void quitWithFocus();

QuitSavesLink::Outcome saveSettings();

} // namespace GeneticsPageSetup
