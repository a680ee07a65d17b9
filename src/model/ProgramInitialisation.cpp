// The partial resets of a program: sections taken back from the default
// image, and the switch between sequencer and arpeggiator. They change the
// image only; whoever wants the change seen or heard displays or sends the
// program afterwards.

#include "model/TZ_program.h"

#include "model/DefaultProgram.h"
#include "model/ParameterGroups.h"
#include "model/ProgramImageLayout.h"
#include "model/ProgramSections.h"

namespace {

using ProgramImageLayout::kImageSize;
using ProgramSections::kSequenceInitialisedBytes;
using ProgramSections::kSequencerGroup;

// The first byte the sequence initialiser looks at, and the start of the
// second range it works through.
constexpr std::size_t kSequenceInitFirst = 398;
constexpr std::size_t kSequenceInitSecond = 414;

void copyBytes(TZ_program::Image& target, const TZ_program::Image& defaults, const std::vector<std::size_t>& bytes)
{
    for (const std::size_t k : bytes) {
        target[k] = defaults[k];
    }
}

void copyFixedBytes(TZ_program::Image& target, const TZ_program::Image& defaults)
{
    for (const std::size_t k : kSequenceInitialisedBytes) {
        target[k] = defaults[k];
    }
}

} // namespace

void TZ_program::Initialize_Seq_OK()
{
    TZ_program::Image& bytes = ProgramSections::targetImage(*this, kImageSize);
    const TZ_program::Image& defaults = DefaultProgram::image();
    const auto steps = ProgramSections::groupMembers(ParameterGroup::kSequencerSteps, 0, kImageSize);
    copyFixedBytes(bytes, defaults);
    copyBytes(bytes, defaults, steps);
}

void TZ_program::Initialize_Seq()
{
    TZ_program::Image& bytes = ProgramSections::targetImage(*this, kImageSize);
    const TZ_program::Image& defaults = DefaultProgram::image();
    // With this instrument's table no byte of these ranges is in either group,
    // so only the two fixed bytes change; the ranges stay for a table that
    // places sequencer data there.
    const auto firstSteps
        = ProgramSections::groupMembers(ParameterGroup::kSequencerSteps, kSequenceInitFirst, kSequenceInitSecond);
    const auto sequencer = ProgramSections::groupMembers(kSequencerGroup, kSequenceInitSecond, kImageSize);
    const auto laterSteps
        = ProgramSections::groupMembers(ParameterGroup::kSequencerSteps, kSequenceInitSecond, kImageSize);
    copyBytes(bytes, defaults, firstSteps);
    copyBytes(bytes, defaults, sequencer);
    copyBytes(bytes, defaults, laterSteps);
    copyFixedBytes(bytes, defaults);
}

void TZ_program::Initialize_Voice()
{
    // The sound parameters are deliberately left alone: a voice reset keeps
    // the program as it is (the whole-program reset is INITIALIZE).
}

void TZ_program::TurnOn_Seq()
{
    image().at(ProgramImageLayout::kArpeggiatorOnByte) = ProgramSections::kSequencerSelected;
}

void TZ_program::TurnOn_Arp()
{
    image().at(ProgramImageLayout::kArpeggiatorOnByte) = ProgramSections::kArpeggiatorSelected;
}
