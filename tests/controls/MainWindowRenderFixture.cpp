/*
 * Drives the editor's real start-up under a clock that the test moves by hand. The constructor
 * installs the in-memory MIDI world and puts OneShotTimer on hand driving. passTime then advances
 * the fake clock one millisecond at a time and fires whatever timers fall due, which is how
 * passSplash waits out the splash. Helpers fill every bank slot and the edit buffer straight from
 * program images, build a program with a sequencer phrase by writing its bytes, and reach menu
 * commands and other top-level windows the way a user would.
 */
#include "MainWindowRenderFixture.h"

#include "InstrumentContents.h"
#include "RenderComparison.h"
#include "SynthOnMidiWorld.h"
#include "app/EditorStartup.h"
#include "editor/EditXWindow.h"
#include "editor/MenuHandlers.h"
#include "editor/OneShotTimer.h"
#include "model/Declaration_Module.h"
#include "model/InstrumentNumbers.h"

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace {

// Where a program keeps its sequence: the last step, then per step the
// note (with the tie to the step before in its top bit), the velocity (with
// the play bit in its top bit) and the slew flag.
constexpr std::size_t kLastStepByte = 95;
// Each of these starts a 64-byte run indexed by step, so the note of step 5 is byte 133 and its
// slew flag byte 261.
constexpr std::size_t kNoteByte = 128;
constexpr std::size_t kVelocityByte = 192;
constexpr std::size_t kSlewByte = 256;
constexpr std::size_t kLastFlagByte = 319;
constexpr std::uint8_t kTied = 0x80;
constexpr std::uint8_t kPlayed = 0x80;

// One note of the phrase, sounding from step first and tied on through step last.
struct PhraseNote {
    int first;
    int last; // tied on to here
    std::uint8_t pitch;
    std::uint8_t velocity;
    bool slew;
};

} // namespace

MainWindowRender::MainWindowRender()
    : world(SynthOnMidiWorld::install())
{
    OneShotTimer::driveByHand(true);
}

MainWindowRender::~MainWindowRender()
{
    // The window is discarded while the timers are still driven by hand; only after that does real
    // timing return.
    EditXWindow::discard();
    OneShotTimer::driveByHand(false);
}

EditXWindow& MainWindowRender::startEditor()
{
    return EditorStartup::startEditor(steps);
}

void MainWindowRender::passSplash(EditXWindow& window, const std::function<void()>& eachStep)
{
    // The splash closes after a few seconds; a bound keeps a splash that
    // never closes from hanging the test.
    constexpr std::int64_t kLongestSplashMs = 20000;
    // One millisecond passes per turn, so the bound of 20000 turns is 20 seconds of clock time.
    for (std::int64_t waited = 0; window.ON_Intro && waited < kLongestSplashMs; ++waited)
        passTime(1, eachStep);
    ASSERT_FALSE(window.ON_Intro) << "the splash never closed";
}

void MainWindowRender::passTime(std::int64_t milliseconds, const std::function<void()>& eachStep)
{
    for (std::int64_t step = 0; step < milliseconds; ++step) {
        // Single-millisecond steps fire each timer at its own due time and let eachStep answer in
        // between.
        clock.advance(1);
        OneShotTimer::fireDue();
        if (eachStep)
            eachStep();
    }
}

QImage MainWindowRender::shown(QWidget& window)
{
    return RenderComparison::shownPicture(window);
}

EditXWindow& MainWindowRender::startEditorAndWaitForTheMenus()
{
    EditXWindow& window = startEditor();
    // Filling the banks and rendering once both happen before any time passes; only passSplash
    // moves the clock.
    fillBanksAsTheInstrumentHoldsThem();
    shown(window);
    passSplash(window);
    return window;
}

void MainWindowRender::fillBanksAsTheInstrumentHoldsThem()
{
    for (int bank = 0; bank < InstrumentNumbers::kBankCount; ++bank) {
        for (int number = 0; number < InstrumentNumbers::kProgramsPerBank; ++number) {
            auto program = std::make_shared<TZ_program>();
            const InstrumentContents::Bytes image = InstrumentContents::slotImage(bank, number);
            program->SetData(TZ_program::Image(image.begin(), image.end()));
            Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(number)]
                = std::move(program);
        }
    }
}

std::vector<std::uint8_t> MainWindowRender::programWithAPhrase()
{
    // Slot 4 of bank 0 supplies every byte outside the sequence.
    std::vector<std::uint8_t> image = InstrumentContents::slotImage(0, 4);
    const PhraseNote notes[] = {
        { 0, 3, 60, 100, false },
        { 4, 4, 67, 40, false },
        { 5, 5, 70, 127, true },
        { 8, 11, 64, 90, false },
        { 12, 12, 72, 60, true },
        { 14, 15, 55, 110, false },
        { 18, 18, 62, 75, true },
        { 20, 25, 48, 100, false },
        { 27, 27, 79, 30, true },
        { 29, 31, 65, 120, false },
    };
    // Steps 0 through 31 play, which makes a 32-step phrase.
    image[kLastStepByte] = 31;
    // Clearing notes, velocities and slew flags first leaves every step that no note covers, such
    // as 6 and 7, with a zero velocity; its play bit is off, so that step is a rest.
    std::fill(image.begin() + kNoteByte, image.begin() + kLastFlagByte + 1, 0);
    for (const PhraseNote& note : notes) {
        for (int step = note.first; step <= note.last; ++step) {
            const auto at = static_cast<std::size_t>(step);
            // Only steps after the first carry the tie bit. For the note from 0 to 3 at pitch 60,
            // step 0 gets 60 and steps 1 to 3 get 60 | 0x80 = 188, each with velocity 0x80 | 100 =
            // 228.
            image[kNoteByte + at] = static_cast<std::uint8_t>(note.pitch | (step > note.first ? kTied : 0));
            image[kVelocityByte + at] = static_cast<std::uint8_t>(kPlayed | note.velocity);
        }
        // The slew flag is written on the note's first step only.
        image[kSlewByte + static_cast<std::size_t>(note.first)] = note.slew ? 1 : 0;
    }
    return image;
}

void MainWindowRender::receiveIntoEditBuffer(const std::vector<std::uint8_t>& image)
{
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    edit.SetData(image);
    edit.Display_Sound();
}

void MainWindowRender::choose(EditXWindow& window, QStringView command)
{
    // When the window has a menu item by that name, it is triggered as a click would; only
    // otherwise does the command go straight to the menu handlers.
    if (QAction* item = window.menuItem(command)) {
        ASSERT_TRUE(item->isEnabled()) << "the menu item " << command.toString().toStdString() << " is disabled";
        item->trigger();
        return;
    }
    ASSERT_TRUE(window.menuHandlers().isAvailable(command))
        << "no command " << command.toString().toStdString() << " can run";
    window.menuHandlers().invoke(command);
}

QWidget* MainWindowRender::theOtherShownWindow()
{
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Hidden windows and the main window itself are skipped; exactly one other window must
        // remain.
        if (!widget->isVisible() || widget == static_cast<QWidget*>(&EditX()))
            continue;
        if (found) {
            ADD_FAILURE() << "more than one window is shown besides the main window";
            return nullptr;
        }
        found = widget;
    }
    if (!found)
        ADD_FAILURE() << "no window is shown besides the main window";
    return found;
}
