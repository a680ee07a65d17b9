/*
 * Keeps one application-wide KeyState whose event filter records held keys in held_, keyed by
 * identity(). watch() creates it on first use as a child of the application object. Every static
 * query and scripted call goes through watch(), so whichever comes first installs the filter. When
 * the object is destroyed, the pointer resets, and watch() creates a fresh one on its next call
 * while an application object exists.
 */
#include "platform/widgets/KeyState.h"

#include "platform/KeyStatePositions.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
KeyState* instance = nullptr;
// Identities of keys without a scan code live above every scan code.
constexpr quint64 kByKeyCode = quint64(1) << 32;
} // namespace

void KeyState::track()
{
    watch();
}

KeyState* KeyState::watch()
{
    // Without an application object this returns null: queries then answer false, and press and
    // release do nothing.
    if (instance || !QCoreApplication::instance())
        return instance;
    instance = new KeyState(QCoreApplication::instance());
    // Clearing the pointer on destruction keeps later calls from using a deleted object.
    QObject::connect(instance, &QObject::destroyed, [] { instance = nullptr; });
    QCoreApplication::instance()->installEventFilter(instance);
    return instance;
}

quint64 KeyState::identity(const Key& key)
{
    // A key without a scan code gets bit 32 set. For example, code 0x41 becomes 0x100000041, which
    // no 32-bit scan code can equal.
    if (key.nativeScanCode != 0)
        return key.nativeScanCode;
    return kByKeyCode | static_cast<quint32>(key.keyCode);
}

bool KeyState::isDown(int keyCode)
{
    const KeyState* state = watch();
    if (!state)
        return false;
    // held_ is keyed by identity, so looking up by code scans every held key. Two physical keys
    // with one code both count.
    for (const Key& key : state->held_) {
        if (key.keyCode == keyCode)
            return true;
    }
    return false;
}

bool KeyState::isPositionDown(int position)
{
    const KeyState* state = watch();
    if (!state || position == KeyStatePositions::kNoPosition)
        return false;
    for (const Key& key : state->held_) {
        if (key.position == position)
            return true;
    }
    return false;
}

bool KeyState::anyKeyDown()
{
    const KeyState* state = watch();
    return state && !state->held_.isEmpty();
}

void KeyState::press(const Key& key)
{
    if (KeyState* state = watch())
        state->held_.insert(identity(key), key);
}

void KeyState::release(const Key& key)
{
    if (KeyState* state = watch())
        state->held_.remove(identity(key));
}

void KeyState::releaseAll()
{
    if (KeyState* state = watch())
        state->held_.clear();
}

KeyState::Key KeyState::keyOf(const QKeyEvent& event)
{
    return Key { event.key(), event.nativeScanCode(),
        KeyStatePositions::fromNative(event.nativeScanCode(), event.nativeVirtualKey()) };
}

bool KeyState::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Auto-repeat arrives as release/press pairs while the key stays down.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat is skipped so a held key never drops out of held_ between repeats.
        if (!key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress)
                held_.insert(identity(keyOf(*key)), keyOf(*key));
            else
                held_.remove(identity(keyOf(*key)));
        }
        break;
    }
    // Deactivation and any non-active state both clear held_, because releases made elsewhere
    // never arrive.
    case QEvent::ApplicationDeactivate:
        held_.clear();
        break;
    case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
            held_.clear();
        break;
    default:
        break;
    }
    // Never consumes an event; it only watches.
    return QObject::eventFilter(watched, event);
}
