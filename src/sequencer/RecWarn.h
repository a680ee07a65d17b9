#pragma once

#include "midi/RecordingNoticeLink.h"

#include <QPointer>

class QDialog;
class QScrollBar;
class QWidget;

// The notice "Sequencer recording in progress..." while the instrument
// records a sequence: brings the step view back to step 1, then keeps the
// user out of the editor until the instrument reports the end of the
// recording or the user presses "OK".
//
// The window is modal to the user without holding up whoever showed it (no
// nested event loop), so the received NRPNs that end the recording go on
// being applied. Each showing makes a new window; closing destroys it.
class RecWarn : public RecordingNoticeLink {
public:
    static constexpr int kWidth = 242;
    static constexpr int kHeight = 64;

    // The step scroll bar to bring back to 0, and the page the notice
    // centres on the window of.
    RecWarn(QScrollBar* stepScroll, QWidget* page);
    ~RecWarn() override;
    RecWarn(const RecWarn&) = delete;
    RecWarn& operator=(const RecWarn&) = delete;

    // The window while the notice is up, else nullptr.
    QDialog* window() const { return window_; }

protected:
    void showOnScreen() override;
    void removeFromScreen() override;

private:
    QPointer<QScrollBar> stepScroll_;
    QPointer<QWidget> page_;
    QPointer<QDialog> window_;
};
