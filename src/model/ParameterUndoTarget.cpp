#include "model/ParameterUndoTarget.h"

#include "model/DescriptorValues.h"
#include "model/InstrumentLink.h"
#include "model/UndoClass.h"

namespace {

// A control sends its edits through the parameter-change service in this
// mode; the value pop-up's mode is never used for a value already chosen.
constexpr std::int64_t kDirectValue = 1;
constexpr std::int64_t kParameterRecord = 1;

} // namespace

Slot<ParameterUndoTarget> ParameterUndoTarget::slot { "ParameterUndoTarget::slot", Hooks::setAtStartUp,
    Slots::nullObject<ParameterUndoTarget> };

std::int64_t ParameterUndoTarget::value(std::int64_t index)
{
    return Vozavor_DI1_Module::descriptorAt(index).xValue;
}

void ParameterUndoTarget::setValue(std::int64_t index, std::int64_t value)
{
    ParameterDescriptor& descriptor = Vozavor_DI1_Module::descriptorAt(index);
    Vozavor_DI1_Module::holdValue(descriptor, value);
    InstrumentLink::SendParamChange(kDirectValue, index, descriptor.Param, descriptor.NRPN, descriptor.xValue, true);
}

void ParameterUndoTarget::set_UNDO(std::int64_t index)
{
    const ParameterDescriptor& descriptor = Vozavor_DI1_Module::descriptorAt(index);
    DI1_Module::UNDO_PAR.Add(kParameterRecord, descriptor.xIndex, descriptor.xValue, descriptor.Caption);
}
