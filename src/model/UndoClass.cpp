#include "model/UndoClass.h"

void UndoClass::ResetTotal()
{
    Records.clear();
    if (setUndoCaption) {
        setUndoCaption(kCannotUndo);
    }
    if (setRedoCaption) {
        setRedoCaption(kCannotRedo);
    }
}
