#pragma once

#include <QObject>
#include <chrono>
#include <functional>

class QWidget;

// Runs a call once a window has first been put on screen and painted: on
// its first exposure, one turn of the event loop later, when the paint of
// that exposure is done. Owned by the window, so a window that goes first
// takes the call with it; nothing runs once the user has confirmed quitting.
// A window that is not put on screen within `latest` (one started minimized)
// does not hold the call back for good: it runs then.
class AfterFirstPaint : public QObject {
public:
    static constexpr std::chrono::milliseconds kLatest { 2000 };

    // `where` names the call in the line a failure writes.
    static void arm(
        QWidget& window, const char* where, std::function<void()> call, std::chrono::milliseconds latest = kLatest);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterFirstPaint(QWidget& window, const char* where, std::function<void()> call);

    void runSoon();

    const char* where_;
    std::function<void()> call_;
    bool queued_ = false;
};
