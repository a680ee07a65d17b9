/*
 * Keeps one process-wide KeyState, a child of the application object and installed as its event
 * filter, whose set of key codes grows on each press and shrinks on each release. The static
 * pointer is reset when that object is destroyed, so isDown answers false afterwards.
 */
#include "platform/KeyState.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
KeyState* instance = nullptr;
} // namespace

void KeyState::track()
{
    // Without an application object there is nothing to parent or filter; a later call tries
    // again.
    if (instance || !QCoreApplication::instance())
        return;
    instance = new KeyState(QCoreApplication::instance());
    QObject::connect(instance, &QObject::destroyed, [] { instance = nullptr; });
    QCoreApplication::instance()->installEventFilter(instance);
}

bool KeyState::isDown(int key)
{
    track();
    return instance && instance->down_.contains(key);
}

bool KeyState::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Auto-repeat arrives as release/press pairs while the key stays down.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress)
                down_.insert(key->key());
            else
                down_.remove(key->key());
        }
        break;
    }
    case QEvent::ApplicationDeactivate:
        // Releases while another application has the keyboard never reach us.
        down_.clear();
        break;
    default:
        break;
    }
    // The filter only watches; handing every event to the base class leaves its delivery
    // unchanged.
    return QObject::eventFilter(watched, event);
}
