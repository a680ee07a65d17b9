#include "model/ParameterTable.h"

#include "model/MidiNrpnState.h"
#include "model/MissingObjectError.h"
#include "model/ParameterDefinitions.h"
#include "model/ParameterGroups.h"
#include "model/SequencerDescriptors.h"

namespace Vozavor_DI1_Module {

namespace {

// No number has been assembled from received controller messages yet.
constexpr std::int64_t kNoNrpnByte = 255;

std::unique_ptr<ParameterDescriptor> makeBlankDescriptor()
{
    auto descriptor = descriptorFactory();
    if (!descriptor) {
        throw MissingObjectError("the descriptor factory made no descriptor");
    }
    return descriptor;
}

} // namespace

std::unique_ptr<ParameterDescriptor> plainDescriptor()
{
    return std::make_unique<ParameterDescriptor>();
}

void Construct_DI1()
{
    MIDI_Module::PAR_MSB = kNoNrpnByte;
    MIDI_Module::PAR_LSB = kNoNrpnByte;
    fillGroupNames();
    DI1_Module::Construct_Par();
    Seqen_Module::ConstructSeq();
    globalParameterConstructor();
    DI1_Module::Set_Group_LTWH();
}

void Load_DOZ_Parameters()
{
    ParV.clear();
    ParV.reserve(kDescriptorCount);
    for (std::size_t k = 0; k < kDescriptorCount; ++k) {
        ParV.push_back(makeBlankDescriptor());
    }

    Construct_DI1();

    // In ascending byte order, so where several bytes share a number the
    // highest wins: the step velocities 215..234 over the name characters.
    PAMP.fill(0);
    for (std::size_t k = 0; k < kDescriptorCount; ++k) {
        const std::int64_t nrpn = ParV[k]->NRPN;
        if (nrpn >= 0 && nrpn < static_cast<std::int64_t>(kNrpnMapSize)) {
            PAMP[static_cast<std::size_t>(nrpn)] = static_cast<std::int64_t>(k);
        }
    }
    // Every hidden byte carries number 0; it belongs to byte 0.
    PAMP[0] = 0;
}

} // namespace Vozavor_DI1_Module
