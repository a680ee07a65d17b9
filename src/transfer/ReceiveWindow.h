#pragma once

#include "transfer/core/ReceiveController.h"

#include <QDialog>
#include <cstdint>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

// The "Receive" window: a thin face over the bank receive. One window for
// the whole run, shown without blocking the editor; only its time-out
// question is modal.
class ReceiveWindow : public QDialog, public ReceiveView {
public:
    static constexpr int kWidth = 423;
    static constexpr int kHeight = 106;
    static constexpr const char* kTitle = "Receive";

    ReceiveWindow();
    ~ReceiveWindow() override;

    ReceiveController& controller() { return *controller_; }

    QLabel& SType() const { return *SType_; }
    QProgressBar& PBar() const { return *PBar_; }
    QLabel& Stat() const { return *Stat_; }
    QLabel& SSPanel1() const { return *SSPanel1_; }
    QPushButton& PushButton1() const { return *PushButton1_; }
    QPushButton& StartCom() const { return *StartCom_; }

    // ReceiveView
    void setTitle(const std::string& text) override;
    void setStatus(const std::string& text) override;
    void setProgress(int value) override;
    void setProgressMaximum(int maximum) override;
    void showWindow() override;
    void closeWindow() override;

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* SType_ = nullptr;
    QProgressBar* PBar_ = nullptr;
    QLabel* Stat_ = nullptr;
    QLabel* SSPanel1_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
    QPushButton* StartCom_ = nullptr;
    bool placed_ = false;
    std::unique_ptr<ReceiveController> controller_;
};

// The Receive window, made on first use.
ReceiveWindow& M_REC();
// Whether it has been made.
bool receiveWindowExists();
