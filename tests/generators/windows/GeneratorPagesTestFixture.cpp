/*
 * Builds the shared state for the generator-page tests. The constructor installs the in-memory
 * MIDI world with an open output, loads the parameter definitions and connects the generator
 * engine. It fills every slot with programFor, sets the edit buffer to a renamed copy of bank 9
 * program 98, then clears the send record so each test sees only its own traffic. dumpsSent splits
 * the recorded output into F0…F7 messages, and sentOtherThanSysex compares their total length with
 * everything sent.
 */
#include "GeneratorPagesTestFixture.h"
#include "SynthOnMidiWorld.h"

#include "base/Prefer_Module.h"
#include "generators/engine/controls/GeneratorEngineSetup.h"
#include "generators/windows/MorpherCont.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "model/ParameterTable.h"
#include "sysex/ZZZZZ.h"
#include "widgets/Back_Module.h"

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>

namespace {

// Image offsets of the arpeggiator switch and the category; the picker tests write the same
// offsets, 91 and 106, directly.
constexpr std::size_t kArpByte = 91;
constexpr std::size_t kCategoryByte = 106;

// Every byte inside its parameter's range, different from slot to slot.
std::shared_ptr<TZ_program> programFor(std::int64_t bank, std::int64_t number)
{
    auto program = std::make_shared<TZ_program>();
    TZ_program::Image image(InstrumentNumbers::kImageLength);
    // Bank 3 program 7 gives seed 3*99+7 = 304, so each slot gets its own byte pattern.
    const auto seed = static_cast<std::size_t>(bank * 99 + number);
    for (std::size_t k = 0; k < image.size(); ++k) {
        // Each image byte is read through the definition at the same index, so ParV must hold at
        // least kImageLength entries.
        const auto& d = *Vozavor_DI1_Module::ParV[k];
        // With k 0 and seed 304, raw is (0 + 9424 + 3) % 256 = 211; a range of 0..127 folds it to
        // 211 % 128 = 83. A definition with Max below Min takes raw unchanged.
        const std::size_t raw = (k * 7 + seed * 31 + 3) % 256;
        image[k] = d.Max >= d.Min ? static_cast<std::uint8_t>(d.Min + raw % static_cast<std::size_t>(d.Max - d.Min + 1))
                                  : static_cast<std::uint8_t>(raw);
    }
    // The arpeggiator is off everywhere, so the Arps source lists only slots a test turns on.
    image[kArpByte] = 0;
    // Program 30 gets category 4, and programs 0, 26, 52 and 78 of each bank get category 0.
    image[kCategoryByte] = static_cast<std::uint8_t>(number % 26);
    program->Data = std::move(image);
    program->SetNameA(GeneratorPagesTest::slotName(bank, number));
    return program;
}

} // namespace

GeneratorPagesTest::GeneratorPagesTest()
{
    world = &SynthOnMidiWorld::install();
    SynthOnMidiWorld::openOutput(*world);
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Back_Module::SetEditBack();
    Prefer_Module::ButStyle_app = 203;
    Declaration_Module::LIVEEDIT = true;
    GeneratorEngineSetup::connect();
    for (std::int64_t b = 0; b < InstrumentNumbers::kBankCount; ++b)
        for (std::int64_t p = 0; p < InstrumentNumbers::kProgramsPerBank; ++p)
            Declaration_Module::QVM_PROG[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)] = programFor(b, p);
    Declaration_Module::EVL_EDIT.CopyFrom(*programFor(9, 98));
    Declaration_Module::EVL_EDIT.SetNameA("Edit buffer");
    // Drops whatever the setup itself sent, so tests can expect an empty record.
    clearSent();
}

GeneratorPagesTest::~GeneratorPagesTest()
{
    morpher.reset();
}

MorpherCont& GeneratorPagesTest::openMorpher()
{
    // Each call replaces any earlier morpher page owned by the fixture.
    morpher = std::make_unique<MorpherCont>();
    morpher->setBounds(0, 0, MorpherCont::kDesignWidth, MorpherCont::kDesignHeight);
    morpher->open();
    return *morpher;
}

// An F0 starts a message that runs through the next F7 inclusive, and bytes outside messages are
// skipped. An F0 with no later F7 ends the scan, so an unfinished message is never returned. For
// F0 01 F7 B0 07 64 F0 02 the result is the one message F0 01 F7.
std::vector<Bytes> GeneratorPagesTest::dumpsSent() const
{
    std::vector<Bytes> messages;
    const Bytes bytes = world->sentBytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != 0xF0)
            continue;
        std::size_t end = i;
        while (end < bytes.size() && bytes[end] != 0xF7)
            ++end;
        if (end == bytes.size())
            break;
        messages.emplace_back(
            bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.begin() + static_cast<std::ptrdiff_t>(end + 1));
        // The loop's increment then resumes just past the F7.
        i = end;
    }
    return messages;
}

bool GeneratorPagesTest::sentOtherThanSysex() const
{
    std::size_t inSysex = 0;
    for (const Bytes& message : dumpsSent())
        inSysex += message.size();
    // In the example above, 8 bytes were sent and 3 are in messages, so this is true; an
    // unfinished SysEx tail also counts as other traffic.
    return world->sentBytes().size() != inSysex;
}

void GeneratorPagesTest::clearSent()
{
    world->clearRecord();
}

Bytes GeneratorPagesTest::dumpOf(const TZ_program& program)
{
    const std::string message = ZZZZZ::Format_TRZ_program_Edit(program);
    return Bytes(message.begin(), message.end());
}

Bytes GeneratorPagesTest::imageOf(const TZ_program& program)
{
    // A program without data gives an empty array.
    return program.Data ? *program.Data : Bytes();
}

// Bank 3 program 7 gives " B3 P07 name", with a leading blank and the program number zero-padded
// to two digits.
std::string GeneratorPagesTest::slotName(std::int64_t bank, std::int64_t program)
{
    char name[32];
    std::snprintf(
        name, sizeof name, " B%lld P%02lld name", static_cast<long long>(bank), static_cast<long long>(program));
    return name;
}

// No bounds check: bank and program must index a slot that holds a program, as the constructor
// fills 0..kBankCount-1.
TZ_program& GeneratorPagesTest::slot(std::int64_t bank, std::int64_t program)
{
    return *Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
}

// Events go straight to the widget through sendEvent, without a queue; the press reports the left
// button held, and the release reports no buttons.
void GeneratorPagesTest::press(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton,
        Qt::LeftButton, modifiers);
    QApplication::sendEvent(&widget, &event);
}

void GeneratorPagesTest::release(QWidget& widget, QPoint at)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void GeneratorPagesTest::click(QWidget& widget, QPoint at)
{
    press(widget, at);
    release(widget, at);
}
