#pragma once

// What "Add to Lib" and "Write" do on every generator page: both act on the
// edit buffer as it is now, not on a chosen row.
namespace GeneratorPageButtons {

// A copy of the edit buffer joins the library under its own category (a
// category byte past the named ones is first written back as 0).
void addEditBufferToLibrary();
// The write dialog, through the named command "Write".
void showWriteDialog();

} // namespace GeneratorPageButtons
