#include "midi/ReceivedParameterDrain.h"

#include "midi/ColClass.h"
#include "midi/GlobalValues.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiInputHooks.h"
#include "midi/MidiService.h"
#include "midi/RecordingNoticeLink.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "model/ProgramImageLayout.h"
#include "model/SequencerOnOff.h"
#include "platform/HandlerGuard.h"
#include "shell/EventLoopYield.h"

#include <string>

namespace {

constexpr std::int64_t kRecording = 1;

class RunningPass {
public:
    explicit RunningPass(bool& running)
        : running_(running)
    {
        running_ = true;
    }
    ~RunningPass() { running_ = false; }
    RunningPass(const RunningPass&) = delete;
    RunningPass& operator=(const RunningPass&) = delete;

private:
    bool& running_;
};

void requestEditBuffer()
{
    MidiInputHooks::requestEditBuffer();
}

void closeRecordingNotice()
{
    if (!Declaration_Module::RecWarn_ON)
        return;
    if (RecordingNoticeLink* notice = RecordingNoticeLink::slot.current())
        notice->Close();
}

} // namespace

void ReceivedParameterDrain::PArMIDITimer_Action()
{
    QTimer& timer = MidiService::instance().PArMIDITimer;
    if (running_) {
        MidiService::setMode(timer, MidiService::TimerMode::Single);
        return;
    }
    RunningPass pass(running_);
    // Nothing the pass reaches may turn the event loop under it.
    const EventLoopYield::Hold noYield;
    switch (MIDI_Module::PAR_ON) {
    case MIDI_Module::kPairsPending:
        MIDI_Module::PAR_ON = MIDI_Module::kNothingPending;
        applyPairs();
        break;
    case MIDI_Module::kProgramPending:
        MIDI_Module::PAR_ON = MIDI_Module::kNothingPending;
        loadSelectedProgram();
        break;
    default:
        break;
    }
    // Work that arrived during the pass keeps the timer it armed.
    if (MIDI_Module::PAR_ON == MIDI_Module::kNothingPending)
        MidiService::setMode(timer, MidiService::TimerMode::Off);
}

void ReceivedParameterDrain::applyPairs()
{
    Declarations::ReceivedDataGuard applying;
    // Each pair leaves the queue before it is applied, so none is applied
    // twice; a pair whose receiver fails ends only itself.
    while (const std::optional<ColClass::Pair> pair = MIDI_Module::PRMC.Take()) {
        const std::string where = "received NRPN " + std::to_string(pair->number);
        HandlerGuard::run(where.c_str(), [&] { FirePar(pair->number, pair->value); });
    }
}

void ReceivedParameterDrain::loadSelectedProgram()
{
    const std::int64_t bank = Program_Module::Cur_SBn;
    const std::int64_t program = Program_Module::Cur_SPr;
    // Only the instrument's slots, which a bank select and program change can name.
    if (!InstrumentNumbers::isInstrumentSlot(bank, program))
        return;
    const auto& slot = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    // A slot the bank page has not filled yet has nothing to load.
    if (!slot || !slot->Data || slot->Data->size() != ProgramImageLayout::kImageSize)
        return;
    // The editor's stored copy is shown; nothing is asked of the instrument.
    Declaration_Module::EVL_EDIT.CopyFrom(*slot);
    Declaration_Module::EVL_EDIT.Display_Sound();
}

void ReceivedParameterDrain::FirePar(std::int64_t number, std::int64_t value)
{
    if (number == kSequencerOnOffNrpn) {
        sequencerOnOff(value);
    } else if (number == kSequencerRecordingNrpn) {
        sequencerRecording(value);
    } else if (number >= 0 && number <= kLastProgramParameterNrpn) {
        programParameter(number, value);
    } else if (number >= kFirstGlobalNrpn && number <= kLastGlobalNrpn) {
        MidiInputHooks::globalParameter(number, value);
    } else if (number >= kFirstQuickProgramNrpn && number < kFirstQuickBankNrpn) {
        const std::int64_t slot = number - kFirstQuickProgramNrpn;
        Global_Module::MAIN_PAR[Global_Module::kQuickProgramBase + static_cast<std::size_t>(slot)] = value;
        quickProgram(slot);
    } else if (number >= kFirstQuickBankNrpn && number <= kLastQuickBankNrpn) {
        const std::int64_t slot = number - kFirstQuickBankNrpn;
        Global_Module::MAIN_PAR[Global_Module::kQuickBankBase + static_cast<std::size_t>(slot)] = value;
        quickProgram(slot);
    }
}

void ReceivedParameterDrain::sequencerOnOff(std::int64_t value)
{
    Vozavor_DI1_Module::Set_Sequencer_OnOff(value, false);
    if (RecordingOn != kRecording)
        return;
    RecordingOn = 0;
    closeRecordingNotice();
    requestEditBuffer();
}

void ReceivedParameterDrain::sequencerRecording(std::int64_t value)
{
    RecordingOn = value;
    if (value != 0) {
        // Shown without waiting: the pass goes on, and a later NRPN 172 = 0
        // or 168 can take the notice away.
        RecordingNoticeLink* notice = RecordingNoticeLink::slot.current();
        if (!Declaration_Module::RecWarn_ON && notice)
            notice->ShowME();
        return;
    }
    closeRecordingNotice();
    // The recorded sequence reaches the editor with the edit buffer.
    requestEditBuffer();
}

void ReceivedParameterDrain::programParameter(std::int64_t number, std::int64_t value)
{
    const std::int64_t index = Vozavor_DI1_Module::PAMP[static_cast<std::size_t>(number)];
    if (index == 0 && number > 0)
        return;
    if (index < kFirstIndexWithoutUndo)
        MidiInputHooks::recordParameterUndo(index);
    // Stored at most at the parameter's range.
    Declaration_Module::EVL_EDIT.SetParamChange(index, value);
}

void ReceivedParameterDrain::quickProgram(std::int64_t slot)
{
    const auto q = static_cast<std::size_t>(slot);
    MidiInputHooks::showQuickProgram(slot, Global_Module::MAIN_PAR[Global_Module::kQuickBankBase + q],
        Global_Module::MAIN_PAR[Global_Module::kQuickProgramBase + q]);
}
