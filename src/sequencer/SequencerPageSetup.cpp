#include "sequencer/SequencerPageSetup.h"

#include "controls/EditorPanelsSurface.h"
#include "editor/EditXWindow.h"
#include "sequencer/SeqEditCon.h"
#include "shell/PageRegistry.h"

#include <QPointer>

namespace SequencerPageSetup {

void registerPage()
{
    PageRegistry::Page page;
    page.panel = []() -> QWidget* {
        auto* sequencer = new SeqEditCon;
        // The window asks for its pages while it is being made; the page's
        // controls follow the program from then on, shown or not.
        if (EditXWindow::exists()) {
            EditorPanelsSurface& surface = EditX().panelsSurface();
            surface.attachSequencerPage(sequencer, sequencer);
            surface.attachPanel(
                EditorPanelsSurface::kSequenceLengthPanel, sequencer->GroupSeq(SeqEditCon::kLengthGroup));
        }
        return sequencer;
    };
    page.shown = [] {
        if (!EditXWindow::exists())
            return;
        if (auto* sequencer = dynamic_cast<SeqEditCon*>(EditX().SeqE()))
            sequencer->ShowMe();
    };
    PageRegistry::add(EditXWindow::kSequencer, std::move(page));
}

} // namespace SequencerPageSetup
