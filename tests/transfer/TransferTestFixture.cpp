/*
 * Sets each transfer test up on the in-memory MIDI world. The constructor opens the simulated
 * synth's output and installs an observer that cuts the packet stream into whole F0…F7 messages,
 * each stamped with the fake clock's time. It also builds the declarations, connects the hooks,
 * drives one-shot timers by hand, logs bank redraws and replaces modal runs with the test's
 * whenShown script. Time moves only through step, which runs beforeEachStep, moves the clock and
 * fires due timers; runUntil and runUntilClosed loop it. The destructor clears the modal seam, the
 * manual timer mode and the library clipboard.
 */
#include "TransferTestFixture.h"

#include "SeededProgram.h"
#include "SynthOnMidiWorld.h"
#include "library/ProgramLibraryClipboard.h"
#include "library/core/Library_Class.h"
#include "midi/MIDI_Module.h"
#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "shell/OneShotTimer.h"
#include "shell/TestSeams.h"
#include "sysex/InstrumentHooksSetup.h"
#include "sysex/SysexHooks.h"
#include "transfer/TransferSetup.h"
#include "transfer/core/WinPrgSend_supportModule.h"

TransferTest::TransferTest()
{
    world = &SynthOnMidiWorld::install();
    synth = SynthOnMidiWorld::openOutput(*world);
    world->observer = [this](const MidiWorld::Event& event) {
        if (event.kind == MidiWorld::Event::Kind::Delay) {
            // Delays move the clock only after letSendsTakeTime, rounded to the nearest
            // millisecond, so 0.0014 s gives 1 ms.
            if (sendsTakeTime_)
                clock.advance(static_cast<std::int64_t>(event.seconds * 1000.0 + 0.5));
            return;
        }
        if (event.kind != MidiWorld::Event::Kind::Packet)
            return;
        for (std::uint8_t byte : event.bytes) {
            // An F0 opens a new entry even in the middle of a message, so an unterminated one
            // stays as it stood. Bytes outside any message are dropped.
            if (byte == 0xF0) {
                messages_.push_back({ clock.milliseconds(), {} });
                inMessage_ = true;
            }
            if (inMessage_)
                messages_.back().bytes.push_back(byte);
            if (byte == 0xF7 && inMessage_) {
                inMessage_ = false;
                // Fires once per message, at its F7.
                if (onMessageSent)
                    onMessageSent(messages_.back().bytes);
            }
        }
    };
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    InstrumentHooksSetup::connect();
    TransferSetup::connect();
    OneShotTimer::driveByHand(true);
    prompts = std::make_unique<ScriptedPrompts>();
    // Redraws are only recorded, in order, and nothing is painted.
    Bank_Module::updateProgramBanks = [this](std::int64_t bank) { redrawn.push_back(bank); };
    // Stands in for the modal loop. It counts the window, notes the clock when the window
    // finishes, shows it and runs the script, then returns without waiting, so the window may
    // still be open.
    TestSeams::modalRun = [this](QDialog& dialog) {
        ++windowsShown;
        QObject::connect(&dialog, &QDialog::finished, [this] { closedAt = clock.milliseconds(); });
        dialog.show();
        if (whenShown)
            whenShown(dialog);
    };
}

TransferTest::~TransferTest()
{
    TestSeams::modalRun.clear();
    OneShotTimer::driveByHand(false);
    LibraryClipboardLink::slot.install(nullptr);
    NewLibrary_Module::PLIB.reset();
}

void TransferTest::useLibraryClipboard()
{
    // The clipboard is static and outlives each test, so the destructor unhooks it again.
    static ProgramLibraryClipboard clipboard;
    NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
    LibraryClipboardLink::slot.install(&clipboard);
}

std::string TransferTest::name20(const std::string& name)
{
    std::string padded = name;
    // Names longer than kNameLength are cut; shorter ones are padded with spaces.
    padded.resize(InstrumentNumbers::kNameLength, ' ');
    return padded;
}

TZ_program TransferTest::programNamed(const std::string& name, unsigned seed)
{
    return seededProgram(name, seed);
}

std::vector<TransferTest::Sent> TransferTest::sent() const
{
    return messages_;
}

std::vector<std::int64_t> TransferTest::sendTimes() const
{
    std::vector<std::int64_t> times;
    for (const Sent& message : messages_)
        times.push_back(message.at);
    return times;
}

std::vector<std::pair<int, int>> TransferTest::writes() const
{
    std::vector<std::pair<int, int>> places;
    for (const Sent& message : messages_)
        places.emplace_back(message.bytes.at(10), message.bytes.at(11));
    return places;
}

void TransferTest::runUntil(std::int64_t milliseconds)
{
    // step(false) first fires the timers already due without moving the clock; each later step
    // adds 1 ms.
    step(false);
    while (clock.milliseconds() < milliseconds)
        step(true);
}

bool TransferTest::runUntilClosed(std::int64_t bound)
{
    const std::int64_t end = clock.milliseconds() + bound;
    step(false);
    // Stops once the dialog's finished signal has set closedAt, or at the bound. A window closed
    // before this call ends the loop at once.
    while (!closedAt && clock.milliseconds() < end)
        step(true);
    return closedAt.has_value();
}

void TransferTest::step(bool advance)
{
    // Input from beforeEachStep arrives before the clock moves, so the timers fired in this same
    // step see it.
    if (beforeEachStep)
        beforeEachStep();
    if (advance)
        clock.advance(1);
    OneShotTimer::fireDue();
}

Bytes TransferTest::slot(int bank, int program)
{
    const auto& held = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    if (!held || !held->Data)
        return {};
    return *held->Data;
}

void TransferTest::fillEditorSlot(int bank, int program, const TZ_program& program_)
{
    // Puts a new shared TZ_program, filled by CopyFrom, into the editor's slot in place of
    // whatever it held.
    auto copy = std::make_shared<TZ_program>();
    copy->CopyFrom(program_);
    Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)] = copy;
}
