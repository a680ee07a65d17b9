/*
 * Asks the shared three-button question through the editor's own MesQ dialog, placed over
 * whichever window is active.
 */
#include "editor/EditorPrompts.h"

#include "editor/MesQ.h"

#include <QApplication>

int EditorPrompts::askThreeButtons(const ThreeButtonQuestion& question)
{
    MesQ dialog(QApplication::activeWindow());
    return dialog.ask(question.text, question.shown, question.captions);
}
