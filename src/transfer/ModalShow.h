#pragma once

#include <functional>

class QDialog;

// How the transfer windows are shown modally: the operation that opens one
// waits here until it has closed. The real way runs the dialog's own modal
// loop; tests put in a way that shows the dialog and drives it by script on
// the tick clock, so that nothing waits for a person.
namespace ModalShow {

using Runner = std::function<void(QDialog& dialog)>;

void run(QDialog& dialog);

// Makes `runner` the way in use (empty: the real one again) and returns the
// one it replaces.
Runner install(Runner runner);

} // namespace ModalShow
