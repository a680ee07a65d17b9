/*
 * Holds a program as an optional byte image and reads and writes its fields: name, category,
 * tempo, arpeggiator switch. Most accessors go through image(), which throws MissingObjectError
 * while there is no image, so a program needs INITIALIZE, SetData, CopyFrom or a valid CopyFromStr
 * first; OK() instead creates an image when none exists. Display_Sound loads every byte into the
 * parameter descriptors and refreshes the visible panels, while SetParamChange stores one clamped
 * value and routes the change by the descriptor's group to a panel, the sequencer page or the
 * length display. Name text is reduced to printable ASCII before it is written.
 */
#include "model/TZ_program.h"

#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/DefaultProgram.h"
#include "model/DescriptorValues.h"
#include "model/EditorSurfaceLink.h"
#include "model/InstrumentHooks.h"
#include "model/MissingObjectError.h"
#include "model/ModuleNewState.h"
#include "model/ParameterGroups.h"
#include "model/ParameterTable.h"
#include "model/ProgramImageLayout.h"
#include "model/ProgramPlaceTexts.h"
#include "model/ProgramSummaryTexts.h"
#include "model/UndoClass.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr char kBlank = ' ';
constexpr char kReplacement = '?';
// The printable ASCII range; bytes below 0x80 outside it, control characters and DEL, become '?'.
constexpr unsigned char kFirstPrintable = 32;
constexpr unsigned char kLastPrintable = 126;

bool isContinuation(unsigned char byte)
{
    // The bytes that may follow a lead byte in UTF-8.
    return byte >= 0x80 && byte <= 0xBF;
}

// Length of the well-formed UTF-8 sequence starting at text[at], or 0 when the
// byte there does not start one (stray continuation, overlong form, surrogate,
// beyond U+10FFFF, or cut short).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    // The second byte's bounds are narrowed per lead: E0 needs at least A0 (no overlong forms), ED
    // stops at 9F (no surrogates), F0 needs at least 90, F4 stops at 8F (nothing beyond U+10FFFF).
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            secondLow = 0xA0;
        } else if (lead == 0xED) {
            secondHigh = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            secondLow = 0x90;
        } else if (lead == 0xF4) {
            secondHigh = 0x8F;
        }
    } else {
        // C0, C1, F5..FF and continuation bytes never start a sequence.
        return 0;
    }
    // Checked before any following byte is read, so a sequence cut short by the end of the text
    // gives 0 without reading past it.
    if (at + length > text.size()) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < secondLow || second > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) {
            return 0;
        }
    }
    return length;
}

// Maps user text to printable 7-bit ASCII, one output byte per character.
std::string toPrintableAscii(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            out.push_back(byte >= kFirstPrintable && byte <= kLastPrintable ? static_cast<char>(byte) : kReplacement);
            ++at;
            continue;
        }
        const std::size_t length = utf8SequenceLength(text, at);
        out.push_back(kReplacement);
        at += length == 0 ? 1 : length;
    }
    return out;
}

// Envelope bytes 35..42 alternate between the filter envelope (odd bytes)
// and the amplifier envelope (even bytes), two bytes per stage: attack,
// decay, sustain, release.
constexpr std::int64_t kFirstEnvelopeByte = 35;
constexpr std::int64_t kLastEnvelopeByte = 42;
// Stage of an envelope byte is (byte - 35) / 2: byte 38 gives 3 / 2 = 1, the decay stage, and
// bytes 35 and 36 both give stage 0.
constexpr std::int64_t kEnvelopeBytesPerStage = 2;

// Groups whose changes the top frame shows.
constexpr std::int64_t kClockPanel = 17;
constexpr std::int64_t kArpeggiatorPanel = 19;
constexpr std::int64_t kMiscellaneousPanel = 15;

bool isWhiteSpace(char c)
{
    // The same six characters std::isspace accepts in the C locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

TZ_program::Image& TZ_program::image()
{
    // Throws rather than creating an image, unlike OK().
    if (!Data) {
        throw MissingObjectError("program has no image");
    }
    return *Data;
}

const TZ_program::Image& TZ_program::image() const
{
    if (!Data) {
        throw MissingObjectError("program has no image");
    }
    return *Data;
}

std::uint8_t TZ_program::byteAt(std::size_t position) const
{
    // at() checks the position against the image's size.
    return image().at(position);
}

std::string TZ_program::Name() const
{
    const Image& bytes = image();
    const std::size_t end = ProgramImageLayout::kNameOffset + ProgramImageLayout::kNameLength;
    // The name's bytes come back raw, padding blanks included; trimName strips them.
    if (bytes.size() < end) {
        throw std::out_of_range("program image too short for a name");
    }
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(ProgramImageLayout::kNameOffset),
        bytes.begin() + static_cast<std::ptrdiff_t>(end));
}

