#include "transfer/ModalShow.h"

#include "shell/TestSeams.h"

#include <QDialog>

namespace ModalShow {

void run(QDialog& dialog)
{
    // The hook runs a copy: the script may connect another runner while it
    // drives.
    if (TestSeams::modalRun)
        TestSeams::modalRun(dialog);
    else
        dialog.exec();
}

} // namespace ModalShow
