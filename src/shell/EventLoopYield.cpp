/*
 * Counts live Holds and flags a yield in progress; run() checks both and uses a guard object that
 * clears the flag however processEvents returns.
 */
#include "shell/EventLoopYield.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace EventLoopYield {

namespace {

int holds = 0;
bool yielding = false;

} // namespace

void run()
{
    if (yielding || holds > 0 || !QCoreApplication::instance())
        return;
    struct Yielding {
        Yielding() { yielding = true; }
        ~Yielding() { yielding = false; }
    } inside;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Hold::Hold()
{
    ++holds;
}

Hold::~Hold()
{
    --holds;
}

} // namespace EventLoopYield
