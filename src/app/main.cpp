#include "app/EditorStartup.h"
#include "app/FirstShowReport.h"
#include "editor/EditXWindow.h"
#include "editor/EditorPrompts.h"
#include "midi/MIDI_OSX_Module.h"
#include "platform/Prompts.h"
#include "platform/midi/RtMidiPlatform.h"
#include "platform/widgets/GuardedApplication.h"

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    // A JACK server is slow to answer a new client: asked now, it answers
    // while the windows are being made. Not before the application object,
    // which changes the environment the MIDI libraries read.
    RtMidiPlatform::EarlyChoice earlyMidi(MIDI_OSX_Module::kClientName);
    // The shared three-button question in the editor's own dialog.
    EditorPrompts editorPrompts;
    installPrompts(&editorPrompts);
    FirstShowReport::installIfAsked();
    EditorStartup::startEditor();
    const int result = GuardedApplication::exec();
    // Windows go before the application object does.
    EditXWindow::discard();
    installPrompts(nullptr);
    return result;
}
