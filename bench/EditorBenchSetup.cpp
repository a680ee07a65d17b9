/*
 * Shared set-up for the benchmarks: prepared controls, an in-memory MIDI output, random program
 * images and a filled bank store. Each function writes into the editor's global modules, so a
 * benchmark sees whatever earlier set-up left there; only prepareControls guards against running
 * twice.
 */
#include "EditorBenchSetup.h"

#include "base/widgets/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "controls/ParameterControls.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiService.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "model/ProgramImageLayout.h"
#include "platform/midi/MidiWorld.h"
#include "platform/widgets/Artwork.h"
#include "widgets/Back_Module.h"

#include <QImage>
#include <memory>
#include <random>

namespace EditorBenchSetup {

void prepareControls()
{
    // The flag makes later calls return at once, so each benchmark may call this without reloading
    // the parameter table or the artwork.
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    Back_Module::SetEditBack();
    ParameterControls::connect();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Additions_Module::KnobFilmImage = Artwork::picture(QLatin1String(ControlArtwork::kKnobFilm))
                                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Declaration_Module::EVL_EDIT.INITIALIZE();
}

MidiWorld& openMemoryOutput()
{
    // Ownership passes to the MIDI service; the returned reference points at the world the service
    // now holds.
    auto owned = std::make_unique<MidiWorld>();
    MidiWorld& world = *owned;
    MidiService::instance().setPlatform(std::move(owned));
    Declarations::MACX = true;
    MidiWorld::EndpointProperties properties;
    properties.model = "Bench";
    properties.name = "Out";
    MIDI_OSX_Module::currentDest = world.addDestination(properties);
    MIDI_OSX_Module::client = world.initClient(MIDI_OSX_Module::kClientName);
    MIDI_OSX_Module::outport = world.createOutputPort(MIDI_OSX_Module::client, MIDI_OSX_Module::kOutputPortName);
    // The output's name joins the model and name given to the destination above.
    MIDI_Module::MIDI_OUT_STRING = "Bench:Out";
    return world;
}

std::vector<std::vector<std::uint8_t>> programs(unsigned seed, std::uint8_t mask)
{
    std::mt19937 random(seed);
    // Always two images; with mask 0xFF each byte is 0..255, with 0x7F it is 0..127, and the same
    // seed gives the same pair.
    std::vector<std::vector<std::uint8_t>> images(2, std::vector<std::uint8_t>(InstrumentNumbers::kImageLength));
    for (auto& image : images) {
        for (auto& byte : image)
            byte = static_cast<std::uint8_t>(random() & mask);
    }
    return images;
}

void fillBankStore()
{
    for (std::size_t b = 0; b < 10; ++b) {
        for (std::size_t p = 0; p < 99; ++p) {
            auto program = std::make_shared<TZ_program>();
            TZ_program::Image image(ProgramImageLayout::kImageSize, 0);
            // Categories cycle through 0..26 over the 990 slots; bank 1, program 5 gives (99 + 5)
            // % 27 = 23. Every third program has its arpeggiator on.
            image[ProgramImageLayout::kCategoryByte] = static_cast<std::uint8_t>((b * 99 + p) % 27);
            image[ProgramImageLayout::kArpeggiatorOnByte] = static_cast<std::uint8_t>(p % 3 == 0 ? 1 : 0);
            program->SetData(image);
            Declaration_Module::QVM_PROG[b][p] = program;
        }
    }
}

} // namespace EditorBenchSetup
