/*
 * Sets up SysexTest and its helpers. The constructor installs the in-memory MIDI world and opens
 * the synth output. It runs the header, parameter and edit-buffer setup, connects the instrument
 * and value-menu hooks, and points the editor surface and the bank, SysEx, on-line and undo hooks
 * at lambdas that append to events. The result is one ordered log of what the code under test did.
 * The other helpers either read back what went out, by splitting the raw sent bytes into messages
 * and naming them, or build inputs by hand: seeded images, programs and dumps in the instrument's
 * layout.
 */
#include "SysexTestFixture.h"
#include "SynthOnMidiWorld.h"

#include "midi/EditorChannel.h"
#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/On_line_module.h"
#include "model/ParameterTable.h"
#include "model/UndoClass.h"
#include "sysex/InstrumentHooksSetup.h"
#include "sysex/SysexHooks.h"
#include "sysex/formats/RUD_Zip.h"
#include "widgets/ValueMenusSetup.h"

#include <cstdio>
#include <random>

SysexTest::SysexTest()
{
    world = &SynthOnMidiWorld::install();
    synth = SynthOnMidiWorld::openOutput(*world);
    world->observer = [this](const MidiWorld::Event& event) {
        // One entry per run of packets: a paced SysEx message reads as one.
        if (event.kind == MidiWorld::Event::Kind::Packet && (events.empty() || events.back() != "packet")) {
            events.push_back("packet");
        }
    };

    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    InstrumentHooksSetup::connect();
    ValueMenusSetup::connect();

    prompts = std::make_unique<ScriptedPrompts>();
    surface = std::make_unique<RecordingEditorSurface>();
    // Surface requests share the log with hooks and packets, so their order relative to each other
    // can be checked.
    surface->onRequest = [this](const std::string& line) { events.push_back(line); };

    Bank_Module::updateProgramBanks
        = [this](std::int64_t bank) { events.push_back("update banks " + std::to_string(bank)); };
    SysexHooks::mainDump
        = [this](std::string_view dump) { events.push_back("main dump " + text(Bytes(dump.begin(), dump.end()))); };
    SysexHooks::deviceInquiry = [this](std::string_view reply) {
        events.push_back("device inquiry " + text(Bytes(reply.begin(), reply.end())));
    };
    SysexHooks::showMidiSettingsOnline = [this] { events.emplace_back("settings on-line"); };
    SysexHooks::runPendingEditBufferActions = [this] { events.push_back("pending actions"); };
    On_line_module::startOnlineStatusTimer = [this] { events.push_back("online timer"); };
    UndoClass::setUndoCaption = [this](const std::string& caption) { events.push_back("undo caption " + caption); };
    UndoClass::setRedoCaption = [this](const std::string& caption) { events.push_back("redo caption " + caption); };
}

SysexTest::~SysexTest() = default;

Bytes SysexTest::sentBytes() const
{
    return world->sentBytes();
}

// Splits the sent stream into messages: from an F0 it takes everything through the next F7,
// otherwise exactly three bytes. For example, F0 01 F7 B0 63 00 becomes [F0 01 F7] and [B0 63 00].
std::vector<Bytes> SysexTest::sentMessages() const
{
    const Bytes stream = sentBytes();
    std::vector<Bytes> messages;
    std::size_t at = 0;
    while (at < stream.size()) {
        std::size_t end = at + 3;
        if (stream[at] == 0xF0) {
            end = at;
            while (end < stream.size() && stream[end] != 0xF7) {
                ++end;
            }
            // Takes the F7 in too; with no F7 left, end runs one past the stream and is clamped
            // below, so an unfinished SysEx message takes the rest.
            ++end;
        }
        end = std::min(end, stream.size());
        messages.emplace_back(
            stream.begin() + static_cast<std::ptrdiff_t>(at), stream.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    return messages;
}

TZ_program::Image SysexTest::patternImage(unsigned seed, std::size_t size)
{
    // A fixed seed draws the same bytes on every run, so two calls with one seed give equal
    // images.
    std::mt19937 random(seed);
    TZ_program::Image image(size);
    for (auto& byte : image) {
        byte = static_cast<std::uint8_t>(random() & 0xFF);
    }
    // A named category: reading an unnamed one repairs the byte.
    constexpr std::size_t kCategoryByte = 106;
    // Byte 106 gets seed % 26; seed 30, for example, gives 4. Images of 106 bytes or fewer keep
    // their drawn bytes.
    if (size > kCategoryByte) {
        image[kCategoryByte] = static_cast<std::uint8_t>(seed % 26);
    }
    return image;
}

TZ_program SysexTest::programWith(const TZ_program::Image& image)
{
    TZ_program program;
    program.SetData(image);
    return program;
}

Bytes SysexTest::bytes(std::initializer_list<int> values)
{
    Bytes result;
    for (const int value : values) {
        result.push_back(static_cast<std::uint8_t>(value));
    }
    return result;
}

std::string SysexTest::text(const Bytes& message)
{
    std::string result;
    for (const std::uint8_t byte : message) {
        char hex[4];
        // Four chars hold two uppercase hex digits and the terminator, so {0xF0, 0x07} reads "F0
        // 07".
        std::snprintf(hex, sizeof hex, "%02X", byte);
        if (!result.empty()) {
            result.push_back(' ');
        }
        result += hex;
    }
    return result;
}

Bytes SysexTest::header()
{
    // Nine bytes long, so each dump built below has its first own byte at index 9.
    return bytes({ 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10 });
}

// Layout: header, 0x02, bank, program, packed image, F7. Bank and program are narrowed to one
// byte, so bank 300 goes out as 44.
Bytes SysexTest::programDump(const TZ_program::Image& image, int bank, int program)
{
    Bytes dump = header();
    dump.push_back(0x02);
    dump.push_back(static_cast<std::uint8_t>(bank));
    dump.push_back(static_cast<std::uint8_t>(program));
    const std::string packed = RUD_Zip::PackData(image);
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(0xF7);
    return dump;
}

// Like programDump but with 0x03 and no bank or program bytes, so it is two bytes shorter for the
// same image.
Bytes SysexTest::editBufferDump(const TZ_program::Image& image)
{
    Bytes dump = header();
    dump.push_back(0x03);
    const std::string packed = RUD_Zip::PackData(image);
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(0xF7);
    return dump;
}

std::vector<std::string> SysexTest::traffic(const std::vector<Bytes>& messages)
{
    std::vector<std::string> lines;
    // One pass over the messages; four of them may fold into one line, so the index can jump by
    // three.
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const Bytes& m = messages[i];
        if (!m.empty() && m[0] == 0xF0) {
            lines.push_back("sysex " + std::to_string(m.size()));
            continue;
        }
        // Controllers 99, 98, 6 and 38 are the NRPN number MSB and LSB and the data-entry MSB and
        // LSB. Values 1, 5, 0 and 100 give number 1 × 128 + 5 = 133 and value 100, i.e. "nrpn
        // 133=100".
        if (i + 3 < messages.size() && m.size() == 3 && m[1] == 99 && messages[i + 1][1] == 98
            && messages[i + 2][1] == 6 && messages[i + 3][1] == 38) {
            const int number = m[2] * 128 + messages[i + 1][2];
            const int value = messages[i + 2][2] * 128 + messages[i + 3][2];
            lines.push_back("nrpn " + std::to_string(number) + "=" + std::to_string(value));
            i += 3;
            continue;
        }
        lines.push_back("other " + text(m));
    }
    return lines;
}
