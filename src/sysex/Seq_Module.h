#pragma once

#include "model/TZ_program.h"

#include <cstdint>
#include <memory>
#include <vector>

// The three template collections: sequencer, arpeggiator and filter
// templates, each a whole program of which its family's section is pasted
// later. Entries 0 .. count - 1 of each collection are valid, in the order
// they were added. The template windows show and keep them; the template
// files and stores append to them and are written from them.
namespace Seq_Module {

inline std::vector<std::shared_ptr<TZ_program>> SEQ_COL;
inline std::int64_t SEQ_COL_count = 0;
inline std::vector<std::shared_ptr<TZ_program>> ARP_COL;
inline std::int64_t ARP_COL_count = 0;
inline std::vector<std::shared_ptr<TZ_program>> FLT_COL;
inline std::int64_t FLT_COL_count = 0;

// The append operations of the template lists: each puts a new program
// holding a copy of the image at the family's count and raises the count by
// one. Nothing is redrawn.
void SeqTemp_Add(const TZ_program::Image& image);
void ArpTemp_Add(const TZ_program::Image& image);
void FltTemp_Add(const TZ_program::Image& image);

} // namespace Seq_Module
