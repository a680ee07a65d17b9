#pragma once

#include <QApplication>

// The application object: its notify is the backstop for any handler that
// was not wrapped in HandlerGuard::run.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
