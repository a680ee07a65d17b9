#pragma once

class QDialog;

// How the transfer windows are shown modally: the operation that opens one
// waits here until it has closed. The real way runs the dialog's own modal
// loop; tests connect TestSeams::modalRun to show the dialog and drive it by
// script on the tick clock, so that nothing waits for a person.
namespace ModalShow {

void run(QDialog& dialog);

} // namespace ModalShow
