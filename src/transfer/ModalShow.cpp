#include "transfer/ModalShow.h"

#include <QDialog>

namespace ModalShow {

namespace {

Runner& installed()
{
    static Runner runner;
    return runner;
}

} // namespace

void run(QDialog& dialog)
{
    if (installed()) {
        // A copy: the script may install another runner while it drives.
        const Runner runner = installed();
        runner(dialog);
        return;
    }
    dialog.exec();
}

Runner install(Runner runner)
{
    Runner previous = std::move(installed());
    installed() = std::move(runner);
    return previous;
}

} // namespace ModalShow
