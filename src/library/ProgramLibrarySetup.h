#pragma once

// Creates the program library at start-up: its actions in the editor, the
// one library (which reads its store), the clipboard the receive side fills
// and the refresh of a changed bank's lists.
namespace ProgramLibrarySetup {

void createLibrary();

} // namespace ProgramLibrarySetup
