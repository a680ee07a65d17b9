#pragma once

#include <QSize>
#include <cstdint>
#include <functional>
#include <string>

class TZ_program;

// What the top frame, the page bar, the program display and the side panels
// ask of the main window, its voice page and the rename dialog. These sit in
// layers that build on the panels, so the main window fills the hooks when it
// creates its pages. Every hook here is optional: until then (and in tests
// that fill none) there is no voice page to show or arrange, and nothing
// happens.
namespace PanelHooks {

// Whether the voice page is shown.
inline std::function<bool()> isVoicePageVisible;
// Shows or hides the voice page itself (not a page switch).
inline std::function<void(bool visible)> setVoicePageVisible;
// Lays the voice page out in an arrangement; it also brings the page in
// front.
inline std::function<void(std::int64_t arrangement)> arrangeVoicePage;
// Brings a page of the main window in front: 1 banks, 2 voice, 3 morpher,
// 4 genetics, 5 sequencer, 6 global settings.
inline std::function<void(std::int64_t page)> organizeEdit;
// Repaints the main window's left side panel; the voice page asks for it
// after every arrangement.
inline std::function<void()> repaintLeftSidePanel;
// The main window's inner width and height, by which the side panels place
// themselves.
inline std::function<QSize()> mainWindowSize;
// Opens the rename dialog for a program: (program, bank, program number,
// kind); kind "ED" renames the edit buffer.
inline std::function<void(TZ_program& program, std::int64_t bank, std::int64_t number, const std::string& kind)>
    setRename;

// The calls, each doing nothing while its hook is empty.
bool voicePageVisible();
void showVoicePage(bool visible);
void ArrangeMe(std::int64_t arrangement);
void OrganizeEdit(std::int64_t page);
void RepaintLeftSidePanel();
// The main window's size; an invalid size while there is none.
QSize windowSize();
void Set_Rename(TZ_program& program, std::int64_t bank, std::int64_t number, const std::string& kind);

} // namespace PanelHooks
