/*
 * The Receive window is a ReceiveView for the ReceiveController it owns. The controller writes the
 * title, status and progress through the setters. The window passes its button clicks, activation
 * and every close back to the controller. M_REC makes one window on first call and keeps it until
 * it is destroyed; it does not show it.
 */
#include "transfer/ReceiveWindow.h"

#include "platform/HandlerGuard.h"
#include "transfer/TransferStyle.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

// A QPointer turns null when the dialog is destroyed, so M_REC then builds a new one.
QPointer<ReceiveWindow> instance;

constexpr QRect kSType { 8, 2, 405, 20 };
constexpr QRect kPBar { 13, 28, 395, 20 };
constexpr QRect kStat { 16, 46, 390, 20 };
constexpr QRect kSSPanel1 { 111, 81, 86, 13 };
constexpr QRect kPushButton1 { 217, 78, 86, 20 };
constexpr QRect kStartCom { 315, 78, 86, 20 };

} // namespace

ReceiveWindow::ReceiveWindow()
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QLatin1String(kTitle));
    setFixedSize(kWidth, kHeight);
    setModal(false);
    TransferStyle::applyPanel(*this);

    SType_ = TransferStyle::label(this, QStringLiteral(":"), kSType, Qt::AlignCenter);
    // The bar starts at the controller's initial maximum until setProgressMaximum changes it.
    PBar_ = TransferStyle::progressBar(this, kPBar, ReceiveController::kProgressMaximumBefore);
    Stat_ = TransferStyle::label(this, QStringLiteral(":"), kStat, Qt::AlignLeft | Qt::AlignVCenter);
    SSPanel1_ = TransferStyle::label(this, QStringLiteral(":"), kSSPanel1, Qt::AlignLeft | Qt::AlignVCenter);
    PushButton1_ = TransferStyle::button(this, QStringLiteral("Close"), kPushButton1);
    StartCom_ = TransferStyle::button(this, QStringLiteral("Start"), kStartCom);
    StartCom_->setDefault(true);

    // Made after every control exists, since it gets this window as its view and the setters
    // dereference those controls.
    controller_ = std::make_unique<ReceiveController>(*this);
    connect(StartCom_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("Receive Start", [this] { controller_->StartCom_Action(); }); });
    connect(PushButton1_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("Receive Close", [this] { controller_->PushButton1_Action(); }); });
}

ReceiveWindow::~ReceiveWindow() = default;

void ReceiveWindow::setTitle(const std::string& text)
{
    SType_->setText(TransferStyle::text(text));
}

void ReceiveWindow::setStatus(const std::string& text)
{
    Stat_->setText(TransferStyle::text(text));
}

void ReceiveWindow::setProgress(int value)
{
    PBar_->setValue(value);
}

void ReceiveWindow::setProgressMaximum(int maximum)
{
    PBar_->setMaximum(maximum);
}

// Centring happens on the first show only, so a window the user moved stays put on later shows.
void ReceiveWindow::showWindow()
{
    if (!placed_) {
        TransferStyle::centre(*this);
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

// Going through done gives a programmatic close the same Event_Close as the close box or Escape,
// which QDialog routes through reject and done.
void ReceiveWindow::closeWindow()
{
    done(QDialog::Rejected);
}

void ReceiveWindow::done(int result)
{
    // The controller hears of the close before the dialog hides.
    if (controller_)
        controller_->Event_Close();
    QDialog::done(result);
}

void ReceiveWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Only a change that leaves the window active counts; losing focus is ignored.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        HandlerGuard::run("Receive activation", [this] { controller_->Event_Activate(); });
}

ReceiveWindow& M_REC()
{
    if (instance.isNull())
        instance = new ReceiveWindow();
    return *instance;
}

bool receiveWindowExists()
{
    return !instance.isNull();
}
