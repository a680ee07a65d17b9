#pragma once

#include "app/EditorStartup.h"
#include "editor/EditXWindow.h"

#include <QCoreApplication>
#include <stdexcept>

class StartupSteps;

// Starts the editor and turns the event loop until MIDI, which starts once
// the main window is painted, has started: the editor as a user meets it, and
// the steps are no longer needed when this returns.
inline EditXWindow& startEditorWithMidi(StartupSteps& steps)
{
    EditXWindow& window = EditorStartup::startEditor(steps);
    for (int turn = 0; turn < 20 && EditorStartup::midiStartWaiting(); ++turn)
        QCoreApplication::processEvents();
    if (EditorStartup::midiStartWaiting())
        throw std::runtime_error("MIDI did not start after the main window was shown");
    return window;
}
