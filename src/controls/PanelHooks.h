#pragma once

#include "model/Hook.h"

#include <QSize>
#include <cstdint>
#include <string>

class EditorPanelsSurface;
class TZ_program;

// What the top frame, the page bar, the program display and the side panels
// ask of the main window, its voice page and the rename dialog. These sit in
// layers that build on the panels: the main window and its voice page
// connect their hooks while they exist, start-up the rename dialog's. Until
// then (and in tests that connect none) there is no voice page to show or
// arrange, and nothing happens.
namespace PanelHooks {

// Whether the voice page is shown.
inline Hook<bool()> isVoicePageVisible { "PanelHooks::isVoicePageVisible", Hooks::setByMainWindow, Hooks::doNothing };
// Shows or hides the voice page itself (not a page switch).
inline Hook<void(bool visible)> setVoicePageVisible { "PanelHooks::setVoicePageVisible", Hooks::setByMainWindow,
    Hooks::doNothing };
// Lays the voice page out in an arrangement; it also brings the page in
// front.
inline Hook<void(std::int64_t arrangement)> ArrangeMe { "PanelHooks::ArrangeMe", Hooks::setByMainWindow,
    Hooks::doNothing };
// Brings a page of the main window in front: 1 banks, 2 voice, 3 morpher,
// 4 genetics, 5 sequencer, 6 global settings.
inline Hook<void(std::int64_t page)> OrganizeEdit { "PanelHooks::OrganizeEdit", Hooks::setByMainWindow,
    Hooks::doNothing };
// Repaints the main window's left side panel; the voice page asks for it
// after every arrangement.
inline Hook<void()> repaintLeftSidePanel { "PanelHooks::repaintLeftSidePanel", Hooks::setByMainWindow,
    Hooks::doNothing };
// The main window's inner width and height, by which the side panels place
// themselves; an invalid size while there is none.
inline Hook<QSize()> mainWindowSize { "PanelHooks::mainWindowSize", Hooks::setByMainWindow, Hooks::doNothing };
// The main window's editor surface, to which a page it hosts attaches its
// controls; null while there is none.
inline Hook<EditorPanelsSurface*()> panelsSurface { "PanelHooks::panelsSurface", Hooks::setByMainWindow,
    Hooks::doNothing };
// Opens the rename dialog for a program: (program, bank, program number,
// kind); kind "ED" renames the edit buffer.
inline Hook<void(TZ_program& program, std::int64_t bank, std::int64_t number, const std::string& kind)> Set_Rename {
    "PanelHooks::Set_Rename", Hooks::setAtStartUp, Hooks::doNothing
};

} // namespace PanelHooks
