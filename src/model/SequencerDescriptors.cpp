/*
 * Fills the parameter table's descriptors for the sequencer's step bytes and hides the bytes after
 * them. ConstructSeq walks the steps once and has defineStep set up the note, velocity and slew
 * descriptor of each step, with a caption, a place in a column, the range 0..255 and an NRPN
 * derived from the byte. A second loop then reserves every byte from the first unused one to the
 * end of the image under one hidden caption.
 */
#include "model/SequencerDescriptors.h"

#include "model/ControlKind.h"
#include "model/ParameterGroups.h"
#include "model/ParameterTable.h"
#include "model/ProgramImageLayout.h"

#include <cstdint>
#include <string>

namespace Seqen_Module {

namespace {

constexpr std::int64_t kStepLeft = 1000;
constexpr std::int64_t kStepTop = 40;
constexpr std::int64_t kStepWidth = 100;
constexpr std::int64_t kStepHeight = 30;
constexpr std::int64_t kStepMax = 255;
constexpr std::int64_t kPlainNumber = 0;
constexpr std::int64_t kNoteRow = 0;
constexpr std::int64_t kValueRow = 1; // velocity and slew

// Example: the note byte of step 2 is 130 and gets the caption "Seq Step 3 Note " (the caption
// counts from 1), top 30 * 2 + 40 = 100 and NRPN 130 + kStepNrpnOffset.
void defineStep(std::size_t byte, std::int64_t step, const char* row, std::int64_t mode)
{
    auto& descriptor = *Vozavor_DI1_Module::ParV.at(byte);
    const auto index = static_cast<std::int64_t>(byte);
    const std::string caption = "Seq Step " + std::to_string(step + 1) + row;
    // Never drawn: the sequencer page edits the steps.
    descriptor.InitializeMe(index, ParameterGroup::kSequencerSteps, caption, kStepLeft, kStepHeight * step + kStepTop,
        kStepWidth, kStepHeight, 0, kStepMax, ControlKind::DataOnly, kPlainNumber,
        index + ProgramImageLayout::kStepNrpnOffset);
    // The row goes into seq_mode: 0 for the note byte, 1 for velocity and slew. seq_index holds
    // the step counted from 0, unlike the caption.
    descriptor.seq_Note = 0;
    descriptor.seq_mode = mode;
    descriptor.seq_index = step;
}

} // namespace

void ConstructSeq()
{
    using namespace ProgramImageLayout;
    for (std::size_t s = 0; s < kStepCount; ++s) {
        const auto step = static_cast<std::int64_t>(s);
        defineStep(kStepNoteOffset + s, step, " Note ", kNoteRow);
        defineStep(kStepVelocityOffset + s, step, " Vel ", kValueRow);
        defineStep(kStepSlewOffset + s, step, " Slew ", kValueRow);
    }
    // Each of these bytes gets the same caption, so captions here do not tell the bytes apart.
    for (std::size_t i = kFirstUnusedByte; i < kImageSize; ++i) {
        Vozavor_DI1_Module::ParV.at(i)->Reserved(
            static_cast<std::int64_t>(i), ParameterGroup::kHidden, "---SEQ_UNUSED_1", 0, 0);
    }
}

} // namespace Seqen_Module