void TZ_program::SetNameA(std::string_view name)
{
    Image& bytes = image();
    if (bytes.size() < ProgramImageLayout::kNameOffset + ProgramImageLayout::kNameLength) {
        throw std::out_of_range("program image too short for a name");
    }
    // Appending a whole name length of blanks leaves at least kNameLength characters even for an
    // empty name. Example: "Bass" fills the name with "Bass" and blanks to the end, and a longer
    // name is cut at kNameLength.
    std::string padded = toPrintableAscii(name);
    padded.append(ProgramImageLayout::kNameLength, kBlank);
    for (std::size_t i = 0; i < ProgramImageLayout::kNameLength; ++i) {
        bytes[ProgramImageLayout::kNameOffset + i] = static_cast<std::uint8_t>(padded[i]);
    }
}

std::int64_t TZ_program::Cat()
{
    Image& bytes = image();
    std::uint8_t& category = bytes.at(ProgramImageLayout::kCategoryByte);
    // A value above the last named category is reset to 0 in the image itself, so reading also
    // repairs the stored byte.
    if (category > ProgramImageLayout::kHighestCategory) {
        category = 0;
    }
    return category;
}

void TZ_program::SetCat(std::int64_t c)
{
    Image& bytes = image();
    // A value outside the named categories would wrap into the byte; it files
    // the program as "not assigned" instead.
    const bool named = c >= 0 && c <= ProgramImageLayout::kHighestCategory;
    // Example: SetCat(-1) and SetCat(kHighestCategory + 1) both store 0.
    bytes.at(ProgramImageLayout::kCategoryByte) = named ? static_cast<std::uint8_t>(c) : 0;
}

std::string TZ_program::Category()
{
    // Cat() has already brought the byte into 0..kHighestCategory, so Labels needs an entry for
    // each of those values.
    return CategoryNames::Labels.at(static_cast<std::size_t>(Cat()));
}

bool TZ_program::OK()
{
    // Creates an image when there is none instead of throwing; the size check then decides the
    // answer.
    if (!Data) {
        Data.emplace();
    }
    return Data->size() == ProgramImageLayout::kImageSize;
}

TZ_program::Image TZ_program::GetData() const
{
    return image();
}

void TZ_program::INITIALIZE()
{
    Data = DefaultProgram::image();
}

void TZ_program::CopyFrom(const TZ_program& other)
{
    // Copied into a local first, so a source without an image throws before this program's data
    // changes, and copying from itself works.
    Image copy = other.image();
    Data = std::move(copy);
}

void TZ_program::SetData(const Image& buffer)
{
    // Takes any size, unlike CopyFromStr.
    Data = buffer;
}

void TZ_program::CopyFromStr(std::string_view bytes)
{
    // Anything but exactly kImageSize bytes is ignored and the current image stays.
    if (bytes.size() != ProgramImageLayout::kImageSize) {
        return;
    }
    Data = Image(bytes.begin(), bytes.end());
}

bool TZ_program::Arp_ON() const
{
    return byteAt(ProgramImageLayout::kArpeggiatorOnByte) > 0;
}

std::string TZ_program::Arp_Tempo() const
{
    return std::to_string(byteAt(ProgramImageLayout::kTempoByte)) + " BPM";
}

std::string TZ_program::is_BPM() const
{
    return "BPM " + std::to_string(byteAt(ProgramImageLayout::kTempoByte));
}

bool TZ_program::is_Unison() const
{
    // Always false.
    return false;
}

