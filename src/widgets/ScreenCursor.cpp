/*
 * Uses the test seam's position when one is connected, otherwise the real pointer.
 */
#include "widgets/ScreenCursor.h"

#include "shell/TestSeams.h"

#include <QCursor>

QPoint screenCursorPosition()
{
    return TestSeams::screenCursor ? TestSeams::screenCursor() : QCursor::pos();
}
