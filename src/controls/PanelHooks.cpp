/*
 * Plain functions, each passing its arguments, and for the queries the result, straight on to one
 * hook; while that hook is not connected, its default from the header applies.
 */
#include "controls/PanelHooks.h"

namespace PanelHooks {

bool voicePageVisible()
{
    return isVoicePageVisible();
}

void showVoicePage(bool visible)
{
    setVoicePageVisible(visible);
}

void ArrangeMe(std::int64_t arrangement)
{
    arrangeVoicePage(arrangement);
}

void OrganizeEdit(std::int64_t page)
{
    organizeEdit(page);
}

void RepaintLeftSidePanel()
{
    repaintLeftSidePanel();
}

QSize windowSize()
{
    return mainWindowSize();
}

void Set_Rename(TZ_program& program, std::int64_t bank, std::int64_t number, const std::string& kind)
{
    setRename(program, bank, number, kind);
}

} // namespace PanelHooks
