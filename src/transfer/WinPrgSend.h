#pragma once

#include "model/Declaration_Module.h"
#include "transfer/core/SendController.h"

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

// The "Send" window: a thin face over its spooler, which writes a queue of
// prepared programs into slots of one bank. Made for one write command and
// gone with it. A plain box: no close, minimise or maximise button.
class WinPrgSend : public QDialog, public SendView {
public:
    static constexpr int kWidth = 449;
    static constexpr int kHeight = 90;
    static constexpr int kExtendedHeight = 400;
    static constexpr const char* kTitle = "Send";

    WinPrgSend();
    ~WinPrgSend() override;

    SendController& controller() { return *controller_; }

    // The window of the write under way, or nullptr.
    static WinPrgSend* current();

    // The write commands. Each fills the queue for its slots of the bank
    // (the current bank unless the command names another), shows the window
    // modally with the two lines, and returns when it has closed. When a
    // message cannot be made nothing is queued and no window shows.
    //
    // The library clipboard's programs, in order, into slots first..last.
    static void EXE_PasteToProgramBank(std::int64_t first, std::int64_t last, const std::string& lineA,
        const std::string& lineB, std::int64_t bank = Program_Module::Cur_SBn);
    // Record items[k] of the library category into slot first + k.
    static void EXE_WriteProgramsFromLib(std::int64_t first, std::int64_t last, std::int64_t category,
        const std::string& lineA, const std::string& lineB, const std::vector<std::int64_t>& items,
        std::int64_t bank = Program_Module::Cur_SBn);
    // The initial program into each listed slot, in list order.
    static void EXE_Initialize_Programs_In_Bank(std::int64_t bank, const std::string& lineA, const std::string& lineB,
        const std::vector<std::int64_t>& slotList);

    QLabel& Label_A() const { return *Label_A_; }
    QLabel& Label_B() const { return *Label_B_; }
    QPushButton& PushMORE() const { return *PushMORE_; }
    QPushButton& PushCAN() const { return *PushCAN_; }
    QPushButton& PushOK() const { return *PushOK_; }
    QLabel& intTM() const { return *intTM_; }
    QSlider& TM() const { return *TM_; }
    QPushButton& ButTM() const { return *ButTM_; }
    QListWidget& LB() const { return *LB_; }
    QPushButton& ButDone() const { return *ButDone_; }

    // SendView
    void setLineA(const std::string& text) override;
    void setLineB(const std::string& text) override;
    void clearList() override;
    void addListRow(const std::string& text) override;
    void setDoneVisible(bool visible) override;
    void setExtended(bool on) override;
    void setSlider(int value) override;
    int sliderValue() const override;
    void setPeriodCaption(const std::string& text) override;
    void closeWindow() override;

    void done(int result) override;
    // Esc and the window manager's close do nothing: the plain box closes
    // only through its buttons or a click.
    void reject() override { }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Shows the window modally once the queue is filled; a refused fill
    // shows nothing.
    static void showFilled(WinPrgSend& window, bool filled);

    QLabel* Label_A_ = nullptr;
    QLabel* Label_B_ = nullptr;
    QPushButton* PushMORE_ = nullptr;
    QPushButton* PushCAN_ = nullptr;
    QPushButton* PushOK_ = nullptr;
    QLabel* intTM_ = nullptr;
    QSlider* TM_ = nullptr;
    QPushButton* ButTM_ = nullptr;
    QListWidget* LB_ = nullptr;
    QPushButton* ButDone_ = nullptr;
    std::unique_ptr<SendController> controller_;
};
