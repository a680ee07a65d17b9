/*
 * Wires the parameter table to drawn controls once, setting the descriptor factory, the pictures,
 * the undo target and the editor surface, and finds the control of a table element.
 */
#include "controls/ParameterControls.h"

#include "controls/ControlArtwork.h"
#include "controls/ParameterControlSurface.h"
#include "controls/ParameterControlUndoTarget.h"
#include "controls/ZubVirCont.h"
#include "model/DescriptorValues.h"
#include "model/EditorSurfaceLink.h"
#include "model/ParameterTable.h"
#include "model/ParameterUndoLink.h"

#include <memory>

namespace ParameterControls {

void connect()
{
    // The flag makes every later call return at once, so the factory, the pictures and both links
    // are set up only once.
    static bool connected = false;
    if (connected) {
        return;
    }
    connected = true;
    Vozavor_DI1_Module::descriptorFactory = [] { return std::make_unique<ZubVirCont>(); };
    ControlArtwork::registerPictures();
    static ParameterControlUndoTarget undoTarget;
    ParameterUndoLink::slot.install(&undoTarget);
    static ParameterControlSurface surface;
    EditorSurfaceLink::slot.install(&surface);
}

ZubVirCont* controlAt(std::int64_t index)
{
    // This is null when the element is not a ZubVirCont, since a dynamic_cast to a pointer yields
    // null rather than raising.
    return dynamic_cast<ZubVirCont*>(&Vozavor_DI1_Module::descriptorAt(index));
}

} // namespace ParameterControls
