#pragma once

#include "model/Hook.h"
#include "model/TZ_program.h"

#include <QPoint>

#include <cstdint>
#include <optional>

class QDialog;

// The seams only tests replace, so that a test drives what would otherwise
// wait for a person, the real pointer or the real clock. The program never
// connects them: while one is unset, its caller goes the real way.
namespace TestSeams {

// Shows a transfer window modally and returns when it has closed; unset,
// the dialog's own modal loop runs. Tests show the dialog and drive it by
// script on the tick clock.
inline Hook<void(QDialog& dialog)> modalRun { "TestSeams::modalRun", Hooks::setWhilePresent, Hooks::doNothing };

// Where the mouse pointer is, in screen coordinates, for the pop-up menus
// that open "at the mouse"; unset, the real pointer.
inline Hook<QPoint()> screenCursor { "TestSeams::screenCursor", Hooks::setWhilePresent, Hooks::doNothing };

// The wait after the firmware update image went out, which lets the
// instrument take it in; unset, the MIDI platform's blocking delay.
inline Hook<void(double seconds)> takeInWait { "TestSeams::takeInWait", Hooks::setWhilePresent, Hooks::doNothing };

// Where the Send window's write commands read a library record (none: no
// such record); unset, the program library.
inline Hook<std::optional<TZ_program::Image>(std::int64_t record, std::int64_t category)> libraryRecords {
    "TestSeams::libraryRecords", Hooks::setWhilePresent, Hooks::doNothing
};

} // namespace TestSeams
