/*
 * Sets up and tears down the state each globals test starts from. The constructor installs the
 * in-memory MIDI world, opens its output, readies the knob artwork, builds the declarations and
 * connects the globals, then clears the record. openPage builds and shows a Glob_Con. When asked
 * for tiles, it first points QuickProgramSlots::make at RecordingSlot tiles owned by madeTiles.
 * sentHex and clearSent read and reset what the world recorded.
 */
#include "GlobalsTestFixture.h"
#include "SynthOnMidiWorld.h"

#include "base/Pref_Module.h"
#include "base/widgets/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "globals/Glob_Con.h"
#include "globals/Global_Module.h"
#include "globals/GlobalsSetup.h"
#include "midi/EditorChannel.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "widgets/Back_Module.h"

#include <cstdio>

void RecordingSlot::SelectItem(std::int64_t slot, std::int64_t bank, std::int64_t program, bool send)
{
    // One line per call: for example (4, 6, 33, false) gives "slot 4 bank 6 program 33", and a
    // true send adds " send".
    log_.push_back("slot " + std::to_string(slot) + " bank " + std::to_string(bank) + " program "
        + std::to_string(program) + (send ? " send" : ""));
}

GlobalsTest::GlobalsTest()
{
    world = &SynthOnMidiWorld::install();
    SynthOnMidiWorld::openOutput(*world);
    Back_Module::SetEditBack();
    const QImage strip = ControlArtwork::picture(ControlArtwork::kKnobFilm);
    Additions_Module::KnobFilmImage = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Pref_Module::Pref_Control[0] = 1;
    Declarations::BuildHeader();
    GlobalsSetup::connect();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Key_Piano_Module::MIDI_CH = 0;
    // Done last, so that whatever the setup steps sent is not counted in sentHex.
    clearSent();
}

GlobalsTest::~GlobalsTest()
{
    // Reset explicitly first: members are destroyed in reverse order, so madeTiles would otherwise
    // go before the page that was handed their raw pointers.
    page.reset();
    // The factory captures this fixture, so it is cleared before the fixture goes.
    QuickProgramSlots::make = nullptr;
}

Glob_Con& GlobalsTest::openPage(int width, int height, bool tiles)
{
    if (tiles) {
        QuickProgramSlots::make = [this](QWidget*, int) {
            madeTiles.push_back(std::make_unique<RecordingSlot>(slotLog));
            return madeTiles.back().get();
        };
    }
    page = std::make_unique<Glob_Con>();
    page->setBounds(0, 0, width, height);
    page->open();
    // Shown, as page switching shows it: the first resize paints the page.
    page->show();
    return *page;
}

std::string GlobalsTest::sentHex() const
{
    std::string text;
    for (const std::uint8_t byte : world->sentBytes()) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", byte);
        // Spaces go only between bytes, so an empty record gives "" and bytes 0B, 63 give "0B 63".
        if (!text.empty())
            text.push_back(' ');
        text += hex;
    }
    return text;
}

void GlobalsTest::clearSent()
{
    world->clearRecord();
}

VirMainCont& GlobalsTest::control(std::int64_t index)
{
    return *Global_Module::control(index);
}

std::string GlobalsTest::dumpAfterRouter(const std::vector<std::uint8_t>& data)
{
    std::string message = { '\x01', '\x08', '\x10', '\x0F' };
    message.append(data.begin(), data.end());
    message.push_back(static_cast<char>(0xF7));
    return message;
}
