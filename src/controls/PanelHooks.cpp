#include "controls/PanelHooks.h"

namespace PanelHooks {

bool voicePageVisible()
{
    return isVoicePageVisible && isVoicePageVisible();
}

void showVoicePage(bool visible)
{
    if (setVoicePageVisible) {
        setVoicePageVisible(visible);
    }
}

void ArrangeMe(std::int64_t arrangement)
{
    if (arrangeVoicePage) {
        arrangeVoicePage(arrangement);
    }
}

void OrganizeEdit(std::int64_t page)
{
    if (organizeEdit) {
        organizeEdit(page);
    }
}

void RepaintLeftSidePanel()
{
    if (repaintLeftSidePanel) {
        repaintLeftSidePanel();
    }
}

QSize windowSize()
{
    return mainWindowSize ? mainWindowSize() : QSize();
}

void Set_Rename(TZ_program& program, std::int64_t bank, std::int64_t number, const std::string& kind)
{
    if (setRename) {
        setRename(program, bank, number, kind);
    }
}

} // namespace PanelHooks
