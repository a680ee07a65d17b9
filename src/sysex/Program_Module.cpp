#include "sysex/Program_Module.h"

#include "midi/MIDI_Module.h"
#include "midi/SysexFilter.h"
#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/ReceiveWindowLink.h"
#include "model/Window_Menus.h"
#include "platform/Prompts.h"
#include "platform/core/ErrorReport.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/SysexHooks.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexLayout.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdint>
#include <memory>
#include <string>

namespace Program_Module {

namespace {

using namespace SysexLayout;

// Receive kinds of the Receive window: one user or factory bank, or all
// user banks in a row.
constexpr std::int64_t kFirstSingleBankReceive = 1;
constexpr std::int64_t kLastSingleBankReceive = 10;
constexpr std::int64_t kAllUserBanksReceive = 11;

// The diagnostic box is shown one at a time. Short dumps that arrive while
// it is open (a flood of them, say) wait in the input queue; once it closes
// they are counted instead of each opening a box of its own.
struct DiagnosticBox {
    bool open = false;
    // Input blocks numbered as MIDI_Module counts them: those after
    // openedAfter, up to closedAt, arrived while the box was open.
    std::uint64_t openedAfter = 0;
    std::uint64_t closedAt = 0;
    std::uint64_t notShown = 0;
};

DiagnosticBox diagnosticBox;

bool arrivedWhileBoxOpen()
{
    const std::uint64_t block = MIDI_Module::InputBlockBeingHandled();
    return block > diagnosticBox.openedAfter && block <= diagnosticBox.closedAt;
}

// Says once, when the event loop next turns, how many dumps went unshown.
void reportNotShownLater()
{
    if (diagnosticBox.notShown != 1 || !QCoreApplication::instance()) {
        return;
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            ErrorReport::failed(std::to_string(diagnosticBox.notShown) + " more short program dumps were not shown",
                "they arrived while the diagnostic box was open");
            diagnosticBox.notShown = 0;
        },
        Qt::QueuedConnection);
}

// A dump too short to be a program is shown to the user as it came.
bool diagnosed(std::string_view dump)
{
    if (dump.size() > kLongestDiagnosedRest) {
        return false;
    }
    if (diagnosticBox.open || arrivedWhileBoxOpen()) {
        ++diagnosticBox.notShown;
        reportNotShownLater();
        return true;
    }
    const std::string text
        = "PROGRAM EDIT BUFFER DUMP len:( " + std::to_string(dump.size()) + ") " + RUD_MIDI_Module::Display_Excl(dump);
    diagnosticBox.open = true;
    diagnosticBox.openedAfter = MIDI_Module::InputBlocksArrived();
    struct Closing {
        ~Closing()
        {
            diagnosticBox.open = false;
            diagnosticBox.closedAt = MIDI_Module::InputBlocksArrived();
        }
    } closing;
    prompts().message(QString::fromStdString(text));
    return true;
}

TZ_program::Image imageOf(std::string_view dump)
{
    const std::string image = RUD_Zip::UnPackData(dump);
    return TZ_program::Image(image.begin(), image.end());
}

std::shared_ptr<TZ_program> storeInSlot(const TZ_program::Image& image, std::int64_t bank, std::int64_t program)
{
    auto copy = std::make_shared<TZ_program>();
    copy->SetData(image);
    Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)] = copy;
    return copy;
}

// The next step of a bank receive, from the slot of the dump just received.
void continueBankReceive(ReceiveWindowLink& window, std::int64_t bank, std::int64_t program)
{
    const std::int64_t kind = MIDI_Module::Receive_TYPE;
    const bool moreInBank = program < kLastProgram;
    if (kind >= kFirstSingleBankReceive && kind <= kLastSingleBankReceive) {
        if (moreInBank) {
            window.Fire_Req(RUD_MIDI_Module::kProgramRequest, bank, program + 1);
        } else {
            window.close();
        }
    } else if (kind == kAllUserBanksReceive) {
        if (moreInBank) {
            window.Fire_Req(RUD_MIDI_Module::kProgramRequest, bank, program + 1);
        } else if (bank < kLastUserBank) {
            window.Fire_Req(RUD_MIDI_Module::kProgramRequest, bank + 1, 0);
        } else {
            window.close();
        }
    }
}

} // namespace

void Sound_Dump(std::string_view dump)
{
    if (diagnosed(dump) || dump.size() != kCutProgramDumpLength) {
        return;
    }
    const std::int64_t bank = static_cast<std::uint8_t>(dump[kCutBankOffset]);
    const std::int64_t program = static_cast<std::uint8_t>(dump[kCutProgramOffset]);
    if (!isInstrumentSlot(bank, program)) {
        return;
    }
    const TZ_program::Image image = imageOf(dump);

    if (!Receive_ON) {
        Cur_SBn = bank;
        Cur_SPr = program;
        Declaration_Module::EVL_EDIT.SetData(image);
        storeInSlot(image, bank, program);
        Bank_Module::updateProgramBanks(bank);
        Declaration_Module::EVL_EDIT.Display_Sound();
        return;
    }

    ReceiveWindowLink* window = ReceiveWindowLink::slot.current();
    if (window && !window->takesDumps()) {
        return;
    }
    const auto stored = storeInSlot(image, bank, program);
    if (!window) {
        return;
    }
    window->setProgress(program + 1);
    window->setStatus("Receiving Program " + Window_Menus::GetBankProgram(bank, program) + "  " + stored->Name());
    continueBankReceive(*window, bank, program);
}

void Panel_Dump(std::string_view dump)
{
    if (diagnosed(dump) || dump.size() != kCutEditBufferDumpLength) {
        return;
    }
    Declaration_Module::EVL_EDIT.SetData(imageOf(dump));
    Declaration_Module::EVL_EDIT.Display_Sound();
    SysexHooks::runPendingEditBufferActions();
}

} // namespace Program_Module
