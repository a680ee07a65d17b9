#pragma once

#include <cstdint>

class ZubVirCont;

// Makes the parameter table's elements drawn controls and connects them to
// the layers below: start-up calls connect() once, before the parameter
// definitions run, so that every element of Vozavor_DI1_Module::ParV is a
// ZubVirCont; calling it again changes nothing.
//
// It also registers the controls' pictures (the knob film strip among them,
// which the start-up turns into Additions_Module::KnobFilmImage afterwards),
// has the parameter undo stack re-apply values through the controls, and
// installs a ParameterControlSurface as the editor surface until the editor's
// own (derived from it) takes over.
namespace ParameterControls {

void connect();

// The control of table element index; null when that element is a plain
// descriptor (a table built without the controls). Raises as the table's
// own lookup does for a missing table or an index outside 0..1023.
ZubVirCont* controlAt(std::int64_t index);

} // namespace ParameterControls
