/*
 * Builds the Transmit dialog and adapts it to TransmitView, so TransmitController drives every
 * widget through the setters. Button and slider signals go back to the controller, each wrapped in
 * HandlerGuard. M_TRN::ShowAndSend creates the window on the stack and lets the controller set up
 * the transfer. It shows the window modally only when the controller accepts. Both done and
 * closeEvent tell the controller that the window is closing.
 */
#include "transfer/TransmitWindow.h"

#include "platform/HandlerGuard.h"
#include "transfer/ModalShow.h"
#include "transfer/TransferStyle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace {

// QPointer clears itself when the window is destroyed, so current() gives nullptr once the stack
// window of ShowAndSend goes out of scope.
QPointer<TransmitWindow> instance;

constexpr QRect kSType { 15, 4, 395, 25 };
constexpr QRect kPBar { 15, 32, 395, 20 };
constexpr QRect kStat { 15, 52, 395, 17 };
constexpr QRect kTM { 12, 82, 100, 16 };
constexpr QRect kButTM { 124, 76, 60, 22 };
constexpr QRect kPushClose { 216, 78, 86, 20 };
constexpr QRect kStartCom { 313, 78, 86, 20 };

// Converts byte for byte, as TransferStyle::text does.
QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TransmitWindow::TransmitWindow()
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QLatin1String(kTitle));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    TransferStyle::applyPanel(*this);

    SType_ = TransferStyle::label(this, QStringLiteral(":"), kSType, Qt::AlignCenter);
    PBar_ = TransferStyle::progressBar(this, kPBar, TransmitController::kProgressMaximum);
    Stat_ = TransferStyle::label(this, QStringLiteral(":"), kStat, Qt::AlignLeft | Qt::AlignVCenter);
    TM_ = TransferStyle::periodSlider(this, kTM);
    // This value is set before the valueChanged connection exists, so it reaches no handler.
    TM_->setValue(TransmitController::kSliderLayoutValue);
    ButTM_ = TransferStyle::button(this, QString(), kButTM);
    PushClose_ = TransferStyle::button(this, QStringLiteral("Close"), kPushClose);
    StartCom_ = TransferStyle::button(this, QStringLiteral("Start"), kStartCom);
    StartCom_->setDefault(true);

    // The controller is made only after every widget exists, and its handlers are connected only
    // after the controller exists.
    controller_ = std::make_unique<TransmitController>(*this);
    connect(StartCom_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("Transmit Start", [this] { controller_->StartCom_Action(); }); });
    connect(PushClose_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("Transmit Close", [this] { controller_->PushClose_Action(); }); });
    connect(TM_, &QSlider::valueChanged, this, [this](int value) {
        HandlerGuard::run("Transmit period", [this, value] { controller_->TM_ValueChanged(value); });
    });
    instance = this;
}

TransmitWindow::~TransmitWindow() = default;

TransmitWindow* TransmitWindow::current()
{
    return instance.data();
}

void TransmitWindow::setTitle(const std::string& text)
{
    SType_->setText(latin1(text));
}

void TransmitWindow::setStatus(const std::string& text)
{
    Stat_->setText(latin1(text));
}

void TransmitWindow::setProgress(int value)
{
    PBar_->setValue(value);
}

void TransmitWindow::setProgressMaximum(int maximum)
{
    PBar_->setMaximum(maximum);
    PBar_->show();
}

void TransmitWindow::setStartEnabled(bool enabled)
{
    StartCom_->setEnabled(enabled);
}

void TransmitWindow::setSlider(int value)
{
    // The blocker suppresses valueChanged for this move made from code, so the controller's own
    // value does not come back into TM_ValueChanged.
    const QSignalBlocker quiet(TM_);
    TM_->setValue(value);
}

void TransmitWindow::setPeriodCaption(const std::string& text)
{
    ButTM_->setText(latin1(text));
}

void TransmitWindow::closeWindow()
{
    done(QDialog::Rejected);
}

// Closing through closeWindow or the dialog's result passes through done; a title-bar close passes
// through closeEvent. The controller_ check covers calls that arrive while no controller is set.
void TransmitWindow::done(int result)
{
    if (controller_)
        controller_->Event_Close();
    QDialog::done(result);
}

void TransmitWindow::closeEvent(QCloseEvent* event)
{
    if (controller_)
        controller_->Event_Close();
    QDialog::closeEvent(event);
}

namespace M_TRN {

void ShowAndSend(
    int kind, const std::vector<std::int64_t>& sources, const std::vector<std::int64_t>& destinations, bool autostart)
{
    TransmitWindow window;
    // When the controller refuses, for example for empty or unequal lists, the function returns
    // without showing, and the window is destroyed here.
    if (!window.controller().ShowAndSend(kind, sources, destinations, autostart))
        return;
    TransferStyle::centre(window);
    window.setFocus();
    // This blocks until the window closes; the window lives in this stack frame for the whole
    // modal run.
    ModalShow::run(window);
}

} // namespace M_TRN
