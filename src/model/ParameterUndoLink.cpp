#include "model/ParameterUndoLink.h"

#include "model/DescriptorValues.h"
#include "model/InstrumentHooks.h"
#include "model/UndoClass.h"

namespace {

// A control sends its edits through the parameter-change service in this
// mode; the value pop-up's mode is never used for a value already chosen.
constexpr std::int64_t kDirectValue = 1;
constexpr std::int64_t kParameterRecord = 1;

} // namespace

Slot<ParameterUndoLink> ParameterUndoLink::slot { "ParameterUndoLink::slot", Hooks::setAtStartUp,
    Slots::nullObject<ParameterUndoLink> };

std::int64_t ParameterUndoLink::value(std::int64_t index)
{
    return Vozavor_DI1_Module::descriptorAt(index).xValue;
}

void ParameterUndoLink::setValue(std::int64_t index, std::int64_t value)
{
    ParameterDescriptor& descriptor = Vozavor_DI1_Module::descriptorAt(index);
    Vozavor_DI1_Module::holdValue(descriptor, value);
    InstrumentHooks::sendParamChange(kDirectValue, index, descriptor.Param, descriptor.NRPN, descriptor.xValue, true);
}

void ParameterUndoLink::set_UNDO(std::int64_t index)
{
    const ParameterDescriptor& descriptor = Vozavor_DI1_Module::descriptorAt(index);
    DI1_Module::UNDO_PAR.Add(kParameterRecord, descriptor.xIndex, descriptor.xValue, descriptor.Caption);
}
