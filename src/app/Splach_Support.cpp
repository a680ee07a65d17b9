/*
 * Both entry points get the main window through EditX() and pass the size of its surface to the
 * intro panel. When that panel is not an IntroCon, the dynamic_cast yields null and nothing is
 * shown.
 */
#include "app/Splach_Support.h"

#include "app/IntroCon.h"
#include "editor/EditXWindow.h"

namespace Splach_Support {

namespace {

IntroCon* panelOf(EditXWindow& window)
{
    return dynamic_cast<IntroCon*>(window.Intro_Panel());
}

} // namespace

void ShowSplash()
{
    EditXWindow& window = EditX();
    if (IntroCon* panel = panelOf(window))
        panel->ShowIntro(window.surface().width(), window.surface().height());
}

void ShowAbout()
{
    EditXWindow& window = EditX();
    if (IntroCon* panel = panelOf(window))
        panel->ShowAbout(window.surface().width(), window.surface().height());
}

} // namespace Splach_Support
