#pragma once

// The program library at start-up: its actions in the editor, the one
// library (which reads its store), the clipboard the receive side fills and
// the refresh of a changed bank's lists.
namespace ProgramLibrarySetup {

// The library's actions in the editor; the library reads its store through
// them, so they are there before it is made.
void installActions();

// The one library, which reads its store.
void readLibrary();

// The clipboard the receive side fills and the refresh of a changed bank's
// lists.
void connect();

// All three in their order, for a part of the editor set up on its own.
void createLibrary();

} // namespace ProgramLibrarySetup
