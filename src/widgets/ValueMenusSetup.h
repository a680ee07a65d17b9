#pragma once

// Joins the value pop-ups to the edits that ask the user for their value (a
// value box opened by a press and release): the SysEx services make the
// edit, and reach the pop-up, drawn on the screen side, only through their
// hook. Start-up calls connect() once.
namespace ValueMenusSetup {

void connect();

} // namespace ValueMenusSetup
