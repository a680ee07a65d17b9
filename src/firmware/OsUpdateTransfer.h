#pragma once

#include <QDialog>

class OneShotTimer;
class QLabel;
class QPushButton;

// The transfer window of the firmware updater ("Raw SysEx dumping
// utility."): "Start" arms it, 500 ms later the whole update image goes to
// the instrument exactly as read, then a fixed wait lets the instrument take
// it in, and 10 s later the window closes. The send and the wait hold the
// event loop, so nothing else reaches the MIDI output meanwhile.
class OsUpdateTransfer : public QDialog {
public:
    static constexpr int kWidth = 481;
    static constexpr int kHeight = 119;
    static constexpr int kArmMs = 500;
    static constexpr int kCloseMs = 10000;
    static constexpr double kTakeInSeconds = 30.0;

    static bool exists();
    // Shows the window modally and returns when it has closed; with no image
    // it says so and closes at once.
    static void showModal();

    QPushButton& StartCom() const { return *start_; }
    QPushButton& PushButton1() const { return *cancel_; }
    QLabel& Stat() const { return *stat_; }
    OneShotTimer& Timer1() const { return *timer1_; }
    OneShotTimer& TimerE() const { return *timerE_; }

    void StartCom_Action();
    void SendOS();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    OsUpdateTransfer();
    friend OsUpdateTransfer& M_UP();

    void finish();

    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* stat_ = nullptr;
    OneShotTimer* timer1_ = nullptr;
    OneShotTimer* timerE_ = nullptr;
};

// The one transfer window, built on first use and again after it closed.
OsUpdateTransfer& M_UP();
