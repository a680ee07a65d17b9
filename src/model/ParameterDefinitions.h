#pragma once

namespace DI1_Module {

// Defines program bytes 0..126 in the parameter table: the sound parameters
// and the hidden bytes among them (0..105), the category (106) and the twenty
// name characters (107..126). The descriptors must exist already.
void Construct_Par();

} // namespace DI1_Module
