#pragma once

#include <QObject>
#include <QSet>

// Whether a key is held down right now, by key code (Qt::Key), for the places
// that ask in the middle of some other event (a modifier held during a
// click, the computer-keyboard note player's scan). One application-wide
// event filter watches every key press and release.
class KeyState : public QObject {
    Q_OBJECT
public:
    // Starts watching; further calls do nothing. Needs the application object.
    static void track();

    // Starts watching too, so a first question is never an error; keys held
    // before the watch began read as up.
    static bool isDown(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    QSet<int> down_;
};
