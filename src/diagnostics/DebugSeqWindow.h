#pragma once

#include <QRect>
#include <QWidget>

class OneShotTimer;
class QPushButton;
class QTableWidget;
class TZ_program;

// The developer's program byte list ("Untitled"): bytes 398..1023 of a
// program, one row each, beside the definition the editor holds for that
// byte; "Request" asks the instrument for its edit buffer once, "Sense" once
// a second until pressed again. The list shows the program it was given and
// is not refilled by what the instrument answers.
class DebugSeqWindow : public QWidget {
public:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 369;
    static constexpr int kMinimumSize = 64;
    // Below the window's top edge by as much as it stands off the left one,
    // so that its header row shows whole, edge included.
    static constexpr QRect kListBox { 6, 6, 525, 362 };
    static constexpr QRect kRequestBox { 556, 14, 76, 22 };
    static constexpr QRect kSenseBox { 556, 49, 76, 22 };
    static constexpr int kFirstByte = 398;
    static constexpr int kLastByte = 1023;
    static constexpr int kSensePeriodMs = 1000;

    static bool exists();
    // The entry point: fills the list from the edit buffer and shows the
    // window, made on first use and again after it closed.
    static void showEditBuffer();

    QTableWidget& ListDS() const { return *list_; }
    QPushButton& BevelButton1() const { return *request_; }
    QPushButton& BevelButton2() const { return *sense_; }
    OneShotTimer& Timer1() const { return *timer_; }
    bool sensing() const { return sensing_; }

    // One row for each byte 398..1023 of the program; a byte the image does
    // not hold leaves its value cell empty.
    void DispSq(const TZ_program& program);
    void BevelButton1_Action();
    void BevelButton2_Action();
    void Timer1_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DebugSeqWindow();
    friend DebugSeqWindow& DebugSeq();

    QTableWidget* list_ = nullptr;
    QPushButton* request_ = nullptr;
    QPushButton* sense_ = nullptr;
    OneShotTimer* timer_ = nullptr;
    bool sensing_ = false;
};

// The one program byte list, made on first use and again after it closed.
DebugSeqWindow& DebugSeq();
