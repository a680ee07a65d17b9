#pragma once

#include <cstdint>

// State the windows share for the whole run: flags that say a window has
// been opened or a notice dismissed, and the layout values of the main
// window's side panels.
namespace Declaration_Module {

// 1 once the user ticked the global-settings warning's check box; the
// warning then stays away until the next start.
inline std::int64_t GlbNoShow = 0;
// True once the X-Y pad window has opened.
inline bool MousePad_ON = false;
// 1 once the snapshot window has opened.
inline std::int64_t Win_Open_SN = 0;
// 1 once the genetics page has opened.
inline std::int64_t Win_GENE = 0;

// Width in pixels of a side panel of the main window.
inline std::int64_t Wood_Width = 20;
// Vertical offset in pixels of the voice page's panels, set from the side
// panel's scroller.
inline std::int64_t EditTop = 0;
// Whether the side panel's scroller shows; the voice page applies EditTop
// only while it does.
inline bool EditResize = false;

// Receives boolean results their callers do not otherwise keep.
inline bool BULL = false;

} // namespace Declaration_Module
