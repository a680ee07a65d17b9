// Moving the values of one parameter group: into the group's copy buffer,
// from it into any program, or straight from another program.

#include "model/TZ_program.h"

#include "model/DI1_FunctionsModule.h"
#include "model/ProgramImageLayout.h"
#include "model/ProgramSections.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using ProgramSections::kGroupCopyEnd;

// The length an image needs for every member to be one of its bytes.
std::size_t bytesFor(const std::vector<std::size_t>& members)
{
    return members.empty() ? 0 : members.back() + 1;
}

} // namespace

void TZ_program::Copy_Group(std::int64_t group) const
{
    const auto members = ProgramSections::groupMembers(group, 0, kGroupCopyEnd);
    DI1_FunctionsModule::CopyBuffer values;
    values.reserve(members.size());
    if (!members.empty()) {
        const Image& bytes = image();
        if (bytes.size() < bytesFor(members)) {
            throw std::out_of_range("program image too short for group " + std::to_string(group));
        }
        for (const std::size_t k : members) {
            values.push_back(bytes[k]);
        }
    }
    if (DI1_FunctionsModule::CopyBuffer* buffer = DI1_FunctionsModule::bufferOfGroup(group)) {
        *buffer = std::move(values);
    }
}

void TZ_program::Paste_Group(std::int64_t group, bool display, bool send)
{
    const auto members = ProgramSections::groupMembers(group, 0, kGroupCopyEnd);
    if (const DI1_FunctionsModule::CopyBuffer* buffer = DI1_FunctionsModule::bufferOfGroup(group)) {
        if (buffer->size() < ProgramSections::kLeastPastedValues) {
            return;
        }
        Image& bytes = ProgramSections::targetImage(*this, bytesFor(members));
        // A buffer shorter than the group (effect 2's values pasted into
        // effect 1) fills the first members and leaves the others; every
        // value is limited to its member's range, as the two effects' bytes
        // differ.
        const std::size_t count = std::min(members.size(), buffer->size());
        for (std::size_t n = 0; n < count; ++n) {
            bytes[members[n]] = ProgramSections::clampedValue(members[n], (*buffer)[n]);
        }
    }
    if (display) {
        Display_Sound();
    }
    if (send) {
        Send_Edit_Program(*this, false);
    }
}

void TZ_program::Fun_SetGroup(std::int64_t group, const TZ_program* source)
{
    const auto members = ProgramSections::groupMembers(group, 0, ProgramImageLayout::kImageSize);
    if (members.empty()) {
        return;
    }
    const Image& from = ProgramSections::sourceImage(source, bytesFor(members));
    Image& bytes = ProgramSections::targetImage(*this, bytesFor(members));
    for (const std::size_t k : members) {
        bytes[k] = from[k];
    }
}
