#pragma once

#include "model/TZ_program.h"

#include <cstdint>
#include <memory>
#include <vector>

// The clipboards of program sections. Each section clipboard holds a whole
// copy of the program a section was last copied from; which bytes a paste
// takes from it is the paste's business. None exists before its first copy,
// and a paste without one does nothing.
namespace Declaration_Module {

inline std::shared_ptr<TZ_program> SEQ_COPY;
inline std::shared_ptr<TZ_program> ARP_COPY;
inline std::shared_ptr<TZ_program> FLT_COPY;

// The layer clipboard: the bytes of one copied layer, empty until the first
// layer copy.
inline std::vector<std::uint8_t> COPY_Layer;

} // namespace Declaration_Module
