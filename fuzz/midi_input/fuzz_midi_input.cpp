// Feeds arbitrary input blocks to the synthesizer's MIDI input, the way the
// port delivers them, and runs the received-parameter drain after each block.
// Complete SysEx messages go through the real receive router. The input is a
// run of blocks, each one length byte followed by that many bytes (fewer at
// the end of the input).
//
// After every block and every drain: received-data mode is off again, the
// edit buffer is one whole program, and every byte of it that a received
// NRPN changed lies within its parameter's range (a received dump or a
// loaded program is taken whole, as it came).

#include "common/ClosingPrompts.h"
#include "midi/ColClass.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiInputHooks.h"
#include "midi/MidiService.h"
#include "midi/RecordingNoticeLink.h"
#include "midi/SysexFilter.h"
#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/DescriptorValues.h"
#include "model/Key_Piano_Module.h"
#include "model/MidiNrpnState.h"
#include "model/ParameterTable.h"
#include "model/ReceiveWindowLink.h"
#include "platform/Prompts.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/SysexHooks.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kImageSize = 1024;
constexpr std::size_t kFilledBanks = 5;
constexpr std::size_t kProgramsPerBank = 99;
constexpr std::int64_t kNoNrpnByte = 255;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

class IdleReceiveWindow : public ReceiveWindowLink {
public:
    void Fire_Req(std::int64_t, std::int64_t bank, std::int64_t program) override
    {
        require(bank >= 0 && bank <= 9 && program >= 0 && program <= 98);
    }
    void setProgress(std::int64_t) override { }
    void setStatus(const std::string&) override { }
    void close() override { }
};

// Shown and closed at once on screen; the user never presses it here.
class SilentNotice : public RecordingNoticeLink {
protected:
    void showOnScreen() override { }
    void removeFromScreen() override { }
};

ClosingPrompts closingPrompts;
IdleReceiveWindow receiveWindow;
SilentNotice notice;
int handedOn = 0;

void installReceivers()
{
    using namespace MidiInputHooks;
    routeSysex = [](const std::vector<std::uint8_t>& message) {
        require(message.size() >= 2 && message.front() == 0xF0 && message.back() == 0xF7);
        ++handedOn;
        RUD_MIDI_Module::MIDIExclRec(message);
    };
    keyboardNoteOn = [](std::int64_t note) { require(note >= 0 && note <= 127); };
    keyboardNoteOff = [](std::int64_t note) { require(note >= 0 && note <= 127); };
    recordParameterUndo = [](std::int64_t index) { require(index >= 0 && index < 100 && Declarations::GONOT == 1); };
    globalParameter = [](std::int64_t number, std::int64_t value) {
        require(number >= 1024 && number <= 1049 && value >= 0 && value <= 16383 && Declarations::GONOT == 1);
    };
    showQuickProgram = [](std::int64_t slot, std::int64_t, std::int64_t) { require(slot >= 0 && slot <= 12); };
    // The instrument is not connected: the request goes nowhere.
    requestEditBuffer = [] { RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kEditBufferRequest, 0, 0); };

    Bank_Module::updateProgramBanks = [](std::int64_t bank) { require(bank >= 0 && bank <= 9); };
    SysexHooks::mainDump = [](std::string_view dump) { require(!dump.empty()); };
    SysexHooks::deviceInquiry = [](std::string_view) {};
    SysexHooks::showMidiSettingsOnline = [] {};
    SysexHooks::runPendingEditBufferActions = [] {};
}

// Each input starts from the state of a fresh start.
void startAfresh()
{
    Declaration_Module::EVL_EDIT.INITIALIZE();
    MIDI_Module::sMIDIMes.reset();
    MIDI_Module::PRMC.Clear();
    MIDI_Module::PAR_ON = MIDI_Module::kNothingPending;
    MIDI_Module::BankSelectRefused = false;
    MIDI_Module::PAR_MSB = kNoNrpnByte;
    MIDI_Module::PAR_LSB = kNoNrpnByte;
    MIDI_Module::VAL_MSB = 0;
    MIDI_Module::VAL_LSB = 0;
    Program_Module::Cur_SBn = 0;
    Program_Module::Cur_SPr = 0;
    MidiService::instance().drain().RecordingOn = 0;
    notice.Close();
    Declarations::GONOT = 0;
}

void checkStep(const std::vector<std::uint8_t>& before, bool wholeImageArrived)
{
    require(Declarations::GONOT == 0);
    const auto& edit = Declaration_Module::EVL_EDIT;
    require(edit.Data && edit.Data->size() == kImageSize);
    require(MIDI_Module::PRMC.Count() <= ColClass::kCapacity);
    if (wholeImageArrived)
        return;
    const std::uint8_t* now = edit.Data->data();
    if (std::memcmp(now, before.data(), kImageSize) == 0)
        return;
    for (std::size_t k = 0; k < kImageSize; ++k) {
        if (now[k] == before[k])
            continue;
        const auto& descriptor = Vozavor_DI1_Module::descriptorAt(static_cast<std::int64_t>(k));
        require(now[k] >= descriptor.Min && now[k] <= descriptor.Max);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The drain timer needs an event dispatcher; the fuzzer's own arguments
    // are no business of it.
    static char name[] = "fuzz_midi_input";
    static char* arguments[] = { name, nullptr };
    static int count = 1;
    static QCoreApplication application(count, arguments);

    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    // The user banks hold programs; the factory banks are not filled yet.
    for (std::size_t bank = 0; bank < kFilledBanks; ++bank) {
        for (std::size_t program = 0; program < kProgramsPerBank; ++program) {
            auto stored = std::make_shared<TZ_program>();
            stored->INITIALIZE();
            Declaration_Module::QVM_PROG[bank][program] = stored;
        }
    }
    Key_Piano_Module::VPiano_Win = true;
    installPrompts(&closingPrompts);
    ReceiveWindowLink::slot.install(&receiveWindow);
    RecordingNoticeLink::slot.install(&notice);
    installReceivers();
    MidiService::instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startAfresh();
    MidiService& service = MidiService::instance();
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        const std::uint8_t* block = data + at + 1;
        at += 1 + length;

        std::vector<std::uint8_t> before = *Declaration_Module::EVL_EDIT.Data;
        handedOn = 0;
        MIDI_Module::SysexFilter(block, length);
        checkStep(before, handedOn > 0);

        before = *Declaration_Module::EVL_EDIT.Data;
        const std::int64_t pending = MIDI_Module::PAR_ON;
        service.fire(service.PArMIDITimer);
        checkStep(before, pending == MIDI_Module::kProgramPending);
        require(MIDI_Module::PAR_ON == MIDI_Module::kNothingPending);
        require(pending != MIDI_Module::kPairsPending || MIDI_Module::PRMC.Count() == 0);
    }
    return 0;
}
