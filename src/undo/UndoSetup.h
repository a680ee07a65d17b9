#pragma once

// Connects the undo stacks to what lies above the program model: the program
// write that undoes a write into a memory slot, and the undo record that a
// parameter received from the instrument pushes before it changes; and the
// snapshots window's opener (window code 506 and "View Snap Shots"). Start-up
// calls it once; calling it again changes nothing.
//
// The Edit menu's texts are connected by the main window, the step setters
// by the sequencer page, and the parameter controls, when they take over the
// undo's setting of values, by the controls.
namespace UndoSetup {

void connect();

} // namespace UndoSetup
