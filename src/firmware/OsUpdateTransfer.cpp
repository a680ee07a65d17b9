/*
 * Runs the firmware transfer window as one instance held in a QPointer and built by M_UP.
 * showModal refuses an empty SYSEXSTR before anything is shown. Start checks the output, sets
 * ModuleNew::Updating and arms timer1_. timer1_ then calls SendOS, which sends all of SYSEXSTR,
 * waits kTakeInSeconds and starts timerE_, and timerE_ closes the window. Every close or done goes
 * through finish, which stops both timers, clears the flag and forgets the instance.
 */
#include "firmware/OsUpdateTransfer.h"

#include "midi/MIDI_Module.h"
#include "midi/MidiSends.h"
#include "midi/MidiService.h"
#include "model/ModuleNewState.h"
#include "platform/HandlerGuard.h"
#include "platform/Prompts.h"
#include "platform/midi/MidiError.h"
#include "platform/widgets/PixelFont.h"
#include "shell/OneShotTimer.h"
#include "shell/TestSeams.h"
#include "transfer/ModalShow.h"
#include "transfer/TransferStyle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// A QPointer becomes null once the dialog is deleted, so exists and M_UP notice a closed window.
QPointer<OsUpdateTransfer> instance;

constexpr const char* kTitle = "Raw SysEx dumping utility.";
constexpr const char* kReady = "---";
// The trailing blank is part of the text.
constexpr const char* kTransmitting = "Transmitting OS... DO NOT TURN OFF POWER! ";
constexpr const char* kUsbHint
    = "If you are using USB cable, you may have to restart the editor after the synth reboots.";
constexpr const char* kDisplayHint = "Monitor oLED display. It should count from 999 to 0.";
constexpr const char* kNothingLoaded = "Nothing loaded...";
constexpr const char* kNoOutput = "No MIDI output is open. Choose the synthesizer's port in MIDI Setup first.";
constexpr const char* kSendingFailed = "Sending failed: ";

// The smallest size a hint may shrink to.
constexpr int kSmallestHintPixelSize = 9;

// All labels are left-aligned and vertically centred in their fixed boxes.
QLabel* label(QWidget* parent, const char* text, const QRect& box)
{
    return TransferStyle::label(parent, QString::fromLatin1(text), box, Qt::AlignLeft | Qt::AlignVCenter);
}

// The hints keep their boxes; a hint the panel's font would run past its box,
// where it would be cut off, is set smaller until it fits.
void hint(QWidget* parent, const char* text, const QRect& box)
{
    QLabel* made = label(parent, text, box);
    QFont font = made->font();
    // The size drops one pixel at a time and stops at kSmallestHintPixelSize even if the text is
    // still too wide. A font sized in points reports a pixelSize of -1, so the loop leaves it
    // unchanged.
    while (font.pixelSize() > kSmallestHintPixelSize && PixelFont::textWidth(font, made->text()) > box.width())
        font.setPixelSize(font.pixelSize() - 1);
    made->setFont(font);
}

} // namespace

OsUpdateTransfer::OsUpdateTransfer()
    : QDialog(nullptr,
        Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint)
{
    // Closing deletes the dialog, and the QPointer then clears itself.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QString::fromLatin1(kTitle));
    setFixedSize(kWidth, kHeight);
    TransferStyle::applyPanel(*this);

    start_ = TransferStyle::button(this, QStringLiteral("Start"), { 364, 38, 75, 20 });
    // As the default button, Start is what Return presses.
    start_->setDefault(true);
    cancel_ = TransferStyle::button(this, QStringLiteral("Cancel"), { 277, 38, 75, 20 });
    // stat_ shows kReady until Start replaces it with kTransmitting.
    stat_ = label(this, kReady, { 43, 9, 396, 20 });
    hint(this, kUsbHint, { 20, 91, 443, 20 });
    hint(this, kDisplayHint, { 18, 70, 443, 20 });

    // The send runs from the event loop kArmMs after Start, not inside the click handler.
    timer1_ = new OneShotTimer(
        "OS update send", kArmMs, [this] { SendOS(); }, this);
    timerE_ = new OneShotTimer(
        "OS update end", kCloseMs, [this] { close(); }, this);

    connect(start_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("OS update start", [this] { StartCom_Action(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { close(); });
}

bool OsUpdateTransfer::exists()
{
    return !instance.isNull();
}

void OsUpdateTransfer::showModal()
{
    // The window is built even when there is nothing to send, so closing it at once lets finish
    // clear the instance.
    OsUpdateTransfer& window = M_UP();
    if (MIDI_Module::SYSEXSTR.empty()) {
        prompts().message(QString::fromLatin1(kNothingLoaded));
        window.close();
        return;
    }
    ModalShow::run(window);
}

void OsUpdateTransfer::StartCom_Action()
{
    // Code the instrument will run goes to a chosen port or nowhere.
    if (!MIDI_Module::OutputOpen()) {
        prompts().message(QString::fromLatin1(kNoOutput));
        return;
    }
    // The flag stays set until finish runs or the send fails.
    ModuleNew::Updating = true;
    start_->setEnabled(false);
    // Cancel is hidden during the transfer and renamed "Exit"; it reappears only after a failed
    // send.
    cancel_->hide();
    cancel_->setText(QStringLiteral("Exit"));
    stat_->setText(QString::fromLatin1(kTransmitting));
    timer1_->start();
}

void OsUpdateTransfer::SendOS()
{
    try {
        // Only MidiError is caught; any other exception leaves the catch, and the flag stays set.
        MIDI_Module::Send_sysex(MIDI_Module::SYSEXSTR);
    } catch (const MidiError& error) {
        // The pieces already sent stay sent; the user can only leave.
        ModuleNew::Updating = false;
        // timerE_ is not started, so after a failure the window stays open until the user presses
        // Exit.
        cancel_->show();
        prompts().message(QString::fromLatin1(kSendingFailed) + QString::fromLocal8Bit(error.what()));
        return;
    }
    // The test seam, when set, replaces the blocking delay of kTakeInSeconds.
    if (TestSeams::takeInWait)
        TestSeams::takeInWait(kTakeInSeconds);
    else
        MidiService::instance().platform().blockingDelay(kTakeInSeconds);
    // The window closes kCloseMs after the wait ends, so roughly 0.5 s plus the send, 30 s and 10
    // s pass after Start.
    timerE_->start();
}

void OsUpdateTransfer::finish()
{
    // Both timers are stopped so that neither SendOS nor close fires on a dialog that is closing.
    timer1_->stop();
    timerE_->stop();
    ModuleNew::Updating = false;
    // Closed is gone: the next use builds the window anew.
    if (instance == this)
        instance.clear();
}

void OsUpdateTransfer::closeEvent(QCloseEvent* event)
{
    finish();
    QDialog::closeEvent(event);
}

void OsUpdateTransfer::done(int result)
{
    finish();
    QDialog::done(result);
}

OsUpdateTransfer& M_UP()
{
    // A new window is built only when none is alive.
    if (!instance)
        instance = new OsUpdateTransfer();
    return *instance;
}
