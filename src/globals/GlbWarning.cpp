#include "globals/GlbWarning.h"

#include "base/WindowState.h"

namespace GlbWarning {

CheckBoxNotice notice()
{
    return { QLatin1String(kTitle), QLatin1String(kText), QLatin1String(kCheckBox) };
}

void ShowModal()
{
    if (Declaration_Module::GlbNoShow != 0)
        return;
    // Kept for this run only: no settings file holds it.
    if (prompts().noticeWithCheckBox(notice()))
        Declaration_Module::GlbNoShow = 1;
}

} // namespace GlbWarning
