#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>

class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;
class SqS_Velocity_Control;

// "Sequencer Functions": a small floating window whose working part is a
// step-range chooser. While it is the active window, the range From..To is
// highlighted in the velocity lane.
//
// Its chord and function lists and the "Control Adjust" arrows change no
// data: each adds an entry to the window's own undo list, which "Undo" takes
// off again. Typed keys play notes through the computer-keyboard player.
// There is at most one window; closing destroys it, and the range stays for
// the next one.
class SeqFun : public QDialog {
public:
    static constexpr int kWidth = 611;
    static constexpr int kHeight = 171;
    static constexpr int kArrowUp = 101;
    static constexpr int kArrowDown = 102;

    // The window, made on first use over `parent` with the lane it marks the
    // range in. A window already open is returned as it is.
    static SeqFun& instance(SqS_Velocity_Control* lane, QWidget* parent);
    // The open window, or nullptr.
    static SeqFun* existing();

    ~SeqFun() override;
    SeqFun(const SeqFun&) = delete;
    SeqFun& operator=(const SeqFun&) = delete;

    QSlider* qSv(int index) const { return qSv_.at(static_cast<std::size_t>(index)); }
    QLabel* Qsp(int index) const { return qsp_.at(static_cast<std::size_t>(index)); }
    QListWidget* List1() const { return list1_; }
    QListWidget* List2() const { return list2_; }
    QToolButton* arrowUp() const { return arrowUp_; }
    QToolButton* arrowDown() const { return arrowDown_; }
    QPushButton* PushU() const { return pushU_; }
    QPushButton* PushD() const { return pushD_; }

    void ApplyChord(int code);
    void ApplyFunction(int code);

    // Handlers, also the way tests act as the user.
    void qSv_ValueChanged(int index);
    void List1_CellClick(int row);
    void List2_CellClick(int row);
    void LittleArrows1_Up();
    void LittleArrows1_Down();
    void PushU_Action();
    void PushD_Action();
    void Event_Activate();
    void Event_Deactivate();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    SeqFun(SqS_Velocity_Control* lane, QWidget* parent);
    void CreateControls();
    // Adds one entry to the undo list: the block as it is now.
    void pushUndoEntry();
    // The computations' step setter; this system's step data is not laid out
    // in the blocks they address, so nothing is written.
    static void ChangeStep(std::int64_t index, std::int64_t value);

    QPointer<SqS_Velocity_Control> lane_;
    std::array<QSlider*, 2> qSv_ {};
    std::array<QLabel*, 2> qsp_ {};
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QToolButton* arrowUp_ = nullptr;
    QToolButton* arrowDown_ = nullptr;
    QPushButton* pushU_ = nullptr;
    QPushButton* pushD_ = nullptr;
};
