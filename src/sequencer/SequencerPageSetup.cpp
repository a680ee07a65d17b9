#include "sequencer/SequencerPageSetup.h"

#include "controls/EditorPanelsSurface.h"
#include "controls/PanelHooks.h"
#include "model/PageInFront.h"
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
        if (EditorPanelsSurface* surface = PanelHooks::panelsSurface()) {
            surface->attachSequencerPage(sequencer, sequencer);
            surface->attachPanel(
                EditorPanelsSurface::kSequenceLengthPanel, sequencer->GroupSeq(SeqEditCon::kLengthGroup));
        }
        return sequencer;
    };
    page.shown = [] {
        if (auto* sequencer = dynamic_cast<SeqEditCon*>(PageRegistry::hosted(DI1_FunctionsModule::kSequencerPage)))
            sequencer->ShowMe();
    };
    PageRegistry::add(DI1_FunctionsModule::kSequencerPage, std::move(page));
}

} // namespace SequencerPageSetup
