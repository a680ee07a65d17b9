// Feeds arbitrary bytes to the unpacking and to the receive router. The first
// byte chooses the receive state (bank receive on or off, receive kind,
// settings window open, received-data mode already on); the rest is the
// message. After every input received-data mode is what it was before, the
// edit buffer is one whole program, and every filled bank slot holds one.

#include "common/ClosingPrompts.h"
#include "midi/MIDI_Module.h"
#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "model/ReceiveWindowLink.h"
#include "platform/Prompts.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/SysexHooks.h"
#include "sysex/formats/RUD_Zip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::size_t kImageSize = 1024;
constexpr int kReceiveKinds = 13; // -1..11 and beyond

class IdleReceiveWindow : public ReceiveWindowLink {
public:
    void Fire_Req(std::int64_t, std::int64_t bank, std::int64_t program) override { check(bank, program); }
    void setProgress(std::int64_t) override { }
    void setStatus(const std::string&) override { }
    void close() override { }

private:
    static void check(std::int64_t bank, std::int64_t program)
    {
        if (bank < 0 || bank > 9 || program < 0 || program > 98) {
            std::abort();
        }
    }
};

ClosingPrompts closingPrompts;
IdleReceiveWindow receiveWindow;

void checkInvariants(std::uint8_t previousFlag)
{
    if (Declarations::GONOT != previousFlag) {
        std::abort();
    }
    const auto& edit = Declaration_Module::EVL_EDIT;
    if (!edit.Data || edit.Data->size() != kImageSize) {
        std::abort();
    }
    for (const auto& row : Declaration_Module::QVM_PROG) {
        for (const auto& slot : row) {
            if (slot && (!slot->Data || slot->Data->size() != kImageSize)) {
                std::abort();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    installPrompts(&closingPrompts);
    ReceiveWindowLink::slot.install(&receiveWindow);
    Bank_Module::updateProgramBanks = [](std::int64_t bank) {
        if (bank < 0 || bank > 9) {
            std::abort();
        }
    };
    SysexHooks::mainDump = [](std::string_view dump) {
        if (dump.empty()) {
            std::abort();
        }
    };
    SysexHooks::deviceInquiry = [](std::string_view) {};
    SysexHooks::showMidiSettingsOnline = [] {};
    SysexHooks::runPendingEditBufferActions = [] {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::uint8_t mode = data[0];
    Program_Module::Receive_ON = (mode & 0x01) != 0;
    MIDI_Module::Receive_TYPE = ((mode >> 1) % kReceiveKinds) - 1;
    MIDI_Module::Win_MIDI_IO = (mode >> 5) & 0x01;
    const std::uint8_t previousFlag = (mode >> 6) & 0x01;
    Declarations::GONOT = previousFlag;

    const std::string_view message(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string image = RUD_Zip::UnPackData(message);
    if (!image.empty() && image.size() != kImageSize) {
        std::abort();
    }
    if (!image.empty() && RUD_Zip::PackData(image).size() != 1171) {
        std::abort();
    }

    RUD_MIDI_Module::MIDIExclRec(message);
    checkInvariants(previousFlag);
    Declarations::GONOT = 0;
    return 0;
}
