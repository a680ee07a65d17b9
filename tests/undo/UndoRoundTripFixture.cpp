/*
 * Sets up the undo tests' shared state in start-up order and supplies the byte shapes their checks
 * compare against. The constructor opens the in-memory MIDI output first, then builds the
 * parameter data and edit buffer before connecting the instrument and undo hooks. Menu-caption and
 * bank-refresh callbacks are replaced by lambdas that append to this fixture's log, so each test
 * sees its own record of them.
 */
#include "UndoRoundTripFixture.h"
#include "SynthOnMidiWorld.h"

#include "midi/EditorChannel.h"
#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"
#include "model/UndoClass.h"
#include "sysex/InstrumentHooksSetup.h"
#include "sysex/SysexHooks.h"
#include "undo/UndoSetup.h"

#include <memory>

UndoRoundTrip::UndoRoundTrip()
{
    world = &SynthOnMidiWorld::install();
    SynthOnMidiWorld::openOutput(*world);
    Key_Piano_Module::MIDI_CH = 0;

    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    InstrumentHooksSetup::connect();
    UndoSetup::connect();

    // The lambdas capture this, so the log entries land in the running test's fixture.
    UndoClass::setUndoCaption = [this](const std::string& text) { log.push_back("undo caption " + text); };
    UndoClass::setRedoCaption = [this](const std::string& text) { log.push_back("redo caption " + text); };
    Bank_Module::updateProgramBanks
        = [this](std::int64_t bank) { log.push_back("update banks " + std::to_string(bank)); };
}

UndoRoundTrip::~UndoRoundTrip() = default;

Bytes UndoRoundTrip::sentBytes() const
{
    return world->sentBytes();
}

Bytes UndoRoundTrip::nrpn(int number, int value)
{
    constexpr std::uint8_t kStatus = 0xB0;
    // Controller 99 and 98 carry the number's high and low 7 bits, controllers 6 and 38 the
    // value's. For nrpn(68, 100): 68/128 = 0, 68%128 = 0x44, 100/128 = 0, 100%128 = 0x64.
    return { kStatus, 0x63, static_cast<std::uint8_t>(number / 128), kStatus, 0x62,
        static_cast<std::uint8_t>(number % 128), kStatus, 0x06, static_cast<std::uint8_t>(value / 128), kStatus, 0x26,
        static_cast<std::uint8_t>(value % 128) };
}

std::vector<std::uint8_t> UndoRoundTrip::namedImage(std::uint8_t seed, const std::string& name)
{
    TZ_program program;
    TZ_program::Image image(1024);
    for (std::size_t k = 0; k < image.size(); ++k) {
        // Every byte stays below 128; with seed 3, byte 0 is 3, byte 1 is 16 and byte 10 is 133 %
        // 128 = 5.
        image[k] = static_cast<std::uint8_t>((k * 13 + seed) % 128);
    }
    constexpr std::size_t kCategoryByte = 106;
    // The category byte is zeroed before the name is set, and GetData returns the image with the
    // name written in.
    image[kCategoryByte] = 0;
    program.SetData(image);
    program.SetNameA(name);
    return program.GetData();
}
