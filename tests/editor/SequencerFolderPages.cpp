/*
 * Registers the sequencer and global pages as recording pages that write into the caller's step
 * record.
 */
#include "RegisteredPages.h"

#include "editor/EditXWindow.h"

namespace SequencerFolderPages {

void registerPages(std::vector<std::string>& steps)
{
    RegisteredPages::registerRecordingPage(EditXWindow::kSequencer, steps);
    RegisteredPages::registerRecordingPage(EditXWindow::kGlobal, steps);
}

} // namespace SequencerFolderPages
