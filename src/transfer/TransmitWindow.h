#pragma once

#include "transfer/core/TransmitController.h"

#include <QDialog>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// The "Transmit" window: a thin face over its controller, which paces the
// writes of whole transfer banks. Made for one transfer and gone with it.
class TransmitWindow : public QDialog, public TransmitView {
public:
    static constexpr int kWidth = 425;
    static constexpr int kHeight = 107;
    static constexpr const char* kTitle = "Transmit";

    TransmitWindow();
    ~TransmitWindow() override;

    TransmitController& controller() { return *controller_; }

    // The window of the transfer under way, or nullptr.
    static TransmitWindow* current();

    QLabel& SType() const { return *SType_; }
    QProgressBar& PBar() const { return *PBar_; }
    QLabel& Stat() const { return *Stat_; }
    QSlider& TM() const { return *TM_; }
    QPushButton& ButTM() const { return *ButTM_; }
    QPushButton& PushClose() const { return *PushClose_; }
    QPushButton& StartCom() const { return *StartCom_; }

    // TransmitView
    void setTitle(const std::string& text) override;
    void setStatus(const std::string& text) override;
    void setProgress(int value) override;
    void setProgressMaximum(int maximum) override;
    void setStartEnabled(bool enabled) override;
    void setSlider(int value) override;
    void setPeriodCaption(const std::string& text) override;
    void closeWindow() override;

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* SType_ = nullptr;
    QProgressBar* PBar_ = nullptr;
    QLabel* Stat_ = nullptr;
    QSlider* TM_ = nullptr;
    QPushButton* ButTM_ = nullptr;
    QPushButton* PushClose_ = nullptr;
    QPushButton* StartCom_ = nullptr;
    std::unique_ptr<TransmitController> controller_;
};

namespace M_TRN {

// Shows the Transmit window modally for a transfer of the kind, source bank
// i written into destination bank i, starting at once with autostart; returns
// when the window has closed. Empty or unequal lists show nothing.
void ShowAndSend(
    int kind, const std::vector<std::int64_t>& sources, const std::vector<std::int64_t>& destinations, bool autostart);

} // namespace M_TRN
