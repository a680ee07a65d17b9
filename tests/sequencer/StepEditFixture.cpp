/*
 * Sets up the step-edit tests on an in-memory MIDI world with its output open and each sent packet
 * logged as hex. The edit buffer is initialised on channel index 3, its parameter table built and
 * hooked to the instrument. An editor surface is installed whose recording page writes its lines
 * to the same log, and the destructor puts back the previous surface link. The helpers read and
 * write the edit-buffer image by index.
 */
#include "StepEditFixture.h"
#include "SynthOnMidiWorld.h"

#include "midi/EditorChannel.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "model/UndoClass.h"
#include "sysex/InstrumentHooksSetup.h"

#include <cstdio>

namespace {

// Index 3 is MIDI channel 4, so each controller message carries status B3.
constexpr std::int64_t kChannelFour = 3;
constexpr std::size_t kLengthByte = 95;
// There are 64 note bytes from 128, then 64 velocity bytes from 192 and 64 slew bytes from 256,
// ending at 319.
constexpr std::size_t kFirstStepByte = 128;
constexpr std::size_t kLastStepByte = 319;

std::string hex(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    char two[4];
    for (const std::uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02X", b);
        if (!text.empty())
            text += ' ';
        text += two;
    }
    return text;
}

} // namespace

StepEditTest::StepEditTest()
{
    world = &SynthOnMidiWorld::install();
    SynthOnMidiWorld::openOutput(*world);
    world->observer = [this](const MidiWorld::Event& event) {
        if (event.kind == MidiWorld::Event::Kind::Packet)
            log.push_back("sent " + hex(event.bytes));
    };
    Key_Piano_Module::MIDI_CH = kChannelFour;
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    InstrumentHooksSetup::connect();

    page.onLine = [this](const std::string& line) { log.push_back(line); };
    surface.attachSequencerPage(&pageOwner, &page);
    // install returns the link it replaces, and the destructor puts it back.
    previous_ = EditorSurfaceLink::slot.install(&surface);
}

StepEditTest::~StepEditTest()
{
    EditorSurfaceLink::slot.install(previous_);
}

std::string StepEditTest::sentText() const
{
    return hex(world->sentBytes());
}

void StepEditTest::clear()
{
    world->clearRecord();
    log.clear();
    page.lines.clear();
}

std::uint8_t& StepEditTest::at(std::size_t index)
{
    return Declaration_Module::EVL_EDIT.image().at(index);
}

void StepEditTest::emptySequence(std::uint8_t lastStep)
{
    // Only the step bytes and the length are reset; the rest of the image keeps what INITIALIZE
    // set.
    for (std::size_t i = kFirstStepByte; i <= kLastStepByte; ++i)
        at(i) = 0;
    at(kLengthByte) = lastStep;
    DI1_Module::UNDO_SEQ.Reset();
}

void StepEditTest::tie(std::int64_t first, std::int64_t last)
{
    for (std::int64_t s = first; s <= last; ++s)
        at(kFirstStepByte + static_cast<std::size_t>(s)) |= 0x80;
}
