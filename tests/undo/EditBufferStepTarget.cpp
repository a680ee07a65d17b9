/*
 * Reads and writes sequencer steps directly in the edit buffer image, and serves as the
 * StepUndoLink target while it lives. It puts the earlier target back when it is destroyed. Each
 * step has a note byte, a velocity byte and a slew byte at fixed offsets. The note byte's top bit
 * is the tie flag, and setVelocity keeps the velocity byte's top bit as it was. Each setter checks
 * the range, skips a change that alters nothing, then composes the full byte and passes it to the
 * parameter-change service.
 */
#include "EditBufferStepTarget.h"

#include "model/Declaration_Module.h"
#include "sysex/ModuleNew.h"

namespace {

// Steps 0 to 63 put the note bytes at 128 to 191 and the velocity bytes at 192 to 255, just ahead
// of the slew bytes from 256.
constexpr std::int64_t kNoteByte = 128;
constexpr std::int64_t kVelocityByte = 192;
constexpr std::int64_t kSlewByte = 256;
// The parameter number is the byte index plus 128. Step 5's note byte, 133, goes out as 261.
constexpr std::int64_t kNrpnOffset = 128;
constexpr std::int64_t kFlag = 128;
constexpr std::int64_t kLastStep = 63;
constexpr std::int64_t kLastSevenBit = 127;

std::int64_t byteAt(std::int64_t index)
{
    // Getters do not check the step. A step of -1 reads the byte just before the block, and only
    // .at guards the end of the image.
    return Declaration_Module::EVL_EDIT.image().at(static_cast<std::size_t>(index));
}

bool accepted(std::int64_t step, std::int64_t value, std::int64_t last)
{
    return step >= 0 && step <= kLastStep && value >= 0 && value <= last;
}

void storeAndSend(std::int64_t index, std::int64_t byte)
{
    ModuleNew::SendParamChange(1, index, 0, index + kNrpnOffset, byte, true);
}

} // namespace

EditBufferStepTarget::EditBufferStepTarget()
    : previous_(StepUndoLink::slot.install(this))
{
}

EditBufferStepTarget::~EditBufferStepTarget()
{
    StepUndoLink::slot.install(previous_);
}

std::int64_t EditBufferStepTarget::get_Value_Note(std::int64_t step)
{
    // Drops the tie flag: a byte of 188 reads as note 60, and get_Value_Tie reads it as 1.
    return byteAt(kNoteByte + step) % kFlag;
}

std::int64_t EditBufferStepTarget::get_Value_Vel(std::int64_t step)
{
    return byteAt(kVelocityByte + step) % kFlag;
}

std::int64_t EditBufferStepTarget::get_Value_Slew(std::int64_t step)
{
    return byteAt(kSlewByte + step);
}

std::int64_t EditBufferStepTarget::get_Value_Tie(std::int64_t step)
{
    return byteAt(kNoteByte + step) >= kFlag ? 1 : 0;
}

void EditBufferStepTarget::setNote(std::int64_t step, std::int64_t note)
{
    if (!accepted(step, note, kLastSevenBit) || get_Value_Note(step) == note) {
        return;
    }
    // Keeps the step's tie: note 64 on a tied step stores 64 + 128 = 192.
    storeAndSend(kNoteByte + step, note + kFlag * get_Value_Tie(step));
}

void EditBufferStepTarget::setVelocity(std::int64_t step, std::int64_t velocity)
{
    if (!accepted(step, velocity, kLastSevenBit) || get_Value_Vel(step) == velocity) {
        return;
    }
    // The velocity byte's top bit is read back from the image and kept, whatever the new velocity.
    const std::int64_t active = byteAt(kVelocityByte + step) >= kFlag ? kFlag : 0;
    storeAndSend(kVelocityByte + step, velocity + active);
}

void EditBufferStepTarget::setSlew(std::int64_t step, std::int64_t slew)
{
    // Slew takes only 0 or 1 and is stored as the whole byte, with no flag.
    if (!accepted(step, slew, 1) || get_Value_Slew(step) == slew) {
        return;
    }
    storeAndSend(kSlewByte + step, slew);
}

void EditBufferStepTarget::setTie(std::int64_t step, std::int64_t tie)
{
    if (!accepted(step, tie, 1) || get_Value_Tie(step) == tie) {
        return;
    }
    // Rewrites the note byte with the current note, so only the flag changes.
    storeAndSend(kNoteByte + step, get_Value_Note(step) + kFlag * tie);
}
