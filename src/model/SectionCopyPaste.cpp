// The arpeggiator, filter and sequencer sections: copied to their
// clipboards, and applied to the edit buffer either value by value through
// the parameter-change service (one NRPN each) or as direct byte writes
// followed by a display and one edit-buffer dump. No paste records undo
// information, and none changes the clipboard or buffer it reads.

#include "model/TZ_program.h"

#include "model/DI1_FunctionsModule.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/InstrumentHooks.h"
#include "model/ParameterGroups.h"
#include "model/ProgramImageLayout.h"
#include "model/ProgramSections.h"
#include "model/SectionClipboards.h"
#include "model/SequencerOnOff.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

using ProgramImageLayout::kArpeggiatorOnByte;
using ProgramImageLayout::kImageSize;
using ProgramImageLayout::kSequenceLengthByte;
using ProgramSections::kArpeggiatorOnPosition;
using ProgramSections::kArpeggiatorSection;
using ProgramSections::kFilterSection;

// The clipboard is made from the default image on its first copy and keeps
// that object for the rest of the run; each copy gives it an image of its own.
void copyToClipboard(std::shared_ptr<TZ_program>& clipboard, const TZ_program& program)
{
    // Read first, so a program without image leaves no clipboard behind.
    const TZ_program::Image copy = program.image();
    if (!clipboard) {
        clipboard = std::make_shared<TZ_program>();
        clipboard->INITIALIZE();
    }
    clipboard->SetData(copy);
}

// One value through the parameter-change service: stored in the edit buffer,
// shown on its control, and sent unless received data is being applied.
void sendSectionValue(std::size_t byte, std::int64_t value)
{
    InstrumentHooks::sendParamChange(ProgramSections::kPlainChange, static_cast<std::int64_t>(byte),
        ProgramSections::kNoValueText, ProgramSections::nrpnOf(byte), value, true);
}

// The arpeggiator's on/off value once more, stored and shown in the edit
// buffer; returns the value as stored, which is the one to send.
std::int64_t storeArpeggiatorOn(std::int64_t value)
{
    const auto byte = static_cast<std::int64_t>(kArpeggiatorOnByte);
    Declaration_Module::EVL_EDIT.SetParamChange(byte, value);
    return ProgramSections::clampedValue(kArpeggiatorOnByte, value);
}

void sendArpeggiatorOn(std::int64_t value)
{
    InstrumentHooks::sendNrpn(ProgramSections::nrpnOf(kArpeggiatorOnByte), value);
}

} // namespace

void TZ_program::Copy_Sequencer_Data() const
{
    copyToClipboard(Declaration_Module::SEQ_COPY, *this);
}

void TZ_program::Copy_Arp_Data() const
{
    copyToClipboard(Declaration_Module::ARP_COPY, *this);
}

void TZ_program::Copy_Flt_Data() const
{
    copyToClipboard(Declaration_Module::FLT_COPY, *this);
}

void TZ_program::Paste_Sequencer(const TZ_program* source, bool turnOn, bool display, bool send)
{
    const auto steps = ProgramSections::groupMembers(ParameterGroup::kSequencerSteps, 0, kImageSize);
    const std::size_t needed = std::max(steps.empty() ? 0 : steps.back() + 1, kSequenceLengthByte + 1);
    const Image& from = ProgramSections::sourceImage(source, needed);
    Image& bytes = ProgramSections::targetImage(*this, std::max(needed, kArpeggiatorOnByte + 1));
    for (const std::size_t k : steps) {
        bytes[k] = from[k];
    }
    // A length beyond the last step would make the sequencer page and the
    // instrument read past the 64 steps.
    bytes[kSequenceLengthByte] = ProgramSections::clampedValue(kSequenceLengthByte, from[kSequenceLengthByte]);
    if (turnOn) {
        TurnOn_Seq();
    }
    if (send) {
        Send_Edit_Program(*this, display);
    } else if (display) {
        Display_Sound();
    }
}

void TZ_program::Paste_Filter(const TZ_program* source, bool, bool, bool)
{
    const Image& from = ProgramSections::sourceImage(source, ProgramSections::sectionEnd(kFilterSection));
    // The values are taken before the first is applied: the source may be the
    // edit buffer itself.
    std::array<std::int64_t, kFilterSection.size()> values {};
    for (std::size_t n = 0; n < kFilterSection.size(); ++n) {
        values[n] = from[kFilterSection[n]];
    }
    for (std::size_t n = 0; n < kFilterSection.size(); ++n) {
        sendSectionValue(kFilterSection[n], values[n]);
    }
}

void TZ_program::Paste_Arpegio(const TZ_program* source, bool turnOn, bool, bool)
{
    const Image& from = ProgramSections::sourceImage(source, ProgramSections::sectionEnd(kArpeggiatorSection));
    std::array<std::int64_t, kArpeggiatorSection.size()> values {};
    for (std::size_t n = 0; n < kArpeggiatorSection.size(); ++n) {
        values[n] = from[kArpeggiatorSection[n]];
    }
    if (turnOn) {
        TurnOn_Arp();
        // The instrument stops its sequencer whatever data is being applied:
        // the arpeggiator and the sequencer exclude each other.
        Vozavor_DI1_Module::Set_Sequencer_OnOff(0, true);
    }
    for (std::size_t n = 0; n < kArpeggiatorSection.size(); ++n) {
        if (n != kArpeggiatorOnPosition) {
            sendSectionValue(kArpeggiatorSection[n], values[n]);
        }
    }
    // The on/off switch shows the template's state, even when that undoes
    // the switch-on above.
    const std::int64_t on = storeArpeggiatorOn(values[kArpeggiatorOnPosition]);
    if (!Declarations::applyingReceivedData()) {
        sendArpeggiatorOn(on);
    }
}

void TZ_program::Copy_Arpeg() const
{
    const Image& bytes = ProgramSections::sourceImage(this, ProgramSections::sectionEnd(kArpeggiatorSection));
    DI1_FunctionsModule::CopyBuffer values;
    values.reserve(kArpeggiatorSection.size());
    for (const std::size_t k : kArpeggiatorSection) {
        values.push_back(bytes[k]);
    }
    DI1_FunctionsModule::Copy_ARP = std::move(values);
}

void TZ_program::Paste_Arp(bool display, bool send)
{
    // A copy of the buffer: nothing below may change what it holds.
    const DI1_FunctionsModule::CopyBuffer values = DI1_FunctionsModule::Copy_ARP;
    if (values.size() < kArpeggiatorSection.size()) {
        return;
    }
    for (std::size_t n = 0; n < kArpeggiatorSection.size(); ++n) {
        sendSectionValue(kArpeggiatorSection[n], values[n]);
    }
    const std::int64_t on = storeArpeggiatorOn(values[kArpeggiatorOnPosition]);
    if (Declarations::applyingReceivedData()) {
        return;
    }
    // The on/off value goes last once more, so the instrument ends in the
    // state the editor shows whatever the other values did to it.
    sendArpeggiatorOn(on);
    if (display) {
        Display_Sound();
    }
    if (send) {
        Send_Edit_Program(*this, false);
    }
}
