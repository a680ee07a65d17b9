/*
 * Looks up a parameter's descriptor in ParV by index and stores a value into it. The held value
 * goes through clampToRange, and its caption comes from SndValDes.
 */
#include "model/DescriptorValues.h"

#include "model/MissingObjectError.h"
#include "model/ParameterTable.h"
#include "model/ValueTexts.h"

#include <stdexcept>
#include <string>

namespace Vozavor_DI1_Module {

ParameterDescriptor& descriptorAt(std::int64_t index)
{
    // The size is checked before the index, so an unbuilt table raises MissingObjectError even for
    // an index out of range.
    if (ParV.size() != kDescriptorCount) {
        throw MissingObjectError("the parameter table is not built");
    }
    if (index < 0 || index >= static_cast<std::int64_t>(kDescriptorCount)) {
        throw std::out_of_range("no parameter " + std::to_string(index));
    }
    ParameterDescriptor* descriptor = ParV[static_cast<std::size_t>(index)].get();
    if (!descriptor) {
        throw MissingObjectError("parameter " + std::to_string(index) + " has no descriptor");
    }
    return *descriptor;
}

std::int64_t clampToRange(const ParameterDescriptor& descriptor, std::int64_t value)
{
    if (value > descriptor.Max) {
        value = descriptor.Max;
    }
    if (value < descriptor.Min) {
        value = descriptor.Min;
    }
    return value;
}

void holdValue(ParameterDescriptor& descriptor, std::int64_t value)
{
    descriptor.xValue = clampToRange(descriptor, value);
    // The caption is made from the value as passed, so 200 with Max 127 holds 127 but carries the
    // text of 200.
    descriptor.xCaption = SndValDes(descriptor.Param, value);
}

} // namespace Vozavor_DI1_Module
