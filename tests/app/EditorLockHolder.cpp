// Another editor, as far as the lock is concerned: takes the editor's lock in
// the settings folder under the root it is given, says "held" on standard
// output, and keeps the lock until its standard input closes or it is
// killed. Ends with 1 when the lock is another's.
#include "app/EditorLock.h"
#include "platform/PreferencesFolder.h"

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    PreferencesFolder::redirectRoot(QString::fromLocal8Bit(argv[1]));
    EditorLock lock;
    try {
        if (!lock.claim())
            return 1;
    } catch (const std::logic_error&) {
        // Refused: with no prompts installed, telling the user raises.
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}
