#include "platform/widgets/NonBlockingNotice.h"

#include <QGuiApplication>

namespace NonBlockingNotice {

QPointer<QMessageBox> show(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon,
        title.isEmpty() ? QGuiApplication::applicationDisplayName() : title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() makes the box window-modal, which blocks only a parent window;
    // without a parent the notice blocks the whole application instead.
    // Neither waits in a nested event loop.
    if (parent) {
        box->open();
    } else {
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
    }
    return box;
}

} // namespace NonBlockingNotice