std::string TZ_program::trimName() const
{
    const std::string name = Name();
    const auto first = std::find_if_not(name.begin(), name.end(), isWhiteSpace);
    // base() turns the reverse iterator into one past the last non-blank character. An all-blank
    // name leaves first at the end and last at the beginning, which gives the empty string.
    const auto last = std::find_if_not(name.rbegin(), name.rend(), isWhiteSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

void TZ_program::Display_Sound()
{
    using namespace ProgramImageLayout;
    // The guard stays in force until the function returns, so it covers every descriptor write and
    // refresh below.
    Declarations::ReceivedDataGuard applying;
    const Image& bytes = image();
    // A shorter image throws before any descriptor changes; bytes past kImageSize are ignored.
    if (bytes.size() < kImageSize) {
        throw std::out_of_range("program image too short to display");
    }
    // The raw bytes, hidden ones included; the controls limit what they draw.
    for (std::size_t k = 0; k < kImageSize; ++k) {
        Vozavor_DI1_Module::descriptorAt(static_cast<std::int64_t>(k)).xValue = bytes[k];
    }

    EditorSurfaceLink& surface = EditorSurfaceLink::slot.current();
    surface.showProgram(
        Name(), Category(), Vozavor_DI1_Module::FormatPrg(Program_Module::Cur_SBn, Program_Module::Cur_SPr));
    // A new program: the values the undo records hold belong to the old one.
    DI1_Module::UNDO_PAR.ResetTotal();

    // Only visible panels are refreshed, in this order: voice panels, top frame panels, the two
    // envelope graphs, then the sequencer page.
    for (const std::int64_t panel : EditorSurfaceLink::kVoicePanels) {
        if (surface.isPanelVisible(panel)) {
            surface.refreshPanel(panel);
        }
    }
    for (const std::int64_t panel : EditorSurfaceLink::kTopFramePanels) {
        if (surface.isPanelVisible(panel)) {
            surface.refreshPanel(panel);
        }
    }
    for (const std::int64_t graph : { EditorSurfaceLink::kAmplifierEnvelope, EditorSurfaceLink::kFilterEnvelope }) {
        if (surface.isPanelVisible(graph)) {
            surface.reloadEnvelope(graph);
        }
    }
    Update_Sequencer();
}

void TZ_program::SetParamChange(std::int64_t index, std::int64_t value)
{
    using namespace ProgramImageLayout;
    // The descriptor is looked up before the range check, so the index must be valid for the
    // parameter table as well as for the image.
    ParameterDescriptor& descriptor = Vozavor_DI1_Module::descriptorAt(index);
    Image& bytes = image();
    const auto position = static_cast<std::size_t>(index);
    if (position >= bytes.size()) {
        throw std::out_of_range("program image has no byte " + std::to_string(index));
    }
    // From here on the clamped value is the one written to the byte, held in the descriptor and
    // shown, not the value asked for.
    const std::int64_t stored = Vozavor_DI1_Module::clampToRange(descriptor, value);
    EditorSurfaceLink& surface = EditorSurfaceLink::slot.current();

    if (index >= kFirstEnvelopeByte && index <= kLastEnvelopeByte) {
        // The envelope point is moved before the byte is written.
        surface.moveEnvelopePoint(descriptor.Group, (index - kFirstEnvelopeByte) / kEnvelopeBytesPerStage, stored);
    }
    bytes[position] = static_cast<std::uint8_t>(stored);
    Vozavor_DI1_Module::holdValue(descriptor, stored);
    surface.showParameterValue(index, stored);

    const std::int64_t group = descriptor.Group;
    // Recorded for every group, hidden ones included.
    ModuleNew::CurParNo = group;
    // Hidden groups stop here, after the byte, descriptor and control value have been set.
    if (group <= ParameterGroup::kHidden) {
        return;
    }
    if (group == kClockPanel || group == kArpeggiatorPanel || group == kMiscellaneousPanel) {
        surface.showPanelValue(group, index, stored);
        return;
    }
    if (group == ParameterGroup::kSequencerSteps) {
        // Checked from the highest offset down, since each offset is the lower bound of its range.
        // Example: byte 200 is below 256 but at least 192, so it is the velocity of step 8; note
        // and velocity redraw the whole note, slew only its cell.
        if (position >= kStepSlewOffset) {
            Update_Seq_Slew(index - static_cast<std::int64_t>(kStepSlewOffset));
        } else if (position >= kStepVelocityOffset) {
            Update_Seq_Step(index - static_cast<std::int64_t>(kStepVelocityOffset));
        } else if (position >= kStepNoteOffset) {
            Update_Seq_Step(index - static_cast<std::int64_t>(kStepNoteOffset));
        }
        return;
    }
    if (group == ParameterGroup::kSequenceLength) {
        // The length always marks the edit buffer's steps, whichever program
        // was changed.
        TZ_program& editBuffer = Declaration_Module::EVL_EDIT;
        // Always the edit buffer, even when this call is on another program.
        editBuffer.Set_SeqLength(stored);
        editBuffer.Display_SeqLength();
        return;
    }
    // Remaining groups reach the surface only when they are voice panels; any other group ends
    // after the value is shown.
    if (EditorSurfaceLink::isVoicePanel(group)) {
        surface.showPanelValue(group, index, stored);
    }
}

void TZ_program::Send_Edit_Program(const TZ_program& program, bool copy) const
{
    // Any program can be sent, not only this one; copy is passed through unchanged.
    InstrumentHooks::sendEditProgram(program, copy);
}

std::string TZ_program::Format_Program_ROM(std::int64_t bank, std::int64_t number) const
{
    return InstrumentHooks::formatProgramWrite(*this, bank, number);
}

void TZ_program::set_PRG_UNDO(std::int64_t bank, std::int64_t program) const
{
    // Outside the instrument's slots the record's target would name another
    // slot, whose program an undo would then overwrite.
    const Image& bytes = image();
    // Nothing is recorded for a bank or program outside the instrument's slots, or for an image
    // not exactly kImageSize long.
    if (bank < 0 || bank > UndoClass::kLastBank || program < 0 || program > UndoClass::kLastProgram
        || bytes.size() != ProgramImageLayout::kImageSize) {
        return;
    }
    // Slot number is bank * kSlotsPerBank + program: bank 1, program 5 gives kSlotsPerBank + 5.
    // The record keeps the image's bytes and the untrimmed name.
    DI1_Module::UNDO_DATA.AddData(UndoClass::kProgramWrite, bank * UndoClass::kSlotsPerBank + program, bytes, Name());
}

std::string TZ_program::Filter_Route() const
{
    return ProgramSummaryTexts::filterRoute(*this);
}

std::string TZ_program::Filter_SerParMix() const
{
    return ProgramSummaryTexts::filterSerParMix(*this);
}

std::string TZ_program::Arp_ClockDiv() const
{
    return ProgramSummaryTexts::arpClockDiv(*this);
}

std::string TZ_program::Arp_Mode() const
{
    return ProgramSummaryTexts::arpMode(*this);
}
