#pragma once

#include "model/TZ_program.h"
#include "sysex/formats/TemplateFileLayout.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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

// The step range of the sequencer functions window, counted from 0 and kept
// for the whole run (both 0 until a slider first moves); the block of 16
// steps its computations address (always 0); and its undo list, absent while
// no window is open, each entry the block number followed by the block's 16
// values as they were before an action.
inline std::int64_t SeqFunFrom = 0;
inline std::int64_t SeqFunTo = 0;
inline std::int64_t SeqFunSeq = 0;
inline std::optional<std::vector<std::array<std::uint8_t, 17>>> SeqFunUndo;

// The append operations of the template lists: each puts a new program
// holding a copy of the image at the family's count and raises the count by
// one. Nothing is redrawn.
void SeqTemp_Add(const TZ_program::Image& image);
void ArpTemp_Add(const TZ_program::Image& image);
void FltTemp_Add(const TZ_program::Image& image);

// One family's collection and count, for the code that treats the three
// alike.
struct Collection {
    std::vector<std::shared_ptr<TZ_program>>& entries;
    std::int64_t& count;
};
Collection collectionOf(TemplateFileLayout::Family family);

// Appends a private copy of the image to the family's collection.
void addTemplate(TemplateFileLayout::Family family, const TZ_program::Image& image);
// Entry `index`, or null when the index is not one of the templates.
std::shared_ptr<TZ_program> templateAt(TemplateFileLayout::Family family, std::int64_t index);
// Removes entry `index`; the later ones move up one place. False, changing
// nothing, when the index is not one of the templates.
bool removeTemplate(TemplateFileLayout::Family family, std::int64_t index);
// Empties the family's collection.
void clearTemplates(TemplateFileLayout::Family family);

} // namespace Seq_Module
