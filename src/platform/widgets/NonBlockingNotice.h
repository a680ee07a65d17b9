#pragma once

#include <QMessageBox>
#include <QPointer>

class QWidget;

// A notice that is modal to the user but does not block its caller: the
// caller goes on (no nested event loop), and whoever holds the handle can
// close the notice later, for example when the instrument reports that the
// situation it describes is over. The notice deletes itself when it closes,
// so the handle becomes null once it is gone.
namespace NonBlockingNotice {

// Shows the notice window-modal over `parent`'s window (application-modal
// without a parent) with one OK button.
QPointer<QMessageBox> show(QWidget* parent, const QString& title, const QString& text);

} // namespace NonBlockingNotice
