#pragma once

#include "platform/KeyStatePositions.h"

#include <QHash>
#include <QObject>
#include <QSet>

class QKeyEvent;

// Whether a key is held down right now, for the places that ask in the
// middle of some other event (a modifier held during a click, the
// computer-keyboard note player's release scan). One application-wide event
// filter watches every key press and release; auto-repeat changes nothing.
//
// Keys are known two ways: by key code (Qt::Key), which follows the
// character the layout types, and by key position, the code of the key's
// place on a US layout (see KeyStatePositions), which does not. When the
// application loses the focus every key counts as up: the releases of keys
// let go while another application has the keyboard never arrive.
class KeyState : public QObject {
    Q_OBJECT
public:
    // One key as an event reports it.
    struct Key {
        int keyCode = 0;
        // The platform's native scan code; 0 when the event carries none.
        quint32 nativeScanCode = 0;
        int position = KeyStatePositions::kNoPosition;
    };

    // Starts watching; further calls do nothing. Needs the application object.
    static void track();

    // These start watching too, so a first question is never an error; keys
    // held before the watch began read as up.
    static bool isDown(int keyCode);
    static bool isPositionDown(int position);
    static bool anyKeyDown();

    // What the filter does with a key press, a release and the loss of the
    // focus; tests script keys through them.
    static void press(const Key& key);
    static void release(const Key& key);
    static void releaseAll();

    static Key keyOf(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    static KeyState* watch();
    // A held key is known by its scan code when it has one, else by its code.
    static quint64 identity(const Key& key);

    QHash<quint64, Key> held_;
};
