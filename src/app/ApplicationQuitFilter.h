#pragma once

#include <QObject>

// Takes the application's quit request to the application object's
// cancel-close handler first, so that the quit sequence asks and saves
// before any window closes; a cancelled quit goes no further.
class ApplicationQuitFilter : public QObject {
public:
    // Starts watching the application object; further calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
