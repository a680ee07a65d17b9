/*
 * Sets up and tears down the editor window fixture. The constructor puts the one-shot timers under
 * manual control, installs an in-memory MIDI world with an open output and runs the start-up steps
 * in order. The destructor discards the window, clears the page registry and hands the timers
 * back. RecordingPanel logs each show and hide together with the page then in front, and
 * hostPlainPanels registers one for every page. passTime drives the timers one millisecond at a
 * time, and sentMessages splits the bytes the world sent into messages that tests compare with
 * editBufferRequest.
 */
#include "EditorWindowTest.h"
#include "SynthOnMidiWorld.h"

#include "base/Pref_Module.h"
#include "base/Prefer_Module.h"
#include "base/widgets/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "controls/ParameterControls.h"
#include "editor/DI1_FunctionsModule.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "platform/widgets/Artwork.h"
#include "shell/PageRegistry.h"
#include "sysex/InstrumentHooksSetup.h"
#include "widgets/Back_Module.h"

#include <QEvent>
#include <QLayout>

namespace {
constexpr int kApplicationButtonStyle = 203;
} // namespace

RecordingPanel::RecordingPanel(std::string name, std::vector<std::string>& log)
    : name_(std::move(name))
    , log_(log)
{
}

// Hide and Show are logged with DI1_FunctionsModule::Display_Type as it stands when the event
// arrives, so a test can tell which page was in front at each change. Every event still goes on to
// QWidget::event, so the panel behaves as a plain widget.
bool RecordingPanel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Hide:
        log_.push_back("hide " + name_ + " in front " + std::to_string(DI1_FunctionsModule::Display_Type));
        break;
    case QEvent::Show:
        log_.push_back("show " + name_ + " in front " + std::to_string(DI1_FunctionsModule::Display_Type));
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

EditorWindowTest::EditorWindowTest()
{
    // From here on timers fire only when passTime calls fireDue, so opening the window starts no
    // real-time countdown.
    OneShotTimer::driveByHand(true);
    world = &SynthOnMidiWorld::install();
    SynthOnMidiWorld::openOutput(*world);

    // The start-up order: backgrounds, button style, controls, definitions,
    // the wheel default, the knob film strip, the edit buffer, the header.
    Back_Module::SetEditBack();
    Prefer_Module::ButStyle_app = kApplicationButtonStyle;
    ParameterControls::connect();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Pref_Module::Pref_Control[0] = 1;
    const QImage strip = Artwork::picture(QLatin1String(ControlArtwork::kKnobFilm));
    Additions_Module::KnobFilmImage = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Declaration_Module::EVL_EDIT.INITIALIZE();
    Declarations::BuildHeader();
    InstrumentHooksSetup::connect();
}

EditorWindowTest::~EditorWindowTest()
{
    // The window goes first, then the registrations this fixture or a test added, so the next test
    // opens a fresh window on an empty registry.
    EditXWindow::discard();
    PageRegistry::clear();
    OneShotTimer::driveByHand(false);
}

void EditorWindowTest::hostPlainPanels()
{
    static const std::map<std::int64_t, std::string> names = {
        { EditXWindow::kBanks, "banks" },
        { EditXWindow::kVoice, "voice" },
        { EditXWindow::kMorpher, "morpher" },
        { EditXWindow::kGenetics, "genetics" },
        { EditXWindow::kSequencer, "sequencer" },
        { EditXWindow::kGlobal, "global" },
    };
    for (const auto& entry : names) {
        const std::int64_t number = entry.first;
        const std::string name = entry.second;
        PageRegistry::Page page;
        // The factory stores the panel it makes under its page number, so tests reach a page's
        // panel through pages once the window has hosted it.
        page.panel = [this, number, name] {
            auto* panel = new RecordingPanel(name, log);
            pages[number] = panel;
            return panel;
        };
        // Only the voice page gets an arrangement: each call is recorded with its index and, like
        // the real one, asks OrganizeEdit for its own page.
        if (number == EditXWindow::kVoice) {
            page.arrange = [this](std::int64_t index) {
                arrangements.push_back(index);
                log.push_back("arrange " + std::to_string(index));
                DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kVoicePage);
            };
        }
        PageRegistry::add(number, page);
    }
}

EditXWindow& EditorWindowTest::openWindow()
{
    return EditX();
}

void EditorWindowTest::hideMenuBar(EditXWindow& window)
{
    // The size is read while the bar still shows, and resizing the window to it afterwards keeps
    // the content area at that same size.
    const QSize content = window.surface().size();
    if (QWidget* bar = window.menuWidget())
        bar->hide();
    // The content area takes the whole window now, at the size it had, and
    // the visible page follows it, as after a resize.
    window.resize(content);
    // The layout is applied at once rather than on a later event pass, so ResizeAll places the
    // visible page for the new content size.
    window.layout()->activate();
    DI1_FunctionsModule::ResizeAll();
}

void EditorWindowTest::passTime(std::int64_t milliseconds)
{
    // One millisecond per step lets each timer fire at its own due time, and a timer armed by
    // another's firing can still fall due within the same call.
    for (std::int64_t i = 0; i < milliseconds; ++i) {
        clock.advance(1);
        OneShotTimer::fireDue();
    }
}

std::vector<Bytes> EditorWindowTest::sentMessages() const
{
    const Bytes stream = world->sentBytes();
    std::vector<Bytes> messages;
    std::size_t at = 0;
    // A byte other than 0xF0 starts a three-byte channel message, and 0xF0 starts SysEx running
    // through the next 0xF7: the stream F0 41 F7 90 3C 40 gives {F0 41 F7} and {90 3C 40}.
    while (at < stream.size()) {
        std::size_t end = at + 3;
        if (stream[at] == 0xF0) {
            end = at;
            while (end < stream.size() && stream[end] != 0xF7)
                ++end;
            // Steps past the F7 so it belongs to the message; with no F7, end is one past the
            // stream and is clamped next.
            ++end;
        }
        // A short tail, such as two bytes left after a channel status, becomes one message of what
        // remains.
        end = std::min(end, stream.size());
        messages.emplace_back(
            stream.begin() + static_cast<std::ptrdiff_t>(at), stream.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    return messages;
}

Bytes EditorWindowTest::editBufferRequest()
{
    // The exact bytes expected for a request of the edit buffer.
    return { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x06, 0xF7 };
}
