#pragma once

// The instrument's name as the editor shows it, set once and never changed.
namespace NewLibrary_Module {

inline constexpr const char* SYNTH_NAME = "Vovaze AS-1";

} // namespace NewLibrary_Module
