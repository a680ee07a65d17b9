/*
 * Forwards each Edit menu section command to EVL_EDIT, the edit-buffer program.
 */
#include "model/EditMenuSections.h"

#include "model/Declaration_Module.h"
#include "model/SectionClipboards.h"

namespace EditMenuSections {

void CopyArp()
{
    Declaration_Module::EVL_EDIT.Copy_Arpeg();
}

void PasteArp()
{
    Declaration_Module::EVL_EDIT.Paste_Arp(true, true);
}

void CopySequencer()
{
    Declaration_Module::EVL_EDIT.Copy_Sequencer_Data();
}

void PasteSequencer()
{
    // A null SEQ_COPY means nothing has been copied yet, so the paste leaves the edit buffer
    // alone.
    if (!Declaration_Module::SEQ_COPY) {
        return;
    }
    Declaration_Module::EVL_EDIT.Paste_Sequencer(Declaration_Module::SEQ_COPY.get(), false, true, true);
}

} // namespace EditMenuSections
