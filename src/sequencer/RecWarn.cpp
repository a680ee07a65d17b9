/*
 * Shows and removes the recording notice that RecordingNoticeLink asks for. showOnScreen resets
 * the step scroll bar to 0, builds a new dialog that deletes itself on close, centres it over the
 * page's window and shows it application-modal without waiting. A user's OK or close reaches
 * closedByUser through the finished signal. removeFromScreen cuts that connection before closing.
 */
#include "sequencer/RecWarn.h"

#include "platform/HandlerGuard.h"
#include "sequencer/SequencerWindowStyle.h"

#include <QDialog>
#include <QPushButton>
#include <QScrollBar>

namespace {

const QRect kWelclPlace(87, 34, 69, 20);

} // namespace

RecWarn::RecWarn(QScrollBar* stepScroll, QWidget* page)
    : stepScroll_(stepScroll)
    , page_(page)
{
}

RecWarn::~RecWarn()
{
    // Disconnecting before deleting keeps the finished handler from calling closedByUser on a
    // notice that is being destroyed.
    if (window_) {
        window_->disconnect();
        delete window_;
    }
}

void RecWarn::showOnScreen()
{
    if (stepScroll_ && stepScroll_->value() != 0)
        stepScroll_->setValue(0);
    QWidget* over = page_ ? page_->window() : nullptr;
    auto* made = new QDialog(over);
    made->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    made->setWindowTitle(QStringLiteral("Sequencer recording in progress..."));
    // Because the dialog deletes itself on close, the QPointer in window_ turns null once it is
    // gone.
    made->setAttribute(Qt::WA_DeleteOnClose);
    made->setFixedSize(kWidth, kHeight);
    SequencerWindowStyle::applyPanel(*made);
    QPushButton* welcl = SequencerWindowStyle::button(made, QStringLiteral("OK"), kWelclPlace);
    welcl->setObjectName(QStringLiteral("Welcl"));
    welcl->setDefault(true);
    QObject::connect(welcl, &QPushButton::clicked, made, &QDialog::accept);
    // OK and the close box both end here; a close by the instrument has
    // disconnected the window first.
    QObject::connect(
        made, &QDialog::finished, made, [this] { HandlerGuard::run("Recording notice", [this] { closedByUser(); }); });
    window_ = made;
    SequencerWindowStyle::centreOver(*made, over);
    // Modal to the user, but the caller goes on at once.
    made->setWindowModality(Qt::ApplicationModal);
    made->show();
    made->raise();
    made->activateWindow();
}

void RecWarn::removeFromScreen()
{
    if (!window_)
        return;
    QDialog* closing = window_;
    // window_ is cleared first, so window() already reports no notice while close runs.
    window_ = nullptr;
    // The finished lambda's context object is the dialog itself, so this removes it. The OK
    // button's connection, whose sender is the button, is left alone.
    closing->disconnect(closing);
    closing->close();
}
