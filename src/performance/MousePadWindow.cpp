/*
 * Hosts one PadControl in a fixed-size floating tool window, of which there is at most one at a
 * time, reached through MousePad(). MousePad() creates the window when none exists, opens its
 * drawn canvases and runs Event_Open under a HandlerGuard. Event_Open marks the pad on and, when
 * File_Load_Pad finds a whole record in the pad file, passes GF_PADSET to the pad. File_Save_Pad
 * goes the other way, from the pad's current preset to the file. Closing only hides the window
 * unless Migration_Module::QUITED is set, so the pad's state lasts between shows, and typed keys
 * play notes.
 */
#include "performance/MousePadWindow.h"

#include "base/App_PreferenceFiles.h"
#include "base/Migration_Module.h"
#include "base/WindowState.h"
#include "base/widgets/Declaration_Module_Helpers.h"
#include "performance/PadControl.h"
#include "performance/PadPresetClass.h"
#include "platform/HandlerGuard.h"
#include "platform/core/OwnStores.h"
#include "shell/NotePlayerHooks.h"
#include "widgets/NoteKeyRouting.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Start-up removes what a killed save of the pad file left behind.
[[maybe_unused]] const bool joinedOwnStores = OwnStores::join(MousePadWindow::kPadFileName);

// A weak pointer that reads null once the window is destroyed, so exists() reports it and
// MousePad() builds a new one.
QPointer<MousePadWindow> instance;

} // namespace

MousePadWindow::MousePadWindow()
    : QWidget(nullptr,
        Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("X-Y Pad"));
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    padC_ = new PadControl(this);
    padC_->setGeometry(kPadLeft, kPadTop, kPadWidth, kPadHeight);

    NoteKeyRouting::attach(*this, NoteKeyRouting::Answer::AlwaysHandled);
}

bool MousePadWindow::exists()
{
    return !instance.isNull();
}

void MousePadWindow::showPad()
{
    // Either condition takes this branch, and MousePad() creates the window only when none exists;
    // an existing window that is already on is just brought to the front.
    if (!Declaration_Module::MousePad_ON || !exists()) {
        Declaration_Module::CenterWithSize(MousePad());
        return;
    }
    MousePadWindow& window = MousePad();
    window.show();
    window.raise();
    window.activateWindow();
}

void MousePadWindow::Event_Open()
{
    Declaration_Module::MousePad_ON = true;
    // The record goes to the pad only when the file held a whole one; otherwise the pad stays on
    // the preset it already has.
    if (File_Load_Pad())
        padC_->LoadPad(GF_PADSET);
}

bool MousePadWindow::File_Load_Pad()
{
    static const App::RecordFileLayout layout { QStringLiteral("pad file"),
        static_cast<qint64>(PadPresetClass::kRecordLength), { static_cast<qint64>(PadPresetClass::kRecordLength) },
        QStringLiteral("The pad starts on its first preset."), {} };
    // An unreadable file counts as missing: the pad starts on its first
    // preset, and the quit leaves the file as it is.
    const std::optional<QByteArray> file = App::Preference_Record_Load(QString::fromLatin1(kPadFileName), layout);
    // A record shorter than kRecordLength is treated like a missing file. A longer one is kept
    // whole, and the pad reads only its first kRecordLength bytes.
    if (!file || static_cast<std::size_t>(file->size()) < PadPresetClass::kRecordLength)
        return false;
    GF_PADSET.assign(file->begin(), file->end());
    return true;
}

FileWriteResult MousePadWindow::File_Save_Pad()
{
    // GF_PADSET is refreshed before the write, so it matches the pad's current preset whatever the
    // write returns.
    GF_PADSET = padC_->SavePad();
    const QByteArray bytes(reinterpret_cast<const char*>(GF_PADSET.data()), static_cast<qsizetype>(GF_PADSET.size()));
    return App::Preference_File_Save_Bin(QString::fromLatin1(kPadFileName), bytes);
}

void MousePadWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Taking focus on activation lets typed letters reach keyPressEvent.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}

void MousePadWindow::closeEvent(QCloseEvent* event)
{
    // Hidden, not closed: preset, slots and cross stay for the next show.
    // The quit writes the pad file itself.
    if (Migration_Module::QUITED) {
        // During quit the close is accepted, so the window really closes.
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

void MousePadWindow::keyPressEvent(QKeyEvent* event)
{
    // The note hook runs under the "pad key" guard, and the event is accepted afterwards in every
    // case.
    HandlerGuard::run("pad key", [&] { NotePlayerHooks::playNoteOn(event->text().toStdString()); });
    event->accept();
}

void MousePadWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kFill));
}

MousePadWindow& MousePad()
{
    if (!instance) {
        instance = new MousePadWindow();
        // The new window's canvases are opened first, and then Event_Open runs under its own
        // guard.
        DrawnCanvas::openAll(instance);
        HandlerGuard::run("pad open", [] { instance->Event_Open(); });
    }
    return *instance;
}
