#include "undo/UndoSetup.h"

#include "midi/MidiInputCallPoints.h"
#include "model/ParameterUndoTarget.h"
#include "model/UndoClass.h"
#include "sysex/ZZZZZ.h"

namespace UndoSetup {

void connect()
{
    UndoClass::writeProgram = &ZZZZZ::Send_Write_Program;
    MidiInputCallPoints::recordParameterUndo = &ParameterUndoTarget::set_UNDO;
}

} // namespace UndoSetup
