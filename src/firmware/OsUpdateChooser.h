#pragma once

#include <QDialog>

class QPushButton;

// The firmware updater's chooser: one button that picks the update file,
// checks it and, when it passes, opens the transfer window; both close
// together once the transfer window has closed.
class OsUpdateChooser : public QDialog {
public:
    static constexpr int kWidth = 399;
    static constexpr int kHeight = 111;

    static bool exists();
    // Shows the chooser modally and returns when it has closed.
    static void showModal();

    QPushButton& PushBut() const { return *open_; }
    QPushButton& PushButton1() const { return *cancel_; }

    void PushBut_Action();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    OsUpdateChooser();
    friend OsUpdateChooser& ADOSUP();

    QPushButton* open_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The one chooser, built on first use and again after it closed.
OsUpdateChooser& ADOSUP();
